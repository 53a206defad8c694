/*
 * Draws a progress value at once or over several frames. The base class calls one of the two
 * UpdateVisuals overrides: the immediate one draws straight away, while the animated one only
 * records a start, an end and the amount shown, which OnUpdate then plays out. Both ways end in
 * Draw, which keeps _currentValue, the amount on screen, apart from the target that
 * ValueNormalized gives. Initialize has to run first, as it measures the bar and remembers its
 * colours.
 */
#include "ui/widgets/progress/progress_bar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_mask.h"
#include "platform/scene/frame_time.h"

namespace Brantel::Vovezur {
namespace {

/// The fractions of the bar that are empty at its left, bottom, right and top.
Vector4 EmptyShare(ProgressBarGrowDirection direction, float value) {
    // The empty part lies on the side the bar grows towards: growing Right at 0.3 gives 0, 0, 0.7,
    // 0.
    const auto from = [&](ProgressBarGrowDirection end) { return direction == end ? 1 - value : 0; };
    using enum ProgressBarGrowDirection;
    return {from(Left), from(Down), from(Right), from(Up)};
}

/// Stretches the curve's keys over 0..1.
float Eased(const KeyframeCurve& curve, float progress) {
    if (curve.IsEmpty()) return progress;
    // With keys from time 2 to time 4, a progress of 0.5 reads the curve at 3.
    return curve.Evaluate(Math::Lerp(curve.Keys().front().time, curve.EndTime(), progress));
}

}  // namespace

DESCRIBE_ENUM(ProgressBarGrowDirection, Right, Left, Up, Down);

DESCRIBE(ProgressBar) {
    FIELD(Direction);
    FIELD(_fillImage);
    FIELD(_changeFilledColor);
    FIELD(_filledColorTop);
    FIELD(_filledColorBottom);
    FIELD(_filledImageTop, OptionalReference());
    FIELD(_filledImageBottom, OptionalReference());
    FIELD(_rectMask, OptionalReference());
    FIELD(_percentageMode);
    FIELD(_updateEntireBarTime);
    FIELD(_updateBarMinimumTime);
    FIELD(_updateBarCurve);
}

void ProgressBar::Initialize() {
    // Runs once until Reset clears the flag, so a second call cannot take the colours of a full
    // bar for the defaults.
    if (std::exchange(_isInitialized, true)) return;
    // Read before the first draw below, which may already put on the colours of a full bar.
    if (_filledImageTop) _defaultColorTop = _filledImageTop->GetColor();
    if (_filledImageBottom) _defaultColorBottom = _filledImageBottom->GetColor();
    if (!_fillImage) return ProgressErrors::NoImage();
    if (!_fillImage->GetSprite()) ProgressErrors::NoSprite();
    if (_isWholeNumbers) AppLegacyLoggers::Instance().UI.Warning("The IsWholeNumbers check is obsolete.");
    _maxRect = _fillImage->GetRectTransform().LocalRect();
    UpdateVisualsImmediate();
}

void ProgressBar::ForceAnimationTime(float seconds) {
    if (seconds >= 0 && !_animation) _forcedAnimationTime = seconds;
}

// Drops a running animation without raising OnDoneAnimating, and leaves the picture as it is. The
// next Initialize measures and draws anew.
void ProgressBar::Reset() {
    _animation.reset();
    _forcedAnimationTime.reset();
    _isInitialized = false;
}

void ProgressBar::RestoreColor() {
    if (_filledImageTop) _filledImageTop->SetColor(_defaultColorTop);
    if (_filledImageBottom) _filledImageBottom->SetColor(_defaultColorBottom);
}

void ProgressBar::UpdateVisualsImmediate() {
    if (std::exchange(_animation, std::nullopt)) {
        // The forced time belonged to the animation that was cut; kept, it would also time the one after.
        _forcedAnimationTime.reset();
        OnDoneAnimating();
    }
    Draw(ValueNormalized());
    TryCompletionColor();
}

void ProgressBar::UpdateVisualsAnimated() {
    const float natural = _updateEntireBarTime * std::abs(ValueNormalized() - _currentValue);
    // The minimum also holds for a forced time. With 0.5 seconds for the entire bar, going from
    // 0.2 to 0.6 takes 0.2 seconds.
    const float seconds = std::max(_forcedAnimationTime.value_or(natural), _updateBarMinimumTime);
    // Starts from the amount on screen, so a change in the middle of an animation carries on from
    // there without a jump.
    _animation = Animation{FrameTime::UnscaledTime(), FrameTime::UnscaledTime() + seconds, _currentValue};
    OnBeginAnimating();
}

void ProgressBar::OnUpdate() {
    // The flag is cleared even before initialisation, which is no loss, since Initialize takes the
    // measure itself.
    if (std::exchange(_isMaskStale, false) && _isInitialized) {
        if (_fillImage) _maxRect = _fillImage->GetRectTransform().LocalRect();
        return UpdateVisualsImmediate();
    }
    if (!_animation) return;
    const double now = FrameTime::UnscaledTime();
    // This also catches an animation of no length, whose progress below would be a division by
    // zero.
    if (now >= _animation->endTime) {
        Draw(ValueNormalized());
        _forcedAnimationTime.reset();
        // Cleared before the event, so that a listener can force a time or start a new animation,
        // and neither is wiped afterwards.
        _animation.reset();
        OnDoneAnimating();
        return TryCompletionColor();
    }
    const auto progress =
        static_cast<float>((now - _animation->startTime) / (_animation->endTime - _animation->startTime));
    // The target is read anew each frame, while the start stays fixed.
    Draw(Math::Lerp(_animation->startAmount, ValueNormalized(), Eased(_updateBarCurve, progress)));
}

void ProgressBar::Draw(float value) {
    _currentValue = value;
    if (!_fillImage) return;
    if (!_rectMask) return _fillImage->SetFillAmount(value);

    const Vector4 empty = EmptyShare(Direction, value);
    if (_percentageMode) {
        // The anchors are fractions of the parent, so they follow its size without _maxRect:
        // growing Right at 0.3, they span 0 to 0.3 across and 0 to 1 upwards.
        _fillImage->GetRectTransform().SetAnchors({empty.x, empty.y}, {1 - empty.z, 1 - empty.w});
    } else {
        // The padding is a length: a bar 200 wide, growing Right at 0.3, is cut by 140 on its
        // right.
        _rectMask->SetPadding(empty * Vector4(_maxRect.Size(), _maxRect.Size()));
    }
}

void ProgressBar::TryCompletionColor() {
    // Both amounts must be full, because with a mask Draw leaves the image's own fill amount
    // untouched and only _currentValue tells how much is shown.
    if (!_fillImage || _fillImage->FillAmount() < 1 || _currentValue < 1) return;
    // The colours change as a pair, so with one of the two images absent neither is touched.
    if (!_changeFilledColor || !_filledImageTop || !_filledImageBottom) return;
    _filledImageTop->SetColor(_filledColorTop);
    _filledImageBottom->SetColor(_filledColorBottom);
}

}  // namespace Brantel::Vovezur
