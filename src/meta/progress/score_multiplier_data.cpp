/*
 * Describes how a live event's multiplier is read from JSON, and keeps the event multipliers of
 * each item for the ScoreMultiplierManager. One item can hold several, in the order they were
 * added; Total sums them, while EventValue stops at the first one of the event.
 */
#include "meta/progress/score_multiplier_data.h"

#include "app/app_managers.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "meta/events/live/live_events_manager.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ScoreMultiplierType, None, PermanentMissionSetMultiplier, BonusCrewMultiplier, EquippedMultiplier,
              InRunMultiplier);
DESCRIBE_ENUM(TemporaryMultiplierType, Default, Character, Hoverboard);

DESCRIBE(TemporaryMultiplierData) {
    FIELD(Type, "type", kEnumAsString, kRequired);
    FIELD(Id, "id", kRequired, kForceSerialize);
    FIELD(Value, "value", kRequired, kForceSerialize, MinimumValueAttribute(1));
}

std::string EventScoreMultiplier::GetEventName() const {
    return AppManagers::LiveEvents().GetEventDisplayName(EventId);
}

std::optional<DateTime> EventScoreMultiplier::GetExpiryDate() const {
    const TimeSlotStatus status = AppManagers::LiveEvents().GetTimeStatusForEvent(EventId);
    // An event that is no longer happening has the year-1 dates of no occurrence; handed on, its end would make a
    // tooltip's countdown read a time two thousand years gone until the game data is next processed.
    if (!status.Happening) return std::nullopt;
    return status.EndTime;
}

// The multiplier must not be null, because Total and EventValue read every entry without a test.
void ItemScoreMultiplierMap::Add(const std::string& itemId, Shared<EventScoreMultiplier> multiplier) {
    List* list = _multipliers.Find(itemId);
    if (list == nullptr) {
        list = &_multipliers.Set(itemId, {});
        list->reserve(2);
    }
    list->push_back(std::move(multiplier));
}

const ItemScoreMultiplierMap::List& ItemScoreMultiplierMap::Get(std::string_view itemId) const {
    // Static, so that the reference handed out for an unknown item outlives the call. A reference
    // to a stored list is good only until the map changes.
    static const List empty;
    const List* list = _multipliers.Find(itemId);
    return list != nullptr ? *list : empty;
}

int ItemScoreMultiplierMap::Total(std::string_view itemId) const {
    int total = 0;
    for (const Shared<EventScoreMultiplier>& multiplier : Get(itemId)) {
        total += multiplier->Value;
    }
    return total;
}

// With entries of 2 and 5 from the same event this gives 2, where Total gives 7.
int ItemScoreMultiplierMap::EventValue(std::string_view itemId, std::string_view eventId) const {
    for (const Shared<EventScoreMultiplier>& multiplier : Get(itemId)) {
        if (multiplier->EventId == eventId) return multiplier->Value;
    }
    return 0;
}

}  // namespace Brantel::Vovezur
