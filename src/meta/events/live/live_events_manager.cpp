/*
 * Finds the live events whose time slots are running and applies their effects to the game data.
 * `ApplyEventsHappening` first rebuilds `_eventsHappening` and then applies each instance in it.
 * Queries about names, occurrences, overrides and affected items read that table, so they answer
 * as of the last rebuild. `EventHappeningAt`, `GetLatestEventId` and `GetTimeStatusForEvent` ask
 * the scheduler afresh instead and can disagree with the table between rebuilds.
 */
#include "meta/events/live/live_events_manager.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/data_processor.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "core/time/vovezur_time.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/inventory/skinnable_item_data.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/products/product_group_data.h"
#include "meta/shop/shop_data.h"
#include "platform/base/format.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {

// Gives the section of the data that `GameDataManager` holds now, or null without a data object.
// The Find and Apply methods do not use it: they work on the data passed to them.
const LiveEventDataCollection* LiveEventsManager::Data() const {
    const GameDataManager& gameData = GameDataManager::Instance();
    if (!gameData.HasDataObject()) return nullptr;
    return gameData.LiveEvents().Get();
}

void LiveEventsManager::FindEventsHappening(const VovezurGameData& gameData) {
    FindEventsHappening(gameData, AppCore::Time().ClientLocalTime());
}

// Fills a new table and moves it in at the end, so events that are over drop out. Pointers into
// the old table, such as the one from `GetActiveDailyEvent`, must not be kept across this call.
void LiveEventsManager::FindEventsHappening(const VovezurGameData& gameData, DateTime localNow) {
    OrderedMap<std::string, LiveEventInstance> happening;
    if (gameData.LiveEvents) {
        for (const auto& [id, event] : gameData.LiveEvents->Events) {
            if (!event) continue;
            // Looks the slot up in the data passed in; `event->TimeSlot()` would ask
            // `GameDataManager`, which need not hold the same object.
            const Shared<TimeSlotData> slot =
                gameData.Scheduler ? gameData.Scheduler->GetTimeSlotData(event->TimeSlotId) : nullptr;
            const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(slot, localNow, true);
            if (status.Happening) happening.Set(id, LiveEventInstance{id, event, status});
        }
    }
    _eventsHappening = std::move(happening);
}

void LiveEventsManager::ApplyEventsHappening(const VovezurGameData& gameData) {
    // Must come first: `ApplyEvent` chooses the recurring entry by the occurrence number stored in
    // each instance.
    FindEventsHappening(gameData);
    for (const auto& [id, instance] : _eventsHappening) {
        ApplyEvent(gameData, instance);
    }
}

void LiveEventsManager::ApplyEvent(const VovezurGameData& gameData, const LiveEventInstance& instance) const {
    if (gameData.LootTables) {
        for (const Shared<LootTableOverride>& tableOverride : instance.Data->LootTableOverrides) {
            if (tableOverride) AppManagers::Rewards().ApplyLootTableOverride(gameData, *tableOverride);
        }
    }
    // The loot-table swaps above belong to the event as a whole and apply even without a recurring
    // entry. Products, multipliers and the character hunt below all come from the entry.
    const Shared<RecurringLiveEventData> occurrence = instance.GetCurrentOccurrenceData();
    if (!occurrence) return;
    for (const Shared<AddProductToGroupData>& entry : occurrence->ProductToGroups) {
        if (!entry) continue;
        // Both lookups again use the passed data rather than `entry->Product()` and
        // `entry->Group()`, so the product is added to the group of the very data being processed.
        const Shared<ProductData> product =
            gameData.Products ? gameData.Products->GetProduct(entry->ProductId) : nullptr;
        const Shared<ProductGroupData> group = gameData.Shop ? gameData.Shop->GetProductGroup(entry->GroupId) : nullptr;
        // A product or group that the data no longer holds would be added as a null entry that every reader of the
        // group then follows; the entry is passed over with an error instead.
        if (!product || !group) {
            _logger.ErrorFormat("The live event {0} adds the unknown product {1} or group {2}.", instance.EventId,
                                entry->ProductId, entry->GroupId);
            continue;
        }
        DataProcessor::AddProductToGroup(product, *group, ProductOrigin::Event);
    }
    for (const TemporaryMultiplierData& multiplier : occurrence->Multipliers) {
        // Entries of the type `Default` are passed over. The others are registered under the
        // event's id, the key with which `GetEventName` later asks for an item's bonus.
        if (multiplier.Type == TemporaryMultiplierType::Default) continue;
        AppManagers::ScoreMultiplier().AddEventScoreMultiplier(instance.EventId, multiplier);
    }
    if (occurrence->CharacterSetSelection) {
        AppManagers::CharacterHunt().ApplyEventData(occurrence->CharacterSetSelection, instance.TimeSlot,
                                                    instance.EventId);
    }
}

