/*
 * Maps live-event records to their JSON fields and resolves the ids they hold. Products, groups
 * and time slots are stored as ids and looked up through `GameDataManager` at each call, so the
 * answer comes from the data object held at that moment. A `LiveEventInstance` joins a record to
 * its time slot status, whose occurrence number picks the recurring entry that applies.
 */
#include "meta/events/live/live_event_data.h"

#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/game_data_section.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/events/hunts/character_hunt_data.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/product_group_data.h"
#include "meta/shop/shop_data.h"
#include "platform/base/describe.h"
#include "runner/powers/mutators/mutator_data.h"

namespace Brantel::Vovezur {

DESCRIBE(DefaultEventsConfigurationData) {
    FIELD(DailyEventsGroupId, "dailyEventsGroup");
    FIELD(CharacterThursdayEventId, "characterThursdayEvent");
}

DESCRIBE(AddProductToGroupData) {
    FIELD(ProductId, "product", kRequired, kForceSerialize, TypedKeyReferenceAttribute(TypeOf<ProductData>()));
    FIELD(GroupId, "group", kRequired, kForceSerialize, TypedKeyReferenceAttribute(TypeOf<ProductGroupData>()));
}

DESCRIBE(RecurringLiveEventData) {
    FIELD(ProductToGroups, "addProductToGroup");
    FIELD(Multipliers, "multipliers");
    FIELD(CharacterSetSelection, "characterSetSelection");
}

DESCRIBE(LiveEventData) {
    FIELD(TimeSlotId, "timeSlot", kRequired, kForceSerialize, TypedKeyReferenceAttribute(TypeOf<TimeSlotData>()));
    FIELD(EventGroupId, "groupId");
    FIELD(NotificationText, "notificationText");
    FIELD(DisplayNameKey, "displayName");
    FIELD(DescriptionKey, "description");
    FIELD(LootTableOverrides, "lootTableOverrides");
    // Asks for at least one entry when the list is given; `GetRecurringData` still handles an
    // empty list, which would otherwise make its modulo divide by zero.
    FIELD(RecurringData, "recurringData", ArrayMinItemsAttribute(1));
    FIELD(Mutators, "mutators");
}

DESCRIBE(LiveEventDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(DefaultEvents, "defaultEventsConfiguration");
    FIELD(Events, "liveEvents", ReferenceableDictionaryAttribute());
}

const GameDataSection<LiveEventDataCollection> kLiveEventsSection;

Shared<ProductData> AddProductToGroupData::Product() const {
    const GameDataManager& gameData = GameDataManager::Instance();
    // No data object or no product section gives null, just as an unknown id does, so callers need
    // one null check for all three.
    if (!gameData.HasDataObject() || !gameData.Products()) return nullptr;
    return gameData.Products()->GetProduct(ProductId);
}

Shared<ProductGroupData> AddProductToGroupData::Group() const {
    const GameDataManager& gameData = GameDataManager::Instance();
    if (!gameData.HasDataObject() || !gameData.Shop()) return nullptr;
    return gameData.Shop()->GetProductGroup(GroupId);
}

// The pointer leads into `Multipliers`, so it is valid only while this record lives and the list
// is unchanged.
const TemporaryMultiplierData* RecurringLiveEventData::FindMultiplier(TemporaryMultiplierType type,
                                                                      std::string_view id) const {
    for (const TemporaryMultiplierData& multiplier : Multipliers) {
        if (multiplier.Type == type && multiplier.Id == id) return &multiplier;
    }
    return nullptr;
}

bool RecurringLiveEventData::IsAddingProduct(std::string_view productId) const {
    for (const Shared<AddProductToGroupData>& entry : ProductToGroups) {
        if (!entry) continue;
        // Compares the id of the resolved product, not the stored `ProductId`: an entry whose
        // product cannot be found never matches, even if the ids are equal.
        if (const Shared<ProductData> product = entry->Product(); product && product->Id == productId) return true;
    }
    return false;
}

Shared<TimeSlotData> LiveEventData::TimeSlot() const {
    const GameDataManager& gameData = GameDataManager::Instance();
    if (!gameData.HasDataObject() || !gameData.Scheduler()) return nullptr;
    return gameData.Scheduler()->GetTimeSlotData(TimeSlotId);
}

Shared<RecurringLiveEventData> LiveEventData::GetRecurringData(int occurrence) const {
    if (RecurringData.empty() || occurrence < 0) return nullptr;
    // The entries repeat in turn: with three of them, occurrence 7 takes entry 7 % 3 = 1. Negative
    // values must be turned away before the cast, which would make them huge positive indices.
    return RecurringData[static_cast<size_t>(occurrence) % RecurringData.size()];
}

Shared<LiveEventData> LiveEventDataCollection::GetLiveEventData(std::string_view id) const {
    if (id.empty()) return nullptr;
    return Events.GetOrDefault(id);
}

Shared<RecurringLiveEventData> LiveEventInstance::GetCurrentOccurrenceData() const {
    return Data ? Data->GetRecurringData(TimeSlot.Occurrence) : nullptr;
}

}  // namespace Brantel::Vovezur
