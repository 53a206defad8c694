/*
 * Keeps the player's calendars in a profile model, moves their days and mega rewards between
 * statuses, and reconciles a local copy with a cloud one. The instance setters change a status and
 * report whether it changed; the `CalendarModel` methods wrap them and call `NotifyChanges`, so a
 * status set directly on an instance goes unannounced. Deactivation, unlocking and completion are
 * worked out on demand from the stored dates, day statuses and mega-reward status.
 * `MergeCalendars` works per calendar id, and the sanitizer provides the gapless, null-free lists
 * that the other functions dereference without checking.
 */
#include "meta/events/calendars/calendar_model.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/services/app_time.h"
#include "core/requirements/requirements_collection.h"
#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"
#include "profile/cloud/model_merger.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {

DESCRIBE(CalendarRewardStateData) {
    FIELD(Index, "index");
    FIELD(ClaimDate, "claimDate");
    FIELD(Status, "status", kForceSerialize);
    FIELD(Rewards, "rewards");
    FIELD(IsSpecial, "isSpecial");
}

DESCRIBE(PoolRewardWithFallback) {
    FIELD(MainRewardPool, "mainRewardPool");
    FIELD(FallbackReward, "fallbackReward");
}

DESCRIBE(CalendarInstanceData) {
    FIELD(CalendarID, "calendarId");
    FIELD(StartTime, "startTime");
    FIELD(EndTime, "endTime");
    FIELD(SunsetPeriodInSeconds, "sunsetPeriodInSeconds");
    FIELD(Type, "type");
    FIELD(ClaimBehaviour, "claimBehaviour", kForceSerialize);
    FIELD(ShowRealDate, "showRealDate");
    FIELD(VisibilityRequirement, "visibilityRequirement");
    FIELD(UIData, "ui");
    FIELD(WatchedAdsCount, "watchedAdsCount");
    FIELD(MarkAsSeen, "markAsSeen");
    FIELD(DailyRewardStates, "dailyRewardStates");
    FIELD(MegaReward, "megaRewardWithFallback");
    FIELD(MegaRewardStatus, "megaRewardStatus", kForceSerialize);
    FIELD(TotalClaimsToUnlockMegaReward, "totalClaimsToUnlockMegaReward");
    FIELD(ExpirationUnlockMegaReward, "expirationUnlockMegaReward");
}

DESCRIBE(CalendarModel) {
    FIELD(CalendarInstances, "calendarStates");
    // The key says completed, but the map holds each id that `TryAddCalendar` has given, finished
    // or not.
    FIELD(AssignedCalendars, "completedCalendars");
}

namespace {

// Order and length count: [A, B] and [B, A] differ. Items are compared by value, and a null
// matches only another null.
bool SameItems(const RewardList& mine, const RewardList& theirs) {
    return std::ranges::equal(mine, theirs, [](const Shared<RewardItemData>& a, const Shared<RewardItemData>& b) {
        return a && b ? *a == *b : a == b;
    });
}

}  // namespace

bool PoolRewardWithFallback::operator==(const PoolRewardWithFallback& other) const {
    // An absent pool and an empty one are unequal. This check also makes it valid to dereference
    // both optionals below.
    if (MainRewardPool.has_value() != other.MainRewardPool.has_value()) return false;
    if (MainRewardPool && !SameItems(*MainRewardPool, *other.MainRewardPool)) return false;
    if (FallbackReward && other.FallbackReward) return *FallbackReward == *other.FallbackReward;
    // At least one side is null here, so the pointers are equal only when both are.
    return FallbackReward == other.FallbackReward;
}

// Only an unclaimed mega reward earns the sunset. With an end at 10 June 00:00 and a sunset of
// 86400 seconds, the date is 11 June 00:00 while the reward waits, and falls back to 10 June once
// it is claimed.
DateTime CalendarInstanceData::DeactivationDate() const {
    if (MegaRewardStatus == CalendarRewardStatus::Unclaimed) return EndTime.AddSeconds(SunsetPeriodInSeconds);
    return EndTime;
}

bool CalendarInstanceData::HasUnclaimedRegularRewards() const {
    return std::ranges::any_of(DailyRewardStates, [](const Shared<CalendarRewardStateData>& state) {
        return state->Status == CalendarRewardStatus::Unclaimed;
    });
}

std::vector<Shared<CalendarRewardStateData>> CalendarInstanceData::GetClaimedRegularRewards() const {
    std::vector<Shared<CalendarRewardStateData>> claimed;
    for (const Shared<CalendarRewardStateData>& state : DailyRewardStates) {
        if (state->Status == CalendarRewardStatus::Claimed) claimed.push_back(state);
    }
    return claimed;
}

