#pragma once

#include <optional>

#include <string>
#include <vector>

#include "messaging/notifications/notifications_data.h"
#include "platform/base/date_time.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class DeviceNotificationsManager;
struct LiveEventInstance;
struct ScheduledPromotionData;

/// One candidate device notification, in local time. It is never delivered outside its bounds.
class LocalNotification {
public:
    LocalNotification(std::string body, DateTime time, int priority, DateTime earliest = DateTime::MinValue(),
                      DateTime latest = DateTime::MaxValue())
        : LocalDeliveryTime(time),
          _originalBodyText(std::move(body)),
          _priority(priority),
          _earliest(earliest),
          _latest(latest) {}

    const std::string& BodyText() const { return _originalBodyText; }
    int Priority() const { return _priority; }
    DateTime EarliestDeliveryTime() const { return _earliest; }
    DateTime LatestDeliveryTime() const { return _latest; }

    DateTime LocalDeliveryTime;

private:
    std::string _originalBodyText;
    int _priority = 0;
    DateTime _earliest;
    DateTime _latest;
};

/// Works out which device notifications to schedule when the game loses the focus, and when: from the game's state
/// and the game data "notifications", over the look-ahead, inside the day's window of allowed hours, at most the
/// daily cap a day by priority, with notifications of one minute spread apart. All in the device's local time; it
/// keeps nothing between runs.
class NotificationsScheduler {
public:
    /// The rotation of the daily offers.
    enum class AlternatingNotificationKind { FreeStuff = 0, FreeEventCoins = 1, FlashDeals = 2 };

    explicit NotificationsScheduler(DeviceNotificationsManager& manager) : _manager(manager) {}

    /// Hands every notification that it keeps to the manager's `Create`.
    void ScheduleNotifications();

    /// The candidates of one run, before the daily cap and spreading; for tests.
    std::vector<LocalNotification> GatherCandidates(DateTime now);
    /// Caps, spreads and hands on.
    void SortAndScheduleNotifications(DateTime now, std::vector<LocalNotification>& candidates);

    void TryToEnqueue(DateTime now, std::vector<LocalNotification>& list, std::string text, DateTime time,
                      LocalNotificationKind kind, DateTime earliest = DateTime::MinValue(),
                      DateTime latest = DateTime::MaxValue());
    /// Into the day's window of allowed hours.
    DateTime ClampDeliveryTime(DateTime time) const;
    DateTime CreateDeliveryTime(DateTime time) const;

private:
    const NotificationsData& Data() const;
    bool Enabled(LocalNotificationKind kind) const;
    static std::string PlayerName();
    std::string GetDailyEventNotificationText(const LiveEventInstance& instance, DateTime time) const;

    void ScheduleDailyEventNotifications(DateTime now, std::vector<LocalNotification>& list);
    void ScheduleWordHuntNotifications(DateTime now, std::vector<LocalNotification>& list);
    void ScheduleTopRunNotifications(DateTime now, std::vector<LocalNotification>& list);
    void ScheduleInactivityNotifications(DateTime now, std::vector<LocalNotification>& list);
    void ScheduleCurrentSeasonHuntNotifications(DateTime now, std::vector<LocalNotification>& list);
    void ScheduleFutureSeasonHuntNotifications(DateTime now, std::vector<LocalNotification>& list);
    void SchedulePromotionNotifications(DateTime now, std::vector<LocalNotification>& list);
    void ScheduleDailyVideoNotification(DateTime now, std::vector<LocalNotification>& list);
    void ScheduleCalendarNotification(DateTime now, std::vector<LocalNotification>& list);
    void ScheduleChallengeNotification(DateTime now, std::vector<LocalNotification>& list);
    void ScheduleAlternatingNotifications(DateTime now, std::vector<LocalNotification>& list);
    /// The free gift at `time`, when the free loot box is ready by then.
    std::optional<LocalNotification> GetFreeStuffNotifications(DateTime now, DateTime time) const;
    /// Free event coins at `time`: from the running promotions, else from those that run at that time.
    std::optional<LocalNotification> GetFreeEventCoinsNotification(DateTime time) const;
    /// Free event coins at `time`, when one of the promotions offers them free or for an ad.
    std::optional<LocalNotification> GetFreeEventsCoinsNotificationFrom(
        DateTime time, const std::vector<Shared<ScheduledPromotionData>>& promotions) const;
    LocalNotification GetFlashDealsNotification(DateTime time) const;

    DeviceNotificationsManager& _manager;
};

}  // namespace Brantel::Vovezur
