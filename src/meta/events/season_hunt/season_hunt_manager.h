#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "libs/core/logging/log.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/shop/purchase_event_data.h"
#include "platform/base/event.h"
#include "platform/base/object.h"

namespace Brantel {
class Transform;
}

namespace Brantel::Vovezur {

struct HuntData;

/// What the skip popup asks of the season hunt.
class ISeasonHuntManager {
public:
    virtual ~ISeasonHuntManager() = default;
    virtual void SkipCurrentTier(std::function<void(const PurchaseEventData&)> purchaseCallback) = 0;
};

/// Owns the season hunt: picks the season that runs, keeps `CurrentSeasonHunt` in step with the profile's model, adds
/// the tokens that runs and rewards bring, unlocks tiers, grants claims, sells skips, and closes a finished season by
/// granting what is still unclaimed. Reached as `AppManagers::SeasonHunt()`.
class SeasonHuntManager : public Object, public ISeasonHuntManager {
public:
    void Initialize();

    void ForceRefresh();
    /// Also when the main menu is entered.
    void Refresh();
    /// Builds the season only when there is none; returns whether it did.
    bool InitializeIfNotSet(bool notify);

    // Tokens.
    /// One pickup's tokens, as the run's modifiers made them.
    void SeasonTokenPickedUp(int amount);
    /// Tokens given as a reward.
    void GiveSeasonTokens(int tokenCount, const DetailedRewardOrigin& origin);
    void AddSeasonTokens(int tokenCount, bool isPurchase);
    bool AllowLootTableSeasonTokens() const;

    // Tiers and rewards.
    Shared<SeasonHuntRewardData> GetNextUnlockableRewardData() const;
    bool IsRewardTimeGated(const Shared<SeasonHuntRewardData>& data) const;
    bool IsNextRewardTimeGated(const Shared<SeasonHuntTier>& tier = nullptr) const;
    /// Each reward, or its fallback where it cannot be given now; `isFallback` says which.
    virtual RewardList GetActualSeasonHuntRewards(const SeasonHuntRewardData& data,
                                                  std::vector<bool>* isFallback) const;
    RewardList GetDisplayedTierRewards(int tierIndex) const;
    /// Null for a tier that is locked or claimed already.
    std::optional<DerivedRewardResponse> ClaimTierRewards(const Shared<SeasonHuntTier>& tier, bool skipConsumables);
    DerivedRewardResponse ClaimSeasonRewards(int tierIndex, const SeasonHuntRewardData& data, bool skipConsumables,
                                             bool forcedSource);
    void ClaimPastUnclaimedRewards(bool skipConsumables);
    Shared<SeasonHuntData> GetPastSeasonData(const std::string& timeSlotId) const;

    // Skips.
    Currency GetSkipTierPrice() const;
    /// Refused, with nothing taken, while the current tier needs no tokens or the season has ended.
    void SkipCurrentTier(std::function<void(const PurchaseEventData&)> purchaseCallback) override;

    // The season's end.
    Shared<SeasonHuntData> GetPreviousSeasonData() const;
    void ExchangeEventCoins(Ref<Transform> outset);
    int64_t GetEventCoinsExpirationValue() const;

    // Queries.
    std::optional<std::string> GetSeasonIdIfExists() const;
    bool IsWithinActiveSeason() const;
    bool ShouldShowNewSeasonHuntPopup() const;
    /// A season is on whose featured city the player has not been greeted to.
    bool ShouldShowNewFeaturedCityPopup() const;
    void FlagFeaturedCityPopupAsShown();
    void NewSeasonHuntPopupShown();
    int GetLastUnlockedSeasonTierSeen() const;
    void MarkUnlockedSeasonTierAsSeen(int tierIndex);
    void TakeProgressSnapshot();
    /// The reward of the last tier that holds that courier or board as its main reward.
    Shared<RewardItemData> FindSeasonHuntItemReward(const CharacterOutfitIdentifier& identifier) const;
    Shared<RewardItemData> FindSeasonHuntItemReward(const BoardUpgradeIdentifier& identifier) const;
    Shared<RewardItemData> FindSeasonHuntCharacterReward(const CharacterOutfitIdentifier& identifier) const;
    Shared<RewardItemData> FindSeasonHuntBoardReward(const BoardUpgradeIdentifier& identifier) const;
    void AddItemSources();

    const Shared<SeasonHunt>& CurrentSeasonHunt() const { return _currentSeasonHunt; }
    const Shared<SeasonHuntProgressSnapshot>& LastSeasonHuntProgressSnapshot() const { return _snapshot; }
    bool ShouldSpawnTokens() const { return _shouldSpawnTokens; }
    /// Null without game data.
    static Shared<HuntData> Data();

    Event<Shared<SeasonHuntTier>> OnSeasonHuntRewardUnlocked;
    Event<Shared<SeasonHuntTier>> OnSeasonHuntRewardNonPurchasedUnlocked;
    Event<Shared<SeasonHuntTier>> OnSeasonHuntRewardClaimed;
    Event<Shared<SeasonHuntTier>, Currency> OnCurrentTierSkipped;
    Event<> OnSeasonHuntRefreshed;
    Event<int> OnGainedHuntTokens;
    Event<Currency, Currency> OnCurrencyExchange;

private:
    Shared<SeasonHuntModel> Model() const;
    void InitializeSeasonHunt(bool notify);
    void UpdateActiveSeasonData();
    Shared<SeasonHuntData> GetLastActiveSeasonHunt() const;
    void SetNewActiveSeason();
    void SetSeason();
    bool RefreshCurrentSeasonPart();
    void TryToUnlockRewards(bool isPurchase);
    void UnlockNextReward(bool isPurchase);
    void AddRepeatingTiersIfNeeded(bool isPurchase, bool unlockRewards);
    PurchaseEventData SkipTier(const Shared<SeasonHuntTier>& tier, const Currency& price);
    template <class Identifier>
    Shared<RewardItemData> FindItemReward(const Identifier& identifier, RewardType type) const;

    Shared<SeasonHunt> _currentSeasonHunt;
    Shared<SeasonHuntProgressSnapshot> _snapshot;
    bool _shouldSpawnTokens = false;
    Log _log{LogChannels::Engine("SeasonHuntManager", LogLevel::Error | LogLevel::Info)};
};

}  // namespace Brantel::Vovezur
