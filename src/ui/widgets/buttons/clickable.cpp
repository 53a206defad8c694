/*
 * Follows a pointer from press to release and decides whether it made a click, a scroll or
 * neither. Drags go on to the enclosing scroll view, and the movement of its content since the
 * press shows whether the press became a scroll. Subclasses supply the click's effect and the
 * look. The frame of the last click is shared by all controls, so a click on one also delays the
 * others.
 */
#include "ui/widgets/buttons/clickable.h"

#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/canvas/input/scroll_view.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/frame_time.h"

namespace Brantel::Vovezur {
namespace {

/// The frame of the last click that any control let through.
int64_t currentFrame = 0;
const ResetStep kForgetLastClick([] { currentFrame = 0; });

}  // namespace

DESCRIBE(Clickable) {
    FIELD(_clickFrameDelay);
}

int64_t Clickable::FramesSinceClick() {
    return FrameTime::FrameCount() - currentFrame;
}

Ref<ScrollView> Clickable::EnclosingScrollView() {
    // An empty optional means not looked for yet, while a null reference inside it means that none
    // was found, so the search is not repeated.
    if (!_scrollView) _scrollView = GetComponentInParent<ScrollView>();
    return *_scrollView;
}

void Clickable::OnPointerDown(const PointerEvent& event) {
    _contentStartPosition = ContentPosition();
    if (event.Button != PointerButton::Primary) return;
    _pressTime = VovezurTime::time;
    SetPressed(true);
    _interactionChanged = false;
    _pointerExited = false;
    UpdateVisuals();
}

void Clickable::OnPointerUp(const PointerEvent& event) {
    // Leaving the control has already ended this press; this branch only tidies up, and ends it a
    // second time for SetPressed overrides.
    if (_pointerExited) {
        _pointerExited = false;
        if (!_isDragging) _isPointerOnTop = false;
        _isDragging = false;
        SetPressed(false);
        UpdateVisuals();
        return;
    }
    MeasureDrag();
    if (event.Button != PointerButton::Primary) return;

    _pressDuration = VovezurTime::time - _pressTime;
    if (HasScrolledAway()) {
        _interactionChanged = true;
        _isPointerOnTop = false;
    } else if (_isPointerOnTop && FramesSinceClick() >= _clickFrameDelay) {
        currentFrame = FrameTime::FrameCount();
        Clicked();
    }
    // Comes after Clicked, which therefore still sees the control as pressed.
    SetPressed(false);
    UpdateVisuals();
    // The flag was lowered above for the look of a scrolled release. Left down, it would keep the
    // next press from clicking until the pointer entered again.
    if (_interactionChanged) _isPointerOnTop = true;
}

void Clickable::OnPointerEnter(const PointerEvent& /*event*/) {
    _isPointerOnTop = true;
}

void Clickable::OnPointerExit(const PointerEvent& /*event*/) {
    if (_isDragging) _interactionChanged = true;
    _isPointerOnTop = false;
    if (EnclosingScrollView()) {
        _pointerExited = true;
        SetPressed(false);
    }
    UpdateVisuals();
}

void Clickable::OnBeginDrag(const PointerEvent& event) {
    _isDragging = true;
    if (const Ref<ScrollView> scrollView = EnclosingScrollView()) scrollView->OnBeginDrag(event);
}

void Clickable::OnDrag(const PointerEvent& event) {
    const Ref<ScrollView> scrollView = EnclosingScrollView();
    if (!scrollView) return;
    scrollView->OnDrag(event);
    MeasureDrag();
    // Once the press has ended, further moves still scroll but do not end it again.
    if (!_isPressed || !HasScrolledAway()) return;

    _interactionChanged = true;
    SetPressed(false);
    _isPointerOnTop = false;  // Only for the look of a release without a click.
    UpdateVisuals();
    _isPointerOnTop = true;
}

void Clickable::OnEndDrag(const PointerEvent& event) {
    _isDragging = false;
    UpdateVisuals();
    if (const Ref<ScrollView> scrollView = EnclosingScrollView()) scrollView->OnEndDrag(event);
}

void Clickable::OnDisabled() {
    // A hidden control hears of no release, and would come back pressed.
    _isPressed = _isDragging = _isPointerOnTop = false;
}

Vector3 Clickable::ContentPosition() {
    const Ref<ScrollView> scrollView = EnclosingScrollView();
    return scrollView && scrollView->Content() ? scrollView->Content()->LocalPosition() : Math::kZero;
}

void Clickable::MeasureDrag() {
    if (!EnclosingScrollView()) {
        _currentDragDistance = 0;
        return;
    }
    _contentEndPosition = ContentPosition();
    const Vector3 moved = _contentEndPosition - _contentStartPosition;
    // Left squared to spare a root: content moved by 30 and 40 gives 2500, which is exactly the
    // threshold and still allows a click.
    _currentDragDistance = glm::dot(moved, moved);
}

}  // namespace Brantel::Vovezur
