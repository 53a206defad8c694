/*
 * Holds a value within a range and keeps a fill and a handle in step with it. Dragging, arrow
 * taps, held arrows and calls from code all end in Set, which clamps, rounds, redraws and then
 * tells the listeners. Arrow presses only note their start; the step comes either at the release
 * of a tap or from the per-frame update during a hold. The direction mirrors only positions on the
 * screen, so the stored value and the arrows' steps count the same way in both directions.
 */
#include "ui/widgets/buttons/brantel_slider.h"

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/device/input.h"
#include "platform/render/camera.h"
#include "platform/scene/frame_time.h"
#include "ui/widgets/animation/simple_button_animator.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(SliderDirection, LeftToRight, RightToLeft);

DESCRIBE(BrantelSlider) {
    FIELD(OnValueChanged);
    FIELD(_arrowLeftButton, OptionalReference());
    FIELD(_arrowRightButton, OptionalReference());
    FIELD(_fillRect, OptionalReference());
    FIELD(_handleRect, OptionalReference());
    FIELD(_handleAnimator, OptionalReference());
    FIELD(_direction);
    FIELD(_minValue);
    FIELD(_maxValue);
    FIELD(_wholeNumbers);
    FIELD(_value);
    FIELD(_step);
    FIELD(_enabledAutoIncrement);
    FIELD(_autoIncrementDelay);
    FIELD(_autoIncrementStartInterval);
    FIELD(_autoIncrementEndIntervel);
    FIELD(_autoIncrementSpeed);
}

// Equal limits would mean a division by zero. Otherwise a value of 15 in a range from 10 to 20
// gives 0.5.
float BrantelSlider::NormalizedValue() const {
    return Math::Approximately(_minValue, _maxValue) ? 0 : Math::InverseLerp(_minValue, _maxValue, Value());
}

// The limits must be stored first, since SetValue clamps against them: 15 set with a range of 0 to
// 10 becomes 10. Listeners hear of it only if the stored value changes.
void BrantelSlider::SetMaxMin(float min, float max, float value) {
    _minValue = min;
    _maxValue = max;
    SetValue(value);
    // Also when the value stays: against the new range the fill and the handle belong elsewhere, and left as they
    // were they would show the old range's place for the value.
    UpdateVisuals();
}

void BrantelSlider::SetDirection(SliderDirection direction) {
    // Mirroring is relative to the present layout, so doing it again for the same direction would
    // turn the parts back.
    if (!AssignIfDifferent(_direction, direction)) return;
    for (const SceneObject* part : GetObject().ChildSpan()) {
        if (RectTransform* rect = RectTransform::Of(*part)) rect->Mirror(kAxisX, true);
    }
    UpdateVisuals();  // A filled image's origin, which mirroring does not turn, follows the direction (see UpdateFill).
}

void BrantelSlider::Set(float input, bool sendCallback) {
    const float clamped = Math::Clamp(input, _minValue, _maxValue);
    if (!AssignIfDifferent(_value, _wholeNumbers ? Math::Round(clamped) : clamped)) return;
    UpdateVisuals();
    if (sendCallback) OnValueChanged(_value);
}

void BrantelSlider::OnCreated() {
    if (_handleAnimator) _handleAnimator->Initialize();
    ListenTo(_arrowLeftButton, false);
    ListenTo(_arrowRightButton, true);
}

void BrantelSlider::OnEnabled() {
    RefreshCachedReferences();
    // Brings the value from the content into the range without telling listeners. Set redraws only
    // on a change, hence the separate update after it.
    Set(_value, false);
    UpdateVisuals();
}

// Runs before the first drawing, which needs the image found here. The slider's own rectangle is
// refused because moving its anchors would move or resize the whole control.
void BrantelSlider::RefreshCachedReferences() {
    const RectTransform* own = &GetRectTransform();
    if (_fillRect && _fillRect.Get() != own) {
        _fillImage = _fillRect->GetComponent<Image>();
        _fillContainerRect = _fillRect->Parent().As<RectTransform>();
    } else {
        _fillRect = nullptr;
        _fillImage = nullptr;
        _fillContainerRect = nullptr;
    }
    if (_handleRect && _handleRect.Get() != own) {
        _handleContainerRect = _handleRect->Parent().As<RectTransform>();
    } else {
        _handleRect = nullptr;
        _handleContainerRect = nullptr;
    }
}

void BrantelSlider::OnDisabled() {
    Clickable::OnDisabled();
    // A hidden slider hears no release of its arrow, and would go on stepping as soon as it is shown again.
    _isArrowPressed = false;
}

void BrantelSlider::ListenTo(Ref<SimpleButton> arrow, bool isIncrease) {
    if (!arrow) return;
    arrow->OnPressedStarted.Add(this, [this, isIncrease] { OnArrowPressStarted(isIncrease); });
    arrow->OnPressedEnded.Add(this, &BrantelSlider::OnArrowPressEnded);
}

void BrantelSlider::OnArrowPressStarted(bool isIncrease) {
    _isIncrease = isIncrease;
    _isArrowPressed = true;
    _t = 0;
    _pressStartTime = FrameTime::UnscaledTime();
    // Zero lies before the press time, which tells RepeatStep that no repeat is planned yet for
    // this press.
    _nextIncrementTime = 0;
}

