/*
 * Each update advances the time scale's ramps, hands the combined scale to the frame clock and
 * copies the clock's readings into VovezurTime. While frames are being skipped none of this
 * happens, so readers keep seeing the previous values.
 */
#include "core/time/time_behavior.h"

#include <algorithm>

#include "core/events/event_provider.h"
#include "core/time/time_scale_controller.h"
#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/scene/frame_time.h"

namespace Brantel {

DESCRIBE(TimeBehavior) {
    FIELD(_framesToSkips);
    FIELD(_longestStepSeconds);
}

void TimeBehavior::ResetFrameSkips(bool shouldReset) {
    if (!shouldReset) return;
    _frameSkips = _framesToSkips;
    _skippingFrames = true;
}

int TimeBehavior::ExecutionOrder() const {
    constexpr int kBeforeAllOthers = -10'000;
    return kBeforeAllOthers;
}

void TimeBehavior::OnStart() {
    // Until this fires, changes of focus or pause start no skipping.
    EventProvider::BootstrapCompleted.AddListener(this, [this] { _bootCompleted = true; });
}

void TimeBehavior::OnUpdate() {
    if (_skippingFrames) {
        --_frameSkips;
        // From a count of 2, two updates return early and the third runs in full.
        _skippingFrames = _frameSkips > 0;
        return;
    }
    VovezurTime::unscaledDeltaTime = FrameTime::UnscaledDelta();
    // Ramps advance before the product is read, so their progress counts in this same frame.
    TimeScaleController::Update(VovezurTime::unscaledDeltaTime);
    VovezurTime::timeScale = TimeScaleController::TimeScale();
    FrameTime::SetScale(VovezurTime::timeScale);

    VovezurTime::time = static_cast<float>(FrameTime::Time());
    VovezurTime::deltaTime = FrameTime::Delta();
    const float realStep = std::min(FrameTime::UnscaledDelta(), FrameTime::kMaximumDelta);
    // With a limit of 0.05 and a real step of 0.1, deltaTime is halved. Multiplying by the ratio,
    // rather than capping, keeps the time scale's share in it.
    if (_longestStepSeconds > 0 && realStep > _longestStepSeconds)
        VovezurTime::deltaTime *= _longestStepSeconds / realStep;
    VovezurTime::unscaledTime = static_cast<float>(FrameTime::UnscaledTime());
    VovezurTime::realtimeSinceStartup = static_cast<float>(FrameTime::RealTime());
    VovezurTime::frameCount = static_cast<int>(FrameTime::FrameCount());
}

}  // namespace Brantel
