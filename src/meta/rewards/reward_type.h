#pragma once

namespace Brantel::Vovezur {

/// What a reward is, and so what its id names.
enum class RewardType {
    Default = 0,
    LootBox = 1,
    /// The id is the name of a `CurrencyType`.
    Currency = 2,
    /// The id is "character.outfit".
    Character = 3,
    Trophy = 4,
    /// The id is "board.upgrade".
    Hoverboard = 5,
    City = 6,
    /// The id names a `ProductModifier`, as it does for `ScoreMultiplier`.
    Upgrade = 7,
    /// The value is the level.
    Powerup = 8,
    SeasonHuntToken = 9,
    ScoreMultiplier = 10,
    Collection = 11,
    EventItem = 12,
};

}  // namespace Brantel::Vovezur
