/*
 * Fixes the type and id of each mystery power in a constructor without arguments, which passes
 * them through the shared base to `PowerConfig`.
 */
#pragma once

#include "runner/powers/power_config.h"

namespace Brantel::Vovezur {

/// The powers that a mystery box can give; they add nothing to a config.
class PowerConfigMysteryBase : public PowerConfig {
protected:
    using PowerConfig::PowerConfig;
};

class PowerConfigMysteryDoubleJump : public PowerConfigMysteryBase {
public:
    // The one config here that also sets `RuntimePausedBy`; the others leave it at its default.
    PowerConfigMysteryDoubleJump()
        : PowerConfigMysteryBase({.Type = PowerType::DoubleJump,
                                  .Id = PowerConstants::PowerIdDoubleJump,
                                  .RuntimePausedBy = RuntimePowerPauseFlags::DoubleJump}) {}
};

class PowerConfigMysteryDoubleCoin : public PowerConfigMysteryBase {
public:
    // The values go by position, type first and then id, so they depend on the order of the
    // members they fill.
    PowerConfigMysteryDoubleCoin()
        : PowerConfigMysteryBase({PowerType::DoubleCoins, PowerConstants::PowerIdDoubleCoins}) {}
};

class PowerConfigMysteryPlus10ScoreMultiplier : public PowerConfigMysteryBase {
public:
    PowerConfigMysteryPlus10ScoreMultiplier()
        : PowerConfigMysteryBase({PowerType::Plus10ScoreMultiplier, PowerConstants::PowerIdPlus10ScoreMultiplier}) {}
};

}  // namespace Brantel::Vovezur
