#include "platform/device/system_permissions.h"

#include "platform/assets/preferences.h"
#include "platform/device/system_alerts.h"

namespace Brantel::SystemPermissions {
namespace {

struct Description {
    SystemPermission permission;
    const char* key;
    const char* question;
};

constexpr Description kDescriptions[] = {
    {SystemPermission::Camera, "Permission.Camera", "Allow the game to use the camera?"},
    {SystemPermission::Notifications, "Permission.Notifications", "Allow the game to send you notifications?"},
    {SystemPermission::WriteStorage, "Permission.WriteStorage", "Allow the game to save to your gallery?"},
    {SystemPermission::ReadStorage, "Permission.ReadStorage", "Allow the game to open pictures from your gallery?"},
};

const Description& Describe(SystemPermission permission) {
    return At(kDescriptions, static_cast<int>(permission));
}

Task<> Ask(SystemPermission permission) {
    constexpr int kAllowButton = 1;
    const int button = co_await SystemAlerts::Show({"Permission", Describe(permission).question, {"Deny", "Allow"}});
    Decide(permission, button == kAllowButton ? PermissionState::Granted : PermissionState::Denied);
}

}  // namespace

PermissionState State(SystemPermission permission) {
    const auto state = static_cast<PermissionState>(Preferences::GetInt(Describe(permission).key));
    return state == PermissionState::Granted || state == PermissionState::Denied ? state : PermissionState::Undecided;
}

void Decide(SystemPermission permission, PermissionState state) {
    Preferences::SetInt(Describe(permission).key, static_cast<int>(state));
    Preferences::Save();
}

Task<PermissionState> Request(SystemPermission permission) {
    co_await Yield();
    if (State(permission) == PermissionState::Undecided) co_await Ask(permission);
    co_return State(permission);
}

Task<> OpenSettings() {
    for (const Description& description : kDescriptions) {
        if (State(description.permission) == PermissionState::Denied) co_await Ask(description.permission);
    }
}

}  // namespace Brantel::SystemPermissions
