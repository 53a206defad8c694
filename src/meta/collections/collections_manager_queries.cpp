/*
 * Answers questions about collections by joining two sources: the model, which holds the instances
 * with their item and upgrade states, and the data, which holds the configured entries found by
 * collection id. Either can be absent, and the queries that need it then fall back to an empty
 * value, zero, false or null. Regular and seasonal instances sit in separate containers of the
 * model, so it matters which one a query reads. The lists of active collections are built on
 * request and kept in the manager for later calls. The two viewed flags are written back to the
 * model, followed by a change notice.
 */
#include "meta/collections/collections_manager.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "meta/collections/collection_data.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

namespace {

// Returns the id of the first instance that holds the identifier, in the container's iteration
// order, or an empty string when none does. The identifier's type picks the matching
// BelongsToCollection overload, so one loop serves outfits and boards. Activity is not tested
// here, so the id of a collection outside its time can come back.
template <class Identifier>
std::string FirstHolding(const CollectionModel::Instances& instances, const Identifier& identifier) {
    for (const auto& [id, instance] : instances) {
        if (instance && CollectionsManager::BelongsToCollection(identifier, *instance)) return id;
    }
    return {};
}

}  // namespace

// The time is passed in, so one call judges every instance against the same moment. The result
// shares the instances instead of copying them, and null instances are dropped.
std::vector<Shared<CollectionInstanceData>> CollectionsManager::GetActiveCollections(
    const CollectionModel::Instances& instances, const CollectionData& data, DateTime now) {
    std::vector<Shared<CollectionInstanceData>> active;
    for (const auto& [id, instance] : instances) {
        if (instance && IsActive(data.GetById(id), now)) active.push_back(instance);
    }
    return active;
}

// Searches the instances passed in and needs no model; the overload without them searches the
// model's regular collections.
std::string CollectionsManager::BelongsToAnyCollection(const CharacterOutfitIdentifier& identifier,
                                                       const CollectionModel::Instances& instances) {
    return FirstHolding(instances, identifier);
}

std::string CollectionsManager::BelongsToAnyCollection(const BoardUpgradeIdentifier& identifier,
                                                       const CollectionModel::Instances& instances) {
    return FirstHolding(instances, identifier);
}

// Builds the list on the first call and returns the same one for as long as the optional holds a
// value. A collection that starts or ends in the meantime changes nothing until the optional is
// emptied.
const std::vector<Shared<CollectionInstanceData>>& CollectionsManager::GetActiveCollections() {
    if (!_activeCollections) {
        const Shared<CollectionModel> model = Model();
        const Shared<CollectionData> data = Data();
        _activeCollections = model && data
                                 ? GetActiveCollections(model->CollectionInstances, *data, AppCore::Time().UTCTime())
                                 : std::vector<Shared<CollectionInstanceData>>{};
    }
    return *_activeCollections;
}

// Null and empty mean different things: null says that seasonal collections are switched off or
// unconfigured, an empty list that they are on but none is active.
const std::vector<Shared<CollectionInstanceData>>* CollectionsManager::GetActiveSeasonalCollections() {
    const Shared<CollectionData> data = Data();
    // Tested ahead of the kept list on each call, so turning the switch off hides a list that was
    // already built.
    if (!data || !data->Common || !data->Common->ShowSeasonal) return nullptr;
    if (!_activeSeasonalCollections) {
        const Shared<CollectionModel> model = Model();
        _activeSeasonalCollections =
            model ? GetActiveCollections(model->SeasonalCollectionInstances, *data, AppCore::Time().UTCTime())
                  : std::vector<Shared<CollectionInstanceData>>{};
    }
    // The pointer leads into the optional itself, so it must not be held past the moment the list
    // is reset.
    return &*_activeSeasonalCollections;
}

// Takes the first active seasonal collection; if several are active, the container's order
// decides. Null covers both the switched-off and the empty case.
Shared<CollectionInstanceData> CollectionsManager::GetSeasonalCrewActive() {
    const std::vector<Shared<CollectionInstanceData>>* seasonal = GetActiveSeasonalCollections();
    return seasonal && !seasonal->empty() ? seasonal->front() : nullptr;
}

