#include "platform/animation/animation_driver.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/animation/pose.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/frame_time.h"

namespace Brantel {
namespace {

std::vector<Ref<AnimationDriver>> listed;
const FrameStep kStep(FramePhase::Animators, &AnimationDriver::AdvanceAll);

}  // namespace

AnimationDriver::AnimationDriver() = default;
AnimationDriver::~AnimationDriver() = default;

void AnimationDriver::Advance(float seconds) {
    if (!std::isfinite(seconds)) return;
    if (_stepping) {
        if (!_followUp) _followUp = seconds;
        return;
    }
    _stepping = true;
    Diagnostics::Guard([&] { Step(seconds); });
    // Once only: what the follow-up's own hooks ask for is dropped, so that hooks cannot keep a driver stepping.
    if (const std::optional<float> followUp = std::exchange(_followUp, std::nullopt))
        Diagnostics::Guard([&] { Step(*followUp); });
    _followUp.reset();
    _stepping = false;
}

void AnimationDriver::AdvanceAll() {
    // By index: a driver that a clip or an event enables joins in this same frame, so it is never drawn unposed.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        AnimationDriver* driver = listed[i].Get();
        if (driver == nullptr || !driver->IsActiveAndEnabled()) continue;
        driver->Advance(driver->_speed * (driver->_unscaledTime ? FrameTime::UnscaledDelta() : FrameTime::Delta()));
    }
    std::erase_if(listed, [](const Ref<AnimationDriver>& driver) {
        if (driver) driver->_listed = driver->IsActiveAndEnabled();
        return !driver || !driver->_listed;
    });
}

void AnimationDriver::OnEnabled() {
    if (!std::exchange(_listed, true)) listed.emplace_back(this);
}

void AnimationDriver::OnDisabled() {
    if (!GetObject().IsActiveInHierarchy()) OnDeactivated();
}

Pose& AnimationDriver::GetPose() {
    if (!_pose) _pose = std::make_unique<Pose>(GetObject());
    return *_pose;
}

DESCRIBE(AnimationDriver) {
    FIELD(_speed);
    FIELD(_unscaledTime);
    METHOD(SetSpeed);
}

}  // namespace Brantel
