#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/crew_bonus_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct TimeSlotData;

/// One tier of a season's ladder.
struct SeasonHuntRewardData {
    RewardWithFallbackList TierRewards;
    bool HasSpecialVisuals = false;
    /// The season's running token total at which it unlocks; 0 makes it a gift. In the incrementally repeating tier,
    /// the step added for each repetition.
    int TokensRequired = 0;
    /// The day part that holds a regular tier; it unlocks no earlier than the season's start plus this many days.
    /// Set whenever the season's tiers are built.
    int AvailableOnDay = 0;
};

/// One day of a season: its tiers, and the token total that reaches the day's time gate.
struct SeasonPartData {
    int TotalTokens = 0;
    std::vector<Shared<SeasonHuntRewardData>> Rewards;
};

/// The tiers after the regular ones: a few fixed ones, and one that repeats without end.
struct RepeatingTierData {
    std::vector<Shared<SeasonHuntRewardData>> FixedTiers;
    Shared<SeasonHuntRewardData> IncrementallyRepeatingTier;
};

/// One season: a time slot, a token to hunt, and its ladder of tiers cut into day parts.
struct SeasonHuntData {
    /// The season's id everywhere.
    const std::string& ID() const { return TimeSlotId; }
    /// Null for a slot that the scheduler does not know.
    Shared<TimeSlotData> TimeSlot() const;
    int NumberOfNonRepeatingTiers() const;
    const std::vector<Shared<SeasonHuntRewardData>>& RewardsForRegularTiers() const;
    Shared<SeasonPartData> GetLastPart() const;
    int GetLastFixedTierRequirement() const;
    Shared<SeasonHuntRewardData> GetRewardDataForTier(int index) const;
    /// A fresh record for a tier past the fixed ones. Null for a regular index, and for a step that is not positive,
    /// which could never be reached.
    Shared<SeasonHuntRewardData> GetRewardDataForRepeatingTier(int index) const;
    /// Whether repeating tiers can be added: a positive step.
    bool HasRepeatingTiers() const;

    std::string TimeSlotId;
    std::string SeasonTokenId;
    Shared<CrewBonusData> CrewBonus;
    std::vector<Shared<SeasonPartData>> SeasonParts;
    Shared<Vovezur::RepeatingTierData> RepeatingTierData;
    std::vector<std::string> UIColors;
    std::string CurrencyVisualsId;

private:
    void BuildCache() const;

    mutable int _numberOfNonRepeatingTiers = -1;
    mutable std::vector<Shared<SeasonHuntRewardData>> _regularRewards;
};

/// What all seasons share.
struct SeasonHuntConfigurationData {
    /// The price of one missing token of a skipped tier.
    Currency SkipPricePerToken;
    CurrencyConversionData EventCoinsToCoins;
    CurrencyConversionData KeysToEventCoins;
    /// Tokens spawn once the player's run counter has reached this.
    int TokenSpawnRunNo = 0;
};

}  // namespace Brantel::Vovezur
