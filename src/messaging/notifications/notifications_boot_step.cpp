/*
 * Stores the push permission state if it was already requested; when that call yields false, the
 * boot step requests authorization through the device notifications manager instead.
 */
#include "messaging/notifications/notifications_boot_step.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_permissions.h"
#include "messaging/notifications/device_notifications_manager.h"

namespace Brantel::Vovezur {

Task<> BootstrapInitializeNotifications::DoExecute() {
    if (co_await AppCore::Instance().Permissions().StorePushNotificationsPermissionsIfHasBeenRequested()) co_return;
    co_await AppManagers::DeviceNotifications().TryRequestAuthorization();
}

}  // namespace Brantel::Vovezur
