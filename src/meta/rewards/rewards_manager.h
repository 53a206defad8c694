#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/random/brantel_random.h"
#include "identity/auth/auth_provider.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/loot/loot_table_entry_data.h"
#include "meta/rewards/loot/loot_table_override.h"
#include "meta/rewards/reward_with_fallback.h"
#include "platform/base/object.h"

namespace Brantel::Vovezur {

class EventItemHandler;
class LootTableRewardHandler;
class RewardHandler;
class RunSessionData;
class UpgradeRewardHandler;
class VovezurGameData;
struct GameModeReviveData;
struct LootBoxData;
struct PendingLootboxes;
struct ProductData;
struct ProductModifier;

/// The one way by which rewards reach the player. Reached as `AppManagers::Rewards()`.
/// A reward that names nothing in the game data is logged and skipped, and a reward with fallback falls back from it;
/// the rest of its grant goes on. Handed to its owner, such a reward would store what the game cannot show or use: an
/// outfit of no character in the inventory, a balance of no currency in the wallet, a queued box that opens to
/// nothing, a level of no power-up.
class RewardsManager : public Object {
public:
    static constexpr auto MiniMysteryBoxId = "mini_mystery_box";
    static constexpr auto MysteryBoxId = "mystery_box";
    static constexpr auto SuperMysteryBoxId = "super_mystery_box";
    /// Lower ones are opened first.
    static constexpr int MiniMysteryBoxPriority = 2;
    static constexpr int MysteryBoxPriority = 1;
    static constexpr int SuperMysteryBoxPriority = 0;
    static constexpr auto CoinsId = "Coins";
    static constexpr auto KeysId = "Keys";
    static constexpr auto EventCoinsId = "EventCoins";
    static constexpr int JackpotThreshold = 100000;
    /// The index of a roll that belongs to no sequence.
    static constexpr int kNoRollIndex = -1;

    /// The rewards of a revive, and the table that they come from; both are empty for an unknown table.
    struct Bonus {
        RewardList Rewards;
        Shared<LootTableData> Table;
    };

    RewardsManager();

    // Grants.

    /// Skips what is not available. Boxes are opened or else queued; `reportAction` tells the bus of each one opened.
    DerivedRewardResponse GiveAndCalculateDerivedRewardsFrom(RewardList rewards, const DetailedRewardOrigin& origin,
                                                             bool reportAction = true, bool openLootbox = true);
    DerivedRewardResponse GiveAndCalculateDerivedRewardsFrom(const Shared<RewardItemData>& reward,
                                                             const DetailedRewardOrigin& origin);
    DerivedRewardResponse GiveAndCalculateDerivedRewardsFrom(const RewardWithFallbackList& rewards,
                                                             const DetailedRewardOrigin& origin);
    DerivedRewardResponse OpenAllLootboxesAndGetRewards(bool reportAction);
    /// The boxes are queued in the wallet, unopened.
    DerivedRewardResponse GiveRewardsFromRun(int coins, int keys, const PendingLootboxes* lootBoxes = nullptr);
    /// The run's total coins, its keys available for use and the boxes it picked up.
    DerivedRewardResponse GiveRewardsFromRun(const RunSessionData& run);

    /// These apply rewards without a response and leave boxes unopened. What follows from them goes into `derived`,
    /// which may be null.
    void AddRewardsToWallet(const RewardWithFallbackList& rewards, RewardDisplayList* derived,
                            const DetailedRewardOrigin& origin = {});
    void AddRewardToWallet(const Shared<RewardItemData>& reward, RewardDisplayList* derived, RewardOrigin origin);
    /// This one does not raise `RewardsReceived`.
    void AddRewardToWallet(const Shared<RewardItemData>& reward, RewardDisplayList* derived,
                           const DetailedRewardOrigin& origin);

    // Products.

    void HandleProductPurchased(const ProductData& product, RewardOrigin origin);
    /// Only buy-once products are listed.
    void RegisterProductAsOwned(const ProductData& product, RewardOrigin origin);
    void AddPurchasedPowerup(const RewardList& rewards, RewardOrigin origin);
    void AddPurchasedUpgrade(const ProductData& product, RewardOrigin origin);
    /// For each power-up the product of its next level, or of its last.
    std::vector<Shared<ProductData>> GetPurchasablePowerupUpgrades() const;
    bool HasTokensToReceive(CurrencyType token) const;
    /// When a modifier that is granted now runs out, in Unix milliseconds.
    static int64_t GetProductExpiration(const ProductModifier& modifier);

    // Fallbacks and queries.

    /// Whether the game has what its id names.
    bool IsRewardKnown(const RewardItemData& reward) const;
    bool IsRewardAvailable(const RewardItemData& reward) const;
    /// The reward, or what it falls back to.
    Shared<RewardItemData> GetAvailableReward(const RewardWithFallback& reward, bool* wasAvailable = nullptr) const;
    RewardList GetAvailableRewards(const RewardWithFallbackList& rewards, bool* allAvailable = nullptr) const;
    /// The one of the two that is marked as claimed, or null.
    static Shared<RewardItemData> GetClaimedReward(const RewardWithFallback& reward, bool* wasAvailable = nullptr);
    static Shared<RewardItemData> GetFallbackRewardFrom(const RewardWithFallback& reward);
    static Shared<RewardItemData> CreateFallbackFrom(const RewardItemData& input, const GlobalFallbackReward& fallback);
    RewardList GetClaimableRewardsForTier(const IRewardedGroupTier& tier, int groupId) const;
    static RewardWithFallbackList GetClaimableCandidateRewardsForTier(const IRewardedGroupTier& tier, int groupId);

