#pragma once

#include <string>

namespace Brantel::Vovezur {

enum class KeyCostChangeMode { Multiplicative, Additive };

/// The ids of the loot tables from which the bonus of an ad revive is drawn.
struct ReviveRewards {
    std::string InitialBonusTable;
    std::string SubsequentBonusTable;
    std::string RareBonusTable;
};

/// How, and at what price, the player gets up again in one game mode.
struct GameModeReviveData {
    bool AllowKeyRevive = false;
    bool AllowAdRevive = false;
    int BaseKeyCost = 0;
    int KeyCostChange = 0;
    Vovezur::KeyCostChangeMode KeyCostChangeMode = Vovezur::KeyCostChangeMode::Multiplicative;
    /// The highest price at which a key revive is offered.
    int KeyCostCap = 0;
    int ReviveWithAdsPerRunCap = 3;
    /// A first revive before this time costs `ShortRunBaseKeyCost`.
    int ShortRunTimeSec = 0;
    int ShortRunBaseKeyCost = 0;
    bool IncreaseKeyCostWhenAdReviving = false;
    Vovezur::ReviveRewards ReviveRewards;
    /// The minutes without an ad revive after which the rare table is used.
    int RareBonusTimeMin = 0;
    /// Whether the very first ad revive uses it too.
    bool startRareRevive = false;
};

}  // namespace Brantel::Vovezur
