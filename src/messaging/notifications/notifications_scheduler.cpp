/*
 * Plans the device's local notifications for the coming days from the state of events, hunts,
 * shop, calendars and challenges. One pass gathers candidates of every kind into a list, each with
 * a local delivery time, a priority and a window it must stay in. A second pass groups them by
 * day, cuts each day to the cap by priority, spreads those that share a minute, and hands the rest
 * to the notifications manager. Most kinds enter the list through TryToEnqueue, which checks the
 * kind's switch and fits the time; the alternating offers are added directly.
 */
#include "messaging/notifications/notifications_scheduler.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirements_factory.h"
#include "core/time/date_time_extensions.h"
#include "identity/identity_model.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "messaging/notifications/device_notifications_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/challenge_set.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "meta/events/calendars/calendar_data.h"
#include "meta/events/calendars/calendar_manager.h"
#include "meta/events/calendars/calendar_model.h"
#include "meta/events/hunts/hunt_data.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "meta/events/live/live_event_data.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/events/scheduler/time_slot_status.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_data.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/clock.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

using Kind = LocalNotificationKind;

// Stands in when the game data has no notifications. It has no configurations, so every kind is
// off, and its daily cap is 0. It lives at namespace scope because Data() returns a reference to
// it.
const NotificationsData kNoData;

LocalizationManager& Texts() {
    return AppManagers::Localization();
}

DateTime Midnight(DateTime time) {
    return time.Date();
}

/// The day of a local time, for grouping.
std::tuple<int, int, int> DayOf(DateTime time) {
    return {time.Year(), time.Month(), time.Day()};
}

// Seconds are left out of the key, so 10:05:10 and 10:05:50 fall into the same group and are later
// spread apart.
std::tuple<int, int, int, int, int> MinuteOf(DateTime time) {
    return {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute()};
}

// Cuts seconds and smaller parts off, 10:05:42 becoming 10:05:00, and keeps the time's kind, so a
// local time stays local.
DateTime StartOfMinute(DateTime time) {
    return DateTime::FromTicks(time.Ticks() - time.Ticks() % TimeSpan::FromMinutes(1).Ticks(), time.Kind());
}

