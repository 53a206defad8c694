#pragma once

#include "platform/scene/callback_list.h"
#include "ui/widgets/buttons/clickable.h"

namespace Brantel {
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SimpleButton;
class SimpleButtonAnimator;

enum class SliderDirection { LeftToRight, RightToLeft };

/// A horizontal slider, as in `kit/slider`. Its arrows step the value once for a tap, and ever faster while held.
/// Arrows, fill and handle are all optional.
class BrantelSlider : public Clickable {
public:
    float Value() const { return _wholeNumbers ? Math::Round(_value) : _value; }
    void SetValue(float value) { Set(value, true); }
    /// 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float value) { SetValue(Math::Lerp(_minValue, _maxValue, value)); }
    void SetMaxMin(float min, float max, float value);
    void ModifyValueByStep(bool isIncrease) { SetValue(Value() + (isIncrease ? _step : -_step)); }

    bool IsReverseValue() const { return _direction == SliderDirection::RightToLeft; }
    /// A change mirrors the slider's parts.
    void SetDirection(SliderDirection direction);
    void ForceCancelInteract() { _isArrowPressed = _isPressed = _isDragging = false; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    CallbackList<float> OnValueChanged;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Clicked() override {}
    void UpdateVisuals() override;

private:
    DESCRIBED(BrantelSlider);

    void OnUpdate() override;

    void Set(float input, bool sendCallback);
    void ListenTo(Ref<SimpleButton> arrow, bool isIncrease);
    void OnArrowPressStarted(bool isIncrease);
    void OnArrowPressEnded();
    void RepeatStep();
    bool MayDrag(const PointerEvent& event) const;
    void UpdateDrag(const PointerEvent& event);
    void UpdateFill();
    /// The fill's and the handle's parts as the slider is enabled; one that is the slider's own rectangle counts as
    /// none.
    void RefreshCachedReferences();

    Ref<SimpleButton> _arrowLeftButton;
    Ref<SimpleButton> _arrowRightButton;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    Ref<SimpleButtonAnimator> _handleAnimator;
    SliderDirection _direction = SliderDirection::LeftToRight;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    float _step = 1;
    bool _enabledAutoIncrement = true;
    float _autoIncrementDelay = 0.8f;
    float _autoIncrementStartInterval = 0.3f;
    float _autoIncrementEndIntervel = 0.1f;
    /// The share of the way from the start interval to the end interval that is gone in a second.
    float _autoIncrementSpeed = 0.3f;

    bool _isArrowPressed = false;
    bool _isIncrease = false;
    bool _isMultitouch = false;
    /// How far the repeat interval has moved from its start (0) to its end (1).
    float _t = 0;
    double _pressStartTime = 0;
    double _nextIncrementTime = 0;
    /// Where the handle was grabbed, from its pivot.
    float _grabOffset = 0;
    Ref<Image> _fillImage;
    Ref<RectTransform> _fillContainerRect;
    Ref<RectTransform> _handleContainerRect;
};

}  // namespace Brantel::Vovezur
