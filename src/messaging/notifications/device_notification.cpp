/*
 * Builds device notifications and hands them to `LocalNotificationService`. `OnInitialize` opens
 * the schedule, registers the channel and starts listening; `Create` then makes a notification
 * whose setters fill both its own fields and a service record, and `Schedule` sends that record.
 * Set-up, scheduling, cancelling and dismissing run inside `Guarded`.
 */
#include "messaging/notifications/device_notification.h"

#include "app/services/crash_reporter.h"
#include "platform/assets/app_folders.h"
#include "platform/base/clock.h"
#include "platform/sdk/local_notification_service.h"
#include "privacy/localization/localization_helper.h"

namespace Brantel::Vovezur {
namespace {

/// Where the service keeps what is scheduled, as a phone keeps it past the game's process.
constexpr auto kScheduleFile = "local_notifications.json";

/// The channel's settings are fixed: the words are the player's system's, not the game's language.
NotificationChannel DefaultChannel() {
    NotificationChannel channel;
    // The same id that `Create` gives its notifications, so that they are sent on the channel
    // registered here.
    channel.Id = PlatformDeviceNotificationsImplementation::DefaultChannelId;
    channel.Name = "Vovezur Skelvers Notifications";
    channel.Description = "Update, Events, and Sales notifications from your favorite Skelvers Crew!";
    channel.Importance = 4;
    channel.CanBypassDoNotDisturb = false;
    channel.CanShowBadge = true;
    channel.EnableLights = false;
    channel.EnableVibration = true;
    channel.LockScreenVisibility = 1;
    return channel;
}

/// A failing call of the service is reported and otherwise ignored, as the caller cannot do better.
template <class Call>
void Guarded(const char* message, Call call) {
    // Catches exceptions of every type. The steps of `call` after the one that threw are skipped.
    try {
        call();
    } catch (...) {
        CrashReporter::LogVovezurException(message, std::current_exception());
    }
}

}  // namespace

PlatformDeviceNotification::PlatformDeviceNotification(std::string channel, std::string title)
    : _record(std::make_unique<LocalNotificationRecord>()) {
    // The record takes its copy before `title` is moved into the field below; the other way round
    // it would copy a moved-from string.
    _record->Title = title;
    _record->SmallIcon = DefaultSmallIcon;
    _record->LargeIcon = DefaultLargeIcon;
    Channel = std::move(channel);
    Title = std::move(title);
}

// Copies the whole record, so the object does not depend on how long the service keeps its own.
PlatformDeviceNotification::PlatformDeviceNotification(const LocalNotificationRecord& received)
    : _record(std::make_unique<LocalNotificationRecord>(received)) {
    Id = received.Id;
    Channel = received.Channel;
    DeliveryTime = received.FireTime;
    Body = received.Text;
}

// Defined here because the header only declares `LocalNotificationRecord`, and `unique_ptr` needs
// the complete type to delete it.
PlatformDeviceNotification::~PlatformDeviceNotification() = default;

void PlatformDeviceNotification::SetDeliveryTime(DateTime time) {
    // The field serves readers of the base class, while the record is what `Schedule` sends.
    // Writing the public field directly would leave the record unchanged.
    DeliveryTime = time;
    _record->FireTime = time;
}

void PlatformDeviceNotification::SetupTitle(std::string title) {
    _record->Title = title;
    Title = std::move(title);
}

void PlatformDeviceNotification::SetBody(std::string body) {
    _record->Text = body;
    Body = std::move(body);
}

void PlatformDeviceNotification::SetIcon(std::string icon) {
    // The base class has no field for an icon, so only the record holds it.
    _record->LargeIcon = std::move(icon);
}

void PlatformDeviceNotification::SetBadge(int number) {
    BadgeNumber = number;
    _record->Number = number;
}

void PlatformDeviceNotificationsImplementation::OnInitialize() {
    Guarded("Notifications::Initialize - Critical Failure", [this] {
        // Opening comes first: if it throws, no channel is registered and no listener added.
        LocalNotificationService::Open(AppFolders::Persistent() / kScheduleFile);
        LocalNotificationService::RegisterChannel(DefaultChannel());
        LocalNotificationService::OnNotificationReceived.Add(this, [this](const LocalNotificationRecord& record) {
            NotifyNotification(PlatformDeviceNotification(record));
        });
    });
}

Shared<DeviceNotification> PlatformDeviceNotificationsImplementation::Create() {
    return MakeShared<PlatformDeviceNotification>(DefaultChannelId, LocalizationHelper::GetNotificationTitle());
}

void PlatformDeviceNotificationsImplementation::Schedule(const Shared<DeviceNotification>& notification) {
    auto* platform = dynamic_cast<PlatformDeviceNotification*>(notification.Get());
    // Another kind, such as `DebugDeviceNotification`, has no record to send and is ignored.
    if (platform == nullptr) return;
    Guarded("Notifications::Schedule Single - Failure", [&] {
        // The first call finds -1 and stores the id that `Send` returns; a later call for the same
        // notification sends under that id. If `Send` throws, the id stays -1 and the next call
        // asks for a new one again.
        if (platform->Id == -1) {
            platform->SetId(LocalNotificationService::Send(platform->Record(), platform->Channel));
        } else {
            LocalNotificationService::SendWithId(platform->Record(), platform->Channel, platform->Id);
        }
    });
}

void PlatformDeviceNotificationsImplementation::Cancel(int id) {
    Guarded("Notifications::Cancel Scheduled Single - Failure", [id] { LocalNotificationService::Cancel(id); });
}

void PlatformDeviceNotificationsImplementation::Dismiss(int id) {
    Guarded("Notifications::Dismiss Displayed Single - Failure", [id] { LocalNotificationService::Dismiss(id); });
}

void PlatformDeviceNotificationsImplementation::CancelAll() {
    Guarded("Notifications::Cancel All - Failure", [] { LocalNotificationService::CancelAll(); });
}

void PlatformDeviceNotificationsImplementation::DismissAll() {
    Guarded("Notifications::Dismiss All - Failure", [] { LocalNotificationService::DismissAll(); });
}

void PlatformDeviceNotificationsImplementation::Update() {
    // Local time, to match the delivery times, which are local too.
    LocalNotificationService::Update(Clock::LocalNow());
}

}  // namespace Brantel::Vovezur
