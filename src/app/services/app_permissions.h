#pragma once

#include <cstdint>

#include "app/services/permission_implementations.h"
#include "platform/base/event.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel {
class IStorage;
}

namespace Brantel::Vovezur {

enum class UIDialogWindowResult;

/// Asks for the device's permissions, notes which were ever asked for, and keeps the push token. The dialogs take text
/// keys; one with no translation stands for itself.
class AppPermissions : public Object {
public:
    using DialogCallback = Listener<UIDialogWindowResult>;

    static constexpr auto StorageFileName = "permissions_map.json";
    /// Far more than a flag for each permission takes. A larger file is none of ours, and is not read.
    static constexpr std::uintmax_t kLargestStorageBytes = 64 * 1024;

    /// Over the device, which shares the map of what was asked for.
    AppPermissions();
    explicit AppPermissions(Shared<IAppPermissionsImplementation> implementation);

    AppPermissionStatus GetCameraPermission() const { return Status(AppPermissionIds::Camera); }
    AppPermissionStatus GetStorageWritePermission() const { return Status(AppPermissionIds::WriteStorage); }
    AppPermissionStatus GetStorageReadPermission() const { return Status(AppPermissionIds::ReadStorage); }
    AppPermissionStatus GetPushNotificationsPermission() const { return Status(AppPermissionIds::Notifications); }

    /// True if granted.
    Task<bool> RequestCameraPermission() { return Request(AppPermissionIds::Camera); }
    Task<bool> RequestStorageWritePermissions() { return Request(AppPermissionIds::WriteStorage); }
    Task<bool> RequestStorageReadPermissions() { return Request(AppPermissionIds::ReadStorage); }
    Task<bool> RequestPushNotificationsPermissions();
    /// True if the player has answered. It stores nothing.
    Task<bool> StorePushNotificationsPermissionsIfHasBeenRequested();
    Task<> MarkPermissionAsRequested(AppPermissionIds id);

    /// Explains why, and then asks, however the dialog was closed.
    Task<AppPermissionStatus> RequestPushNotificationsWithExplanationUI();
    /// Without a callback, the button opens the app's settings.
    void SuggestUserOfSettingsChange(std::string_view titleKey, std::string_view bodyKey, std::string_view buttonKey,
                                     DialogCallback callback = nullptr);
    void SuggestUserOfNotificationsSettingsChange(std::string_view titleKey, std::string_view bodyKey,
                                                  std::string_view buttonKey);

    /// Empty for none.
    std::string GetPermissionsToken() const;

    Event<std::string> OnPushNotificationsTokenChanged;
    Event<bool> OnPushNotificationsPermissionChanged;

private:
    AppPermissionStatus Status(AppPermissionIds id) const { return _implementation->GetPermission(id); }
    Task<bool> Request(AppPermissionIds id);
    Task<> ReadStorageData();
    /// Requests that overlap share one outcome, which `callback` must lead to.
    Task<AppPermissionStatus> RequestPermissionWithUI(std::string_view titleKey, std::string_view bodyKey,
                                                      std::string_view buttonKey, DialogCallback callback);
    Task<> OnRequestPushNotificationUIClosed();
    void OnMobileSdkInitialized();
    void OnPushTokenReceived(const std::string& token);

    Shared<IAppPermissionsImplementation> _implementation;
    Shared<IStorage> _storage;
    Shared<AppPermissionsRequestedMap> _permissionsRequestedMap = MakeShared<AppPermissionsRequestedMap>();
    bool _hasReadRequestedMap = false;
    TaskCompletionSource<AppPermissionStatus> _permissionsRequestWithUISource;
    std::string _messagingToken;
};

}  // namespace Brantel::Vovezur
