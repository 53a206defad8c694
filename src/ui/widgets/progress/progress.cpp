/*
 * Keeps a value between a minimum and a maximum and leaves drawing it to the subclass. The
 * normalised and the current-of-total setters both end in Set, which clamps, stores and, where the
 * bar is set to, redraws. UpdateVisuals then chooses between the subclass's immediate and animated
 * drawing.
 */
#include "ui/widgets/progress/progress.h"

#include <limits>

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(Progress) {
    FIELD(_isInitializeOnAwake);
    FIELD(_minimumValue);
    FIELD(_maximumValue);
    FIELD(_isWholeNumbers);
    FIELD(_updateVisualsOnValueChanged);
    FIELD(_value);
}

void Progress::OnCreated() {
    if (_isInitializeOnAwake) Initialize();
}

float Progress::ValueNormalized() const {
    const Log& log = AppLegacyLoggers::Instance().UI;
    // InverseLerp divides by the width of the range, so a range of almost no width is turned away
    // first.
    if (Math::Approximately(_minimumValue, _maximumValue)) {
        log.Warning("Minimum setting equals Maximum for this progress, this is not allowed - will return 0");
        return 0;
    }
    if (_minimumValue > _maximumValue) {
        log.Warning("Minimum setting is larger than Maximum for this progress, this is not allowed - will return 0");
        return 0;
    }
    // On a range of 10 to 20, a value of 15 gives 0.5.
    return Math::InverseLerp(_minimumValue, _maximumValue, _value);
}

void Progress::Set(float input, bool updateImmediate) {
    // Compared after clamping: on a range of 0 to 1, setting 3 on a full bar changes nothing and
    // draws nothing.
    if (!AssignIfDifferent(_value, Math::Clamp(input, _minimumValue, _maximumValue))) return;
    if (_updateVisualsOnValueChanged) UpdateVisuals(updateImmediate);
}

void Progress::SetValueNormalized(float value, bool updateImmediate) {
    if (value > 1) {
        AppLegacyLoggers::Instance().UI.Warning(
            "value is larger than expected max normalized value of 1. Setting bar to max value.");
        return Set(_maximumValue, updateImmediate);
    }
    // A negative value gives no warning; on the default range of 0 to 1, the clamp in Set makes it
    // 0.
    Set(_maximumValue * value, updateImmediate);
}

void Progress::SetValue(float current, float total, bool updateImmediate) {
    // Of a goal of 0, any progress is past the end, and none leaves the bar empty: 0 of 0 would be no number, which
    // the clamp lets through into the value and every fill drawn from it.
    constexpr float kPastTheEnd = std::numeric_limits<float>::infinity();
    // 3 of 4 gives 0.75. 5 of 0 gives infinity, which SetValueNormalized turns into the maximum,
    // with its warning.
    const float ratio = total != 0 ? current / total : (current > 0 ? kPastTheEnd : current < 0 ? -kPastTheEnd : 0);
    SetValueNormalized(ratio, updateImmediate);
}

// Unlike Set, this draws even when the value has not changed, so it also serves a bar whose
// _updateVisualsOnValueChanged is off.
void Progress::UpdateVisuals(bool updateImmediate) {
    if (updateImmediate) {
        UpdateVisualsImmediate();
    } else {
        UpdateVisualsAnimated();
    }
}

void ProgressErrors::NoImage() {
    AppLegacyLoggers::Instance().UI.Error(
        "No gameObject with an image component has been referenced for the feedback - this must be addressed.");
}

void ProgressErrors::NoSprite() {
    AppLegacyLoggers::Instance().UI.Error(
        "No Source Image has been assigned for this progressBar's fill Image. This must be addressed.");
}

}  // namespace Brantel::Vovezur