    /// Sums like rewards into clones, sorted by id.
    static RewardList MergeAllRewards(RewardList rewards);
    static bool ContainsNonConsumableReward(const RewardDisplayList& contents);
    static RewardList GetSocialProviderRewards(const AuthProvider& provider);
    static std::string GetLocalizedRewardName(const RewardItemData& reward);
    static std::string GetBackgroundForReward(const RewardItemData& reward);
    /// The handler of an event item of the challenges, which the game mode that uses the item provides; null for none.
    EventItemHandler* TryGetEventItemHandler(std::string_view eventItemId) const;

    // Loot. `index` is the roll's place in its sequence, which selects a table's reward overrides. A roll that finds
    // nothing to give is logged, and gives null or a shorter list.

    /// Counts the box as opened, but grants nothing.
    Shared<RewardItemData> OpenLootBox(std::string_view lootBoxId);
    /// Every entry, if the table asks for as many rewards as it has entries.
    RewardList GetRewardsFromLootTable(const LootTableData& table);
    Shared<RewardItemData> GetRewardItemFromLootTable(const LootTableData& table, int index);
    RewardList GetRewardItemsFromLootTable(const LootTableData& table, int index);
    Shared<RewardItemData> GetSeededRewardItemFromLootTable(const LootTableData& table, BrantelRandom& random,
                                                            int index);
    RewardList GetSeededRewardItemsFromLootTable(const LootTableData& table, BrantelRandom& random, int index);
    Shared<LootTableEntryData> GetRewardEntryFromLootTable(int index, const LootTableData& table,
                                                           BrantelRandom& random) const;
    /// The table that the roll with that index draws on: this one, or the one that its reward overrides put in its
    /// place. What a box shows that it holds comes from here, so that it never pays what it does not show.
    static const LootTableData& GetRolledLootTable(const LootTableData& table, int index);
    /// The table that the player's next box of that kind draws on; null for an unknown box.
    static const LootTableData* GetNextLootBoxTable(const LootBoxData& box);
    LootEntryList GetRewardEntriesFromLootTable(int index, const LootTableData& table, BrantelRandom& random,
                                                int quantity) const;
    /// `table` may be null.
    Shared<RewardItemData> GetRewardFromEntry(const LootTableData* table, const LootTableEntryData& entry);
    Shared<LootTableEntryData> GetFallbackRewardFromLootTable(const LootTableData& table, BrantelRandom& random,
                                                              int fallbackIndex) const;
    bool IsEntryValid(const Shared<LootTableEntryData>& entry) const;
    Bonus GetBonusRewards(std::string_view gameModeId, const GameModeReviveData& revive, int revivesByAd);

    void ApplyLootTableOverride(const VovezurGameData& gameData, const LootTableOverride& tableOverride);
    void ClearLootTableOverride();

    /// What was handed over: a box itself, not what it held.
    Event<RewardList, DetailedRewardOrigin> RewardsReceived;
    Event<> MysteryBoxOpened;
    Event<> SuperMysteryBoxOpened;
    Event<> JackpotAquired;
    Event<Shared<RewardItemData>, RewardOrigin> PermanentUpgradeAdded;

private:
    struct AppliedOverride {
        Shared<LootTableData> table;
        Shared<LootTableEntryData> replaced;
        size_t index;
    };

    static bool IsJackpot(const RewardItemData& reward);
    /// Null for a type without a handler; only applying such a reward warns of it.
    Shared<RewardHandler> GetHandler(RewardType type) const;
    /// Null, after a warning, for a type without a handler.
    Shared<LootTableRewardHandler> GetHandler(LootTableEntryType type) const;
    /// Logs one that is not.
    bool CheckKnown(const Shared<RewardItemData>& reward) const;
    /// Never null: an empty roll gives the global fallback.
    Shared<RewardItemData> GetContentsOf(const Shared<RewardItemData>& box);
    void AddRewardAndDerived(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                             DerivedRewardResponse& response, std::string lootBoxId);

    Shared<LootTableEntryData> GetWeightedLootTableEntry(const LootTableData& table, BrantelRandom& random,
                                                         const LootEntryList& entries) const;
    Shared<LootTableEntryData> Reroll(const LootTableData& table, BrantelRandom& random) const;
    Shared<RewardItemData> GetSeededRewardFromEntry(const LootTableData* table, const LootTableEntryData& entry,
                                                    BrantelRandom& random);
    RewardList GetSeededRewardsFromEntries(const LootTableData& table, const LootEntryList& entries,
                                           BrantelRandom& random);
    static int GetMultiplier(const LootTableData* table, const LootTableEntryData& entry);
    void RaiseBoxEvents(std::string_view lootBoxId, const RewardItemData& reward) const;

    Shared<UpgradeRewardHandler> _upgradeHandler;
    std::unordered_map<RewardType, Shared<RewardHandler>> _rewardHandlers;
    std::unordered_map<LootTableEntryType, Shared<LootTableRewardHandler>> _lootTableHandlers;
    std::vector<AppliedOverride> _appliedOverrides;
};

}  // namespace Brantel::Vovezur
