/*
 * Holds one factor for each key and multiplies them into a single time scale. ChangeTimeScale sets
 * a factor or starts a ramp on it, and Update writes each ramp's progress back into the factor, so
 * readers need not know whether a ramp is running.
 */
#include "core/time/time_scale_controller.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/base/errors.h"
#include "platform/base/maths.h"

namespace Brantel::TimeScaleController {
namespace {

/// One running ramp.
struct TimeScaleEntry {
    void Initialize(float start, float end, float seconds) {
        startValue = start;
        deltaValue = end - start;
        duration = seconds;
        timePassed = 0;
    }
    float Update(float deltaTime) {
        // Stopping at the duration keeps a long last step from overshooting the target, and lets
        // IsDone become true.
        timePassed = std::min(timePassed + deltaTime, duration);
        // Going from 1 to 0 over 2 seconds, 0.5 seconds in gives 1 + 0.5 / 2 * -1 = 0.75. The
        // duration must be above 0, which ChangeTimeScale ensures.
        return startValue + timePassed / duration * deltaValue;
    }
    bool IsDone() const { return timePassed >= duration; }

    float startValue = 1;
    float deltaValue = 0;
    float duration = 0;
    float timePassed = 0;
};

struct Factor {
    float value = 1;
    std::optional<TimeScaleEntry> ramp;
};

// Sized by the last key, so a key added after it must take its place here.
std::array<Factor, static_cast<size_t>(TimeScaleKey::MysteryHurdleRun) + 1> factors;

Factor& FactorOf(TimeScaleKey key) {
    return At(factors, static_cast<int>(key));
}

}  // namespace

void ChangeTimeScale(TimeScaleKey key, float target, float duration) {
    Factor& factor = FactorOf(key);
    if (duration > 0) {
        // A new ramp takes over from wherever a running one of the key had got to.
        if (!factor.ramp) factor.ramp.emplace();
        factor.ramp->Initialize(factor.value, target, duration);
        return;
    }
    // A ramp left running would overwrite the new value at the next Update.
    factor.ramp.reset();
    if (!Math::Approximately(factor.value, target)) factor.value = target;
}

float GetTimeScale(TimeScaleKey key) {
    return FactorOf(key).value;
}

float TimeScale() {
    float product = 1;
    for (const Factor& factor : factors) {
        product *= factor.value;
    }
    return product;
}

void Update(float unscaledDeltaTime) {
    for (Factor& factor : factors) {
        if (!factor.ramp) continue;
        factor.value = factor.ramp->Update(unscaledDeltaTime);
        // The final value is already stored, so the factor stays there without its ramp.
        if (factor.ramp->IsDone()) factor.ramp.reset();
    }
}

}  // namespace Brantel::TimeScaleController
