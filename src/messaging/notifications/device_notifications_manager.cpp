/*
 * Schedules the device's reminders when the game loses the focus and clears them when it regains
 * it. `Initialize` builds the back end and the scheduler, then waits for a loaded profile before
 * focus changes are heard. On a loss of focus the scheduler runs, the two lists are filtered,
 * sorted and numbered, and the enqueued one is handed to the back end. Outside `Initialize`, the
 * back end is tested before use, so an earlier call passes it by. The permission request runs
 * apart from this and leaves its outcome in `_state`.
 */
#include "messaging/notifications/device_notifications_manager.h"

#include <algorithm>
#include <limits>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_life_cycle.h"
#include "app/services/app_permissions.h"
#include "app/services/app_time.h"
#include "messaging/notifications/device_notification.h"
#include "messaging/notifications/notifications_scheduler.h"
#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "privacy/settings/settings_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(NotificationsInitializationState, None, Initialized, InProgress, Granted, Rejected, Failed, SkippedCoppa,
              SkippedNumberOfSessions);

DeviceNotificationsManager::DeviceNotificationsManager()
    : _logger(LogChannels::Engine("DeviceNotificationsManager", LogLevel::Error | LogLevel::Info)) {}

DeviceNotificationsManager::~DeviceNotificationsManager() = default;

void DeviceNotificationsManager::Initialize() {
    _implementation = MakeShared<PlatformDeviceNotificationsImplementation>();
    _implementation->Initialize();
    _scheduler = MakeShared<NotificationsScheduler>(*this);
    _state = NotificationsInitializationState::Initialized;
    // Nothing that an earlier run scheduled outlives the start of this one.
    _implementation->DismissAll();
    _implementation->CancelAll();
    AppManagers::Profiles().OnProfileLoaded.Add(this, &DeviceNotificationsManager::OnProfileLoaded);
}

void DeviceNotificationsManager::OnProfileLoaded(Shared<ProfileModel>) {
    // Leaving the event on the first load keeps a later load from adding the focus handler a
    // second time.
    AppManagers::Profiles().OnProfileLoaded.Remove(this, &DeviceNotificationsManager::OnProfileLoaded);
    if (const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle()) {
        lifeCycle->OnApplicationFocusEvent.Add(this, &DeviceNotificationsManager::OnApplicationFocus);
    }
}

void DeviceNotificationsManager::Update() {
    if (_implementation) _implementation->Update();
}

Task<> DeviceNotificationsManager::TryRequestAuthorization() {
    co_await Yield();
    if (!AppManagers::DataProtection().IsOfSafeAge()) {
        _state = NotificationsInitializationState::SkippedCoppa;
        co_return;
    }
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    // A missing profile or missing stats count as zero sessions, which ends in the skip below.
    const int64_t sessions = profile && profile->Stats ? profile->Stats->GetUserStat(UserStatKind::NumSessions) : 0;
    // The stored count is taken as one short of the current session. With a limit of 10, a stored
    // 8 gives 9 and is skipped, while a stored 9 gives 10 and the player is asked.
    if (sessions + 1 < DisableForLaunches) {
        _state = NotificationsInitializationState::SkippedNumberOfSessions;
        co_return;
    }
    // A request that fails is logged here rather than passed on: thrown, it would fail the boot, which is not tried
    // again, and the game would stay on its splash screen for an optional question. The state stays as it was, since
    // the player gave no answer.
    bool granted = false;
    try {
        granted = co_await AppCore::Instance().Permissions().RequestPushNotificationsPermissions();
    } catch (const std::exception& failure) {
        _logger.ErrorFormat("The notification permission could not be asked for: {0}", failure.what());
        co_return;
    }
    _state = granted ? NotificationsInitializationState::Granted : NotificationsInitializationState::Rejected;
}

DateTime DeviceNotificationsManager::GetDeliveryTime(DateTime localTime) const {
    // With the clock at 12:00:00, a time of 12:00:02 moves to tomorrow and 12:00:03 stays. Only
    // one day is added, so a time that lies further back than that is still in the past
    // afterwards.
    if (localTime - MinimumNotificationTime <= AppCore::Time().ClientLocalTime())
        return localTime + TimeSpan::FromDays(1);
    return localTime;
}

Shared<DeviceNotification> DeviceNotificationsManager::Create(std::string body, DateTime localDeliveryTime) {
    return CreateInstance(std::move(body), localDeliveryTime, EnqueuedNotifications);
}

