#pragma once

#include "app/services/permission_implementations.h"
#include "platform/base/errors.h"
#include "platform/base/task.h"

/// The small library that asks the system for the permission to post notifications, over the device's native side.
namespace Brantel::Notifications {

/// The native side could not ask; the message is its own.
class PermissionRequestException : public Exception {
public:
    using Exception::Exception;
};

/// The device's native side of the question: it shows the system's dialog, or decides without one, and answers once.
class INativePermissionPlugin {
public:
    virtual ~INativePermissionPlugin() = default;

    /// Throws `PermissionRequestException` when the native side cannot ask.
    virtual Task<Vovezur::DeviceTokenWrapper> RequestPermissionWithToken() = 0;
};

/// This device's native side: the system's own notification permission. A desktop has no device token to give.
class SystemPermissionPlugin final : public INativePermissionPlugin {
public:
    Task<Vovezur::DeviceTokenWrapper> RequestPermissionWithToken() override;
    /// True when the permission is granted.
    Task<bool> RequestPermission();
};

namespace PermissionHelper {

/// Made on first use, and kept until the application ends.
INativePermissionPlugin& NativePlugin();
void EnsureInitPlugin();
/// Asks through the native side. Nothing times the question out: it is open until the native side answers.
Task<Vovezur::DeviceTokenWrapper> RequestPermissionWithDeviceToken();

}  // namespace PermissionHelper
}  // namespace Brantel::Notifications
