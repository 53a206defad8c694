#pragma once

#include "platform/base/clock.h"

namespace Brantel {

/// Limits how often something happens, in real time.
class DelayedTickTimer {
public:
    explicit DelayedTickTimer(float targetFPS) : TargetFPS(targetFPS) {}

    /// True when a whole interval has passed since it last was.
    bool Tick() {
        DeltaTime = static_cast<float>(_sinceLastTick.ElapsedSeconds());
        if (1 / TargetFPS > DeltaTime) return false;
        _sinceLastTick.Restart();
        return true;
    }

    float TargetFPS;
    /// The seconds since the last firing, as of the last call.
    float DeltaTime = 0;

private:
    Stopwatch _sinceLastTick = Stopwatch::StartNew();
};

}  // namespace Brantel
