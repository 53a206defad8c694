#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "meta/events/calendars/calendar_data.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

/// One day of the player's copy of a calendar. Its state only moves forward.
struct CalendarRewardStateData {
    /// Whether the day's reward became available on the day of `time`. Only the dates count.
    bool IsDailyGift(DateTime time) const { return ClaimDate.Date() == time.Date(); }

    /// The day's place in its instance's list: its day number less one.
    int Index = 0;
    /// The day on which the reward becomes available; a claim leaves it.
    DateTime ClaimDate;
    CalendarRewardStatus Status = CalendarRewardStatus::Locked;
    RewardWithFallbackList Rewards;
    bool IsSpecial = false;
};

/// The candidates of a mega reward, copied from the data.
struct PoolRewardWithFallback {
    bool operator==(const PoolRewardWithFallback& other) const;

    /// Absent gives the fallback.
    std::optional<RewardList> MainRewardPool;
    Shared<RewardItemData> FallbackReward;
};

/// The player's copy of one calendar: its window, a state for each day, and its mega reward. Times are UTC moments.
struct CalendarInstanceData {
    /// The window's end, or while an unlocked mega reward waits, the end of its sunset.
    DateTime DeactivationDate() const;
    bool ShouldDeactivate(DateTime time) const { return DeactivationDate() < time; }
    /// Whether the instance has not begun at that time.
    bool StartedInThePast(DateTime time) const { return StartTime > time; }
    bool IsActive(DateTime time) const { return StartTime <= time && time <= DeactivationDate(); }
    bool HasUnclaimedMegaReward() const { return MegaRewardStatus == CalendarRewardStatus::Unclaimed; }
    bool HasUnclaimedRegularRewards() const;
    bool HasUnclaimedRewards() const { return HasUnclaimedMegaReward() || HasUnclaimedRegularRewards(); }
    std::vector<Shared<CalendarRewardStateData>> GetClaimedRegularRewards() const;
    int TotalRegularRewardsClaimed() const;
    bool IsMegaRewardUnlocked(DateTime time) const;
    /// At the app clock's time.
    bool CanCollectMegaReward() const;
    /// These two return whether the status changed.
    bool SetRegularRewardStatus(int dayIndex, CalendarRewardStatus status);
    bool SetMegaRewardStatus(CalendarRewardStatus status);
    /// Every day claimed, and the mega reward too if there is one.
    bool IsCompleted() const;
    /// Null for a position outside the list.
    Shared<CalendarRewardStateData> StateAt(int dayIndex) const;

    std::string CalendarID;
    DateTime StartTime;
    DateTime EndTime;
    int SunsetPeriodInSeconds = 0;
    CalendarType Type = CalendarType::Static;
    CalendarClaimBehaviour ClaimBehaviour = CalendarClaimBehaviour::FreeClaim;
    bool ShowRealDate = false;
    Shared<RequirementsCollection> VisibilityRequirement;
    Shared<CalendarUI> UIData;
    /// Missed days claimed by an ad.
    int WatchedAdsCount = 0;
    bool MarkAsSeen = false;
    std::vector<Shared<CalendarRewardStateData>> DailyRewardStates;
    Shared<PoolRewardWithFallback> MegaReward;
    CalendarRewardStatus MegaRewardStatus = CalendarRewardStatus::Locked;
    int TotalClaimsToUnlockMegaReward = 0;
    bool ExpirationUnlockMegaReward = false;
};

/// The calendars that the player holds, and the id of every calendar ever given, so that none is given twice.
/// Changed by the `CalendarManager` alone.
class CalendarModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "calendars";
    static constexpr std::string_view FilePath = "calendars.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    Shared<CalendarInstanceData> GetById(std::string_view calendarId) const;
    /// False when an instance is stored under the id already.
    bool TryAddCalendar(const std::string& calendarId, Shared<CalendarInstanceData> instance);
    /// The id stays assigned.
    bool RemoveCalendar(const std::string& calendarId);
    /// A claim that leaves the mega reward unlocked makes it claimable, even once it was claimed.
    void SetRegularRewardState(CalendarInstanceData& instance, int dayIndex, CalendarRewardStatus status,
                               DateTime time);
    bool SetMegaRewardState(CalendarInstanceData& instance, CalendarRewardStatus status);
    void IncreaseWatchedAdsCount(CalendarInstanceData& instance);

    /// In the order in which they were given.
    OrderedMap<std::string, Shared<CalendarInstanceData>> CalendarInstances;
    OrderedMap<std::string, bool> AssignedCalendars;
};

/// The cloud's copy into the local model, apart from the profile framework so that tests can run it.
void MergeCalendars(CalendarModel& source, const CalendarModel& other, DateTime now);

}  // namespace Brantel::Vovezur