int CalendarInstanceData::TotalRegularRewardsClaimed() const {
    return static_cast<int>(std::ranges::count_if(DailyRewardStates, [](const Shared<CalendarRewardStateData>& state) {
        return state->Status == CalendarRewardStatus::Claimed;
    }));
}

bool CalendarInstanceData::IsMegaRewardUnlocked(DateTime time) const {
    // `IsActive` goes by `DeactivationDate`, so under this flag a reward that is still locked
    // cannot unlock after `EndTime`, while one already unclaimed stays unlocked through its
    // sunset.
    if (ExpirationUnlockMegaReward && !IsActive(time)) return false;
    return TotalRegularRewardsClaimed() >= TotalClaimsToUnlockMegaReward;
}

// Both tests are needed: the claim count stays high enough after the reward is taken, so only the
// status tells a waiting reward from a claimed one.
bool CalendarInstanceData::CanCollectMegaReward() const {
    return IsMegaRewardUnlocked(AppCore::Time().UTCTime()) && MegaRewardStatus == CalendarRewardStatus::Unclaimed;
}

// The sign is tested before the cast index is used, so the -1 that `GetDailyGiftIndex` gives for
// no gift today ends as null here.
Shared<CalendarRewardStateData> CalendarInstanceData::StateAt(int dayIndex) const {
    if (dayIndex < 0 || dayIndex >= static_cast<int>(DailyRewardStates.size())) return nullptr;
    return DailyRewardStates[static_cast<size_t>(dayIndex)];
}

bool CalendarInstanceData::SetRegularRewardStatus(int dayIndex, CalendarRewardStatus status) {
    const Shared<CalendarRewardStateData> state = StateAt(dayIndex);
    // A missing day and an unchanged status both return false, which keeps `SetRegularRewardState`
    // from notifying about nothing.
    if (!state || state->Status == status) return false;
    state->Status = status;
    return true;
}

bool CalendarInstanceData::SetMegaRewardStatus(CalendarRewardStatus status) {
    if (MegaRewardStatus == status) return false;
    MegaRewardStatus = status;
    return true;
}

bool CalendarInstanceData::IsCompleted() const {
    // With no days this compares 0 < 0 and goes on, so an empty calendar without a mega reward
    // counts as completed.
    if (TotalRegularRewardsClaimed() < static_cast<int>(DailyRewardStates.size())) return false;
    return !MegaReward || MegaRewardStatus == CalendarRewardStatus::Claimed;
}

Shared<CalendarInstanceData> CalendarModel::GetById(std::string_view calendarId) const {
    return CalendarInstances.GetOrDefault(std::string(calendarId));
}

bool CalendarModel::TryAddCalendar(const std::string& calendarId, Shared<CalendarInstanceData> instance) {
    // A refused add returns before the id is marked or a change is announced.
    if (!CalendarInstances.TryAdd(calendarId, std::move(instance))) return false;
    AssignedCalendars.Set(calendarId, true);
    NotifyChanges();
    return true;
}

bool CalendarModel::RemoveCalendar(const std::string& calendarId) {
    if (!CalendarInstances.Remove(calendarId)) return false;
    NotifyChanges();
    return true;
}

void CalendarModel::SetRegularRewardState(CalendarInstanceData& instance, int dayIndex, CalendarRewardStatus status,
                                          DateTime time) {
    // The day is set before the unlock test because that test counts claimed days: with 5 claims
    // needed and 4 made, the fifth unlocks the mega reward in this same call.
    if (instance.SetRegularRewardStatus(dayIndex, status)) NotifyChanges();
    if (status != CalendarRewardStatus::Claimed || !instance.IsMegaRewardUnlocked(time)) return;
    // A claim after the mega reward was taken offers it again: the calendar's later days earn it anew.
    if (instance.MegaRewardStatus == CalendarRewardStatus::Unclaimed) return;
    instance.MegaRewardStatus = CalendarRewardStatus::Unclaimed;
    NotifyChanges();
}

bool CalendarModel::SetMegaRewardState(CalendarInstanceData& instance, CalendarRewardStatus status) {
    if (!instance.MegaReward || !instance.SetMegaRewardStatus(status)) return false;
    NotifyChanges();
    return true;
}

void CalendarModel::IncreaseWatchedAdsCount(CalendarInstanceData& instance) {
    ++instance.WatchedAdsCount;
    NotifyChanges();
}

