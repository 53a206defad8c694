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
    const float progress = TotalRampTime() > 0 ? ElapsedRunRampTime() / TotalRampTime() : 1.0f;
    _characterMotor->SetForwardSpeedTarget(Math::Lerp(std::min(MinSpeed(), top), top, progress));
}

void SpeedController::Destroy() {
    EventProvider::Game_SpeedChanged.RemoveListener(this, &SpeedController::OnSpeedChanged);
    OnDestroy();
}

float DefaultSpeedController::MinSpeed() const {
    return _characterMotor->Abilities()->MinSpeed();
}

float DefaultSpeedController::MaxSpeed() const {
    return _characterMotor->Abilities()->MaxSpeed();
}

float DefaultSpeedController::ElapsedRunRampTime() const {
    return _characterMotor->ElapsedRunTime();
}

float DefaultSpeedController::TotalRampTime() const {
    return _characterMotor->Config()->TargetSpeedAccelerationDuration;
}

}  // namespace Brantel::Vovezur
