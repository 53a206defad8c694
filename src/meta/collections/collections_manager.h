#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/collections/collection_model.h"
#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class ProfileModel;
struct BoardUpgradeIdentifier;
struct CharacterOutfitIdentifier;
struct CollectionData;
struct CollectionDataEntry;
struct RewardItemData;
struct RewardTier;
enum class RewardOrigin;

/// One collection that an item belongs to, and what it is worth there.
struct PointsCollectionPair {
    std::string CollectionId;
    int Points = 0;
    std::string LocalizedName;
    bool Claimed = false;
};

/// Collections of outfits and boards, reached as `AppManagers::Collections()`. It keeps the player's collection
/// model in step with the game data and the clock, and claims items for points, upgrade levels for golden keys and
/// the meter's tiers. Every claim pays once: a claim stored is never lost in a merge, and a price is taken only from
/// what the wallet holds.
class CollectionsManager final : public Object {
public:
    static constexpr int FeatureTabIndex = 3;
    static constexpr auto Prefix = "ui.collections.";
    static constexpr auto Suffix = "_name";
    static constexpr auto FeatureToggle = "collections";

    Event<> OnProgressUpdated;
    Event<const CollectionInstanceData&, int> OnUpgradeUnlocked;
    Event<const CollectionInstanceData&, int> OnUpgradeClaimed;
    /// Tier index, tier count, required score.
    Event<int, int, int> OnMeterRewardUnlocked;
    Event<int, int, int> OnMeterRewardClaimed;
    Event<const std::string&, const CollectionItemInstance&> OnItemClaimed;
    Event<const std::string&, const std::string&> OnItemUnlocked;
    Event<> OnSeasonCrewUnlocked;

    void Initialize();

    int CollectionPoints() const { return _collectionPoints; }
    void SetCollectionPoints(int points) { _collectionPoints = points; }
    const std::vector<std::string>& MultiplierIds() const { return _multiplierIds; }
    /// Null without a profile.
    Shared<CollectionModel> Model() const;
    /// Null without game data.
    Shared<CollectionData> Data() const;

    bool HasAccess() const;
    int GetAccessRequiredMultiplier() const;

    // Activity.

    static bool IsActive(const Shared<CollectionDataEntry>& data, DateTime now);
    const std::vector<Shared<CollectionInstanceData>>& GetActiveCollections();
    /// The instances of the map, in its order, whose collection is in the data and active at that time.
    static std::vector<Shared<CollectionInstanceData>> GetActiveCollections(const CollectionModel::Instances& instances,
                                                                            const CollectionData& data, DateTime now);
    int GetActiveCollectionsCount() { return static_cast<int>(GetActiveCollections().size()); }
    /// Null while seasonal collections are not shown.
    const std::vector<Shared<CollectionInstanceData>>* GetActiveSeasonalCollections();
    Shared<CollectionInstanceData> GetSeasonalCrewActive();
    int GetCompletedCollections() const;
    DateTime GetStartDate(const CollectionInstanceData& instance) const;

    // Queries on one collection.

    bool IsEmptyProgress(const CollectionInstanceData& instance) const;
    int ItemsPendingToClaim(const CollectionInstanceData& instance) const;
    bool AllItemsOwned(const CollectionInstanceData& instance) const;
    int GetClaimedItems(const CollectionInstanceData& instance) const { return instance.GetTotalItemsClaimed(); }
    int GetClaimedPoints(const CollectionInstanceData* instance) const;
    int GetBonusOwned(const CollectionInstanceData& instance) const;
    int GetItemPoints(std::string_view collectionId, std::string_view itemId) const;
    int GetItemBonus(std::string_view collectionId, std::string_view itemId) const;
    /// The header's picture when the collection has a celebration of its own, else its widget's.
    std::string GetCompletionImageID(std::string_view collectionId) const;
    int GetCurrentUpgradeLevel(const CollectionInstanceData& instance) const;
    CollectionUpgradeState GetCurrentUpgradeState(const CollectionInstanceData& instance) const;
    Shared<RewardItemData> GetCompletedUpgradeReward(int level, const CollectionInstanceData& instance) const;
    std::string GetLocalizedName(const CollectionDataEntry& data, bool seasonal) const;
    void MarkAsViewed(bool value);
    void MarkMeterAsViewed(bool value);
    bool IsViewed() const;

