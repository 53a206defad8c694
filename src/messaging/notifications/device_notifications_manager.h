#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libs/core/logging/log.h"
#include "platform/base/date_time.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

class AbstractDeviceNotificationsImplementation;
class DeviceNotification;
class NotificationsScheduler;
class ProfileModel;

/// Where the start-up request for the notification permission stands. The names are shown to customer support.
enum class NotificationsInitializationState : int32_t {
    None = 0,
    Initialized = 1,
    InProgress = 2,
    Granted = 3,
    Rejected = 4,
    Failed = 5,
    SkippedCoppa = 6,
    SkippedNumberOfSessions = 7,
};

/// Owns the notifications that the device shows while the game is away, reached as
/// `AppManagers::DeviceNotifications()`. Nothing stays scheduled while the game is in use: losing the focus cancels
/// what was there and, for a player who wants reminders, is of safe age and has given the permission, schedules the
/// set that `NotificationsScheduler` works out; regaining it removes them all, shown or pending. Main thread only.
class DeviceNotificationsManager final : public Object {
public:
    /// The player is asked for the permission only from this session on.
    static constexpr int DisableForLaunches = 10;
    static constexpr TimeSpan MinimumNotificationTime = TimeSpan::FromSeconds(2);

    DeviceNotificationsManager();
    ~DeviceNotificationsManager() override;

    /// Registers the channel and removes whatever an earlier run left scheduled or shown.
    void Initialize();
    void Update();

    NotificationsInitializationState GetState() const { return _state; }
    /// Once at start-up, while the permission was never decided. A failure of the request is logged, and leaves the
    /// state as it was.
    Task<> TryRequestAuthorization();

    /// A local time less than the minimum ahead of the game's clock moves on by a day.
    DateTime GetDeliveryTime(DateTime localTime) const;
    /// Null without a back end.
    Shared<DeviceNotification> Create(std::string body, DateTime localDeliveryTime);
    Shared<DeviceNotification> CreateInstance(std::string body, DateTime localDeliveryTime,
                                              std::vector<Shared<DeviceNotification>>& queue);

    void OnApplicationFocus(bool focus);
    void ClearDisplayedNotifications();
    void CancelAndClear();
    void RegisterNotifications();
    /// Sorts by delivery time, unset ones last, and numbers the badges from 1.
    static void SetupNotifications(std::vector<Shared<DeviceNotification>>& queue);
    void TriggerNext();

    /// For tests: the identifier that the next notification gets.
    void SetIdIndex(int index) { IdIndex = index; }

    std::vector<Shared<DeviceNotification>> EnqueuedNotifications;
    std::vector<Shared<DeviceNotification>> IgnoredNotifications;

private:
    void OnProfileLoaded(Shared<ProfileModel> profile);

    int IdIndex = 0;
    bool _onFocus = true;
    Shared<AbstractDeviceNotificationsImplementation> _implementation;
    Shared<NotificationsScheduler> _scheduler;
    Log _logger;
    NotificationsInitializationState _state = NotificationsInitializationState::None;
};

}  // namespace Brantel::Vovezur