// Counts regular collections only; seasonal ones are left out. An instance whose entry is gone or
// disabled does not count even when it is completed and claimed, while the time slot plays no
// part.
int CollectionsManager::GetCompletedCollections() const {
    const Shared<CollectionModel> model = Model();
    const Shared<CollectionData> data = Data();
    if (!model || !data) return 0;
    int completed = 0;
    for (const auto& [id, instance] : model->CollectionInstances) {
        const Shared<CollectionDataEntry> entry = data->GetById(id);
        if (instance && entry && entry->Enabled && instance->IsCompletedAndClaimed()) ++completed;
    }
    return completed;
}

// Without data, entry or time slot the result is the smallest date, marked as UTC, so callers get
// a comparable value that sorts before any real start.
DateTime CollectionsManager::GetStartDate(const CollectionInstanceData& instance) const {
    const Shared<CollectionData> data = Data();
    const Shared<CollectionDataEntry> entry = data ? data->GetById(instance.Id) : nullptr;
    const Shared<TimeSlotData> slot = entry ? entry->TimeSlot() : nullptr;
    return slot ? slot->StartTime : DateTime::MinValue().WithKind(DateTimeKind::Utc);
}

// An item that is owned but not yet claimed already counts as progress, and so does a single
// claimed upgrade level. Null items are ignored.
bool CollectionsManager::IsEmptyProgress(const CollectionInstanceData& instance) const {
    const bool anyOwnedOrClaimed =
        std::ranges::any_of(instance.Items, [this](const Shared<CollectionItemInstance>& item) {
            return item && (item->Claimed || IsCollectionItemOwned(*item));
        });
    const bool anyLevelClaimed =
        std::ranges::find(instance.UpgradesState, CollectionUpgradeState::Claimed) != instance.UpgradesState.end();
    return !anyOwnedOrClaimed && !anyLevelClaimed;
}

// Counts the items that are owned but unclaimed, the same condition under which an item widget
// shows itself as claimable.
int CollectionsManager::ItemsPendingToClaim(const CollectionInstanceData& instance) const {
    return static_cast<int>(std::ranges::count_if(instance.Items, [this](const Shared<CollectionItemInstance>& item) {
        return item && !item->Claimed && IsCollectionItemOwned(*item);
    }));
}

// A null item does not stand in the way, and a collection without items counts as fully owned.
bool CollectionsManager::AllItemsOwned(const CollectionInstanceData& instance) const {
    return std::ranges::all_of(instance.Items, [this](const Shared<CollectionItemInstance>& item) {
        return !item || IsCollectionItemOwned(*item);
    });
}

// Sums the configured points of claimed items. With items worth 10 and 20 of which only the first
// is claimed, the result is 10, even if the second is owned.
int CollectionsManager::GetClaimedPoints(const CollectionInstanceData* instance) const {
    if (instance == nullptr) return 0;
    int points = 0;
    for (const Shared<CollectionItemInstance>& item : instance->Items) {
        if (item && item->Claimed) points += GetItemPoints(instance->Id, item->Id);
    }
    return points;
}

// Unlike the points, the bonus depends on ownership alone: an owned item adds its bonus before it
// is claimed.
int CollectionsManager::GetBonusOwned(const CollectionInstanceData& instance) const {
    int bonus = 0;
    for (const Shared<CollectionItemInstance>& item : instance.Items) {
        if (item && IsCollectionItemOwned(*item)) bonus += GetItemBonus(instance.Id, item->Id);
    }
    return bonus;
}

// Points come from the configured entry, not from the instance, so a collection missing from the
// data is worth 0.
int CollectionsManager::GetItemPoints(std::string_view collectionId, std::string_view itemId) const {
    const Shared<CollectionData> data = Data();
    const Shared<CollectionDataEntry> entry = data ? data->GetById(collectionId) : nullptr;
    return entry ? entry->GetItemPoints(itemId) : 0;
}

int CollectionsManager::GetItemBonus(std::string_view collectionId, std::string_view itemId) const {
    const Shared<CollectionData> data = Data();
    const Shared<CollectionDataEntry> entry = data ? data->GetById(collectionId) : nullptr;
    return entry ? entry->GetItemBonus(itemId) : 0;
}

