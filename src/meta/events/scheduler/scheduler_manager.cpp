/*
 * Works out when time slots are on, and has game data processed again when a watched slot starts
 * or ends. ProcessEvents rebuilds the watch list from promotions, live events and a few slots made
 * here, after a profile is loaded or merged and after game data is processed. Update polls that
 * list and starts the processing. The status queries don't use the list: they find the slot's
 * actual start, which may depend on the profile, and leave the date rules to TimeSlotRules.
 */
#include "meta/events/scheduler/scheduler_manager.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/data_processor.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "identity/identity_model.h"
#include "meta/events/live/live_event_data.h"
#include "meta/events/scheduler/time_slot_rules.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/shop_model.h"
#include "profile/profile_manager.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/tutorial/tutorial_model.h"

namespace Brantel::Vovezur {
namespace {

// The hour slots matter for their start, but a slot needs an end too: one for 11:00:00 ends at
// 11:00:10.
constexpr int kHourSlotSeconds = 10;

DateTime UtcNow() {
    return AppCore::Time().UTCTime();
}

const ProfileModel& CurrentProfile() {
    return *AppManagers::Profiles().Current();
}

DateTime GetEventStartTime(const TimeSlotData& slot, const ProfileModel& profile) {
    if (slot.EventId == TimeSlotTriggerEvents::TutorialCompleted) {
        return profile.Tutorial->GetTutorialCompletionTime(TutorialID::FTUERun);
    }
    // The slot's own id is the key under which the shop looks up the promotion's time.
    if (slot.EventId == TimeSlotTriggerEvents::PromotionOffered) return profile.Shop->GetResolvedPromotionTime(slot.ID);
    TimeSlotRules::Logger().Error("Timeslot event not supported " + slot.EventId);
    // The latest possible date keeps a slot with an unsupported event from counting as already
    // started.
    return VovezurTime::MaxValueUTC;
}

/// It follows the clock until the promotion has been offered.
DateTime GetTimeLevelledStartTime(const TimeSlotData& slot, const ProfileModel& profile, DateTime now) {
    const DateTime offered = profile.Shop->GetResolvedPromotionTime(slot.ID);
    if (!VovezurTime::IsMinValueUTC(offered)) return offered;
    // For a slot from 10:00 to 12:00 that hasn't been offered, the start is 11:00 when asked at
    // 11:00, but 10:00 when asked at 09:00 or at 12:00, as the end is exclusive. Once offered at
    // 11:30, it stays 11:30.
    return slot.StartTime <= now && now < slot.EndTime ? now : slot.StartTime;
}

// The requirement's value is a slot id, and it is met while that slot is happening by the current
// UTC time.
class RequirementIsInTimeslot final : public RequirementWithValueInstance {
public:
    using RequirementWithValueInstance::RequirementWithValueInstance;
    bool Validate() const override { return SchedulerManager::GetTimeSlotStatus(Value()).Happening; }
};

const RequirementKind<RequirementIsInTimeslot> kIsInTimeSlot(RequirementType::IsInTimeSlot);

}  // namespace

SchedulerManager::SchedulerManager() : _nextEventHandler(UtcNow()) {}

void SchedulerManager::Initialize() {
    // The profile passed in is ignored because ProcessEvents reads the current one. A merge needs
    // a rebuild as well, since slot starts can come from the profile's tutorial and shop.
    const auto onProfileLoaded = [this](const Shared<ProfileModel>&) { ProcessEvents(); };
    AppManagers::Profiles().OnProfileLoaded.Add(this, onProfileLoaded);
    AppManagers::Profiles().OnProfileMerged.Add(this, onProfileLoaded);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &SchedulerManager::ProcessEvents);
}