void BrantelSlider::OnArrowPressEnded() {
    // A button raises its press end again at the release after a press that already ended (a finger that left it in a
    // scroll view): counted twice, one tap would step twice.
    if (!AssignIfDifferent(_isArrowPressed, false)) return;
    // With the default delay of 0.8 seconds, a release after 0.5 seconds steps once here, while
    // one after 1 second leaves the stepping to RepeatStep. With auto increment off, a press of
    // any length counts as a tap.
    const bool wasHeld = _enabledAutoIncrement && FrameTime::UnscaledTime() - _pressStartTime >= _autoIncrementDelay;
    if (!wasHeld) ModifyValueByStep(_isIncrease);
}

void BrantelSlider::OnUpdate() {
    _isMultitouch = Input::Touches().size() > 1;
    // This also drops a held arrow, so its later release finds no press to end and makes no step.
    if (_isMultitouch) return ForceCancelInteract();
    if (_isArrowPressed && _enabledAutoIncrement) RepeatStep();
}

void BrantelSlider::RepeatStep() {
    const double now = FrameTime::UnscaledTime();
    if (now - _pressStartTime < _autoIncrementDelay) return;
    if (_isIncrease ? Value() >= _maxValue : Value() <= _minValue) return;
    if (_nextIncrementTime < _pressStartTime) _nextIncrementTime = now + _autoIncrementStartInterval;
    float interval = _autoIncrementEndIntervel;
    if (_t < 1) {
        _t += _autoIncrementSpeed * FrameTime::UnscaledDelta();
        interval = Math::Lerp(_autoIncrementStartInterval, _autoIncrementEndIntervel, Math::Clamp01(_t));
    }
    if (now < _nextIncrementTime) return;
    // Counted from the planned time and not from now, so the part of a frame by which a step comes
    // late does not add up.
    _nextIncrementTime += interval;
    ModifyValueByStep(_isIncrease);
}

// Either flag is enough, because the base class may end the press while the drag goes on. Once
// ForceCancelInteract has cleared both, moves no longer change the value.
bool BrantelSlider::MayDrag(const PointerEvent& event) const {
    return IsActiveAndEnabled() && (_isPressed || _isDragging) && event.Button == PointerButton::Primary;
}

void BrantelSlider::OnPointerDown(const PointerEvent& event) {
    // The base call comes first because it sets the pressed flag that MayDrag reads.
    Clickable::OnPointerDown(event);
    if (!MayDrag(event)) return;
    _grabOffset = 0;
    // A press on the handle keeps its distance from the pivot, so the handle does not jump under
    // the finger. A press elsewhere moves the value there at once.
    if (_handleRect && _handleRect->ContainsScreenPoint(event.Position, event.EnterCamera.Get())) {
        _grabOffset = _handleRect->ScreenToLocal(event.Position, event.PressCamera.Get()).value_or(Vector2(0)).x;
    } else {
        UpdateDrag(event);
    }
}

void BrantelSlider::OnDrag(const PointerEvent& event) {
    Clickable::OnDrag(event);
    if (MayDrag(event)) UpdateDrag(event);
}

// In a container that starts at -100 and is 200 wide, a point at 50 with no grab offset gives
// 0.75, or 0.25 when reversed. The handle's container is preferred, and the fill's serves a slider
// without a handle.
void BrantelSlider::UpdateDrag(const PointerEvent& event) {
    const Ref<RectTransform> container = _handleContainerRect ? _handleContainerRect : _fillContainerRect;
    if (!container || container->Width() <= 0) return;
    const std::optional<Vector2> point = container->ScreenToLocal(event.Position, event.PressCamera.Get());
    if (!point) return;
    const float along = Math::Clamp01((point->x - container->LocalRect().x - _grabOffset) / container->Width());
    SetNormalizedValue(IsReverseValue() ? 1 - along : along);
}

void BrantelSlider::UpdateVisuals() {
    if (_handleAnimator && IsActiveAndEnabled()) {
        _handleAnimator->IsPressed = _isPressed || _isDragging;
        _handleAnimator->UpdateState();
    }
    if (_fillRect) UpdateFill();
    if (_handleRect) {
        const float along = IsReverseValue() ? 1 - NormalizedValue() : NormalizedValue();
        // Both anchors share one x, so the handle keeps its width and only its place follows the
        // value.
        _handleRect->SetAnchors({along, 0}, {along, 1});
    }
}

// A filled image spans its container and is cut by its fill amount; any other is resized through
// its anchors. At 0.25 the latter covers 0 to 0.25 of the width, or 0.75 to 1 when reversed.
void BrantelSlider::UpdateFill() {
    const float amount = NormalizedValue();
    const Ref<Image>& image = _fillImage;
    if (image && (image->Type() == ImageType::Filled || image->Type() == ImageType::SlicedFilled)) {
        _fillRect->SetAnchors({0, 0}, {1, 1});
        // Filled from the end that the value counts from: filled from the left, a reversed slider's fill would run
        // away from its handle, which stands at the mirrored place.
        image->SetFillOrigin(IsReverseValue() ? FillOrigin::Right : FillOrigin::Left);
        image->SetFillAmount(amount);
    } else if (IsReverseValue()) {
        _fillRect->SetAnchors({1 - amount, 0}, {1, 1});
    } else {
        _fillRect->SetAnchors({0, 0}, {amount, 1});
    }
}

}  // namespace Brantel::Vovezur
