#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "libs/core/logging/log.h"
#include "meta/events/calendars/calendar_model.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/event.h"
#include "platform/base/object.h"
#include "ui/widgets/colors/color_data.h"

namespace Brantel::Vovezur {

struct LootTableData;

/// How a day is claimed. The numbers go to analytics.
enum class CalendarClaimMethod {
    /// Today's gift, or the mega reward.
    Regular = 0,
    /// A missed day that the caller has charged for.
    LateCurrency = 1,
    /// A missed day paid by a watched ad.
    LateAds = 2,
};

/// Runs the calendars: gives each one whose time has come, opens its days as the UTC days pass, removes what expired,
/// completed or lost its data, and claims days and mega rewards. Reached as `AppManagers::Calendars()`; all it keeps
/// is in the profile's `CalendarModel`. Days change at midnight UTC, since the game data is processed again at every
/// full hour and whenever a calendar's window opens or closes.
class CalendarManager : public Object {
public:
    void Initialize();

    /// Gives, cleans up and refreshes every calendar, then raises `OnCalendarUpdate`.
    void ProcessCalendars();
    /// Makes each instance's mega-reward courier or board obtainable from the calendar.
    void AddItemsFromSources();

    bool IsValid(DateTime date, const CalendarData& data) const;
    /// A rolling calendar starts today at the data's time of day, never after its cut-off, and never before its own
    /// start.
    DateTime GetCalendarStartTime(const CalendarData& data) const;
    Shared<CalendarInstanceData> BuildCalendarInstanceFromData(const CalendarData& data,
                                                               std::optional<DateTime> start = std::nullopt) const;
    std::vector<Shared<CalendarRewardStateData>> BuildRegularRewards(const CalendarData& data, DateTime start,
                                                                     DateTime end) const;
    Shared<RewardWithFallback> GetCalendarRewardFromLootTable(const LootTableData& table, int dayIndex) const;
    static Shared<PoolRewardWithFallback> BuildMegaRewardFromData(const Vovezur::MegaReward& data);
    /// The first candidate courier or board that the player lacks, else the fallback; it changes as they get them.
    static Shared<RewardItemData> ResolveMegaReward(const Shared<PoolRewardWithFallback>& pool);
    /// Past its deactivation date. An instance whose start still lies ahead is kept: a clock set back, or a rolling
    /// start later today, must not cost the player the calendar.
    static bool IsCalendarExpired(const Shared<CalendarInstanceData>& instance, DateTime date);

    void RefreshCalendar();
    bool RefreshRewardState(CalendarInstanceData& instance, int dayIndex);

    static std::vector<Shared<CalendarRewardStateData>> GetDailyRewardsWithState(
        const Shared<CalendarInstanceData>& instance, CalendarRewardStatus status);
    static std::vector<Shared<CalendarRewardStateData>> GetUnclaimedDailyRewards(
        const Shared<CalendarInstanceData>& instance);
    static std::vector<Shared<CalendarRewardStateData>> GetLockedDailyRewards(
        const Shared<CalendarInstanceData>& instance);
    static bool IsMegaRewardUnclaimed(const Shared<CalendarInstanceData>& instance);
    /// False only while today's gift waits.
    static bool IsDailyGiftCollected(const Shared<CalendarInstanceData>& instance);
    /// -1 when no day is today's.
    static int GetDailyGiftIndex(const Shared<CalendarInstanceData>& instance);
    /// The unclaimed days in a row that end at today's gift, or just before it.
    static int UnclaimedRewardsStreak(const Shared<CalendarInstanceData>& instance, bool includeDailyGift);
    /// Today's gift is free; a missed day costs its currency price, and an ad while the cap allows one.
    std::vector<Currency> GetUnclaimedRewardCost(const CalendarInstanceData& instance, int dayIndex) const;
    static RewardList GetValidRewards(const RewardWithFallbackList& rewards);

    /// Does nothing for a day that is not claimable. A price must have been taken before.
    void ClaimDailyGift(const Shared<CalendarInstanceData>& instance, int dayIndex, CalendarClaimMethod method);
    void ClaimMegaReward(const Shared<CalendarInstanceData>& instance);
    void SendAnalyticsEvent(const CalendarInstanceData& instance, int dayIndex, CalendarClaimMethod method,
                            bool isMegaReward) const;

    /// The first instance that is not completed.
    Shared<CalendarInstanceData> GetActiveCalendar() const;
    Shared<CalendarInstanceData> GetCalendar(std::string_view calendarId) const;
    std::vector<Shared<CalendarData>> GetFutureCalendars(DateTime date) const;
    static SkinState GetSkinStateFromStatus(CalendarRewardStatus status);
    static SkinState GetMegaRewardSkinStateFromStatus(CalendarRewardStatus status);
    static std::string GetMegaRewardNameLocalized(const CalendarInstanceData& instance);
    /// Every calendar can be given again.
    void ClearActivations();

    Event<> OnCalendarUpdate;
    /// When the last reward view of the claim has closed.
    Event<> OnRegularRewardClaimed;
    Event<> OnMegaRewardClaimed;

private:
    Shared<CalendarModel> Model() const;
    Shared<CalendarDataCollection> Data() const;
    void HandleLastRewardShown() { OnRegularRewardClaimed(); }
    void HandleMegaRewardShown() { OnMegaRewardClaimed(); }
};

}  // namespace Brantel::Vovezur
