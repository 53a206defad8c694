/*
 * Turns the time of the run into a forward speed target and hands it to the motor. Subclasses
 * supply the two speeds and the two times, and Update blends them. The constructor starts
 * listening for speed changes and Destroy ends it, so Update can also run between frames.
 */
#include "runner/character/speed_controller.h"

#include <algorithm>

#include "core/events/event_provider.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"

namespace Brantel::Vovezur {

SpeedController::SpeedController() : _characterMotor(MainCharacterMotor()) {
    EventProvider::Game_SpeedChanged.AddListener(this, &SpeedController::OnSpeedChanged);
}

void SpeedController::Update() {
    OnUpdate();
    if (!_characterMotor->CanAccelerate()) return;
    const float top = MaxSpeed();
    // A ramp time of zero or less gives full speed at once and avoids the division. At 30 of 120
    // seconds, progress is 0.25.
    const float progress = TotalRampTime() > 0 ? ElapsedRunRampTime() / TotalRampTime() : 1.0f;
    // The lower end is capped so the ramp never runs downwards: a minimum of 10 with a top of 8
    // gives 8 throughout.
    _characterMotor->SetForwardSpeedTarget(Math::Lerp(std::min(MinSpeed(), top), top, progress));
}

void SpeedController::Destroy() {
    EventProvider::Game_SpeedChanged.RemoveListener(this, &SpeedController::OnSpeedChanged);
    OnDestroy();
}

DefaultSpeedController::DefaultSpeedController()
    : _characterAbilities(_characterMotor->Abilities()), _config(_characterMotor->Config()) {}

float DefaultSpeedController::MinSpeed() const {
    return _characterAbilities->MinSpeed();
}

float DefaultSpeedController::MaxSpeed() const {
    return _characterAbilities->MaxSpeed();
}

float DefaultSpeedController::ElapsedRunRampTime() const {
    return _characterMotor->ElapsedRunTime();
}

float DefaultSpeedController::TotalRampTime() const {
    return _config->TargetSpeedAccelerationDuration;
}

}  // namespace Brantel::Vovezur
