#include <gtest/gtest.h>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/gamedata/game_data_manager.h"
#include "messaging/notifications/device_notification.h"
#include "messaging/notifications/device_notifications_manager.h"
#include "messaging/notifications/notifications_data.h"
#include "messaging/notifications/notifications_scheduler.h"
#include "platform/device/system_permissions.h"
#include "platform/sdk/local_notification_service.h"
#include "privacy/settings/settings_model.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

/// The booted game of an adult who has allowed notifications. The test's clock reads local time as UTC.
class DeviceNotificationsTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SystemPermissions::Decide(SystemPermission::Notifications, PermissionState::Granted);
    }

    static DeviceNotificationsManager& Manager() { return AppManagers::DeviceNotifications(); }
    static NotificationsData& Data() { return *GameDataManager::Instance().Notifications(); }
    static DateTime Local(int day, int hour, int minute = 0, int second = 0) {
        return DateTime(2025, 1, day, hour, minute, second, DateTimeKind::Local);
    }
    static std::vector<int> ScheduledIds() {
        std::vector<int> ids;
        for (const LocalNotificationRecord& record : LocalNotificationService::Scheduled())
            ids.push_back(record.Id);
        return ids;
    }
};

TEST_F(DeviceNotificationsTest, EachAbsenceSchedulesAFreshSetAndEachReturnCancelsIt) {
    std::vector<int> before;
    for (int absence = 0; absence < 2; ++absence) {
        Manager().OnApplicationFocus(false);
        const std::vector<int> ids = ScheduledIds();
        ASSERT_FALSE(ids.empty());
        for (const int id : ids) {
            for (const int earlier : before)
                EXPECT_GT(id, earlier) << "identifiers keep growing";
        }
        EXPECT_EQ(LocalNotificationService::Scheduled().front().Number, 1);
        before = ids;
        Manager().OnApplicationFocus(true);
        EXPECT_TRUE(ScheduledIds().empty());
        EXPECT_TRUE(LocalNotificationService::Displayed().empty());
    }
}

TEST_F(DeviceNotificationsTest, RemindersOffOrNoPermissionScheduleNothingAndCancelTheLastSet) {
    Manager().OnApplicationFocus(false);
    ASSERT_FALSE(ScheduledIds().empty());
    Profile().Settings->SetRemindersEnabled(false);
    Manager().OnApplicationFocus(false);
    EXPECT_TRUE(ScheduledIds().empty());

    Profile().Settings->SetRemindersEnabled(true);
    SystemPermissions::Decide(SystemPermission::Notifications, PermissionState::Denied);
    Manager().OnApplicationFocus(false);
    EXPECT_TRUE(ScheduledIds().empty());
}

TEST_F(DeviceNotificationsTest, DeliveryTimesTooCloseMoveADayAndBadgesFollowTheTimes) {
    const DateTime now = AppCore::Time().ClientLocalTime();
    EXPECT_EQ(Manager().GetDeliveryTime(now + TimeSpan::FromSeconds(1)),
              now + TimeSpan::FromSeconds(1) + TimeSpan::FromDays(1));
    EXPECT_EQ(Manager().GetDeliveryTime(now + TimeSpan::FromSeconds(3)), now + TimeSpan::FromSeconds(3));
    EXPECT_EQ(Manager().GetDeliveryTime(now - TimeSpan::FromDays(2)), now - TimeSpan::FromDays(1));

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

    Manager().SetIdIndex(2147483646);
    EXPECT_EQ(Manager().Create("a", Local(16, 12))->Id, 2147483646);
    EXPECT_EQ(Manager().Create("b", Local(16, 12))->Id, 0);
}

TEST_F(DeviceNotificationsTest, TheWindowClampsTimesAndTheBoundsDropWhatItCannotPlace) {
    NotificationsScheduler scheduler(Manager());
    Data().EarliestReminderTime = DateTime::Utc(2000, 1, 1, 10);
    Data().LatestReminderTime = DateTime::Utc(2000, 1, 1, 21);
    const struct {
        DateTime wanted;
        DateTime clamped;
    } cases[] = {{Local(16, 23, 30), Local(16, 21)}, {Local(16, 7), Local(16, 10)}, {Local(16, 15), Local(16, 15)}};
    for (const auto& [wanted, clamped] : cases) {
        EXPECT_EQ(scheduler.ClampDeliveryTime(wanted), clamped);
    }
    std::vector<LocalNotification> list;
    const DateTime now = Local(15, 22);
    scheduler.TryToEnqueue(now, list, "today", Local(15, 18), LocalNotificationKind::Inactivity);
    EXPECT_TRUE(list.empty()) << "inside the window, but already past";
    scheduler.TryToEnqueue(now, list, "tokens", Local(16, 23, 30), LocalNotificationKind::TokensLeft,
                           DateTime::MinValue(), Local(16, 22));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].LocalDeliveryTime, Local(16, 21));
    scheduler.TryToEnqueue(now, list, "off", Local(16, 15), LocalNotificationKind::ChallengeStart);
    EXPECT_EQ(list.size(), 1u) << "a kind switched off adds nothing";
}

TEST_F(DeviceNotificationsTest, ADayKeepsItsMostImportantAndSpreadsThoseOfOneMinute) {
    NotificationsScheduler scheduler(Manager());
    Data().MaxDailyNotifications = 2;
    Data().MinutesBetweenNotifications = 30;
    Data().NumDaysLookahead = 3;
    const DateTime now = Local(15, 12);
    std::vector<LocalNotification> candidates;
    candidates.emplace_back("five", Local(16, 18, 0, 40), 5);
    candidates.emplace_back("nine", Local(16, 18, 0, 40), 9);
    candidates.emplace_back("one", Local(16, 19), 1);
    candidates.emplace_back("alone", Local(17, 18, 0, 40), 1);
    candidates.emplace_back("bounded", Local(18, 18, 0, 10), 1, DateTime::MinValue(), Local(18, 18, 10));
    candidates.emplace_back("bounded too", Local(18, 18, 0, 20), 1, DateTime::MinValue(), Local(18, 18, 10));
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

}  // namespace
}  // namespace Brantel::Vovezur
