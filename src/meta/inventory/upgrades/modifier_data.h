#pragma once

#include <string>

namespace Brantel::Vovezur {

/// Saves hold the numbers of these two.
enum class ModifierType { RunMultiplier = 0, RunAdder = 2 };
enum class ModifierSubType { Coin = 0, Key = 1, SeasonToken = 2, ScoreMultiplier = 3 };

/// A change to what pickups or the score are worth, as the game data describes it.
struct ModifierData {
    std::string ID;
    Vovezur::ModifierType ModifierType = Vovezur::ModifierType::RunMultiplier;
    Vovezur::ModifierSubType ModifierSubType = Vovezur::ModifierSubType::Coin;
    float Value = 0;
};

}  // namespace Brantel::Vovezur