// Goes through the loaded data at the given date and neither reads nor changes `_eventsHappening`.
std::optional<LiveEventInstance> LiveEventsManager::EventHappeningAt(DateTime date) const {
    const LiveEventDataCollection* data = Data();
    if (data == nullptr) return std::nullopt;
    for (const auto& [id, event] : data->Events) {
        const Shared<TimeSlotData> slot = event ? event->TimeSlot() : nullptr;
        if (!slot) continue;
        const TimeSlotStatus status = SchedulerManager::GetNextOccurrence(date, *slot, true);
        // Both ends are excluded: for an occurrence from 10:00 to 12:00, a date of 10:00 or 12:00
        // finds nothing, while 10:01 does.
        if (status.StartTime < date && date < status.EndTime) return LiveEventInstance{id, event, status};
    }
    return std::nullopt;
}

// The result points into `_eventsHappening` and lasts only until the next rebuild.
const LiveEventInstance* LiveEventsManager::GetActiveDailyEvent() const {
    for (const auto& [id, instance] : _eventsHappening) {
        if (IsDailyEvent(id)) return &instance;
    }
    _logger.Warning("No time slot status found for daily event!");
    return nullptr;
}

// Tests only the event's group in the loaded data, not whether the event is happening; an unknown
// id gives false.
bool LiveEventsManager::IsDailyEvent(std::string_view eventId) const {
    const LiveEventDataCollection* data = Data();
    const Shared<LiveEventData> event = data ? data->GetLiveEventData(eventId) : nullptr;
    return event && event->EventGroupId == data->DefaultEvents.DailyEventsGroupId;
}

std::string LiveEventsManager::GetLatestEventId() const {
    return GetLatestEventId(AppCore::Time().UTCTime());
}

// Works in UTC and passes `false` to the scheduler, where the table is built from local time with
// `true`. The id returned may therefore be missing from `_eventsHappening`, in which case lookups
// by that id find nothing there.
std::string LiveEventsManager::GetLatestEventId(DateTime utcNow) const {
    const LiveEventDataCollection* data = Data();
    if (data == nullptr) return {};
    std::string latest;
    DateTime latestStart = VovezurTime::MinValueUTC;
    for (const auto& [id, event] : data->Events) {
        if (!event) continue;
        const TimeSlotStatus status = SchedulerManager::GetTimeSlotStatus(event->TimeSlot(), utcNow, false);
        if (!status.Happening) continue;
        // The first happening event counts whatever its start: one happening since the year 1 (an event slot whose
        // history has no date) would never beat the unset best, and the jackpots of a running event would be missed.
        if (latest.empty() || status.StartTime > latestStart) {
            // For happening events that started on days 1, 5 and 5, the first is taken as the
            // initial best, the second replaces it, and the third does not, since its start is not
            // later.
            latest = id;
            latestStart = status.StartTime;
        }
    }
    return latest;
}

Shared<LiveEventData> LiveEventsManager::GetEventData(std::string_view eventId) const {
    const LiveEventDataCollection* data = Data();
    return data ? data->GetLiveEventData(eventId) : nullptr;
}

Shared<RecurringLiveEventData> LiveEventsManager::GetCurrentOccurrenceData(std::string_view eventId) const {
    const LiveEventInstance* instance = _eventsHappening.Find(eventId);
    return instance ? instance->GetCurrentOccurrenceData() : nullptr;
}

// Asks the scheduler now instead of reading the table, so it can already report the end of an
// event whose effects stay applied until the next processing.
TimeSlotStatus LiveEventsManager::GetTimeStatusForEvent(std::string_view eventId) const {
    const Shared<LiveEventData> event = GetEventData(eventId);
    if (!event) return TimeSlotStatus::NotHappening;
    return SchedulerManager::GetTimeSlotStatus(event->TimeSlot(), true);
}

