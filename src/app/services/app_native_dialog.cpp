#include "app/services/app_native_dialog.h"

#include "platform/device/system_alerts.h"
#include "platform/device/system_permissions.h"

namespace Brantel::Vovezur {

Task<> AppNativeDialog::ShowAlert(std::string title, std::string body, std::string confirmLabel, Listener<> callback) {
    co_await Yield();
    co_await SystemAlerts::Show({std::move(title), std::move(body), {std::move(confirmLabel)}});
    callback();
}

void AppNativeSettingsMenu::OpenSettings() const {
    SystemPermissions::OpenSettings();
}

}  // namespace Brantel::Vovezur
