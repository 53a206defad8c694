#pragma once

#include "runner/powers/power_config.h"

namespace Brantel::Vovezur {

enum class HoverboardPowerType;

namespace RuntimePausePowerFlagsConverter {
/// Only the super jump and the double jump hold other powers.
RuntimePowerPauseFlags ConvertFrom(HoverboardPowerType type);
}  // namespace RuntimePausePowerFlagsConverter

class PowerConfigJetpack : public PowerConfig {
public:
    PowerConfigJetpack() : PowerConfig({PowerType::Jetpack, PowerConstants::PowerIdJetpack}) {}
};

class PowerConfigMagnet : public PowerConfig {
public:
    PowerConfigMagnet() : PowerConfig({PowerType::Magnet, PowerConstants::PowerIdMagnet}) {}
};

/// The sneakers stay on while their time stands still.
class PowerConfigSuperSneaker : public PowerConfig {
public:
    PowerConfigSuperSneaker()
        : PowerConfig({.Type = PowerType::SuperSneakers,
                       .Id = PowerConstants::PowerIdSuperSneakers,
                       .RuntimePausedBy = RuntimePowerPauseFlags::SuperJump,
                       .PausesEffects = false}) {}
};

class PowerConfigDoubleScore : public PowerConfig {
public:
    PowerConfigDoubleScore() : PowerConfig({PowerType::DoubleScore, PowerConstants::PowerIdDoubleScore}) {}
};

class PowerConfigSpeedBoost : public PowerConfig {
public:
    PowerConfigSpeedBoost() : PowerConfig({PowerType::SpeedBoost, PowerConstants::PowerIdSpeedBoost}) {}
};

class PowerConfigMysteryDoubleJump : public PowerConfig {
public:
    PowerConfigMysteryDoubleJump()
        : PowerConfig({.Type = PowerType::DoubleJump,
                       .Id = PowerConstants::PowerIdDoubleJump,
                       .RuntimePausedBy = RuntimePowerPauseFlags::DoubleJump}) {}
};

class PowerConfigMysteryDoubleCoin : public PowerConfig {
public:
    PowerConfigMysteryDoubleCoin() : PowerConfig({PowerType::DoubleCoins, PowerConstants::PowerIdDoubleCoins}) {}
};

class PowerConfigMysteryPlus10ScoreMultiplier : public PowerConfig {
public:
    PowerConfigMysteryPlus10ScoreMultiplier()
        : PowerConfig({PowerType::Plus10ScoreMultiplier, PowerConstants::PowerIdPlus10ScoreMultiplier}) {}
};

/// A board's config. The hoverboard system rewrites its effects and flags for each board that it builds.
class PowerConfigBoard : public PowerConfig {
public:
    RuntimePowerPauseFlags RuntimePausing() const override { return _runtimePausing; }
    void ClearRuntimePausing() { _runtimePausing = RuntimePowerPauseFlags::None; }
    void AddRuntimePausing(HoverboardPowerType type);
    void DispatchOnExpired() const override {}

protected:
    using PowerConfig::PowerConfig;

private:
    RuntimePowerPauseFlags _runtimePausing = RuntimePowerPauseFlags::None;
};

/// The player's own board, which waits for a double tap.
class PowerConfigDefaultBoard : public PowerConfigBoard {
public:
    PowerConfigDefaultBoard()
        : PowerConfigBoard({.Type = PowerType::DefaultBoard,
                            .Id = PowerConstants::PowerIdDefaultBoard,
                            .Duration = Power::DurationType::Permanent,
                            .Activation = Power::ActivationType::DoubleTap,
                            .PausedByHeadstart = true}) {}

    Shared<PowerConfig> RandomBoardConfig;

private:
    std::vector<Shared<PowerConfig>> BuildPausedBy() const override;
};

class PowerConfigMysteryRandomBoard : public PowerConfigBoard {
public:
    PowerConfigMysteryRandomBoard()
        : PowerConfigBoard(
              {PowerType::RandomBoard, PowerConstants::PowerIdRandomBoard, Power::DurationType::Permanent}) {}
};

}  // namespace Brantel::Vovezur
