#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/animation/tween.h"
#include "platform/base/task.h"
#include "platform/canvas/input/pointer_event.h"
#include "platform/scene/callback_list.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class Animator;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// An item of a `ScrollingSelector`, which a tap selects. Drags go to the list.
class ScrollingSelectorElement : public UIRecycleScrollingElement, public IPressHandler, public IHoverHandler {
public:
    void Initialize(Listener<> selectedCallback) { _selectedCallback = std::move(selectedCallback); }
    void Select() { _selectedCallback(); }
    /// Gives the animator, if there is one, the distance from the frame in world units.
    void Animate(float distance);

    void OnPointerEnter(const PointerEvent& /*event*/) override { _dragStartPosition.reset(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { _dragStartPosition.reset(); }
    void OnPointerDown(const PointerEvent& event) override { _dragStartPosition = event.Position; }
    void OnPointerUp(const PointerEvent& event) override;

private:
    DESCRIBED(ScrollingSelectorElement);

    Ref<Animator> _animator;
    std::string _animationBlendParameter = "Blend";
    Listener<> _selectedCallback;
    std::optional<Vector2> _dragStartPosition;
};

/// Makes a vertical list a wheel picker: when the list comes to rest, the item nearest to a frame is selected and
/// glides into it. The scroll view's viewport must be that frame's size, with a larger mask around it.
class ScrollingSelector final : public UiComponent, public IRecycleScrollingProvider {
public:
    using Builder = std::function<void(UIRecycleScrollingElement& element, int index)>;
    /// Between building the list and its first snap.
    static constexpr int DelayForScrollSetupMS = 200;

    /// Ends once the first item has been selected.
    Task<> Setup(int count, Builder buildElement, int firstSelectedIndex);

    /// -1 for none.
    int SelectedElementIndex() const { return _selectedElementIndex; }
    void SetSelectedElementIndex(int index);
    void SnapToElement(int index);
    void SnapToElementImmediate(int index);
    void SelectPrevious();
    void SelectNext();
    void KillCurrentSnap();

    int GetNumberOfChildren(UIRecycleScrolling& /*list*/) override { return _numberOfElements; }
    Ref<Transform> GetElementParent(UIRecycleScrolling& /*list*/, int /*index*/) override { return _elementsRoot; }
    Ref<UIRecycleScrollingElement> GetElementPrefab(UIRecycleScrolling& /*list*/, int /*index*/) override {
        return _entryPrefab;
    }
    void BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot& slot) override;

    CallbackList<int> SelectedIndexChanged;
    /// Not for the selection that `Setup` makes.
    CallbackList<int> SelectedIndexChangedByUser;

protected:
    void OnCreated() override;
    /// The elements follow the list's moves while the selector is enabled.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(ScrollingSelector);

    void OnLateUpdate() override;
    void OnBeginDrag();
    void OnEndDrag() { _isDragging = false; }
    float PositionOf(int index) const;
    /// Between the world positions of the item and of the frame.
    float DistanceFromFrame(const Component& item) const;
    int NearestIndex() const;
    void AnimateElements();

    Ref<ScrollView> _scrollRect;
    Ref<UIRecycleScrolling> _recycleScrolling;
    Ref<RectTransform> _elementsRoot;
    Ref<ScrollingSelectorElement> _entryPrefab;
    /// As high as one item.
    Ref<RectTransform> _selectedElementFrame;
    float _snapVelocityThreshold = 0.1f;
    float _snapTime = 0.2f;

    Builder _buildElementCallback;
    int _numberOfElements = 0;
    int _selectedElementIndex = -1;
    /// It has been dragged, and selects anew once it is at rest.
    bool _isDirty = false;
    bool _isSnapping = false;
    bool _isDragging = false;
    bool _setupCompleted = false;
    /// The frame's height, as of the set-up.
    float _elementHeight = 0;
    Tween _snapTween;
};

}  // namespace Brantel::Vovezur
