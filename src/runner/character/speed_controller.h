#pragma once

#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class CharacterMotor;
class CharacterMotorAbilities;
class CharacterMotorConfig;

/// Sets the main character's target speed on a straight ramp over the run's time.
class SpeedController : public Object {
public:
    /// The main character must exist.
    SpeedController();

    virtual float MinSpeed() const = 0;
    virtual float MaxSpeed() const = 0;
    virtual float ElapsedRunRampTime() const = 0;
    virtual float TotalRampTime() const = 0;

    /// In every frame of play; `Game_SpeedChanged` calls it too.
    void Update();
    void Destroy();

protected:
    virtual void OnUpdate() {}
    /// `Game_SpeedChanged`: the target follows at once, outside the frame of play.
    void OnSpeedChanged() { Update(); }
    virtual void OnDestroy() {}

    Ref<CharacterMotor> _characterMotor;
};

/// The ramp of the motor's configuration, as the abilities change it.
class DefaultSpeedController : public SpeedController {
public:
    DefaultSpeedController();

    float MinSpeed() const override;
    float MaxSpeed() const override;
    float ElapsedRunRampTime() const override;
    float TotalRampTime() const override;

private:
    Ref<CharacterMotorAbilities> _characterAbilities;
    Shared<CharacterMotorConfig> _config;
};

}  // namespace Brantel::Vovezur
