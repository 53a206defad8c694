#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct LootBoxData;
struct LootTableData;
struct RewardItemData;

/// A popup that offers a reward for one rewarded ad. An empty `ViewId` cannot be opened; an empty `AdPlacementID` is
/// never capped.
struct RewardedPopupData {
    virtual ~RewardedPopupData() = default;

    std::string ID;
    std::string ViewId;
    std::string AdPlacementID;
};

/// Coins that pile up while the player is away, multiplied by an ad.
struct OfflineEarningsRewardedPopupData : RewardedPopupData {
    /// `CoinsPerCooldown` for each whole `CoinCooldownHours`, at most `MaxEarnings`. A cooldown of 0 or less earns
    /// nothing.
    int GetCoinsEarned(int hoursSinceLast) const;

    int CoinCooldownHours = 0;
    int CoinsPerCooldown = 0;
    int MaxEarnings = 0;
    int Multiplier = 0;
};

/// A loot box for an ad.
struct SurpriseGiftRewardedPopupData : RewardedPopupData {
    Shared<Vovezur::LootBoxData> LootBoxData() const;

    std::string LootBoxDataId;
};

/// Two loot-table rewards for an ad watched within `Countdown` seconds.
struct TimedRichesRewardedPopupData : RewardedPopupData {
    Shared<LootTableData> LootTableFirstReward() const;
    Shared<LootTableData> LootTableSecondReward() const;

    float Countdown = 0;
    std::string LootTableFirstRewardId;
    std::string LootTableSecondRewardId;
};

/// The season-token multiplier for an ad.
struct AdTokenMultiplierPopupData : RewardedPopupData {
    Shared<RewardItemData> Reward;
};

/// The hurdle multiplier game mode's popup.
struct HurdleMultiplierPopupData : RewardedPopupData {};

/// The section "rewardedPopups".
struct RewardedPopupDataCollection {
    /// Timed riches, offline earnings, surprise gift and the token multiplier, those that are present.
    const std::vector<Shared<RewardedPopupData>>& GetAllPopups();
    Shared<RewardedPopupData> GetRewardedPopupData(std::string_view id);

    Shared<TimedRichesRewardedPopupData> TimedRichesPopup;
    Shared<OfflineEarningsRewardedPopupData> OfflineEarningsPopup;
    Shared<SurpriseGiftRewardedPopupData> SurpriseGiftPopup;
    Shared<AdTokenMultiplierPopupData> AdTokenMultiplierPopup;
    Shared<HurdleMultiplierPopupData> HurdleMultiplierPopup;

private:
    std::vector<Shared<RewardedPopupData>> _allPopups;
    bool _allPopupsBuilt = false;
};

}  // namespace Brantel::Vovezur
