#pragma once

#include <optional>
#include <string>
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

enum class AppPermissionStatus { NotDetermined = 0, Granted = 1, Rejected = 2 };
enum class AppPermissionIds { Camera = 0, Notifications = 1, WriteStorage = 2, ReadStorage = 3 };

/// Which permissions were ever asked for on this device, by the names of `AppPermissionIds`.
using AppPermissionsRequestedMap = OrderedMap<std::string, bool>;

/// The outcome of asking for push notifications.
struct DeviceTokenWrapper {
    bool HasNotificationPermission = false;
    /// Empty for none.
    std::string DeviceToken;
};

/// Where permissions come from.
class IAppPermissionsImplementation {
public:
    virtual ~IAppPermissionsImplementation() = default;
    virtual AppPermissionStatus GetPermission(AppPermissionIds id) const = 0;
    /// For the camera and the gallery. True if granted.
    virtual Task<bool> RequestPermission(AppPermissionIds id) = 0;
    virtual Task<DeviceTokenWrapper> RequestPushNotificationsPermissions() = 0;
    /// Nothing before the first request.
    virtual std::optional<DeviceTokenWrapper> GetPushNotificationsToken() const = 0;
    virtual void OpenNotificationsSettings() = 0;
};

/// Asks the system, which keeps the answers. The camera the system only reports as authorised or not: one not
/// authorised is refused when the shared map says it was asked for, and undecided otherwise.
class AppPermissionsDevice final : public Object, public IAppPermissionsImplementation {
public:
    explicit AppPermissionsDevice(Shared<const AppPermissionsRequestedMap> requestedMap)
        : _requestedMap(std::move(requestedMap)) {}

    AppPermissionStatus GetPermission(AppPermissionIds id) const override;
    Task<bool> RequestPermission(AppPermissionIds id) override;
    Task<DeviceTokenWrapper> RequestPushNotificationsPermissions() override;
    std::optional<DeviceTokenWrapper> GetPushNotificationsToken() const override {
        return _pushNotificationsDeviceToken;
    }
    void OpenNotificationsSettings() override;

private:
    std::optional<DeviceTokenWrapper> _pushNotificationsDeviceToken;
    Shared<const AppPermissionsRequestedMap> _requestedMap;
};

/// What `AppPermissionsEditor` answers.
struct DebugDevicePermissionsSettings {
    AppPermissionStatus StorageRead = AppPermissionStatus::Granted;
    AppPermissionStatus StorageWrite = AppPermissionStatus::Granted;
    AppPermissionStatus PushNotifications = AppPermissionStatus::Granted;
    AppPermissionStatus Camera = AppPermissionStatus::Granted;

    void SetStorageRead(AppPermissionStatus status) { StorageRead = status; }
    void SetStorageWrite(AppPermissionStatus status) { StorageWrite = status; }
    void SetPushNotifications(AppPermissionStatus status) { PushNotifications = status; }
    void SetCamera(AppPermissionStatus status) { Camera = status; }
};

/// Answers from the settings and never asks anybody.
class AppPermissionsEditor final : public IAppPermissionsImplementation {
public:
    AppPermissionStatus GetPermission(AppPermissionIds id) const override;
    Task<bool> RequestPermission(AppPermissionIds /*id*/) override { return TaskFromResult(true); }
    Task<DeviceTokenWrapper> RequestPushNotificationsPermissions() override;
    std::optional<DeviceTokenWrapper> GetPushNotificationsToken() const override { return std::nullopt; }
    void OpenNotificationsSettings() override;
};

}  // namespace Brantel::Vovezur