void SchedulerManager::Update() {
    // The list is empty only until the profile has loaded, as every rebuild watches the next full hour; ticking before
    // then would read a profile that does not exist yet and throw each frame.
    if (GetNextEvents().empty()) return;
    // A run keeps the game data it started with.
    if (AppManagers::CoreRunner().IsInActiveRun()) return;
    if (DataProcessor::ProcessInProgress()) {
        // Putting the check off keeps a second processing from starting during the first, and
        // leaves a full interval after it ends.
        _nextEventHandler.Postpone(UtcNow());
    } else if (_nextEventHandler.Update(UtcNow(), CurrentProfile())) {
        DataProcessor::ProcessData();
    }
}

void SchedulerManager::ProcessEvents() {
    const DateTime now = UtcNow();
    const ProfileModel& profile = CurrentProfile();
    // Starting from an empty list drops the slots that the new data no longer has.
    _nextEventHandler = NextEventHandler(now);

    if (const Shared<PromotionDataCollection>& promotions = GameDataManager::Instance().Promotions()) {
        for (const Shared<ScheduledPromotionData>& entry : promotions->GetAllPromotions()) {
            if (const Shared<TimeSlotData> slot = entry->TimeSlot()) ObserveTimeSlot(now, slot, profile);
        }
    }
    if (const Shared<LiveEventDataCollection>& liveEvents = GameDataManager::Instance().LiveEvents()) {
        for (const auto& [id, event] : liveEvents->Events) {
            // An event may be null, and one without a time slot has nothing to watch.
            if (const Shared<TimeSlotData> slot = event ? event->TimeSlot() : nullptr) {
                ObserveTimeSlot(now, slot, profile);
            }
        }
    }
    ObserveNextHour("next_hour", now, now, profile);
    // The local hour is watched separately because time zones may be offset by part of an hour. At
    // 10:10 UTC and an offset of +5:30 the local time is 15:40, so the next local hour comes at
    // 10:30 UTC, but the next UTC hour at 11:00.
    ObserveNextHour("next_hour_local", now, AppCore::Time().ClientLocalTime(), profile);
    const DateTime created = profile.Identity->CreationDate;
    const int graceMinutes = GameDataManager::Instance().General()->InterstitialGracePeriodInMinutes;
    // The grace period counts from the creation date: with 30 minutes, a profile created at 10:00
    // gets a slot from 10:00 to 10:30.
    ObserveTimeSlot("grace_period", now, created, created.AddMinutes(graceMinutes), profile);
}

void SchedulerManager::ObserveNextHour(std::string id, DateTime now, DateTime clockReading,
                                       const ProfileModel& profile) {
    // Counting hours from midnight carries over the day: at 23:40 it adds 24 hours and gives 00:00
    // of the next day. The conversion comes last, so that a local reading is rounded on the local
    // clock and then watched in UTC.
    const DateTime start = clockReading.Date().AddHours(clockReading.Hour() + 1).ToUniversalTime();
    ObserveTimeSlot(std::move(id), now, start, start.AddSeconds(kHourSlotSeconds), profile);
}

void SchedulerManager::ObserveTimeSlot(DateTime now, const Shared<TimeSlotData>& slot, const ProfileModel& profile) {
    _nextEventHandler.Register(now, slot, profile);
}

void SchedulerManager::ObserveTimeSlot(std::string id, DateTime now, DateTime start, DateTime end,
                                       const ProfileModel& profile) {
    // Only the id and the two times are set; the slot's other fields keep their defaults.
    const auto slot = MakeShared<TimeSlotData>();
    slot->ID = std::move(id);
    slot->StartTime = start;
    slot->EndTime = end;
    ObserveTimeSlot(now, slot, profile);
}

TimeSlotStatus SchedulerManager::GetTimeSlotStatus(std::string_view slotId) {
    return GetTimeSlotStatus(slotId, UtcNow());
}

TimeSlotStatus SchedulerManager::GetTimeSlotStatus(std::string_view slotId, DateTime date) {
    return GetTimeSlotStatus(GameDataManager::Instance().Scheduler()->GetTimeSlotData(slotId), date);
}

TimeSlotStatus SchedulerManager::GetTimeSlotStatus(const Shared<TimeSlotData>& slot, bool useLocalTime) {
    // The clock reading has to match the flag, because the overload called here takes the date as
    // it is.
    return GetTimeSlotStatus(slot, useLocalTime ? AppCore::Time().ClientLocalTime() : UtcNow(), useLocalTime);
}