namespace {

// Merges two copies of the same run into `mine`. The counters and flags come first, so they are
// merged even when one of the returns below leaves the days alone.
void MergeInstance(CalendarInstanceData& mine, const CalendarInstanceData& theirs) {
    mine.WatchedAdsCount = std::max(mine.WatchedAdsCount, theirs.WatchedAdsCount);
    mine.ShowRealDate = mine.ShowRealDate || theirs.ShowRealDate;
    mine.MarkAsSeen = mine.MarkAsSeen || theirs.MarkAsSeen;
    // The restriction survives only if both copies have it, whereas the two flags above are set if
    // either copy has them.
    mine.ExpirationUnlockMegaReward = mine.ExpirationUnlockMegaReward && theirs.ExpirationUnlockMegaReward;
    mine.TotalClaimsToUnlockMegaReward =
        std::max(mine.TotalClaimsToUnlockMegaReward, theirs.TotalClaimsToUnlockMegaReward);
    // Days of two different builds of one calendar cannot be matched up, so they stay as this device has them.
    if (mine.DailyRewardStates.size() != theirs.DailyRewardStates.size()) return;
    // Differing mega rewards also stop the merge of the days. If just one copy has a mega reward,
    // the merge goes on.
    if (mine.MegaReward && theirs.MegaReward && !(*mine.MegaReward == *theirs.MegaReward)) return;
    for (size_t k = 0; k < mine.DailyRewardStates.size(); ++k) {
        CalendarRewardStateData& day = *mine.DailyRewardStates[k];
        const CalendarRewardStateData& other = *theirs.DailyRewardStates[k];
        // A different number of rewards marks a changed day, which alone is skipped; the days
        // after it are still merged.
        if (day.Rewards.size() != other.Rewards.size()) continue;
        // `std::max` goes by the enum's numeric order, so reordering `CalendarRewardStatus` would
        // change which device's progress wins.
        day.Status = std::max(day.Status, other.Status);
        day.ClaimDate = std::max(day.ClaimDate, other.ClaimDate);
        day.IsSpecial = day.IsSpecial || other.IsSpecial;
    }
    mine.MegaRewardStatus = std::max(mine.MegaRewardStatus, theirs.MegaRewardStatus);
}

}  // namespace

void MergeCalendars(CalendarModel& source, const CalendarModel& other, DateTime now) {
    for (const auto& [id, assigned] : other.AssignedCalendars) {
        // Ids are only added, so a calendar given on either device stays marked as given on both.
        if (assigned) source.AssignedCalendars.Set(id, true);
    }
    for (const auto& [id, theirs] : other.CalendarInstances) {
        if (!theirs) continue;
        const Shared<CalendarInstanceData> mine = source.CalendarInstances.GetOrDefault(id);
        if (!mine) {
            source.CalendarInstances.Set(id, theirs);
        } else if (theirs->StartTime > mine->StartTime && theirs->StartTime < now) {
            // A later run replaces the local one whole, but only once begun. With local start 1
            // June and cloud start 5 June, it is taken on 7 June but not on 3 June. An earlier
            // cloud start changes nothing.
            source.CalendarInstances.Set(id, theirs);
        } else if (theirs->StartTime == mine->StartTime) {
            // Equal start times mean the same run, so progress from both devices is combined.
            MergeInstance(*mine, *theirs);
        }
    }
}

namespace {

class CalendarModelMerger final : public ModelMerger<CalendarModel> {
    void MergeInner(CalendarModel& source, const CalendarModel& other, const MergeGameSnapshot&) override {
        MergeCalendars(source, other, AppCore::Time().UTCTime());
    }
};

class CalendarModelSanitizer final : public ModelSanitizer<CalendarModel> {
    void Sanitize(CalendarModel& model) override {
        // Every query finds a day by its place in the list and reads it at once: a null instance or day left by a
        // damaged file would throw at each look at the calendar, and a gap would shift every later day's place.
        model.CalendarInstances.RemoveIf([](const auto& entry) { return !entry.second; });
        for (const auto& [id, instance] : model.CalendarInstances) {
            // Nulls go before the renumbering: [day 0, null, day 2] becomes two entries with
            // `Index` 0 and 1. Each `ClaimDate` stays as it was.
            std::erase(instance->DailyRewardStates, nullptr);
            for (size_t k = 0; k < instance->DailyRewardStates.size(); ++k) {
                instance->DailyRewardStates[k]->Index = static_cast<int>(k);
            }
        }
    }
};

// Being at namespace scope, this object is constructed during static initialization and ties both
// rules to the profile's `Calendar` model.
const ModelDeclaration kCalendars(&ProfileModel::Calendar, 1, [](ModelRules& rules) {
    rules.Merger<CalendarModelMerger>();
    rules.Sanitizer<CalendarModelSanitizer>();
});

}  // namespace
}  // namespace Brantel::Vovezur
