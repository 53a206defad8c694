#pragma once

#include "runner/powers/power_config.h"

namespace Brantel::Vovezur {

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

}  // namespace Brantel::Vovezur
