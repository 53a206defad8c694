/*
 * Fixes in code what kind of power each of five configs stands for, by passing its type and id to
 * the base class. Facts left out keep the defaults of Kind: the power starts at once, expires
 * after its duration and ignores the head start.
 */
#pragma once

#include "runner/powers/power_config.h"

namespace Brantel::Vovezur {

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
    // The flag lets a board with the super jump hold the sneakers' clock, while their effects get
    // neither OnPaused nor OnResumed.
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

}  // namespace Brantel::Vovezur
