#include "ui/widgets/lists/scrolling_selector.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/date_time.h"
#include "platform/base/describe.h"
#include "platform/canvas/input/scroll_view.h"
#include "ui/widgets/layout/ui_extensions.h"

namespace Brantel::Vovezur {
namespace {

/// The longest travel, in screen pixels, between press and release that is still a tap.
constexpr float kInteractionChangeThreshold = 50;

}  // namespace

DESCRIBE(ScrollingSelectorElement) {
    FIELD(_animator, OptionalReference());
    FIELD(_animationBlendParameter);
}

DESCRIBE(ScrollingSelector) {
    FIELD(SelectedIndexChanged);
    FIELD(SelectedIndexChangedByUser);
    FIELD(_scrollRect);
    FIELD(_recycleScrolling);
    FIELD(_elementsRoot);
    FIELD(_entryPrefab);
    FIELD(_selectedElementFrame);
    FIELD(_snapVelocityThreshold);
    FIELD(_snapTime);
    METHOD(SelectPrevious);
    METHOD(SelectNext);
}

void ScrollingSelectorElement::Animate(float distance) {
    if (_animator) _animator->SetFloat(_animationBlendParameter, distance);
}

void ScrollingSelectorElement::OnPointerUp(const PointerEvent& event) {
    const std::optional<Vector2> start = std::exchange(_dragStartPosition, std::nullopt);
    if (start && glm::distance(*start, event.Position) <= kInteractionChangeThreshold) Select();
}

void ScrollingSelector::OnCreated() {
    _scrollRect->DragBegan.Add(this, &ScrollingSelector::OnBeginDrag);
    _scrollRect->DragEnded.Add(this, &ScrollingSelector::OnEndDrag);
}

void ScrollingSelector::OnEnabled() {
    if (_scrollRect) _scrollRect->ValueChanged.Add(this, &ScrollingSelector::AnimateElements);
}

void ScrollingSelector::OnDisabled() {
    if (_scrollRect) _scrollRect->ValueChanged.RemoveAll(this);
}

Task<> ScrollingSelector::Setup(int count, Builder buildElement, int firstSelectedIndex) {
    _setupCompleted = false;
    _buildElementCallback = std::move(buildElement);
    _numberOfElements = count;
    _recycleScrolling->SetProvider(this);
    _recycleScrolling->NotifyNewData(true);
    _elementHeight = _selectedElementFrame->Height();
    co_await Delay(TimeSpan::FromMilliseconds(DelayForScrollSetupMS));
    SnapToElementImmediate(firstSelectedIndex);
    AnimateElements();
    _setupCompleted = true;
}

void ScrollingSelector::SetSelectedElementIndex(int index) {
    _selectedElementIndex = index;
    SelectedIndexChanged(index);
    if (_setupCompleted) SelectedIndexChangedByUser(index);
}

void ScrollingSelector::SnapToElement(int index) {
    SetSelectedElementIndex(index);
    _isSnapping = true;
    KillCurrentSnap();
}

void ScrollingSelector::SnapToElementImmediate(int index) {
    SetSelectedElementIndex(index);
    // A glide still under way would go on writing the list's position and carry it off to the item it was heading for.
    KillCurrentSnap();
    _scrollRect->SetVerticalPosition(PositionOf(index));
    _recycleScrolling->UpdateRecycleScrolling();
}

void ScrollingSelector::SelectPrevious() {
    if (_selectedElementIndex > 0) SnapToElement(_selectedElementIndex - 1);
}

void ScrollingSelector::SelectNext() {
    if (_selectedElementIndex < _numberOfElements - 1) SnapToElement(_selectedElementIndex + 1);
}

void ScrollingSelector::KillCurrentSnap() {
    _snapTween.Kill();
    _snapTween = {};
}

void ScrollingSelector::BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot& /*slot*/) {
    auto& entry = dynamic_cast<ScrollingSelectorElement&>(element);
    entry.Initialize({this, [this, index] { SnapToElement(index); }});
    // An element that the list fills as it scrolls may be built after this selector's pass over the scroll's change,
    // and would keep its template's look until the list next moved.
    entry.Animate(DistanceFromFrame(entry));
    if (_buildElementCallback) _buildElementCallback(element, index);
}

void ScrollingSelector::OnBeginDrag() {
    _isSnapping = false;
    _isDirty = true;
    _isDragging = true;
    KillCurrentSnap();
}

void ScrollingSelector::OnLateUpdate() {
    if (_isDirty && !_isDragging && _snapVelocityThreshold > std::abs(_scrollRect->Velocity().y)) {
        _isDirty = false;
        SetSelectedElementIndex(NearestIndex());
        _isSnapping = true;
    }
    // The finished glide stays in `_snapTween`, so that a new one starts only once a drag, a snap or a kill forgets it.
    if (_selectedElementIndex < 0 || _isDragging || !_isSnapping || _snapTween) return;
    _snapTween = Tweens::Property(_scrollRect, &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition,
                                  PositionOf(_selectedElementIndex), _snapTime);
}

float ScrollingSelector::PositionOf(int index) const {
    const float itemHeight = _elementHeight;
    const float range = _scrollRect->Content()->Height() - itemHeight;
    // A content no taller than one item has nowhere to scroll; the division would give no number.
    return range > 0 ? 1 - itemHeight * static_cast<float>(index) / range : 1;
}

float ScrollingSelector::DistanceFromFrame(const Component& item) const {
    return glm::distance(item.GetTransform().Position(), _selectedElementFrame->GetTransform().Position());
}

// A child index of the content, which is the item's own where the content holds the slots alone, in their order.
int ScrollingSelector::NearestIndex() const {
    const Vector3 frame = _selectedElementFrame->GetTransform().Position();
    int nearest = -1;
    float least = Math::kInfinity;
    const std::vector<Ref<SceneObject>> children = _scrollRect->Content()->GetObject().Children();
    for (int index = 0; index < std::ssize(children); ++index) {
        const Ref<UIRecycleScrollingSlot> slot = children[index]->GetComponentInChildren<UIRecycleScrollingSlot>();
        if (!slot) continue;
        const Vector3 offset = slot->GetTransform().Position() - frame;
        const float distance = glm::dot(offset, offset);
        if (distance >= least) continue;
        least = distance;
        nearest = index;
    }
    return nearest;
}

void ScrollingSelector::AnimateElements() {
    for (const Ref<SceneObject>& child : _scrollRect->Content()->GetObject().Children()) {
        if (const auto element = child->GetComponentInChildren<ScrollingSelectorElement>()) {
            element->Animate(DistanceFromFrame(*element));
        }
    }
}

}  // namespace Brantel::Vovezur