// Takes the event's own name key first. A daily event without one gets a key built from its id;
// any other event without one has no name and gives an empty string without an error. An event
// outside the table is logged and gives an empty string too.
std::string LiveEventsManager::GetEventDisplayName(std::string_view eventId) const {
    const LiveEventInstance* instance = _eventsHappening.Find(eventId);
    if (instance == nullptr) {
        _logger.ErrorFormat("No event found with key {0}", eventId);
        return {};
    }
    std::string key = instance->Data->DisplayNameKey;
    if (key.empty()) {
        if (!IsDailyEvent(eventId)) return {};
        key = LocalizationHelper::GetEventFullNameKey(eventId);
    }
    const LiveEventDataCollection* data = Data();
    const LocalizationManager& localization = AppManagers::Localization();
    // This event's text is formatted with a character's name, taken from the event's character
    // multiplier. Without that multiplier there is no name to put in, so the result is empty and
    // an error is logged.
    if (data != nullptr && eventId == data->DefaultEvents.CharacterThursdayEventId) {
        const TemporaryMultiplierData* multiplier = GetEventCharacterMultiplierData(eventId);
        if (multiplier == nullptr || multiplier->Id.empty()) {
            _logger.ErrorFormat("{0} event should have a character multiplier defined! Check game data!", eventId);
            return {};
        }
        return localization.FormatString(key, LocalizationHelper::GetCharacterName(multiplier->Id));
    }
    return localization.GetString(key);
}

// An event without a name of its own can still be shown under the general score-bonus text, but
// only if the caller found a bonus.
std::string LiveEventsManager::GetLocalizedEventName(std::string_view eventId, bool hasScoreBonusEvent) const {
    std::string name = GetEventDisplayName(eventId);
    if (!name.empty()) return name;
    return hasScoreBonusEvent ? AppManagers::Localization().GetString("ui.common.scoreBonusAllCaps") : std::string();
}

// Gives the first multiplier of the type `Character`. The pointer leads into the occurrence's list
// and the local handle ends with this call, so it is valid only while the game data or the table
// still holds the record.
const TemporaryMultiplierData* LiveEventsManager::GetEventCharacterMultiplierData(std::string_view eventId) const {
    const Shared<RecurringLiveEventData> occurrence = GetCurrentOccurrenceData(eventId);
    if (!occurrence) return nullptr;
    for (const TemporaryMultiplierData& multiplier : occurrence->Multipliers) {
        if (multiplier.Type == TemporaryMultiplierType::Character) return &multiplier;
    }
    return nullptr;
}

bool LiveEventsManager::IsProductEvent(std::string_view eventId) const {
    const Shared<RecurringLiveEventData> occurrence = GetCurrentOccurrenceData(eventId);
    return occurrence && !occurrence->ProductToGroups.empty();
}

// Returns one element per entry, in the entries' order. Missing entries and unknown products stay
// in the list as null, so callers must check each element.
std::vector<Shared<ProductData>> LiveEventsManager::GetProductsForEvent(std::string_view eventId) const {
    std::vector<Shared<ProductData>> products;
    const Shared<RecurringLiveEventData> occurrence = GetCurrentOccurrenceData(eventId);
    if (!occurrence) return products;
    for (const Shared<AddProductToGroupData>& entry : occurrence->ProductToGroups) {
        products.push_back(entry ? entry->Product() : nullptr);
    }
    return products;
}

// An event affects an item in one of three ways: through the character hunt, a multiplier for the
// item's id, or a product it adds to a group. The hunt counts only for characters. An empty
// `productId` means that the item has no product to compare.
bool LiveEventsManager::IsEventAffectingContent(std::string_view eventId, TemporaryMultiplierType type,
                                                std::string_view contentId, std::string_view productId) const {
    const Shared<RecurringLiveEventData> occurrence = GetCurrentOccurrenceData(eventId);
    if (!occurrence) return false;
    if (type == TemporaryMultiplierType::Character && occurrence->CharacterSetSelection &&
        AppManagers::CharacterHunt().IsCurrentHuntCharacter(contentId)) {
        return true;
    }
    if (occurrence->FindMultiplier(type, contentId) != nullptr) return true;
    return !productId.empty() && occurrence->IsAddingProduct(productId);
}

