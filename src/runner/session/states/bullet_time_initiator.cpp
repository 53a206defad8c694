/*
 * Passes the described target and duration to the time scale controller under the hoverboard
 * tutorial's key; the default target of 1 slows nothing.
 */
#include "runner/session/states/bullet_time_initiator.h"

#include "core/time/time_scale_controller.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(BulletTimeInitiator) {
    FIELD(_timeScaleTarget);
    FIELD(_duration);
    METHOD(StartBulletTime);
}

void BulletTimeInitiator::StartBulletTime() {
    TimeScaleController::ChangeTimeScale(TimeScaleKey::HoverboardTutorial, _timeScaleTarget, _duration);
}

}  // namespace Brantel::Vovezur
