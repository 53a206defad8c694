/*
 * Maps the collections' JSON section onto its structs and answers lookups over the loaded result.
 * The descriptions tie members to JSON keys and mark the keys that must be present. After loading,
 * collections are found by id, items through their collection, and meter tiers by index. The
 * sorted tier list is built on first request and cached, which also reorders the tiers that
 * GetMeterTier indexes.
 */
#include "meta/collections/collection_data.h"

#include <algorithm>

#include "backend/gamedata/key_reference.h"
#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_section.h"
#include "core/requirements/requirements_collection.h"
#include "json/field_flag_attributes.h"
#include "json/json_dom.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionItemData) {
    FIELD(Id, "id", kRequired);
    // Optional, unlike a collection's own time slot, which is why only the item's TimeSlot() tests
    // for an empty id.
    FIELD(TimeSlotId, "timeSlot", TypedKeyReferenceAttribute(TypeOf<TimeSlotData>()));
    FIELD(CollectionPoints, "collectionPoints", kRequired, kForceSerialize);
    FIELD(Type, "type", kEnumAsString, kRequired);
    FIELD(Bonus, "bonus");
}

DESCRIBE(PerkData) {
    FIELD(MutatorId, "mutatorId", kRequired);
    FIELD(Settings, "settings");
}

DESCRIBE(CollectionUpgradeData) {
    FIELD(Rewards, "rewards");
    FIELD(Perks, "perks");
    FIELD(Cost, "cost");
}

DESCRIBE(CollectionDataEntry) {
    FIELD(Id, "id", kRequired);
    FIELD(Icon, "icon");
    FIELD(NameKey, "nameKey");
    FIELD(WidgetImage, "widgetImage");
    FIELD(HeaderImage, "headerImage");
    FIELD(CelebrationImageId, "celebrationImageId");
    FIELD(ColorSchema, "colorSchema");
    FIELD(ColorId, "colorId");
    FIELD(Enabled, "enabled");
    FIELD(TimeSlotId, "timeSlot", kRequired, TypedKeyReferenceAttribute(TypeOf<TimeSlotData>()));
    FIELD(AccessRequirement, "accessRequirement");
    FIELD(Upgrades, "upgrades", kRequired, ArrayMinItemsAttribute(1));
    FIELD(Items, "items", kRequired);
}

DESCRIBE(CollectionInfoPopupData) {
    FIELD(TitleTextKey, "titleTextKey");
    FIELD(TitleImageId, "titleImageId");
    FIELD(Items, "items");
}

DESCRIBE(CollectionCommonData) {
    FIELD(ColorSchemaId, "colorSchema");
    FIELD(InfoPopup, "infoPopup");
    FIELD(InfoBonusCrewPopup, "infoBonusCrewPopup");
    FIELD(AccessRequirement, "accessRequirement");
    FIELD(Enabled, "enabled");
    FIELD(ShowSeasonal, "showSeasonal");
    FIELD(MeterTiers, "meterTiers", kRequired, ArrayMinItemsAttribute(1));
}

DESCRIBE(CollectionData) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(CollectionEntries, "collections", kRequired);
    FIELD(SeasonalCollections, "seasonalCollections");
    FIELD(Common, "common", kRequired);
}

const GameDataSection<CollectionData> kCollectionsSection;

Shared<TimeSlotData> CollectionItemData::TimeSlot() const {
    return TimeSlotId.empty() ? nullptr : KeyReference<TimeSlotData>::Get(TimeSlotId);
}

Shared<TimeSlotData> CollectionDataEntry::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

int CollectionDataEntry::GetItemPoints(std::string_view itemId) const {
    const Shared<CollectionItemData> item = Items.GetOrDefault(itemId);
    return item ? item->CollectionPoints : 0;
}

int CollectionDataEntry::GetItemBonus(std::string_view itemId) const {
    const Shared<CollectionItemData> item = Items.GetOrDefault(itemId);
    return item ? item->Bonus : 0;
}

// Adds up the items in the game data, claimed or not: bonuses of 5 and 10 plus a null item give
// 15.
int CollectionDataEntry::GetTotalBonus() const {
    int total = 0;
    for (const auto& [id, item] : Items) {
        if (item) total += item->Bonus;
    }
    return total;
}

// The lambdas hold this and read the maps when called, so this object has to stay alive and in
// place while they can still run.
void CollectionData::RegisterReferences() {
    TypedKeyReferences::CreateEntry<CollectionDataEntry>()
        .Register([this] { return CollectionEntries; })
        .Register([this] { return SeasonalCollections; });
}

Shared<CollectionDataEntry> CollectionData::GetById(std::string_view id) const {
    // Only a non-null seasonal entry hides a regular one with the same id; a null one falls
    // through to the regular map.
    if (const Shared<CollectionDataEntry> seasonal = SeasonalCollections.GetOrDefault(id)) return seasonal;
    return CollectionEntries.GetOrDefault(id);
}

const std::vector<Shared<RewardTier>>& CollectionData::GetSortedMeterLevels() {
    if (!_sortedMeterTiers) {
        if (Common) {
            // Sorts the shared list in place before it is copied into the cache. Required scores
            // 300, 100, 200 become 100, 200, 300, so GetMeterTier(0) changes from the 300 tier to
            // the 100 one. Tiers with equal scores keep their order.
            std::ranges::stable_sort(Common->MeterTiers, &CollectionData::SortMeterMilestone);
        }
        _sortedMeterTiers = Common ? Common->MeterTiers : std::vector<Shared<RewardTier>>{};
    }
    return *_sortedMeterTiers;
}

// A null tier counts as 0 points, so it sorts ahead of tiers with a positive score instead of
// being dereferenced.
bool CollectionData::SortMeterMilestone(const Shared<RewardTier>& first, const Shared<RewardTier>& second) {
    return (first ? first->RequiredScore : 0) < (second ? second->RequiredScore : 0);
}

// Levels count from 0 in the list's current order: with three tiers, 0 to 2 are valid, while -1
// and 3 give null.
Shared<RewardTier> CollectionData::GetMeterTier(int level) const {
    if (!Common || level < 0 || level >= std::ssize(Common->MeterTiers)) return nullptr;
    return Common->MeterTiers[level];
}

}  // namespace Brantel::Vovezur
