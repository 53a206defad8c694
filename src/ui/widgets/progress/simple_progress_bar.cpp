#include "ui/widgets/progress/simple_progress_bar.h"

#include <cmath>
#include <utility>

#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "ui/widgets/progress/progress.h"
#include "ui/widgets/tweens/property_tweens.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(SimpleProgressBarGrowDirection, Right, Left);

DESCRIBE(SimpleProgressBar) {
    FIELD(_fillImages);
    FIELD(_direction);
    FIELD(_value);
    FIELD(_ease);
}

void SimpleProgressBar::Initialize() {
    if (std::exchange(_isInitialized, true)) return;
    // A list of images is always there; one that is empty, or whose first image has no sprite, has nothing to show.
    if (_fillImages.empty() || !_fillImages.front() || !_fillImages.front()->GetSprite()) ProgressErrors::NoSprite();
    if (_direction == SimpleProgressBarGrowDirection::Left) {
        for (const Ref<Image>& image : _fillImages) {
            if (image) image->SetFillOrigin(FillOrigin::Right);
        }
    }
    if (!_isAnimating) Show(_value, 0);
}

float SimpleProgressBar::ShownValue() const {
    return _isAnimating && !_fillImages.empty() && _fillImages.front() ? _fillImages.front()->FillAmount() : _value;
}

void SimpleProgressBar::Set(float input, float animTime) {
    const float previous = _value;
    // Callers divide by goals that may be 0.
    if (AssignIfDifferent(_value, std::isnan(input) ? 0 : Math::Clamp01(input))) Show(previous, animTime);
}

void SimpleProgressBar::Reset() {
    _isInitialized = false;
    _value = 0;
    Show(0, 0);
}

void SimpleProgressBar::OnRectResized() {
    if (_isInitialized) Show(_value, 0);
}

void SimpleProgressBar::Show(float from, float animTime) {
    // A new fill stops the one that runs. Left to run on, two tweens would write the same images, and the longer one,
    // ending last, would leave the bar on its stale value: a bar sent to 0.9 over 2 s and then to 1 over 0.1 s would
    // end on 0.9.
    const bool interrupts = std::exchange(_isAnimating, animTime > 0);
    if (_currentTween) _currentTween->StopTransition();
    for (const Ref<Image>& image : _fillImages) {
        if (image) image->SetFillAmount(_isAnimating ? from : _value);
    }
    if (_isAnimating) {
        _currentTween = MakeShared<FillAmountTween>(from, _value, animTime, _ease);
        _currentTween->OnDone.Add(this, &SimpleProgressBar::OnTweenDone);
        _currentTween->Initialize(_fillImages);
        _currentTween->DoTransition();
        OnBeginAnimating();
    }
    // Only a fill that was cut short reports its end here. Reporting one at every immediate change after the first
    // fill, with nothing filling, would have the rewarded meters play their closing sound for no fill.
    if (interrupts) OnDoneAnimating();
}

void SimpleProgressBar::OnTweenDone() {
    _isAnimating = false;
    OnDoneAnimating();
}

}  // namespace Brantel::Vovezur
