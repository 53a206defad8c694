/*
 * Asks the system for the notification permission through a plugin that is made on first use.
 * PermissionHelper goes through NativePlugin, whose SystemPermissionPlugin turns the system's
 * answer into a DeviceTokenWrapper.
 */
#include "messaging/notifications/permission_helper.h"

#include <memory>

#include "platform/device/system_permissions.h"

namespace Brantel::Notifications {
namespace {

// A function-local static is built on the first call, so it doesn't depend on the order of static
// initialisation between source files.
std::unique_ptr<INativePermissionPlugin>& Plugin() {
    static std::unique_ptr<INativePermissionPlugin> plugin;
    return plugin;
}

}  // namespace

Task<Vovezur::DeviceTokenWrapper> SystemPermissionPlugin::RequestPermissionWithToken() {
    // Just the permission flag is filled in; the other contents of the wrapper keep their
    // defaults.
    Vovezur::DeviceTokenWrapper wrapper;
    wrapper.HasNotificationPermission = co_await RequestPermission();
    co_return wrapper;
}

Task<bool> SystemPermissionPlugin::RequestPermission() {
    std::string failure;
    try {
        // Every state other than Granted gives false, while a std::exception from the request ends
        // up as a PermissionRequestException with the same text.
        co_return co_await SystemPermissions::Request(SystemPermission::Notifications) == PermissionState::Granted;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    throw PermissionRequestException(failure);
}

namespace PermissionHelper {

void EnsureInitPlugin() {
    if (!Plugin()) Plugin() = std::make_unique<SystemPermissionPlugin>();
}

INativePermissionPlugin& NativePlugin() {
    EnsureInitPlugin();
    return *Plugin();
}

Task<Vovezur::DeviceTokenWrapper> RequestPermissionWithDeviceToken() {
    EnsureInitPlugin();
    co_return co_await NativePlugin().RequestPermissionWithToken();
}

}  // namespace PermissionHelper
}  // namespace Brantel::Notifications
