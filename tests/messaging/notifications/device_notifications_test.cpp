/*
 * Checks how device notifications are chosen, timed, numbered and handed to the local notification
 * service. When the application loses focus, the manager leaves a set of records scheduled in the
 * service, and when focus returns it cancels them. Other tests enter further in: a scheduler built
 * on the manager gathers candidates, fits them into the reminder window and enqueues them, and a
 * back end used alone passes notifications to the service. Limits, window and enabled kinds come
 * from shared game data, which the tests edit in place before they call the scheduler.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "messaging/notifications/device_notification.h"
#include "messaging/notifications/device_notifications_manager.h"
#include "messaging/notifications/notifications_data.h"
#include "messaging/notifications/notifications_scheduler.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/challenge_set.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "meta/events/live/live_event_data.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "platform/device/system_permissions.h"
#include "platform/sdk/local_notification_service.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/settings/settings_model.h"
#include "profile/stats/user_stats_model.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "tests/support/pump.h"

namespace Brantel::Vovezur {
namespace {

/// The booted game of an adult who has allowed notifications. The test's clock reads local time as UTC.
class DeviceNotificationsTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // With this permission denied the manager schedules nothing, so the tests that expect
        // scheduled records rest on this grant. A test can overrule it later with another Decide.
        SystemPermissions::Decide(SystemPermission::Notifications, PermissionState::Granted);
    }

    static DeviceNotificationsManager& Manager() { return AppManagers::DeviceNotifications(); }
    // Hands out the live game data by reference, so what a test writes here is what the scheduler
    // reads.
    static NotificationsData& Data() { return *GameDataManager::Instance().Notifications(); }
    // A time in January 2025, marked as local because delivery times are local times.
    static DateTime Local(int day, int hour, int minute = 0, int second = 0) {
        return DateTime(2025, 1, day, hour, minute, second, DateTimeKind::Local);
    }
    /// Switches the kinds on, and every other kind that the test names off.
    static void Enable(std::initializer_list<LocalNotificationKind> on,
                       std::initializer_list<LocalNotificationKind> off) {
        for (const LocalNotificationKind kind : on)
            Data().Configs.push_back({kind, 5, true});
        for (const LocalNotificationKind kind : off)
            Data().Configs.push_back({kind, 5, false});
        // Rebuilt after the pushes, so that the mapping takes in the entries just added.
        Data().BuildConfigMapping();
    }
    /// The local times of the candidates of one run whose text is that.
    static std::vector<DateTime> TimesOf(const std::vector<LocalNotification>& candidates, const std::string& text) {
        // Keeps the candidates' order and any repeats, so comparing the result also checks how
        // often a text is announced and in what order.
        std::vector<DateTime> times;
        for (const LocalNotification& candidate : candidates) {
            if (candidate.BodyText() == text) times.push_back(candidate.LocalDeliveryTime);
        }
        return times;
    }
    static std::vector<int> ScheduledIds() {
        std::vector<int> ids;
        for (const LocalNotificationRecord& record : LocalNotificationService::Scheduled())
            ids.push_back(record.Id);
        return ids;
    }
};

TEST_F(DeviceNotificationsTest, EachAbsenceSchedulesAFreshSetAndEachReturnCancelsIt) {
    // Empty during the first absence, so the comparison of identifiers has something to check only
    // in the second one.
    std::vector<int> before;
    for (int absence = 0; absence < 2; ++absence) {
        Manager().OnApplicationFocus(false);
        const std::vector<int> ids = ScheduledIds();
        ASSERT_FALSE(ids.empty());
        // Every new identifier is held against every one of the previous set, so the two sets may
        // not overlap at all.
        for (const int id : ids) {
            for (const int earlier : before)
                EXPECT_GT(id, earlier) << "identifiers keep growing";
        }
        // The badge numbers begin again at 1 for each set, unlike the identifiers.
        EXPECT_EQ(LocalNotificationService::Scheduled().front().Number, 1);
        before = ids;
        Manager().OnApplicationFocus(true);
        EXPECT_TRUE(ScheduledIds().empty());
        EXPECT_TRUE(LocalNotificationService::Displayed().empty());
    }
}

// The system's question comes only to a player of safe age, and only from the tenth session on.
TEST_F(DeviceNotificationsTest, ThePermissionIsAskedOnlyOfAnAdultWithNineStoredSessions) {
    struct Case {
        int age;
        int64_t sessions;
        NotificationsInitializationState state;
    };
    // The cases lie on both sides of each limit. Age 15 is refused although 20 sessions would be
    // enough, age 16 with 8 sessions is one short, and age 16 with 9 gets through to the
    // permission that the set-up granted.
    const Case cases[] = {
        {15, 20, NotificationsInitializationState::SkippedCoppa},
        {16, 8, NotificationsInitializationState::SkippedNumberOfSessions},
        {16, 9, NotificationsInitializationState::Granted},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.sessions);
        // The age and the request are both awaited in turn: the age has to be stored before the
        // request looks at it, and the state has to be settled before it is read.
        Testing::Await(AppManagers::DataProtection().SetUserAge(test.age));
        Profile().Stats->SetUserStat(UserStatKind::NumSessions, test.sessions);
        Testing::Await(Manager().TryRequestAuthorization());
        EXPECT_EQ(Manager().GetState(), test.state);
    }
}

TEST_F(DeviceNotificationsTest, RemindersOffOrNoPermissionScheduleNothingAndCancelTheLastSet) {
    // Schedules a set first, so that the empty list further down shows a cancellation and not just
    // that nothing was ever there.
    Manager().OnApplicationFocus(false);
    ASSERT_FALSE(ScheduledIds().empty());
    Profile().Settings->SetRemindersEnabled(false);
    // Focus is lost again with no return in between, so it is this call itself that cancels the
    // earlier set, even though it schedules nothing in its place.
    Manager().OnApplicationFocus(false);
    EXPECT_TRUE(ScheduledIds().empty());

    // Reminders go back on, which leaves the denied permission as the reason that nothing is
    // scheduled.
    Profile().Settings->SetRemindersEnabled(true);
    SystemPermissions::Decide(SystemPermission::Notifications, PermissionState::Denied);
    Manager().OnApplicationFocus(false);
    EXPECT_TRUE(ScheduledIds().empty());
}

TEST_F(DeviceNotificationsTest, DeliveryTimesTooCloseMoveADayAndBadgesFollowTheTimes) {
    const DateTime now = AppCore::Time().ClientLocalTime();
    // One second ahead is too close and gains a day, while three seconds ahead is kept. A time two
    // days back also gains a single day and so stays in the past: the method adds one day once and
    // does not repeat until the time lies ahead.
    EXPECT_EQ(Manager().GetDeliveryTime(now + TimeSpan::FromSeconds(1)),
              now + TimeSpan::FromSeconds(1) + TimeSpan::FromDays(1));
    EXPECT_EQ(Manager().GetDeliveryTime(now + TimeSpan::FromSeconds(3)), now + TimeSpan::FromSeconds(3));
    EXPECT_EQ(Manager().GetDeliveryTime(now - TimeSpan::FromDays(2)), now - TimeSpan::FromDays(1));

    // The times go in out of order, with one unset. The queue is sorted in place to the 16th, the
    // 17th and the unset one, and the badge numbers follow that order, so the last gets 3. By
    // plain comparison the unset time, being the smallest value, would have come first.
    std::vector<Shared<DeviceNotification>> queue;
    for (const DateTime time : {Local(17, 12), DateTime::MinValue(), Local(16, 12)}) {
        auto notification = MakeShared<PlatformDeviceNotification>("Default", "title");
        notification->SetDeliveryTime(time);
        queue.push_back(notification);
    }
    DeviceNotificationsManager::SetupNotifications(queue);
    EXPECT_EQ(queue[0]->DeliveryTime, Local(16, 12));
    EXPECT_EQ(queue[2]->DeliveryTime, DateTime::MinValue()) << "an unset time goes last";
    EXPECT_EQ(queue[2]->BadgeNumber, 3);

    // This is one below the largest signed 32-bit integer. It is still handed out, and then the
    // counter starts again at 0 instead of running over into negative numbers.
    Manager().SetIdIndex(2147483646);
    EXPECT_EQ(Manager().Create("a", Local(16, 12))->Id, 2147483646);
    EXPECT_EQ(Manager().Create("b", Local(16, 12))->Id, 0);
}

TEST_F(DeviceNotificationsTest, TheWindowClampsTimesAndTheBoundsDropWhatItCannotPlace) {
    NotificationsScheduler scheduler(Manager());
    // Only the time of day of these two values matters. The date in the year 2000 is ignored, and
    // the hours are applied to local times on the day of the wish.
    Data().EarliestReminderTime = DateTime::Utc(2000, 1, 1, 10);
    Data().LatestReminderTime = DateTime::Utc(2000, 1, 1, 21);
    // A time after the window falls back to its end on the same day, 23:30 to 21:00. A time before
    // it moves up to its start, 7:00 to 10:00, and one inside is left alone.
    const struct {
        DateTime wanted;
        DateTime clamped;
    } cases[] = {{Local(16, 23, 30), Local(16, 21)}, {Local(16, 7), Local(16, 10)}, {Local(16, 15), Local(16, 15)}};
    for (const auto& [wanted, clamped] : cases) {
        EXPECT_EQ(scheduler.ClampDeliveryTime(wanted), clamped);
    }
    std::vector<LocalNotification> list;
    const DateTime now = Local(15, 22);
    // The wish for 18:00 is dropped at 22:00 and not moved to the next day, which is what
    // GetDeliveryTime does with a past time.
    scheduler.TryToEnqueue(now, list, "today", Local(15, 18), LocalNotificationKind::Inactivity);
    EXPECT_TRUE(list.empty()) << "inside the window, but already past";
    // The last two arguments are the earliest and latest bounds, and the minimum value sets no
    // earliest one. The wished 23:30 lies beyond the latest bound of 22:00, but clamping brings it
    // to 21:00, so the bound is held against the clamped time.
    scheduler.TryToEnqueue(now, list, "tokens", Local(16, 23, 30), LocalNotificationKind::TokensLeft,
                           DateTime::MinValue(), Local(16, 22));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].LocalDeliveryTime, Local(16, 21));
    Data().Configs.push_back({LocalNotificationKind::ChallengeStart, 7, false});
    Data().BuildConfigMapping();
    // The time and text would both be accepted, so the switched-off configuration alone keeps this
    // one out.
    scheduler.TryToEnqueue(now, list, "off", Local(16, 15), LocalNotificationKind::ChallengeStart);
    EXPECT_EQ(list.size(), 1u) << "a kind switched off adds nothing";
    scheduler.TryToEnqueue(now, list, "", Local(16, 15), LocalNotificationKind::Inactivity);
    EXPECT_EQ(list.size(), 1u) << "nor does a text that the content lacks";
}

TEST_F(DeviceNotificationsTest, ADayKeepsItsMostImportantAndSpreadsThoseOfOneMinute) {
    NotificationsScheduler scheduler(Manager());
    Data().MaxDailyNotifications = 2;
    Data().MinutesBetweenNotifications = 30;
    // Three days from the 15th reach the 18th, the day of the last candidates below.
    Data().NumDaysLookahead = 3;
    const DateTime now = Local(15, 12);
    std::vector<LocalNotification> candidates;
    // The number after the time is the importance. The 16th has three candidates for two places,
    // so the one of importance 1 is left out. The other two share the minute 18:00 and are spread
    // 30 minutes apart, the more important first: nine at 18:00 and five at 18:30, both without
    // their 40 seconds.
    candidates.emplace_back("five", Local(16, 18, 0, 40), 5);
    candidates.emplace_back("nine", Local(16, 18, 0, 40), 9);
    candidates.emplace_back("one", Local(16, 19), 1);
    // Nothing else falls in its minute, so it is not spread and keeps its 40 seconds.
    candidates.emplace_back("alone", Local(17, 18, 0, 40), 1);
    // These two share a minute as well. The first goes to 18:00, but the second would move to
    // 18:30, past its latest bound of 18:10, and is dropped although the day has room for two.
    candidates.emplace_back("bounded", Local(18, 18, 0, 10), 1, DateTime::MinValue(), Local(18, 18, 10));
    candidates.emplace_back("bounded too", Local(18, 18, 0, 20), 1, DateTime::MinValue(), Local(18, 18, 10));
    // The queue is compared as a whole below, so anything left in it from before would break the
    // comparison.
    Manager().CancelAndClear();
    scheduler.SortAndScheduleNotifications(now, candidates);
    std::vector<std::pair<std::string, DateTime>> made;
    for (const auto& notification : Manager().EnqueuedNotifications) {
        made.emplace_back(notification->Body, notification->DeliveryTime);
    }
    const std::vector<std::pair<std::string, DateTime>> expected{{"nine", Local(16, 18)},
                                                                 {"five", Local(16, 18, 30)},
                                                                 {"alone", Local(17, 18, 0, 40)},
                                                                 {"bounded", Local(18, 18)}};
    EXPECT_EQ(made, expected) << "the second spread one passed its latest bound";
}

TEST_F(DeviceNotificationsTest, AChallengeIsRecalledAtItsStartAndOnItsLastDayAndMidwayOnlyWhenItLastsFourDays) {
    using Kind = LocalNotificationKind;
    Enable({Kind::ChallengeStart, Kind::ChallengeLive, Kind::ChallengeEnd}, {});
    // The window is opened to nearly the whole day, because the expected times are at midnight and
    // a narrower window would move them.
    Data().EarliestReminderTime = DateTime::Utc(2000, 1, 1, 0);
    Data().LatestReminderTime = DateTime::Utc(2000, 1, 1, 23, 59);
    // One challenge whose set begins three days from now, with a single entry; the others stay out.
    ChallengeData* tour = nullptr;
    // Keeps the first challenge that is not the default and has sets. The loop goes on after
    // finding it, so that the challenges behind it are disabled too and cannot add candidates of
    // their own.
    for (const Shared<ChallengeData>& challenge : GameDataManager::Instance().Challenges()->Challenges) {
        if (challenge->Default || challenge->SeasonChallengeSets.empty() || tour) {
            challenge->ChallengeEnabled = false;
            continue;
        }
        tour = challenge.Get();
    }
    ASSERT_NE(tour, nullptr);
    tour->ChallengeEnabled = true;
    // Without requirements, the test player's progress has no say in whether the challenge is
    // announced.
    tour->VisibilityRequirement = nullptr;
    tour->AccessRequirement = nullptr;
    const Shared<ChallengeSet>& set = tour->SeasonChallengeSets.front();
    ASSERT_TRUE(set->TimeSlot());
    ASSERT_EQ(set->Challenges().size(), 1u);
    // The slot is edited in place, inside the game data that the scheduler reads. Its 30 days
    // outlast both durations tried below, so the end of the challenge comes from the entry's hours
    // and not from the slot.
    TimeSlotData& slot = *set->TimeSlot();
    slot.StartTime = DateTime::Utc(2025, 1, 18);
    slot.EndTime = VovezurTime::MinValueUTC;
    slot.DurationInSeconds = 30 * 24 * 3600;
    slot.RepetitionData.reset();

    const std::string title = ChallengeUIHelper::GetChallengeTitle(*tour);
    LocalizationManager& texts = AppManagers::Localization();
    // The candidates are recognised by their finished text, so these are formatted with the same
    // title that the challenge shows.
    const std::string start = texts.FormatString("notifications.newSpecialEvent.newEventStart", title);
    const std::string midway = texts.FormatString("notifications.newSpecialEvent.newEventReminder", title);
    const std::string ending = texts.FormatString("notifications.newSpecialEvent.newEventEnding", title);
    ASSERT_FALSE(title.empty());
    NotificationsScheduler scheduler(Manager());
    const DateTime now = AppCore::Time().ClientLocalTime();
    // From midnight on the 18th, 72 hours run to the 21st, so the last day begins on the 20th and
    // there is no midway reminder. With 96 hours the end is the 22nd, the last day begins on the
    // 21st, and the midway reminder falls two days in, on the 20th.
    const struct {
        int hours;
        std::vector<DateTime> midway, ending;
    } cases[] = {{72, {}, {Local(20, 0)}}, {96, {Local(20, 0)}, {Local(21, 0)}}};
    for (const auto& each : cases) {
        set->Challenges().front()->DurationHours = each.hours;
        const std::vector<LocalNotification> candidates = scheduler.GatherCandidates(now);
        EXPECT_EQ(TimesOf(candidates, start), std::vector<DateTime>{Local(18, 0)}) << each.hours;
        EXPECT_EQ(TimesOf(candidates, midway), each.midway) << each.hours;
        EXPECT_EQ(TimesOf(candidates, ending), each.ending) << each.hours;
    }
}

TEST_F(DeviceNotificationsTest, FreeEventCoinsAreRecalledOnTheDaysOfAPromotionThatHasNotBegunYet) {
    using Kind = LocalNotificationKind;
    Enable({Kind::FreeEventCoins}, {Kind::FreeDailyGift, Kind::FlashDeals});
    // Seven days reach from Wednesday past the weekend to the next Wednesday, so a reminder
    // wrongly made for Monday or Tuesday would show up in the result.
    Data().NumDaysLookahead = 7;
    // The weekend's promotion, which gives event coins for nothing; today is a Wednesday.
    Shared<ScheduledPromotionData> weekend;
    for (const Shared<ScheduledPromotionData>& entry : GameDataManager::Instance().Promotions()->GetAllPromotions()) {
        if (entry->TimeSlotId == "promo_weekend") weekend = entry;
    }
    ASSERT_TRUE(weekend);
    const Shared<PromotionData> promotion = GameDataManager::Instance().Promotions()->GetPromotionData(weekend->ID);
    ASSERT_TRUE(promotion);
    // Replaces the promotion's products with a single one that costs nothing and gives 50 event
    // coins, which is what the reminder announces.
    promotion->ProductsData = {Read<ProductData>(R"({"id": "weekend_coins", "productType": "Currency",
        "cost": {"currencyType": "None", "value": 0}, "items": [{"type": "Currency", "id": "EventCoins", "value": 50}]})")};
    const DateTime now = AppCore::Time().ClientLocalTime();
    ASSERT_EQ(now.Date(), Local(15, 0)) << "a Wednesday";
    // The promotion must not be running yet, since the expected reminders belong to future days
    // alone.
    for (const Shared<ScheduledPromotionData>& running : Shop().GetActivePromotions()) {
        ASSERT_NE(running, weekend);
    }
    // Noon on Wednesday, Saturday and Monday: the shop lists the promotion for the middle one and
    // not for the days around the weekend.
    const struct {
        DateTime time;
        bool listed;
    } moments[] = {{DateTime::Utc(2025, 1, 15, 12), false},
                   {DateTime::Utc(2025, 1, 18, 12), true},
                   {DateTime::Utc(2025, 1, 20, 12), false}};
    for (const auto& [time, listed] : moments) {
        const std::vector<Shared<ScheduledPromotionData>> found = Shop().GetActivePromotionsForTime(time);
        EXPECT_EQ(std::ranges::find(found, weekend) != found.end(), listed) << time.ToString();
    }
    NotificationsScheduler scheduler(Manager());
    // Saturday and Sunday, at this time of day.
    const std::vector<DateTime> expected{now + TimeSpan::FromDays(3), now + TimeSpan::FromDays(4)};
    EXPECT_EQ(TimesOf(scheduler.GatherCandidates(now),
                      AppManagers::Localization().GetString("notifications.eventCurrency.freeEC")),
              expected);
}

TEST_F(DeviceNotificationsTest, TheBackEndSendsItsOwnNotificationsUnderTheServicesIdOrTheirOwnAndKeepsTheRecordInStep) {
    // Stands apart from the manager's own back end. The service is shared, however, so it is
    // emptied before the records are counted.
    PlatformDeviceNotificationsImplementation backEnd;
    backEnd.Initialize();
    LocalNotificationService::CancelAll();
    ASSERT_NE(LocalNotificationService::FindChannel("Default"), nullptr);

    // No identifier is set here, so it stays at -1 until Schedule writes back the one that the
    // service chose.
    const Shared<DeviceNotification> chosen = backEnd.Create();
    chosen->SetDeliveryTime(Local(16, 12));
    chosen->SetBody("body");
    chosen->SetIcon("icon_big");
    chosen->SetBadge(7);
    backEnd.Schedule(chosen);
    // Brings its own identifier, which the service has to keep. No icon is set either, so that the
    // default can be checked.
    const Shared<DeviceNotification> given = backEnd.Create();
    given->SetId(1234);
    given->SetDeliveryTime(Local(17, 12));
    backEnd.Schedule(given);
    backEnd.Schedule(MakeShared<DebugDeviceNotification>());

    // A copy taken at this moment, so the later CancelAll does not empty it and the service has to
    // be asked again.
    const std::vector<LocalNotificationRecord> scheduled = LocalNotificationService::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u) << "a notification of another kind is not sent";
    EXPECT_NE(chosen->Id, -1) << "takes the identifier that the service chose";
    EXPECT_EQ(scheduled[0].Id, chosen->Id);
    EXPECT_EQ(scheduled[1].Id, 1234);
    EXPECT_EQ(scheduled[0].Text, "body");
    EXPECT_EQ(scheduled[0].FireTime, Local(16, 12));
    EXPECT_EQ(scheduled[0].Number, 7);
    // SetIcon changes the large icon alone. The small one keeps its default, and a notification
    // without a chosen icon gets the default large one.
    EXPECT_EQ(scheduled[0].LargeIcon, "icon_big");
    EXPECT_EQ(scheduled[0].SmallIcon, PlatformDeviceNotification::DefaultSmallIcon);
    EXPECT_EQ(scheduled[1].LargeIcon, PlatformDeviceNotification::DefaultLargeIcon);
    backEnd.CancelAll();
    EXPECT_TRUE(LocalNotificationService::Scheduled().empty());
}

TEST_F(DeviceNotificationsTest, ACouriersDayWithoutItsWeeksDataIsStillAnnouncedInItsOwnWords) {
    using Kind = LocalNotificationKind;
    Enable({Kind::DailyEvent}, {});
    // One day of lookahead reaches tomorrow, the Thursday whose event is changed below.
    Data().NumDaysLookahead = 1;
    const Shared<LiveEventDataCollection>& events = GameDataManager::Instance().LiveEvents();
    ASSERT_TRUE(events);
    (*events->Events.Find("characterThursday"))->RecurringData.clear();
    // Has to exist before the candidates are gathered, because the emptied recurring data makes
    // that step log this error.
    const Testing::ExpectError error("recurring live event data is null. This shouldn't happen.");
    NotificationsScheduler scheduler(Manager());
    const DateTime now = AppCore::Time().ClientLocalTime();
    ASSERT_EQ(now.Date(), Local(15, 0)) << "a Wednesday, so that tomorrow is the courier's day";
    const std::string text = AppManagers::Localization().GetString("dailyEvents.characterThursday.notification");
    // The missing data costs an error in the log but not the reminder, which is made exactly once
    // from the event's own text.
    EXPECT_EQ(TimesOf(scheduler.GatherCandidates(now), text).size(), 1u);
}

}  // namespace
}  // namespace Brantel::Vovezur