// Both conditions must meet in one product: a free product without event coins, or a paid one with
// them, does not count. The first match settles it.
bool HasFreeEventCoins(const std::vector<Shared<ScheduledPromotionData>>& promotions) {
    const Shared<PromotionDataCollection>& collection = GameDataManager::Instance().Promotions();
    for (const Shared<ScheduledPromotionData>& promotion : promotions) {
        if (!promotion) continue;
        // A promotion of a later day has not been resolved yet and carries no data. Passed over, as a running one
        // without data is, every promotion of the later days would be, and their free coins would never be recalled.
        const Shared<PromotionData> data = promotion->PromotionData ? promotion->PromotionData
                                           : collection             ? collection->GetPromotionData(promotion->ID)
                                                                    : nullptr;
        if (!data) continue;
        for (const Shared<ProductData>& product : data->ProductsData) {
            if (product && product->ContainsCurrencyOfType(CurrencyType::EventCoins) &&
                (product->IsFree() || product->IsBuyableWithAds())) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

const NotificationsData& NotificationsScheduler::Data() const {
    const Shared<NotificationsData>& data = GameDataManager::Instance().Notifications();
    return data ? *data : kNoData;
}

bool NotificationsScheduler::Enabled(LocalNotificationKind kind) const {
    return Data().GetEnabled(kind);
}

// A missing profile or identity gives an empty name, which the text helpers then receive as it is;
// the notification is still planned.
std::string NotificationsScheduler::PlayerName() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->Identity ? profile->Identity->Name : std::string();
}

// The client's local time is read once and given to both passes, so the candidates are filtered
// against the same instant that they were planned from.
void NotificationsScheduler::ScheduleNotifications() {
    const DateTime now = AppCore::Time().ClientLocalTime();
    std::vector<LocalNotification> candidates = GatherCandidates(now);
    SortAndScheduleNotifications(now, candidates);
}

// The order of the calls breaks ties. The later sort by priority is stable, so among equal
// priorities the one gathered first wins: with a cap of 1, a daily event beats a word hunt of the
// same priority on the same day. Moving a call changes which notification survives.
std::vector<LocalNotification> NotificationsScheduler::GatherCandidates(DateTime now) {
    std::vector<LocalNotification> list;
    ScheduleDailyEventNotifications(now, list);
    ScheduleWordHuntNotifications(now, list);
    ScheduleTopRunNotifications(now, list);
    ScheduleInactivityNotifications(now, list);
    ScheduleCurrentSeasonHuntNotifications(now, list);
    ScheduleFutureSeasonHuntNotifications(now, list);
    SchedulePromotionNotifications(now, list);
    ScheduleDailyVideoNotification(now, list);
    ScheduleCalendarNotification(now, list);
    ScheduleChallengeNotification(now, list);
    ScheduleAlternatingNotifications(now, list);
    return list;
}

// Fits a time first into the daily reminder hours and then into the caller's window, and drops the
// candidate silently when no fit is found. Callers may therefore pass times already past, and may
// leave the check of the kind's switch to this method.
void NotificationsScheduler::TryToEnqueue(DateTime now, std::vector<LocalNotification>& list, std::string text,
                                          DateTime time, LocalNotificationKind kind, DateTime earliest,
                                          DateTime latest) {
    // A text whose key the content lacks reads as empty: a blank notice on the device tells the player nothing.
    if (!Enabled(kind) || text.empty()) return;
    const int priority = Data().GetPriority(kind);
    time = ClampDeliveryTime(time);
    // Clamping may have pushed the time out of the window, so a shift by one whole day is tried,
    // which keeps the hour. With reminders from 09:00, a time of 06:30 becomes 09:00; if the
    // latest is 08:30 that day, it moves to 09:00 the day before.
    if (time > latest) time -= TimeSpan::FromDays(1);
    if (time < earliest) time += TimeSpan::FromDays(1);
    // The shift may overshoot a window shorter than a day, or land in the past, so both bounds and
    // the present are checked again.
    if (time > latest || time < earliest || time < now) return;
    list.emplace_back(std::move(text), time, priority, earliest, latest);
}

// Both limits are placed on the date of the given time, so clamping never changes the day. With
// limits 09:00 and 21:00, 23:30 becomes 21:00 of the same day, and 06:00 becomes 09:00.
DateTime NotificationsScheduler::ClampDeliveryTime(DateTime time) const {
    const DateTime start = DateTimeExtensions::ToLocalDate(Data().EarliestReminderTime, time);
    const DateTime end = DateTimeExtensions::ToLocalDate(Data().LatestReminderTime, time);
    if (time < start) return start;
    if (time > end) return end;
    return time;
}

DateTime NotificationsScheduler::CreateDeliveryTime(DateTime time) const {
    return _manager.GetDeliveryTime(time);
}

// Returns the event's own text, except for the character Thursday event, whose text names the
// character of the occurrence. Without event data the result is empty, which TryToEnqueue drops.
std::string NotificationsScheduler::GetDailyEventNotificationText(const LiveEventInstance& instance,
                                                                  DateTime time) const {
    const std::string format = instance.Data ? Texts().GetString(instance.Data->NotificationText) : std::string();
    if (!instance.Data || !instance.Data->TimeSlot()) {
        AppLegacyLoggers::Instance().Meta.Error("liveEventData.TimeSlot is null. This shouldn't happen.");
        return format;
    }
    const Shared<LiveEventDataCollection>& events = GameDataManager::Instance().LiveEvents();
    if (!events || instance.EventId != events->DefaultEvents.CharacterThursdayEventId) return format;
    // The occurrence picks the data of this run of the event, and with it the character to name.
    const Shared<RecurringLiveEventData> recurring = instance.Data->GetRecurringData(instance.TimeSlot.Occurrence);
    if (!recurring) {
        AppLegacyLoggers::Instance().Meta.Error("recurring live event data is null. This shouldn't happen.");
        return Texts().FormatString(instance.Data->NotificationText,
                                    LocalizationHelper::GetNotificationFallBackString());
    }
    if (recurring->Multipliers.empty()) return format;
    // The weekday is that of the reminder and not of the current day, since one run plans several
    // days ahead. Every day other than Wednesday gets the one-day-left text.
    const char* key = time.DayOfWeek() == Weekday::Wednesday ? "notifications.dailyEvent.characterWednesday"
                                                             : "notifications.dailyEvent.characterThursdayOneDayLeft";
    return Texts().FormatString(key, LocalizationHelper::GetCharacterName(recurring->Multipliers.front().Id));
}

void NotificationsScheduler::ScheduleDailyEventNotifications(DateTime now, std::vector<LocalNotification>& list) {
    if (!Enabled(Kind::DailyEvent)) return;
    // The last day is included, so a lookahead of 3 covers four days, today among them. This
    // matches the horizon in SortAndScheduleNotifications.
    for (int day = 0; day <= Data().NumDaysLookahead; ++day) {
        const DateTime time =
            Midnight(now + TimeSpan::FromDays(day)) + TimeSpan::FromHours(Data().DailyEventOffsetHours);
        // The event is looked up at the reminder's own time, so each day names the event that will
        // run then and not the one running now.
        const std::optional<LiveEventInstance> event = AppManagers::LiveEvents().EventHappeningAt(time);
        if (event) TryToEnqueue(now, list, GetDailyEventNotificationText(*event, time), time, Kind::DailyEvent);
    }
}

void NotificationsScheduler::ScheduleWordHuntNotifications(DateTime now, std::vector<LocalNotification>& list) {
    if (!Enabled(Kind::WordHunt)) return;
    WordHuntManager& hunt = AppManagers::WordHunt();
    const DateTime reminder = DateTimeExtensions::ToLocalToday(Data().WordHuntReminderTime);
    const bool completed = hunt.HasCompletedHunt();
    // Only the hours are compared: with a reminder at 18:30, a run at 17:59 still plans today,
    // while a run at 18:00 plans tomorrow. A hunt completed today also moves the reminder to
    // tomorrow.
    const DateTime time =
        CreateDeliveryTime(now.Hour() < reminder.Hour() && !completed ? reminder : reminder + TimeSpan::FromDays(1));
    const std::vector<Shared<RewardItemData>>& rewards = hunt.GetWordHuntRewards();
    // This also protects the remainder below from a division by zero.
    if (rewards.empty()) return;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    int streak = profile && profile->WordHunt ? profile->WordHunt->CurrentStreak : 0;
    // The reward shown is the one due on the delivery day. When that is a later day and today's
    // hunt is still open, the streak counts one further, as if today's were finished. With 7
    // rewards and a streak of 6 that gives 7 % 7 = 0, so the list starts over at its first reward.
    if (time.Date() != Clock::LocalNow().Date() && !completed) ++streak;
    const Shared<RewardItemData>& reward = rewards[static_cast<size_t>(streak) % rewards.size()];
    if (reward) {
        TryToEnqueue(now, list, LocalizationHelper::GetNotificationBodyWordHunt(PlayerName(), *reward), time,
                     Kind::WordHunt);
    }
}

void NotificationsScheduler::ScheduleTopRunNotifications(DateTime now, std::vector<LocalNotification>& list) {
    const Shared<TopRunGroup>& group = AppManagers::TopRun().ActiveTopRun();
    if (!group) return;
    // The group's end is used in the clock that it comes in.
    const DateTime time = group->End - TimeSpan::FromHours(Data().TopRunReminderHours);
    // Holds only for a positive number of reminder hours, so 0 or less in the game data gives no
    // Top Run reminder.
    if (time < group->End) {
        TryToEnqueue(now, list, LocalizationHelper::GetNotificationBodyTopRun(PlayerName()), time, Kind::TopRun);
    }
}

// Counts from the current run, so each later run sets the reminder from its own time. The day
// count must not exceed the lookahead: with 7 reminder days and a lookahead of 5, the time lies
// beyond the horizon and the candidate is discarded.
void NotificationsScheduler::ScheduleInactivityNotifications(DateTime now, std::vector<LocalNotification>& list) {
    TryToEnqueue(now, list, LocalizationHelper::GetNotificationBodyInactivity(),
                 now + TimeSpan::FromDays(Data().InactivityReminderDays), Kind::Inactivity);
}

void NotificationsScheduler::ScheduleCurrentSeasonHuntNotifications(DateTime now,
                                                                    std::vector<LocalNotification>& list) {
    // Returns early only if all three kinds are off. Past this point each kind's own switch is
    // checked in TryToEnqueue.
    if (!Enabled(Kind::TokensLeft) && !Enabled(Kind::SpendEventCurrency) && !Enabled(Kind::CollectEventCurrency)) {
        return;
    }
    const Shared<SeasonHunt>& season = AppManagers::SeasonHunt().CurrentSeasonHunt();
    if (!season || !season->Data) return;
    const Shared<TimeSlotData> slot = season->Data->TimeSlot();
    if (!slot) return;
    const DateTime start = slot->StartTime.ToLocalTime();
    const DateTime end = start + slot->Duration();
    if (end < now) return;
    const DateTime startReminder =
        CreateDeliveryTime(DateTimeExtensions::ToLocalDate(Data().SeasonHuntStartReminderTime, start));
    const DateTime endReminder = CreateDeliveryTime(end - TimeSpan::FromHours(Data().SeasonHuntEndReminderHours));

    const Shared<SeasonPartData> lastPart = season->Data->GetLastPart();
    // Tokens still missing for the last part of the season. Without a last part the total is 0, so
    // the result is not positive and no reminder follows. With a threshold of 50 and a total of
    // 500, a player at 460 lacks 40 and is reminded, while one at 440 lacks 60 and is not.
    const int missing = (lastPart ? lastPart->TotalTokens : 0) - season->CurrentTokens();
    if (endReminder > now && endReminder > startReminder && missing > 0 &&
        missing < Data().SeasonHuntTokenNotificationThreshold) {
        // The window ends an hour before the season does, so a reminder that clamping pushes later
        // than that moves to the day before or is dropped.
        TryToEnqueue(now, list, LocalizationHelper::GetNotificationBodySeasonHuntEnd(missing), endReminder,
                     Kind::TokensLeft, DateTime::MinValue(), end - TimeSpan::FromHours(1));
    }

    ShopManager& shop = AppManagers::Shop();
    // Spending is worth a reminder only while an active promotion sells something for event coins
    // that the player can still use: a consumable, or a product not owned yet.
    bool sellsForEventCoins = false;
    for (const Shared<ScheduledPromotionData>& promotion : shop.GetActivePromotions()) {
        if (!promotion || !promotion->PromotionData) continue;
        for (const Shared<ProductData>& product : promotion->PromotionData->ProductsData) {
            if (product && product->IsBuyableWith(CurrencyType::EventCoins) &&
                (product->IsConsumableType() || !shop.IsProductOwned(*product))) {
                sellsForEventCoins = true;
                break;
            }
        }
        if (sellsForEventCoins) break;
    }
    if (sellsForEventCoins) {
        // The reminder comes only while the season nears its end. With 48 warning hours and 6
        // latest hours, a season ending Sunday 12:00 opens the window Friday 12:00 and closes it
        // Sunday 06:00. The first number must be larger than the second, or the window is empty.
        const DateTime open = end - TimeSpan::FromHours(Data().SeasonEndWarningHours);
        const DateTime close = end - TimeSpan::FromHours(Data().SpendEventCoinsLatestWarningHours);
        // Adds an hour and rounds down to the full hour, so the result is always after now: 14:20
        // and 14:00 both give 15:00.
        const DateTime nextHour =
            DateTime::FromTicks((now + TimeSpan::FromHours(1)).Ticks() -
                                    (now + TimeSpan::FromHours(1)).Ticks() % TimeSpan::FromHours(1).Ticks(),
                                now.Kind());
        if (open < nextHour && nextHour < close) {
            TryToEnqueue(now, list, Texts().GetString("notifications.eventCurrency.spendEC"), nextHour,
                         Kind::SpendEventCurrency);
        }
    }

    // Capped by the lookahead, so there is at most one reminder per lookahead day. A count of 0 or
    // less skips the loop.
    const int count = std::min(Data().NumCollectECToSchedule, Data().NumDaysLookahead);
    for (int index = 1; index <= count; ++index) {
        // Spreads the reminders evenly and leaves a gap at both ends. A lookahead of 7 with a
        // count of 2 gives steps of 7 / 3, so day 2.33 and day 4.67. The casts matter, as
        // whole-number division would give 2 and 4.
        const float days =
            static_cast<float>(Data().NumDaysLookahead) / static_cast<float>(count + 1) * static_cast<float>(index);
        TryToEnqueue(now, list, Texts().GetString("notifications.eventCurrency.collectEC"),
                     now + TimeSpan::FromSeconds(static_cast<double>(days) * 86400.0), Kind::CollectEventCurrency);
    }
}

void NotificationsScheduler::ScheduleFutureSeasonHuntNotifications(DateTime now, std::vector<LocalNotification>& list) {
    const Shared<HuntData>& hunts = GameDataManager::Instance().Hunts();
    if (!hunts || !Enabled(Kind::SeasonHuntStart)) return;
    for (const Shared<SeasonHuntData>& hunt : hunts->SeasonHunts) {
        const Shared<TimeSlotData> slot = hunt ? hunt->TimeSlot() : nullptr;
        if (!slot) continue;
        const DateTime start = slot->StartTime.ToLocalTime();
        if (start < now) continue;
        DateTime time = CreateDeliveryTime(DateTimeExtensions::ToLocalDate(Data().SeasonHuntStartReminderTime, start));
        // The reminder hour may come before the season opens on its first day, and the text
        // announces a start, so it then waits a day. A season starting at 10:00 with a reminder at
        // 09:00 is announced at 09:00 the next day.
        if (time < start) time += TimeSpan::FromDays(1);
        if (time > now) {
            TryToEnqueue(now, list, LocalizationHelper::GetNotificationBodySeasonHuntStart(), time,
                         Kind::SeasonHuntStart);
        }
    }
}

// Plans at most one last call per run, for the promotion whose occurrence starts first among those
// that have a last-call text and whose call is not past yet. On equal starts the one listed first
// stays.
void NotificationsScheduler::SchedulePromotionNotifications(DateTime now, std::vector<LocalNotification>& list) {
    const Shared<PromotionDataCollection>& promotions = GameDataManager::Instance().Promotions();
    if (!promotions || !Enabled(Kind::Promotion)) return;
    const TimeSpan offset = TimeSpan::FromHours(Data().PromotionLastCallOffsetHours);
    const DateTime threshold = now + offset;
    std::optional<TimeSlotStatus> chosen;
    std::string key;
    for (const Shared<ScheduledPromotionData>& promotion : promotions->AdHocPromotions) {
        if (!promotion) continue;
        const Shared<PromotionData> data =
            promotion->PromotionData ? promotion->PromotionData : promotions->GetPromotionData(promotion->ID);
        if (!data || !data->CommonDisplayData || data->CommonDisplayData->LastCallNotificationKey.empty()) continue;
        const Shared<TimeSlotData> slot = promotion->TimeSlot();
        if (!slot) continue;
        const TimeSlotStatus occurrence = SchedulerManager::GetNextOccurrence(now, *slot, false);
        // An occurrence that ends before the threshold would have its call in the past. With an
        // offset of 6 hours at 12:00, one ending at 17:00 would call at 11:00 and is passed over,
        // while one ending at 20:00 calls at 14:00.
        if (occurrence.EndTime < threshold) continue;
        if (!chosen || occurrence.StartTime < chosen->StartTime) {
            chosen = occurrence;
            key = data->CommonDisplayData->LastCallNotificationKey;
        }
    }
    if (!chosen) return;
    const DateTime time = chosen->EndTime - offset;
    // With an offset of 0 or less the call would not precede the end, so nothing is planned.
    if (time < chosen->EndTime) TryToEnqueue(now, list, Texts().GetString(key), time, Kind::Promotion);
}

void NotificationsScheduler::ScheduleDailyVideoNotification(DateTime now, std::vector<LocalNotification>& list) {
    DateTime time = CreateDeliveryTime(DateTimeExtensions::ToLocalToday(Data().DailyVideoReminderTime));
    // A reminder due exactly now counts as past and moves to tomorrow.
    if (time - now <= TimeSpan()) time += TimeSpan::FromDays(1);
    TryToEnqueue(now, list, LocalizationHelper::GetNotificationBodyDailyVideo(PlayerName()), time, Kind::DailyVideo);
}

void NotificationsScheduler::ScheduleCalendarNotification(DateTime now, std::vector<LocalNotification>& list) {
    CalendarManager& calendars = AppManagers::Calendars();
    // Asked with the run's now in UTC, as the calendars' start times are UTC: the local reading, compared with them, is
    // off by the time zone, so east of UTC a calendar that starts within those hours would count as begun and get no
    // start reminder, and west of it one already begun would count as still to come.
    for (const Shared<CalendarData>& calendar : calendars.GetFutureCalendars(now.ToUniversalTime())) {
        if (!calendar) continue;
        TryToEnqueue(now, list, Texts().GetString("notifications.genericCalendar.calendarStart"),
                     calendar->LocalStartTime(), Kind::NewCalendar);
    }
    const Shared<CalendarInstanceData> active = calendars.GetActiveCalendar();
    // The start reminders of future calendars are queued before this return, so they are planned
    // even when no calendar is active.
    if (!active) return;
    for (const Shared<CalendarRewardStateData>& reward : CalendarManager::GetLockedDailyRewards(active)) {
        if (!reward) continue;
        // Claim dates are converted because TryToEnqueue compares and clamps in local time.
        TryToEnqueue(now, list, Texts().GetString("notifications.genericCalendar.calendarReminder"),
                     reward->ClaimDate.ToLocalTime(), Kind::CalendarRewards);
    }
    // Only a mega reward that is still locked is recalled, the given number of hours before the
    // calendar ends.
    if (active->MegaReward && active->MegaRewardStatus == CalendarRewardStatus::Locked) {
        TryToEnqueue(now, list, Texts().GetString("notifications.genericCalendar.calendarEndReward"),
                     (active->EndTime - TimeSpan::FromHours(Data().ClaimMegaRewardWarningHours)).ToLocalTime(),
                     Kind::CalendarMegaRewards);
    }
}

// Plans up to three reminders for each entry of every challenge set: at its start, at its middle
// and a day before its end. The walk along the entries is done in UTC, and times become local only
// to be compared with now and queued.
void NotificationsScheduler::ScheduleChallengeNotification(DateTime now, std::vector<LocalNotification>& list) {
    if (!Enabled(Kind::ChallengeStart) && !Enabled(Kind::ChallengeLive) && !Enabled(Kind::ChallengeEnd)) return;
    const Shared<ChallengeDataCollection>& challenges = GameDataManager::Instance().Challenges();
    if (!challenges) return;
    const DateTime utcNow = now.ToUniversalTime();
    for (const Shared<ChallengeData>& challenge : challenges->Challenges) {
        // The default challenge and disabled ones get no reminders, nor do those whose visibility
        // or access requirement the player fails.
        if (!challenge || challenge->Default || !challenge->ChallengeEnabled) continue;
        if (!RequirementsFactory::Validate(challenge->VisibilityRequirement, true) ||
            !RequirementsFactory::Validate(challenge->AccessRequirement, true)) {
            continue;
        }
        const std::string title = ChallengeUIHelper::GetChallengeTitle(*challenge);
        for (const Shared<ChallengeSet>& set : challenge->SeasonChallengeSets) {
            if (!set || !set->TimeSlot()) continue;
            // The entries run back to back from the start of the slot's occurrence that runs now or comes next: a
            // slot that recurs would otherwise count from its first start, long past. A slot with none left is over.
            const TimeSlotStatus occurrence = SchedulerManager::GetNextOccurrence(utcNow, *set->TimeSlot(), true);
            if (occurrence.StartTime == DateTime::MinValue()) continue;
            DateTime start = occurrence.StartTime;
            for (const Shared<ChallengeSetEntry>& entry : set->Challenges()) {
                if (!entry) continue;
                const DateTime end = start + entry->Duration();
                const DateTime startLocal = start.ToLocalTime();
                const DateTime middle =
                    (start + TimeSpan::FromHours(static_cast<float>(entry->DurationHours) * 0.5f)).ToLocalTime();
                const DateTime lastDay = (end - TimeSpan::FromDays(1)).ToLocalTime();
                // The start is also passed as the earliest time, so clamping cannot announce an
                // entry before it opens. With reminders until 21:00, a start at 22:00 is clamped
                // to 21:00 and then moved to 21:00 the next day.
                if (startLocal > now) {
                    TryToEnqueue(now, list, Texts().FormatString("notifications.newSpecialEvent.newEventStart", title),
                                 startLocal, Kind::ChallengeStart, startLocal);
                }
                // The middle reminder needs a full day before the ending one, so the two do not
                // crowd each other. An entry of 96 hours has them at 48 and 72 hours and gets
                // both; one of 72 hours has them at 36 and 48 and gets only the ending one.
                if (middle > now && lastDay - middle >= TimeSpan::FromDays(1)) {
                    TryToEnqueue(now, list,
                                 Texts().FormatString("notifications.newSpecialEvent.newEventReminder", title), middle,
                                 Kind::ChallengeLive);
                }
                if (lastDay > now) {
                    TryToEnqueue(now, list, Texts().FormatString("notifications.newSpecialEvent.newEventEnding", title),
                                 lastDay, Kind::ChallengeEnd);
                }
                // Must run for entries already over as well, since each start follows from all the
                // durations before it. Entries of 72 and 48 hours take days 1 to 3 and days 4 to 5
                // of the occurrence. A null entry takes no time.
                start = end;
            }
        }
    }
}

// Adds at most one offer per lookahead day and rotates which of the three is tried first. The
// switches are read here because these offers go into the list without the check in TryToEnqueue.
void NotificationsScheduler::ScheduleAlternatingNotifications(DateTime now, std::vector<LocalNotification>& list) {
    const bool gift = Enabled(Kind::FreeDailyGift);
    const bool coins = Enabled(Kind::FreeEventCoins);
    const bool deals = Enabled(Kind::FlashDeals);
    if (!gift && !coins && !deals) return;
    for (int day = 0; day < Data().NumDaysLookahead; ++day) {
        // Today's offer is put an hour ahead, as its time would otherwise be now itself. Later
        // days use the clock time of the run.
        const DateTime time = now + TimeSpan::FromDays(day) + (day == 0 ? TimeSpan::FromHours(1) : TimeSpan());
        for (int turn = 0; turn < 3; ++turn) {
            // The day sets the first offer and the turns go through the other two, so one that is
            // off or unavailable is replaced by the next. Day 4 tries the values 1, 2 and 0.
            const auto offer = static_cast<AlternatingNotificationKind>((day + turn) % 3);
            std::optional<LocalNotification> notification;
            if (offer == AlternatingNotificationKind::FreeStuff && gift) {
                notification = GetFreeStuffNotifications(now, time);
            } else if (offer == AlternatingNotificationKind::FreeEventCoins && coins) {
                notification = GetFreeEventCoinsNotification(time);
            } else if (offer == AlternatingNotificationKind::FlashDeals && deals) {
                notification = GetFlashDealsNotification(time);
            }
            if (!notification) continue;
            list.push_back(std::move(*notification));
            break;
        }
    }
}

std::optional<LocalNotification> NotificationsScheduler::GetFreeStuffNotifications(DateTime now, DateTime time) const {
    const TimeSpan ahead = time - now;
    // The gift is offered only if the free loot box will be ready by then. With 5 hours left to
    // wait, today's slot an hour ahead yields nothing, while tomorrow's does.
    if (ahead <= TimeSpan() || ahead < TimeSpan::FromSeconds(AppManagers::Shop().GetTimeToNextFreeLootBox())) {
        return std::nullopt;
    }
    return LocalNotification(LocalizationHelper::GetNotificationBodyDailyGift(PlayerName()), time,
                             Data().GetPriority(Kind::FreeDailyGift));
}

// Promotions active now are asked first, whatever day is being planned. Only if none of them has
// free coins are the promotions of the planned time looked up, which is passed in UTC.
std::optional<LocalNotification> NotificationsScheduler::GetFreeEventCoinsNotification(DateTime time) const {
    ShopManager& shop = AppManagers::Shop();
    if (std::optional<LocalNotification> found = GetFreeEventsCoinsNotificationFrom(time, shop.GetActivePromotions())) {
        return found;
    }
    return GetFreeEventsCoinsNotificationFrom(time, shop.GetActivePromotionsForTime(time.ToUniversalTime()));
}

std::optional<LocalNotification> NotificationsScheduler::GetFreeEventsCoinsNotificationFrom(
    DateTime time, const std::vector<Shared<ScheduledPromotionData>>& promotions) const {
    if (!HasFreeEventCoins(promotions)) return std::nullopt;
    return LocalNotification(Texts().GetString("notifications.eventCurrency.freeEC"), time,
                             Data().GetPriority(Kind::FreeEventCoins));
}

// Has no condition, unlike the other two offers, so it yields whenever it is tried.
LocalNotification NotificationsScheduler::GetFlashDealsNotification(DateTime time) const {
    return LocalNotification(Texts().GetString("notifications.flashDeals.flashDealsDaily"), time,
                             Data().GetPriority(Kind::FlashDeals));
}

// Consumes the candidates: those within the horizon are moved out of the list, which must not be
// read afterwards.
void NotificationsScheduler::SortAndScheduleNotifications(DateTime now, std::vector<LocalNotification>& candidates) {
    // The midnight that ends the last lookahead day. A run on the 10th with a lookahead of 3 takes
    // everything up to the 14th at 00:00.
    const DateTime horizon = Midnight(now) + TimeSpan::FromDays(Data().NumDaysLookahead + 1);
    std::vector<std::vector<LocalNotification>> days;
    std::map<std::tuple<int, int, int>, size_t> dayIndex;
    for (LocalNotification& candidate : candidates) {
        if (candidate.LocalDeliveryTime < now || candidate.LocalDeliveryTime > horizon) continue;
        // The current size is the index that a new group will get, so the group must be appended
        // right after a successful insertion and before the index is used.
        const auto [found, added] = dayIndex.try_emplace(DayOf(candidate.LocalDeliveryTime), days.size());
        if (added) days.emplace_back();
        days[found->second].push_back(std::move(candidate));
    }
    // A negative cap would put the start of the erase below before the first element; 0 simply
    // empties each day.
    const int cap = std::max(Data().MaxDailyNotifications, 0);
    const TimeSpan spacing = TimeSpan::FromMinutes(Data().MinutesBetweenNotifications);
    for (std::vector<LocalNotification>& day : days) {
        std::ranges::stable_sort(
            day, [](const LocalNotification& a, const LocalNotification& b) { return a.Priority() > b.Priority(); });
        // The cut comes after the sort, so the lowest priorities go: a cap of 2 on priorities 5, 3
        // and 1 drops the 1. It comes before the spacing, so dropped candidates take up no time
        // slots.
        if (std::ssize(day) > cap) day.erase(day.begin() + cap, day.end());
        // Holds pointers into the day's vector, which must not grow, shrink or be reordered from
        // here on.
        std::vector<std::vector<LocalNotification*>> minutes;
        std::map<std::tuple<int, int, int, int, int>, size_t> minuteIndex;
        for (LocalNotification& candidate : day) {
            const auto [found, added] = minuteIndex.try_emplace(MinuteOf(candidate.LocalDeliveryTime), minutes.size());
            if (added) minutes.emplace_back();
            minutes[found->second].push_back(&candidate);
        }
        for (const std::vector<LocalNotification*>& minute : minutes) {
            // A candidate alone in its minute keeps its exact time, seconds included.
            if (minute.size() < 2) continue;
            DateTime time = StartOfMinute(minute.front()->LocalDeliveryTime);
            // The group is still in priority order, so the most important one keeps the earliest
            // time. Three at 10:00 with a spacing of 15 minutes go to 10:00, 10:15 and 10:30.
            for (LocalNotification* candidate : minute) {
                candidate->LocalDeliveryTime = time;
                time += spacing;
            }
        }
    }
    for (const std::vector<LocalNotification>& day : days) {
        for (const LocalNotification& candidate : day) {
            // The window is checked again because spacing may have moved a candidate past its
            // latest time, and rounding to the minute may have put it before its earliest.
            if (candidate.LocalDeliveryTime < candidate.EarliestDeliveryTime() ||
                candidate.LocalDeliveryTime > candidate.LatestDeliveryTime()) {
                continue;
            }
            _manager.Create(candidate.BodyText(), candidate.LocalDeliveryTime);
        }
    }
}

}  // namespace Brantel::Vovezur
