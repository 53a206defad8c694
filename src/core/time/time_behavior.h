#pragma once

#include "platform/scene/component.h"

namespace Brantel {

/// Applies the time scale and fills `VovezurTime`, ahead of every other update. Exactly one must be alive. When the
/// player comes back to the game it skips a few frames, so that the time away does not arrive as one huge step.
class TimeBehavior : public Component {
    DESCRIBED(TimeBehavior);

public:
    void ResetFrameSkips(bool shouldReset);

private:
    int ExecutionOrder() const override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override { ResetFrameSkips(_bootCompleted && focused); }
    void OnApplicationPause(bool paused) override { ResetFrameSkips(_bootCompleted && !paused); }

    int _framesToSkips = 2;
    /// A longer frame slows the game down instead. A stalled frame's whole step would otherwise carry the runner
    /// through most of a jump's arc at once and land it early. 0 for no limit.
    float _longestStepSeconds = 0;
    int _frameSkips = 0;
    bool _skippingFrames = false;
    bool _bootCompleted = false;
};

}  // namespace Brantel