// The choice hangs on the celebration image, not on whether the header picture is set; an unknown
// collection gives an empty id.
std::string CollectionsManager::GetCompletionImageID(std::string_view collectionId) const {
    const Shared<CollectionData> data = Data();
    const Shared<CollectionDataEntry> entry = data ? data->GetById(collectionId) : nullptr;
    if (!entry) return {};
    // A collection with a celebration of its own completes under its header picture; the others under their widget's.
    return entry->CelebrationImageId.empty() ? entry->WidgetImage : entry->HeaderImage;
}

// Gives the zero-based index of the first level not yet claimed. States of Claimed, Claimed,
// Locked give 2. Until all items are claimed the level stays 0, whatever the upgrade states say.
int CollectionsManager::GetCurrentUpgradeLevel(const CollectionInstanceData& instance) const {
    if (instance.UpgradesState.empty() || !instance.AllItemsClaimed()) return 0;
    const auto open = std::ranges::find_if(
        instance.UpgradesState, [](CollectionUpgradeState state) { return state != CollectionUpgradeState::Claimed; });
    // With each level claimed the search runs off the end, and the last index is used instead:
    // three claimed levels give 3 - 1 = 2, which still indexes the list.
    return open == instance.UpgradesState.end() ? static_cast<int>(instance.UpgradesState.size()) - 1
                                                : static_cast<int>(open - instance.UpgradesState.begin());
}

// Only an empty list makes the level 0 fall outside the range, and that case reads as Locked.
CollectionUpgradeState CollectionsManager::GetCurrentUpgradeState(const CollectionInstanceData& instance) const {
    const int level = GetCurrentUpgradeLevel(instance);
    return level < std::ssize(instance.UpgradesState) ? instance.UpgradesState[level] : CollectionUpgradeState::Locked;
}

// The level has to exist both in the instance's states and in the entry's upgrades, because the
// two lists come from different sources and may differ in length. The first reward list of that
// upgrade is then handed to the rewards manager, which picks the reward.
Shared<RewardItemData> CollectionsManager::GetCompletedUpgradeReward(int level,
                                                                     const CollectionInstanceData& instance) const {
    if (level < 0 || level >= std::ssize(instance.UpgradesState)) return nullptr;
    const Shared<CollectionData> data = Data();
    const Shared<CollectionDataEntry> entry = data ? data->GetById(instance.Id) : nullptr;
    if (!entry || level >= std::ssize(entry->Upgrades) || !entry->Upgrades[level]) return nullptr;
    const std::optional<RewardWithFallbackList>& rewards = entry->Upgrades[level]->Rewards;
    if (!rewards || rewards->empty() || !rewards->front()) return nullptr;
    return AppManagers::Rewards().GetAvailableReward(*rewards->front());
}

// A regular collection without a name key gets one built from its id. A seasonal name is a format
// text instead: the name of the featured or built-in city is filled in, or an empty string when
// there is no city.
std::string CollectionsManager::GetLocalizedName(const CollectionDataEntry& data, bool seasonal) const {
    if (!seasonal) return Translate(data.NameKey.empty() ? Prefix + data.Id + Suffix : data.NameKey);
    const Shared<CityEntry> city = AppManagers::Cities().GetFeaturedOrBuiltInCity();
    return AppManagers::Localization().FormatString(data.NameKey, city ? LocalizationHelper::GetCityName(*city) : "");
}

// Passing false clears the flag again. The notice goes out after the write so that listeners read
// the new value; without a model the call does nothing.
void CollectionsManager::MarkAsViewed(bool value) {
    if (const Shared<CollectionModel> model = Model()) {
        model->Viewed = value;
        model->NotifyChanges();
    }
}

void CollectionsManager::MarkMeterAsViewed(bool value) {
    if (const Shared<CollectionModel> model = Model()) {
        model->MeterViewed = value;
        model->NotifyChanges();
    }
}

bool CollectionsManager::IsViewed() const {
    const Shared<CollectionModel> model = Model();
    return model && model->Viewed;
}