// The new notification goes to the caller and into the given queue, both sharing one object, so
// later changes by the caller show in the queue too. Without a back end, or when it creates
// nothing, the queue is untouched and the result is null.
Shared<DeviceNotification> DeviceNotificationsManager::CreateInstance(std::string body, DateTime localDeliveryTime,
                                                                      std::vector<Shared<DeviceNotification>>& queue) {
    if (!_implementation) return nullptr;
    const Shared<DeviceNotification> notification = _implementation->Create();
    if (!notification) return nullptr;
    notification->SetBody(std::move(body));
    notification->SetDeliveryTime(localDeliveryTime);
    // An id of -1 means that the back end gave none; any other id is kept and uses up no number
    // here.
    if (notification->Id == -1) {
        notification->SetId(IdIndex);
        // Counting restarts at 0 after 2147483646, which keeps the increment from overflowing and
        // the counter from going negative to -1, the mark for no id.
        IdIndex = IdIndex >= std::numeric_limits<int>::max() - 1 ? 0 : IdIndex + 1;
    }
    queue.push_back(notification);
    return notification;
}

void DeviceNotificationsManager::OnApplicationFocus(bool focus) {
    _onFocus = focus;
    if (!focus) {
        RegisterNotifications();
        return;
    }
    if (_implementation) _implementation->DismissAll();
    CancelAndClear();
}

void DeviceNotificationsManager::ClearDisplayedNotifications() {
    if (_implementation) _implementation->DismissAll();
}

// The lists are emptied together with the back end's schedule, so they don't go on naming
// notifications that were cancelled.
void DeviceNotificationsManager::CancelAndClear() {
    if (_implementation) _implementation->CancelAll();
    EnqueuedNotifications.clear();
    IgnoredNotifications.clear();
}

void DeviceNotificationsManager::RegisterNotifications() {
    // First, so that turning reminders off or losing the permission also takes away what was scheduled before.
    CancelAndClear();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile || !profile->Settings || !profile->Settings->RemindersEnabled) return;
    if (!AppManagers::DataProtection().IsOfSafeAge()) return;
    if (AppCore::Instance().Permissions().GetPushNotificationsPermission() != AppPermissionStatus::Granted) return;
    if (!_implementation || !_scheduler) return;
    EnqueuedNotifications.clear();
    IgnoredNotifications.clear();
    _implementation->SetupForSchedule();
    // The scheduler holds a reference to this manager, and both lists are read straight after its
    // call, so they must be empty before it and complete when it returns.
    _scheduler->ScheduleNotifications();
    const DateTime now = Clock::LocalNow();
    const auto tooSoon = [now](const Shared<DeviceNotification>& notification) {
        // A notification due in exactly 2 seconds is kept, one due in 1.9 is dropped. An unset
        // time is `DateTime::MinValue()`, far before now, and is dropped as well.
        return notification->DeliveryTime - now < MinimumNotificationTime;
    };
    std::erase_if(EnqueuedNotifications, tooSoon);
    std::erase_if(IgnoredNotifications, tooSoon);
    // Badges are set before anything is scheduled, since the back end is handed the notification
    // as it stands. Each list counts from 1 on its own.
    SetupNotifications(EnqueuedNotifications);
    SetupNotifications(IgnoredNotifications);
    // The ignored list is sorted and numbered like the other but is not scheduled; it stays
    // readable until the next clear.
    for (const Shared<DeviceNotification>& notification : EnqueuedNotifications) {
        _implementation->Schedule(notification);
    }
}

void DeviceNotificationsManager::SetupNotifications(std::vector<Shared<DeviceNotification>>& queue) {
    std::ranges::stable_sort(queue, [](const Shared<DeviceNotification>& a, const Shared<DeviceNotification>& b) {
        const bool aUnset = a->DeliveryTime == DateTime::MinValue();
        const bool bUnset = b->DeliveryTime == DateTime::MinValue();
        // When just one time is unset, the set one goes first. Without this test `MinValue` would
        // sort ahead of every real time.
        if (aUnset != bUnset) return bUnset;
        return a->DeliveryTime < b->DeliveryTime;
    });
    int badge = 1;
    for (const Shared<DeviceNotification>& notification : queue) {
        notification->SetBadge(badge++);
    }
}

void DeviceNotificationsManager::TriggerNext() {
    if (_implementation) _implementation->TriggerNext();
}

}  // namespace Brantel::Vovezur