std::string LiveEventsManager::GetMainEvent(const SkinnableItemData& item, TemporaryMultiplierType type) const {
    // Only the first skin's product is compared. An item without skins leaves the id empty, which
    // turns the product test off and leaves the hunt and multiplier tests.
    const ISkinData* firstSkin = item.GetSkinData(0);
    const std::string productId = firstSkin ? firstSkin->SkinProductId() : std::string();
    std::string lastAffecting;
    for (const auto& [id, instance] : _eventsHappening) {
        if (!IsEventAffectingContent(id, type, item.ItemId(), productId)) continue;
        // A daily event ends the search at once, while any other is remembered and overwritten by
        // the next match. If the affecting events are ordinary, daily, ordinary, the second is
        // returned; if they are two ordinary ones, the last is.
        if (IsDailyEvent(id)) return id;
        lastAffecting = id;
    }
    return lastAffecting;
}

std::string LiveEventsManager::GetMainEventForCharacter(const SkinnableItemData& character) const {
    return GetMainEvent(character, TemporaryMultiplierType::Character);
}

std::string LiveEventsManager::GetMainEventForBoard(const SkinnableItemData& board) const {
    return GetMainEvent(board, TemporaryMultiplierType::Hoverboard);
}

std::string LiveEventsManager::GetEventName(const SkinnableItemData* item, bool& hasScoreBonusEvent) const {
    // Set before any early return, so the caller's flag has a defined value on every path.
    hasScoreBonusEvent = false;
    if (item == nullptr) return {};
    const bool board = item->ItemType() == RewardType::Hoverboard;
    if (!board && item->ItemType() != RewardType::Character) return {};
    const std::string eventId = board ? GetMainEventForBoard(*item) : GetMainEventForCharacter(*item);
    if (eventId.empty()) return {};
    const ScoreMultiplierManager& multipliers = AppManagers::ScoreMultiplier();
    const int value = board ? multipliers.GetBoardEventMultiplierValue(item->ItemId(), eventId)
                            : multipliers.GetCharacterEventMultiplierValue(item->ItemId(), eventId);
    // An event can be the main one through its hunt or product alone. Only a positive multiplier
    // marks a score bonus, and with it allows the general bonus text as a name.
    hasScoreBonusEvent = value > 0;
    return GetLocalizedEventName(eventId, hasScoreBonusEvent);
}

// `index` must not be negative; the callers pass 0 and 1. With a single override in the list,
// index 0 gives it and index 1 gives null, as it does for an event outside the table.
Shared<LootTableOverride> LiveEventsManager::GetOverride(std::string_view eventId, int index) const {
    const LiveEventInstance* instance = _eventsHappening.Find(eventId);
    if (instance == nullptr || std::ssize(instance->Data->LootTableOverrides) <= index) return nullptr;
    return instance->Data->LootTableOverrides[static_cast<size_t>(index)];
}

Shared<LootTableOverride> LiveEventsManager::GetMegaJackpotLootTableOverride(std::string_view eventId) const {
    return GetOverride(eventId, MegaJackpotOverrideIndex);
}

Shared<LootTableOverride> LiveEventsManager::GetSuperMegaJackpotLootTableOverride(std::string_view eventId) const {
    return GetOverride(eventId, SuperMegaJackpotOverrideIndex);
}

namespace {

// The reward shown for a jackpot is the first replacement entry. A missing override and one
// without replacements both give null.
Shared<LootTableEntryData> FirstReplacement(const Shared<LootTableOverride>& tableOverride) {
    if (!tableOverride || tableOverride->ToOverrideWith.empty()) return nullptr;
    return tableOverride->ToOverrideWith.front();
}

}  // namespace

Shared<LootTableEntryData> LiveEventsManager::GetMegaJackpotRewardEntry(std::string_view eventId) const {
    return FirstReplacement(GetMegaJackpotLootTableOverride(eventId));
}

Shared<LootTableEntryData> LiveEventsManager::GetSuperMegaJackpotRewardEntry(std::string_view eventId) const {
    return FirstReplacement(GetSuperMegaJackpotLootTableOverride(eventId));
}

}  // namespace Brantel::Vovezur
