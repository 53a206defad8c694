#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/events/scheduler/time_slot_status.h"
#include "meta/progress/score_multiplier_data.h"
#include "meta/rewards/loot/loot_table_override.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct CharacterSetSelectionData;

struct MutatorData;
struct ProductData;
struct ProductGroupData;
struct TimeSlotData;

/// The ids that make the daily-event programme.
struct DefaultEventsConfigurationData {
    /// An event of this group is a daily event.
    std::string DailyEventsGroupId;
    /// The daily event whose name is written with a character's.
    std::string CharacterThursdayEventId;
};

/// A shop product that an occurrence puts into a product group.
struct AddProductToGroupData {
    /// These two give null for an unknown id.
    Shared<ProductData> Product() const;
    Shared<ProductGroupData> Group() const;

    std::string ProductId;
    std::string GroupId;
};

/// What one occurrence of a live event does.
struct RecurringLiveEventData {
    /// The first of that type and id, or null.
    const TemporaryMultiplierData* FindMultiplier(TemporaryMultiplierType type, std::string_view id) const;
    bool IsAddingProduct(std::string_view productId) const;

    std::vector<Shared<AddProductToGroupData>> ProductToGroups;
    std::vector<TemporaryMultiplierData> Multipliers;
    /// The character hunt that an occurrence starts; null for none.
    Shared<CharacterSetSelectionData> CharacterSetSelection;
};

/// A record that changes the game while its time slot is happening, in the player's own time.
struct LiveEventData {
    /// Null for a slot that the scheduler does not know.
    Shared<TimeSlotData> TimeSlot() const;
    /// Occurrence n takes entry n modulo their number; null with none, and for a negative index.
    Shared<RecurringLiveEventData> GetRecurringData(int occurrence) const;

    std::string TimeSlotId;
    std::string EventGroupId;
    std::string NotificationText;
    std::string DisplayNameKey;
    std::string DescriptionKey;
    /// The first swaps the mystery box's jackpot, the second the super mystery box's.
    std::vector<Shared<LootTableOverride>> LootTableOverrides;
    std::vector<Shared<RecurringLiveEventData>> RecurringData;
    std::vector<Shared<MutatorData>> Mutators;
};

/// The section "liveEvents".
struct LiveEventDataCollection {
    /// Null for an empty or unknown id.
    Shared<LiveEventData> GetLiveEventData(std::string_view id) const;

    DefaultEventsConfigurationData DefaultEvents;
    OrderedMap<std::string, Shared<LiveEventData>> Events;
};

/// One event that is happening.
struct LiveEventInstance {
    Shared<RecurringLiveEventData> GetCurrentOccurrenceData() const;

    std::string EventId;
    Shared<LiveEventData> Data;
    /// Found in the player's own time.
    TimeSlotStatus TimeSlot;
};

}  // namespace Brantel::Vovezur
