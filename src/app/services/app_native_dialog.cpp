/*
 * Both forms of ShowAlert pass the same request with a single label to SystemAlerts; they differ
 * in who waits for the answer, CallWhenAnswered or the awaiting caller.
 */
#include "app/services/app_native_dialog.h"

#include "platform/device/system_alerts.h"
#include "platform/device/system_permissions.h"

namespace Brantel::Vovezur {

void AppNativeDialog::ShowAlert(std::string title, std::string body, std::string confirmLabel, Listener<> callback) {
    CallWhenAnswered(SystemAlerts::Show({std::move(title), std::move(body), {std::move(confirmLabel)}}),
                     std::move(callback));
}

Task<> AppNativeDialog::ShowAlert(std::string title, std::string body, std::string confirmLabel) {
    co_await Yield();
    co_await SystemAlerts::Show({std::move(title), std::move(body), {std::move(confirmLabel)}});
}

Task<> AppNativeDialog::CallWhenAnswered(Task<int> alert, Listener<> callback) {
    // The alert's number is dropped, since one button leaves nothing to tell apart.
    co_await alert;
    callback();
}

void AppNativeSettingsMenu::OpenSettings() const {
    SystemPermissions::OpenSettings();
}

}  // namespace Brantel::Vovezur