    // Membership.

    static bool BelongsToCollection(const BoardUpgradeIdentifier& identifier, const CollectionInstanceData& instance);
    static bool BelongsToCollection(const CharacterOutfitIdentifier& identifier,
                                    const CollectionInstanceData& instance);
    /// The first collection of the regular map that holds it, or empty.
    std::string BelongsToAnyCollection(const CharacterOutfitIdentifier& identifier) const;
    std::string BelongsToAnyCollection(const BoardUpgradeIdentifier& identifier) const;
    std::string BelongsToAnySeasonCrewCollection(const CharacterOutfitIdentifier& identifier) const;
    std::string BelongsToAnySeasonCrewCollection(const BoardUpgradeIdentifier& identifier) const;
    /// The key of the first instance of the map that holds it, or empty; whether it is active is not asked.
    static std::string BelongsToAnyCollection(const CharacterOutfitIdentifier& identifier,
                                              const CollectionModel::Instances& instances);
    static std::string BelongsToAnyCollection(const BoardUpgradeIdentifier& identifier,
                                              const CollectionModel::Instances& instances);
    /// Every active collection that holds the skin, regular first.
    std::vector<PointsCollectionPair> BelongsToCollection(const CharacterOutfitIdentifier& identifier);
    std::vector<PointsCollectionPair> BelongsToCollection(const BoardUpgradeIdentifier& identifier);

    // Processing.

    void OnProcessCollections();
    void CacheMultiplierIds();
    void ProcessCollections();
    void AddItemsFromSources();

    // Claims.

    bool IsCollectionItemOwned(const CollectionItemInstance& item) const;
    bool TryClaimCollectionItem(const std::string& collectionId, const CollectionItemInstance& item);
    bool TryUnlockUpgrade(CollectionInstanceData& instance, int level);
    void TryClaimUpgrade(const std::string& collectionId, int level);
    void SetLastUpdate(CollectionItemInstance& item);
    int GetLastClaimableTierIndex() const;
    Shared<RewardTier> GetLastClaimableTier() const;
    bool IsAllMeterClaimed() const;
    bool IsMeterPendingToClaim();
    Shared<RewardTier> GetNextMeterTier();
    /// Null for an empty list.
    const MeterStateData* GetNextMeterTierState() const;
    int GetMeterRewardIndex(std::string_view rewardId) const;
    void TryClaimMeterReward();

    // Developer shortcuts, which no screen calls.

    /// Drops the collection from both maps of the model.
    void DebugRemoveCollection(std::string_view id);
    /// Gives the item's board or outfit, or takes its Owned source away together with the points of a claimed item,
    /// which stays claimed.
    void DebugOwnCollectionItem(std::string_view collectionId, const CollectionItemInstance& item, bool own);
    /// Opens the level to be claimed, without saving.
    void DebugTryClaimUpgrade(CollectionInstanceData& instance, int level);
    void DebugSetAsScore(int score);

private:
    /// A character, outfit or board that the player gained: tells the collections that hold it.
    template <class Identifier>
    void HandleSkinAdded(const Identifier& identifier);
    /// The level bought and paid: its rewards, and the events.
    void FinishUpgradeClaim(CollectionInstanceData& instance, int level, bool showRewards);
    void ProcessExisting(CollectionModel::Instances& instances, CollectionModel& model);
    void ProcessFromGameData(const OrderedMap<std::string, Shared<CollectionDataEntry>>& entries, bool seasonal,
                             DateTime now, CollectionModel& model, const ProfileModel& profile);
    void UpdateMeterList(CollectionModel& model);

    int _collectionPoints = 0;
    std::optional<std::vector<Shared<CollectionInstanceData>>> _activeCollections;
    std::optional<std::vector<Shared<CollectionInstanceData>>> _activeSeasonalCollections;
    std::vector<std::string> _multiplierIds;
};

}  // namespace Brantel::Vovezur
