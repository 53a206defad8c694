#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/challenges/data/reward_tier.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "ui/popups/info_popup_state_info.h"

namespace Brantel::Vovezur {

enum class ProductType;
struct RequirementsCollection;
struct TimeSlotData;

/// One item of a collection: a courier's outfit ("character.outfit") or a board's upgrade ("board.upgrade").
struct CollectionItemData {
    Shared<TimeSlotData> TimeSlot() const;

    std::string Id;
    std::string TimeSlotId;
    int CollectionPoints = 0;
    /// `Character` or `Hoverboard`; any other makes the item belong to nothing.
    ProductType Type{};
    int Bonus = 0;
};

/// A perk of an upgrade level: a mutator and its settings. The claim does not apply it.
struct PerkData {
    std::string MutatorId;
    Shared<JsonDict> Settings;
};

/// One upgrade level, bought with golden keys whatever currency its cost names.
struct CollectionUpgradeData {
    /// Absent and empty differ: a level with neither rewards nor perks is claimed as soon as it unlocks.
    std::optional<RewardWithFallbackList> Rewards;
    std::optional<std::vector<Shared<PerkData>>> Perks;
    std::optional<Currency> Cost;
};

struct CollectionDataEntry {
    const std::string& JsonKey() const { return Id; }
    Shared<TimeSlotData> TimeSlot() const;
    /// 0 for an unknown item.
    int GetItemPoints(std::string_view itemId) const;
    int GetItemBonus(std::string_view itemId) const;
    int GetTotalBonus() const;

    std::string Id;
    std::string Icon;
    std::string NameKey;
    std::string WidgetImage;
    std::string HeaderImage;
    std::string CelebrationImageId;
    std::string ColorSchema;
    std::string ColorId;
    bool Enabled = true;
    std::string TimeSlotId;
    Shared<RequirementsCollection> AccessRequirement;
    std::vector<Shared<CollectionUpgradeData>> Upgrades;
    OrderedMap<std::string, Shared<CollectionItemData>> Items;
};

/// What the collections' information popups show.
struct CollectionInfoPopupData {
    std::string TitleTextKey;
    std::string TitleImageId;
    std::vector<InfoPopupItemData> Items;
};

struct CollectionCommonData {
    std::string ColorSchemaId;
    Shared<CollectionInfoPopupData> InfoPopup;
    Shared<CollectionInfoPopupData> InfoBonusCrewPopup;
    Shared<RequirementsCollection> AccessRequirement;
    bool Enabled = false;
    bool ShowSeasonal = false;
    std::vector<Shared<RewardTier>> MeterTiers;
};

/// The section "collections" of the game data: the regular collections, the seasonal ones (the season crew) and what
/// they share, the meter's tiers among it.
struct CollectionData {
    using Entries = OrderedMap<std::string, Shared<CollectionDataEntry>>;

    void RegisterReferences();
    const Entries& GetCollectionEntries() const { return CollectionEntries; }
    const Entries& GetSeasonalCollectionEntries() const { return SeasonalCollections; }
    /// The seasonal one first; null for an unknown id.
    Shared<CollectionDataEntry> GetById(std::string_view id) const;
    /// Sorts the tiers by required score on the first call, and keeps that order.
    const std::vector<Shared<RewardTier>>& GetSortedMeterLevels();
    /// The meter's order: whether the first tier needs fewer points than the second.
    static bool SortMeterMilestone(const Shared<RewardTier>& first, const Shared<RewardTier>& second);
    /// Null past the end.
    Shared<RewardTier> GetMeterTier(int level) const;
    int MeterTierCount() const { return Common ? static_cast<int>(Common->MeterTiers.size()) : 0; }

    Entries CollectionEntries;
    Entries SeasonalCollections;
    Shared<CollectionCommonData> Common;

private:
    std::optional<std::vector<Shared<RewardTier>>> _sortedMeterTiers;
};

}  // namespace Brantel::Vovezur
