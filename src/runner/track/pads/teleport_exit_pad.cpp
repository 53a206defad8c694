/*
 * Picks the arc on which a runner leaves a teleporter, by its speed, and launches it along that
 * arc. The pad only chooses a curve; the launch happens when ForceJump is called on it.
 */
#include "runner/track/pads/teleport_exit_pad.h"

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {

DESCRIBE(TeleporterJumpCurve) {
    FIELD(_characterSpeedCondition);
    FIELD(_targetSpeed);
    FIELD(_endOffsetY);
    FIELD(_height);
}

DESCRIBE(TeleportExitPad) {
    FIELD(_exitCurves);
}

void TeleporterJumpCurve::ForceJump(CharacterMotor& motor) const {
    const Vector3 position = GetTransform().Position();
    motor.ForceJumpTo(position.z + WorldConstants::HalfCellDepth, position.y, _height, _targetSpeed);
}

void TeleportExitPad::OnCreated() {
    if (std::ssize(_exitCurves) != GetObject().ChildCount()) {
        Diagnostics::Warning("ExitCurve list count does not match amount of children.");
    }
}

Ref<TeleporterJumpCurve> TeleportExitPad::GetExitCurveOrNull(float speed, bool forceFirstEntry) const {
    Ref<TeleporterJumpCurve> choice;
    if (forceFirstEntry && !_exitCurves.empty()) choice = _exitCurves.front();
    // The highest condition not above the speed wins, and on a tie the earlier entry stays. With
    // conditions 10, 30 and 50, a speed of 35 gives 30. A forced first entry of 50 would be kept
    // at that speed, since 30 does not exceed it.
    for (const Ref<TeleporterJumpCurve>& curve : _exitCurves) {
        if (!curve || curve->CharacterSpeedCondition() > speed) continue;
        if (!choice || curve->CharacterSpeedCondition() > choice->CharacterSpeedCondition()) choice = curve;
    }
    return choice;
}

}  // namespace Brantel::Vovezur
