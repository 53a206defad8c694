#pragma once

#include <optional>

#include "platform/base/color.h"
#include "platform/base/curve.h"
#include "platform/base/event.h"
#include "ui/widgets/progress/progress.h"

namespace Brantel {
class Image;
class RectMask;
}  // namespace Brantel

namespace Brantel::Vovezur {

enum class ProgressBarGrowDirection { Right, Left, Up, Down };

/// Shows its value as the fill amount of an image, or where it has a mask by cutting the image off. A change takes
/// unscaled time in proportion to its size. See `kit/progress_bar`.
class ProgressBar : public Progress {
public:
    void Initialize() override;
    /// Normalised.
    float DisplayedValue() const { return _currentValue; }
    /// For the next animation only. Ignored while one runs.
    void ForceAnimationTime(float seconds);
    void Reset();
    /// Takes back the colours of a full bar.
    void RestoreColor();

    Event<> OnBeginAnimating;
    Event<> OnDoneAnimating;
    /// Counts only where there is a mask.
    ProgressBarGrowDirection Direction = ProgressBarGrowDirection::Right;

protected:
    void UpdateVisualsImmediate() override;
    void UpdateVisualsAnimated() override;
    /// Ends a running animation and shows the value at once, at the next update: the resize is heard before the layout
    /// has sized the fill image within the bar, and a mask drawn then would be measured on the fill's old rectangle.
    void OnRectResized() override { _isMaskStale = true; }

private:
    DESCRIBED(ProgressBar);

    struct Animation {
        double startTime;
        double endTime;
        float startAmount;
    };

    void OnUpdate() override;
    void Draw(float value);
    void TryCompletionColor();

    Ref<Image> _fillImage;
    bool _changeFilledColor = false;
    Color _filledColorTop = Color::Green();
    Color _filledColorBottom = Color::Green();
    Ref<Image> _filledImageTop;
    Ref<Image> _filledImageBottom;
    Ref<RectMask> _rectMask;
    /// Moves the fill's anchors in place of the mask's padding.
    bool _percentageMode = false;
    float _updateEntireBarTime = 0.5f;
    float _updateBarMinimumTime = 0;
    KeyframeCurve _updateBarCurve = KeyframeCurve::EaseInOut(0, 0, 1, 1);

    std::optional<Animation> _animation;
    std::optional<float> _forcedAnimationTime;
    float _currentValue = 0;
    /// The fill image's rectangle, the whole bar, as of the initialisation or the last resize.
    Rect _maxRect;
    bool _isMaskStale = false;
    Color _defaultColorTop = Color::White();
    Color _defaultColorBottom = Color::White();
};

}  // namespace Brantel::Vovezur
