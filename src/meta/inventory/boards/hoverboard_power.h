#pragma once

#include <string>

namespace Brantel::Vovezur {

enum class HoverboardPowerType {
    None,
    SuperJump,
    StayLow,
    SuperSpeed,
    Speed,
    DoubleJump,
    SmoothDrift,
    ZapSideways,
    Vanity
};

/// What a board, or one of its upgrades, does in a run.
struct HoverboardPower {
    /// The name of the type.
    std::string ToString() const;

    HoverboardPowerType PowerType = HoverboardPowerType::None;
    /// Empty for the standard effect of the type.
    std::string CustomPowerEffectId;
};

}  // namespace Brantel::Vovezur
