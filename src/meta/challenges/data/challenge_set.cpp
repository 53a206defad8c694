/*
 * Lays the entries of a set end to end from the start of its time slot, and from that finds the
 * entry running on a date and the moment the set ends. The scheduler supplies only the start of
 * the occurrence; the entries' own durations decide the rest. Slot, entries and elite challenge
 * are held as ids and resolved through key references.
 */
#include "meta/challenges/data/challenge_set.h"

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "backend/gamedata/key_reference.h"
#include "core/requirements/requirements_collection.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "meta/challenges/data/reward_tier.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeSetEntry) {
    FIELD(ID, "id", kJsonKey);
    FIELD(EliteChallengeId, "eliteChallenge", TypedKeyReferenceAttribute(TypeOf<EliteChallenge>()));
    FIELD(RuleSetId, "ruleSetId");
    FIELD(SuccessParameter, "successParameter", kEnumAsString, kRequired, kForceSerialize);
    FIELD(SuccessBehaviour, "successBehaviour", kEnumAsString, kRequired, kForceSerialize);
    FIELD(RewardTiers, "rewardTiers", kRequired, kForceSerialize, ArrayMinItemsAttribute(1));
    FIELD(DurationHours, "durationHours", kForceSerialize, MinimumValueAttribute(1));
    FIELD(GroupRewardUnlockOffset, "groupRewardUnlockOffset");
    FIELD(ParticipationCost, "participationCost");
    FIELD(ParticipationRequirement, "participationRequirement");
}

DESCRIBE(ChallengeSet) {
    FIELD(TimeSlotId, "timeSlot", kRequired, kForceSerialize, TypedKeyReferenceAttribute(TypeOf<TimeSlotData>()));
    FIELD(ChallengesIds, "challenges", kRequired, kForceSerialize, ArrayMinItemsAttribute(1),
          TypedKeyReferenceAttribute(TypeOf<ChallengeSetEntry>()));
    FIELD(Participation, "participation");
}

Shared<EliteChallenge> ChallengeSetEntry::EliteChallenge() const {
    return EliteChallengeId.empty() ? nullptr : KeyReference<Vovezur::EliteChallenge>::Get(EliteChallengeId);
}

ChallengeSet::ChallengeSet() : _referenceKey(NewReferenceKey()) {}

Shared<TimeSlotData> ChallengeSet::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

const std::vector<Shared<ChallengeSetEntry>>& ChallengeSet::Challenges() const {
    return *KeyReference<ChallengeSetEntry>::GetList(_referenceKey, ChallengesIds);
}

// `start` moves along with the search. With a slot from Monday 00:00 and entries of 24 and 48
// hours, Tuesday 06:00 is past the first, so `start` becomes Tuesday 00:00 and the second is
// returned. An entry's end instant belongs to the next one. When the entries run out the result is
// null and `start` is left at the end of the last.
Shared<ChallengeSetEntry> ChallengeSet::GetChallengeEntry(DateTime date, DateTime& start) const {
    start = SchedulerManager::GetTimeSlotStatus(TimeSlot(), date).StartTime;
    for (const Shared<ChallengeSetEntry>& entry : Challenges()) {
        if (!entry) continue;
        if (date < start + entry->Duration()) return entry;
        start = start + entry->Duration();
    }
    return nullptr;
}

DateTime ChallengeSet::GetEndDate() const {
    return GetEndDate(AppCore::Time().UTCTime());
}

// The end is the sum of the durations, not the slot's own end: entries of 24 and 48 hours end 72
// hours after the start. Null entries add nothing, just as GetChallengeEntry skips them, so both
// agree on the layout.
DateTime ChallengeSet::GetEndDate(DateTime now) const {
    DateTime end = SchedulerManager::GetTimeSlotStatus(TimeSlot(), now).StartTime;
    for (const Shared<ChallengeSetEntry>& entry : Challenges()) {
        if (entry) end = end + entry->Duration();
    }
    return end;
}

}  // namespace Brantel::Vovezur