TimeSlotStatus SchedulerManager::GetTimeSlotStatus(const Shared<TimeSlotData>& slot, DateTime date, bool useLocalTime) {
    // A null slot counts as not happening, so callers can pass on a lookup's result unchecked.
    return slot ? GetDerivedTimeSlotStatus(*slot, CurrentProfile(), useLocalTime, date) : TimeSlotStatus::NotHappening;
}

TimeSlotStatus SchedulerManager::GetDerivedTimeSlotStatus(const TimeSlotData& slot, const ProfileModel& profile,
                                                          bool useLocalTime, DateTime now) {
    TimeSlotStatus status = TimeSlotRules::GetStatus(now, GetActualStartTime(slot, profile), slot);
    // A TimeLevelled slot is left out because its start can follow the UTC clock, and marking that
    // as local would misstate the moment.
    if (useLocalTime && status.Happening && slot.TimeSlotType != TimeSlotType::TimeLevelled) {
        status.SpecifyTimeKind(DateTimeKind::Local);
    }
    return status;
}

DateTime SchedulerManager::GetActualStartTime(const TimeSlotData& slot) {
    return GetActualStartTime(slot, CurrentProfile());
}

DateTime SchedulerManager::GetActualStartTime(const TimeSlotData& slot, const ProfileModel& profile) {
    if (slot.TimeSlotType == TimeSlotType::EventBasedStartTime) return GetEventStartTime(slot, profile);
    // This start is measured against the current time, not against a date that the caller may be
    // asking about.
    if (slot.TimeSlotType == TimeSlotType::TimeLevelled) return GetTimeLevelledStartTime(slot, profile, UtcNow());
    return slot.StartTime;
}

TimeSlotStatus SchedulerManager::GetNextOccurrence(DateTime now, const TimeSlotData& slot, const ProfileModel& profile,
                                                   bool includeHappening) {
    return TimeSlotRules::GetNextOccurrenceFromStartTime(now, GetActualStartTime(slot, profile), slot,
                                                         includeHappening);
}

TimeSlotStatus SchedulerManager::GetNextOccurrence(DateTime now, const TimeSlotData& slot, bool includeHappening) {
    // Without a profile the slot's written start is used as it stands, even for types whose actual
    // start depends on the profile.
    return TimeSlotRules::GetNextOccurrenceFromStartTime(now, slot.StartTime, slot, includeHappening);
}

TimeSlotStatus SchedulerManager::GetLatestOccurrence(DateTime now, const TimeSlotData& slot) {
    return TimeSlotRules::GetLatestOccurrence(now, slot);
}

bool SchedulerManager::IsHappening(const TimeSlotStatus& status) {
    return IsHappening(UtcNow(), status);
}

bool SchedulerManager::IsHappening(DateTime now, const TimeSlotStatus& status) {
    // The status is judged by its times and not by its Happening flag, so one fetched earlier can
    // be tested again: 10:00 to 12:00, fetched at 11:00, no longer counts at 13:00.
    return !status.Equals(TimeSlotStatus::NotHappening) && IsHappening(now, status.StartTime, status.EndTime);
}

bool SchedulerManager::IsHappening(const Shared<TimeSlotData>& slot) {
    return IsHappening(UtcNow(), slot);
}

bool SchedulerManager::IsHappening(DateTime now, const Shared<TimeSlotData>& slot) {
    return IsHappening(now, GetTimeSlotStatus(slot));
}

bool SchedulerManager::IsHappening(DateTime start, DateTime end) {
    return IsHappening(UtcNow(), start, end);
}

// The other IsHappening overloads lead here, so the rule for a frame's edges is kept in one place,
// in TimeSlotRules.
bool SchedulerManager::IsHappening(DateTime now, DateTime start, DateTime end) {
    return TimeSlotRules::TimeFrameHappening(now, start, end);
}

}  // namespace Brantel::Vovezur