// The item type is tested first, so the id of a character is not parsed as a board's.
bool CollectionsManager::BelongsToCollection(const BoardUpgradeIdentifier& identifier,
                                             const CollectionInstanceData& instance) {
    return std::ranges::any_of(instance.Items, [&](const Shared<CollectionItemInstance>& item) {
        return item && item->Type == ProductType::Hoverboard && BoardUpgradeIdentifier::FromID(item->Id) == identifier;
    });
}

bool CollectionsManager::BelongsToCollection(const CharacterOutfitIdentifier& identifier,
                                             const CollectionInstanceData& instance) {
    return std::ranges::any_of(instance.Items, [&](const Shared<CollectionItemInstance>& item) {
        return item && item->Type == ProductType::Character &&
               CharacterOutfitIdentifier::FromID(item->Id) == identifier;
    });
}

std::string CollectionsManager::BelongsToAnyCollection(const CharacterOutfitIdentifier& identifier) const {
    const Shared<CollectionModel> model = Model();
    return model ? FirstHolding(model->CollectionInstances, identifier) : std::string();
}

std::string CollectionsManager::BelongsToAnyCollection(const BoardUpgradeIdentifier& identifier) const {
    const Shared<CollectionModel> model = Model();
    return model ? FirstHolding(model->CollectionInstances, identifier) : std::string();
}

// Searches the seasonal container alone; an item found only in a regular collection gives an empty
// string.
std::string CollectionsManager::BelongsToAnySeasonCrewCollection(const CharacterOutfitIdentifier& identifier) const {
    const Shared<CollectionModel> model = Model();
    return model ? FirstHolding(model->SeasonalCollectionInstances, identifier) : std::string();
}

std::string CollectionsManager::BelongsToAnySeasonCrewCollection(const BoardUpgradeIdentifier& identifier) const {
    const Shared<CollectionModel> model = Model();
    return model ? FirstHolding(model->SeasonalCollectionInstances, identifier) : std::string();
}

namespace {

// Lists each place where the item counts towards an active collection, with its points, the
// collection's localized name and whether it is claimed. An item held by one regular and one
// seasonal collection yields two pairs.
template <class Identifier>
std::vector<PointsCollectionPair> PairsOf(CollectionsManager& manager, const Identifier& identifier, ProductType type) {
    std::vector<PointsCollectionPair> pairs;
    const Shared<CollectionModel> model = manager.Model();
    const Shared<CollectionData> data = manager.Data();
    if (!model || !data) return pairs;
    const DateTime now = AppCore::Time().UTCTime();
    // Regular collections come first in the result, seasonal ones after them. The flag also
    // selects the way the name is localized.
    for (const bool seasonal : {false, true}) {
        const CollectionModel::Instances& instances =
            seasonal ? model->SeasonalCollectionInstances : model->CollectionInstances;
        for (const auto& [id, instance] : instances) {
            const Shared<CollectionDataEntry> entry = data->GetById(id);
            if (!instance || !CollectionsManager::IsActive(entry, now)) continue;
            for (const Shared<CollectionItemInstance>& item : instance->Items) {
                // There is no break after a match, so an item listed twice in one collection
                // yields two pairs.
                if (!item || item->Type != type || !(Identifier::FromID(item->Id) == identifier)) continue;
                pairs.push_back({id, manager.GetItemPoints(id, item->Id), manager.GetLocalizedName(*entry, seasonal),
                                 item->Claimed});
            }
        }
    }
    return pairs;
}

}  // namespace

// Unlike the static overloads, which test a single instance and answer yes or no, this one goes
// through the whole model and skips inactive collections.
std::vector<PointsCollectionPair> CollectionsManager::BelongsToCollection(const CharacterOutfitIdentifier& identifier) {
    return PairsOf(*this, identifier, ProductType::Character);
}

std::vector<PointsCollectionPair> CollectionsManager::BelongsToCollection(const BoardUpgradeIdentifier& identifier) {
    return PairsOf(*this, identifier, ProductType::Hoverboard);
}

}  // namespace Brantel::Vovezur
