#pragma once

#include <string_view>

namespace Brantel::Vovezur {

enum class PowerType {
    Unknown,
    DefaultBoard,
    Jetpack,
    Magnet,
    SuperSneakers,
    DoubleScore,
    DoubleJump,
    DoubleCoins,
    Plus10ScoreMultiplier,
    RandomBoard,
    /// Has no config; the booster system announces it.
    Headstart,
    SpeedBoost,
};

/// What `Powerup_StateChanged` and `Powerup_Restarted` carry.
struct PowerupStateData {
    static PowerupStateData From(PowerType type, bool enabled) { return {type, enabled}; }

    bool HasEnded(PowerType type) const { return Type == type && !Enabled; }

    PowerType Type = PowerType::Unknown;
    bool Enabled = false;
};

/// The ids by which the power system knows its powers.
namespace PowerConstants {
/// Named for a speed power that no config uses.
inline constexpr std::string_view PowerIdSuperSpeed = "SuperSpeed";
inline constexpr std::string_view PowerIdDoubleScore = "DoubleScore";
inline constexpr std::string_view PowerIdJetpack = "Jetpack";
inline constexpr std::string_view PowerIdMagnet = "Magnet";
inline constexpr std::string_view PowerIdSuperSneakers = "SuperSneakers";
inline constexpr std::string_view PowerIdSpeedBoost = "SpeedBoost";
inline constexpr std::string_view PowerIdDoubleCoins = "DoubleCoins";
inline constexpr std::string_view PowerIdDoubleJump = "DoubleJump";
inline constexpr std::string_view PowerIdPlus10ScoreMultiplier = "Plus10Score";
inline constexpr std::string_view PowerIdRandomBoard = "RandomBoard";
inline constexpr std::string_view PowerIdDefaultBoard = "Hoverboard";
}  // namespace PowerConstants

}  // namespace Brantel::Vovezur
