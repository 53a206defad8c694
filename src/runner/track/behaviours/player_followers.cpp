#include "runner/track/behaviours/player_followers.h"

#include "platform/base/describe.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/motor/character_motor_config.h"
#include "runner/character/scene/main_character_system.h"

namespace Brantel::Vovezur {

DESCRIBE(EntityAxisEntry) {
    FIELD(Target);
    FIELD(FollowX);
    FIELD(FollowY);
    FIELD(FollowZ);
    FIELD(LockRotations);
}

DESCRIBE(FollowPlayerInAxis) {
    FIELD(_entries);
}

DESCRIBE(MoveDependingOnPlayerSpeed) {
    FIELD(_offset);
}

void FollowPlayerInAxis::OnCreated() {
    _startLocalPos = GetTransform().LocalPosition();
    for (EntityAxisEntry& entry : _entries) {
        entry.InitialRotations = entry.Target->Rotation();
    }
}

void FollowPlayerInAxis::OnEnabled() {
    GetTransform().SetLocalPosition(_startLocalPos);
}

void FollowPlayerInAxis::OnUpdate() {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    if (!motor) return;
    const Vector3 runner = motor->WorldPlacerPosition();
    for (const EntityAxisEntry& entry : _entries) {
        const Vector3 own = entry.Target->Position();
        entry.Target->SetPosition(
            {entry.FollowX ? runner.x : own.x, entry.FollowY ? runner.y : own.y, entry.FollowZ ? runner.z : own.z});
        if (entry.LockRotations) entry.Target->SetRotation(entry.InitialRotations);
    }
}

void MoveDependingOnPlayerSpeed::OnCreated() {
    _startLocalPos = GetTransform().LocalPosition();
    ReadSpeeds();
}

bool MoveDependingOnPlayerSpeed::ReadSpeeds() {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    if (!motor) return false;
    _startSpeed = motor->Config()->InitialTargetSpeed;
    _endSpeed = motor->Config()->FinalTargetSpeed;
    return true;
}

void MoveDependingOnPlayerSpeed::OnEnabled() {
    // A chunk made while the scene boots may come before the runner, whose speeds it reads then at its first use.
    if (!_startSpeed && !ReadSpeeds()) return;
    const float speed = MainCharacterMotor()->Velocity.z;
    const float range = _endSpeed - *_startSpeed;
    // A config whose start and final speeds are one would divide by zero, and put the object at infinity, whenever
    // the runner is not at that speed: there is no ramp to place it along, so it takes its final place.
    const bool atFinalSpeed = Math::Approximately(speed, _endSpeed) || range == 0;
    const float share = atFinalSpeed ? 1.0f : (speed - *_startSpeed) / range;
    GetTransform().SetLocalPosition(_startLocalPos + share * _offset);
}

}  // namespace Brantel::Vovezur
