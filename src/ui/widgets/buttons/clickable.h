#pragma once

#include <cstdint>
#include <optional>

#include "platform/canvas/input/pointer_event.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class ScrollView;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// The base of every pressable control. It keeps the press state, decides whether a release is a click, and hands drags
/// on to the scroll view around it. All clickables together let one click through in every 15 frames.
class Clickable : public UiComponent, public IPressHandler, public IHoverHandler, public IDragHandler {
public:
    static constexpr int kClickFrameDelay = 15;

    /// The frames since the last click of any control.
    static int64_t FramesSinceClick();

    /// The nearest one above the control, or null. It is looked for only once.
    Ref<ScrollView> EnclosingScrollView();
    void SetEnclosingScrollView(Ref<ScrollView> scrollView) { _scrollView = scrollView; }
    /// In game time, of the last press that ended on the control.
    float PressDuration() const { return _pressDuration; }
    bool IsPressed() const { return _isPressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    virtual void Clicked() = 0;
    virtual void UpdateVisuals() = 0;
    virtual void SetPressed(bool pressed) { _isPressed = pressed; }

    void OnDisabled() override;

    bool _isPointerOnTop = false;
    bool _isPressed = false;
    bool _isDragging = false;
    /// The press has turned into a scroll.
    bool _interactionChanged = false;

private:
    DESCRIBED(Clickable);

    Vector3 ContentPosition();
    /// Notes where the content is now, and how far, squared, it has moved since the press.
    void MeasureDrag();
    bool HasScrolledAway() const { return _currentDragDistance > kInteractionChangeThresholdSqr; }

    /// How far the scroll view's content may move, in its own units, before a press stops being a click.
    static constexpr float kInteractionChangeThreshold = 50;
    static constexpr float kInteractionChangeThresholdSqr = kInteractionChangeThreshold * kInteractionChangeThreshold;

    std::optional<Ref<ScrollView>> _scrollView;
    int _clickFrameDelay = kClickFrameDelay;
    float _pressTime = 0;
    float _pressDuration = 0;
    /// The pointer has left a control in a scroll view, so the next release is no click.
    bool _pointerExited = false;
    Vector3 _contentStartPosition{0};
    Vector3 _contentEndPosition{0};
    /// Squared; 0 without a scroll view.
    float _currentDragDistance = 0;
};

}  // namespace Brantel::Vovezur
