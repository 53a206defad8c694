#pragma once

#include <vector>

#include "platform/animation/ease.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

class FillAmountTween;

enum class SimpleProgressBarGrowDirection { Right, Left };

/// The usual bar, as in `kit/bar`: a value from 0 to 1 that fills its images.
class SimpleProgressBar : public UiComponent {
public:
    /// Where the bar is, or is going.
    float Value() const { return _value; }
    /// Where the fill is now, also during an animation.
    float ShownValue() const;
    void SetValue(float value) { Set(value, 0); }
    /// Takes that much unscaled time. A running animation ends at once, and reports.
    void Set(float input, float animTime);
    void To(float value, float animTime) { Set(value, animTime); }
    void SetEase(Ease ease) { _ease = ease; }
    void Initialize();
    /// Empties the bar.
    void Reset();

    Event<> OnBeginAnimating;
    Event<> OnDoneAnimating;

protected:
    void OnCreated() override { Initialize(); }
    /// Shows the value at once, ending a fill that runs.
    void OnRectResized() override;

private:
    DESCRIBED(SimpleProgressBar);

    void Show(float from, float animTime);
    void OnTweenDone();

    std::vector<Ref<Image>> _fillImages;
    SimpleProgressBarGrowDirection _direction = SimpleProgressBarGrowDirection::Right;
    float _value = 0;
    Ease _ease = Ease::Linear;
    bool _isInitialized = false;
    bool _isAnimating = false;
    Shared<FillAmountTween> _currentTween;
};

}  // namespace Brantel::Vovezur
