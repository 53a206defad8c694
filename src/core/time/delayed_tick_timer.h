#pragma once

#include "platform/base/clock.h"

namespace Brantel {

/// Limits how often something happens, in real time. A target of 0 never fires.
class DelayedTickTimer {
public:
    static constexpr float UnsetFloat = -1.0f;

    explicit DelayedTickTimer(float targetFPS) : TargetFPS(targetFPS) {}

    /// True when a whole interval has passed since it last was.
    bool Tick() {
        _ticksCurrent = Clock::Monotonic();
        _delayTarget = 1 / TargetFPS;
        DeltaTime = static_cast<float>((_ticksCurrent - _ticksLast).TotalSeconds());
        if (_delayTarget > DeltaTime) return false;
        _ticksLast = Clock::Monotonic();
        return true;
    }

    float TargetFPS;
    /// The seconds since the last firing, as of the last call.
    float DeltaTime = 0;

private:
    // Measured on the monotonic clock rather than the local wall clock: when the local time goes back (the end of
    // summer time, or the player setting the clock), the time since the last firing would read negative and the timer
    // would stay silent for as long as the clock went back, an hour or more.
    TimeSpan _ticksLast = Clock::Monotonic();
    TimeSpan _ticksCurrent;
    float _delayTarget = 0;
};

}  // namespace Brantel
