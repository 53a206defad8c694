#pragma once

#include <memory>
#include <string>

#include "platform/base/date_time.h"
#include "platform/base/object.h"
#include "platform/base/shared.h"

namespace Brantel {
class Log;
struct LocalNotificationRecord;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// One device notification as the game builds it. Times are local.
class DeviceNotification {
public:
    virtual ~DeviceNotification() = default;

    virtual void SetId(int id) { Id = id; }
    virtual void SetDeliveryTime(DateTime time) { DeliveryTime = time; }
    virtual void SetupTitle(std::string title) { Title = std::move(title); }
    virtual void SetBody(std::string body) { Body = std::move(body); }
    virtual void SetIcon(std::string /*icon*/) {}
    virtual void SetBadge(int number) { BadgeNumber = number; }

    /// -1 until given.
    int Id = -1;
    std::string Channel;
    /// The earliest date while unset.
    DateTime DeliveryTime = DateTime::MinValue();
    std::string Body;
    std::string Title;
    int BadgeNumber = 0;
};

/// A notification that keeps its values in its own fields alone and has no icon, for a back end that posts nothing.
class DebugDeviceNotification final : public DeviceNotification {};

/// A notification for this device's notification service, whose record it keeps in step.
class PlatformDeviceNotification final : public DeviceNotification {
public:
    static constexpr auto DefaultSmallIcon = "default_small_icon";
    static constexpr auto DefaultLargeIcon = "default_large_icon";

    PlatformDeviceNotification(std::string channel, std::string title);
    /// One that the service has delivered.
    explicit PlatformDeviceNotification(const LocalNotificationRecord& received);
    ~PlatformDeviceNotification() override;

    void SetDeliveryTime(DateTime time) override;
    void SetupTitle(std::string title) override;
    void SetBody(std::string body) override;
    /// The large icon; the small one stays the channel's.
    void SetIcon(std::string icon) override;
    void SetBadge(int number) override;

    const LocalNotificationRecord& Record() const { return *_record; }

private:
    std::unique_ptr<LocalNotificationRecord> _record;
};

/// Where device notifications go: the phone's service, or this machine's stand-in. Failures of the service are
/// reported to the crash reporter and never reach the caller.
class AbstractDeviceNotificationsImplementation : public Object {
public:
    void Initialize() { OnInitialize(); }
    virtual void SetupForSchedule() {}
    /// Null when none can be made.
    virtual Shared<DeviceNotification> Create() = 0;
    virtual void Schedule(const Shared<DeviceNotification>& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void Dismiss(int id) = 0;
    virtual void CancelAll() = 0;
    virtual void DismissAll() = 0;
    virtual void Update() {}
    virtual void TriggerNext() {}

protected:
    virtual void OnInitialize() = 0;
    /// A notification that arrived while the game runs changes nothing in the game.
    void NotifyNotification(const DeviceNotification&) {}
};

/// Posts on the channel "Default" of this device's notification service.
class PlatformDeviceNotificationsImplementation final : public AbstractDeviceNotificationsImplementation {
public:
    static constexpr auto DefaultChannelId = "Default";

    Shared<DeviceNotification> Create() override;
    void Schedule(const Shared<DeviceNotification>& notification) override;
    void Cancel(int id) override;
    void Dismiss(int id) override;
    void CancelAll() override;
    void DismissAll() override;
    /// Lets the service deliver what has come due on the device's clock.
    void Update() override;

private:
    void OnInitialize() override;
};

}  // namespace Brantel::Vovezur
