/*
 * Answers whether the app may use the camera, notifications or storage, in one version from the
 * system and in another from debug settings. Both turn an AppPermissionIds value into an array
 * index, and both reduce their answer to the three values of AppPermissionStatus. On the device, a
 * push request also leaves its result behind for GetPushNotificationsToken.
 */
#include "app/services/permission_implementations.h"

#include "libs/core/settings/settings.h"
#include "messaging/notifications/permission_helper.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"
#include "platform/device/system_permissions.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(AppPermissionStatus, NotDetermined, Granted, Rejected);
// The camera's name here is also its key in the requested map, so renaming it would lose the
// record of earlier requests.
DESCRIBE_ENUM(AppPermissionIds, Camera, Notifications, WriteStorage, ReadStorage);

DESCRIBE(DebugDevicePermissionsSettings) {
    ATTRIBUTE(SettingsAttribute("debug_device_permissions"));
    FIELD(StorageRead);
    FIELD(StorageWrite);
    FIELD(PushNotifications);
    FIELD(Camera);
}

namespace {

SystemPermission ToSystem(AppPermissionIds id) {
    // Must follow the numeric order of AppPermissionIds: WriteStorage is 2 and picks the third
    // entry.
    constexpr std::array kPermissions{SystemPermission::Camera, SystemPermission::Notifications,
                                      SystemPermission::WriteStorage, SystemPermission::ReadStorage};
    return At(kPermissions, static_cast<int>(id));
}

}  // namespace

AppPermissionStatus AppPermissionsDevice::GetPermission(AppPermissionIds id) const {
    const PermissionState state = SystemPermissions::State(ToSystem(id));
    if (id == AppPermissionIds::Camera) {
        // Checked before the map, so a grant counts even if no request was recorded.
        if (state == PermissionState::Granted) return AppPermissionStatus::Granted;
        // Only the presence of the key matters; the bool stored under it is not read.
        return _requestedMap->Contains(EnumName(AppPermissionIds::Camera)) ? AppPermissionStatus::Rejected
                                                                           : AppPermissionStatus::NotDetermined;
    }
    if (state == PermissionState::Undecided) return AppPermissionStatus::NotDetermined;
    return state == PermissionState::Granted ? AppPermissionStatus::Granted : AppPermissionStatus::Rejected;
}

// Any outcome but Granted gives false. The request is not recorded here, so the camera's name has
// to be put into the shared map elsewhere for a refusal to read as Rejected.
Task<bool> AppPermissionsDevice::RequestPermission(AppPermissionIds id) {
    co_return co_await SystemPermissions::Request(ToSystem(id)) == PermissionState::Granted;
}

Task<DeviceTokenWrapper> AppPermissionsDevice::RequestPushNotificationsPermissions() {
    // Through the notification plug-in, whose failure to ask reaches the caller as `PermissionRequestException`.
    _pushNotificationsDeviceToken = co_await Notifications::PermissionHelper::RequestPermissionWithDeviceToken();
    // Reached only if the request did not throw; after a throw the earlier stored result, if any,
    // stays.
    co_return *_pushNotificationsDeviceToken;
}

void AppPermissionsDevice::OpenNotificationsSettings() {
    SystemPermissions::OpenSettings();
}

AppPermissionStatus AppPermissionsEditor::GetPermission(AppPermissionIds id) const {
    const auto settings = Settings::Fetch<DebugDevicePermissionsSettings>(/*fresh=*/true);
    // Ordered by AppPermissionIds and not by the fields of the settings: ReadStorage is 3 and gets
    // StorageRead, the last entry.
    const std::array statuses{settings->Camera, settings->PushNotifications, settings->StorageWrite,
                              settings->StorageRead};
    return At(statuses, static_cast<int>(id));
}

Task<DeviceTokenWrapper> AppPermissionsEditor::RequestPushNotificationsPermissions() {
    // NotDetermined passes as allowed too, as if the user had agreed when asked. The token stays
    // empty either way.
    const bool isAllowed = GetPermission(AppPermissionIds::Notifications) != AppPermissionStatus::Rejected;
    return TaskFromResult(DeviceTokenWrapper{isAllowed, {}});
}

void AppPermissionsEditor::OpenNotificationsSettings() {
    SystemPermissions::OpenSettings();
}

}  // namespace Brantel::Vovezur
