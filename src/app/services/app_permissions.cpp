/*
 * Takes permission requests through the same steps: load the stored record, ask the
 * implementation, then mark the permission as asked for and write the record back. The record is
 * one map shared with the device implementation, so the request methods load it before they
 * consult that implementation. Push notifications add a token, which can come from the SDK's event
 * or from the answer to a request, and two events for listeners. The explanation dialog ends in
 * the same request and hands its outcome to waiting callers through a completion source.
 */
#include "app/services/app_permissions.h"

#include <nlohmann/json.hpp>
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_native_dialog.h"
#include "libs/core/ordered_json.h"
#include "libs/core/storage/file_storage.h"
#include "platform/base/type.h"
#include "platform/sdk/mobile_sdk_application.h"
#include "privacy/localization/localization_manager.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

std::string TextOrKey(std::string_view key) {
    return AppManagers::Localization().GetOrDefault(key, key);
}

void ShowDialog(std::string_view titleKey, std::string_view bodyKey, std::string_view buttonKey, bool canBeDeclined,
                AppPermissions::DialogCallback callback) {
    // Closing a dialog that cannot be declined counts as pressing its button. One that can be
    // declined gives Negative, on which the two settings handlers below do nothing.
    const auto cornerResult = canBeDeclined ? UIDialogWindowResult::Negative : UIDialogWindowResult::Positive;
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsMessage(TextOrKey(titleKey), TextOrKey(bodyKey), TextOrKey(buttonKey), canBeDeclined,
                                           cornerResult, std::move(callback)));
}

void OpenSettingsIfAgreed(UIDialogWindowResult result) {
    if (result == UIDialogWindowResult::Positive) AppCore::Instance().NativeSettingsMenu().OpenSettings();
}

}  // namespace

// Delegates with null first: the map is created with the other members, and only then can the
// device implementation be given it.
AppPermissions::AppPermissions() : AppPermissions(nullptr) {
    _implementation = MakeShared<AppPermissionsDevice>(_permissionsRequestedMap);
}

AppPermissions::AppPermissions(Shared<IAppPermissionsImplementation> implementation)
    : _implementation(std::move(implementation)),
      _storage(MakeShared<FileStorage>(AppCore::PersistentPath() + "/permissions", Log(), kLargestStorageBytes)) {
    MobileSdkApplication::ExecuteAfterInit({this, &AppPermissions::OnMobileSdkInitialized});
}

void AppPermissions::OnMobileSdkInitialized() {
    MobileSdkApplication::PushTokenReceived().Add(this, &AppPermissions::OnPushTokenReceived);
}

void AppPermissions::OnPushTokenReceived(const std::string& token) {
    MobileSdkApplication::PushTokenReceived().RemoveAll(this);
    if (token.empty()) return;
    _messagingToken = token;
    OnPushNotificationsTokenChanged(token);
}

std::string AppPermissions::GetPermissionsToken() const {
    if (!_messagingToken.empty()) return _messagingToken;
    return _implementation->GetPushNotificationsToken().value_or(DeviceTokenWrapper()).DeviceToken;
}

Task<> AppPermissions::ReadStorageData() {
    // The flag goes up before the read, so the file is tried once per object, even if that fails.
    // Nothing is awaited from here to the last entry, so a second caller finds the map already
    // filled.
    if (std::exchange(_hasReadRequestedMap, true)) co_return co_await Yield();
    try {
        if (!_storage->Exists(StorageFileName)) co_return;
        const auto stored = OrderedJson::Parse(_storage->Read(StorageFileName));
        for (const auto& [name, isRequested] : stored.items()) {
            (*_permissionsRequestedMap)[name] = isRequested.get<bool>();
        }
    } catch (const std::exception&) {
        // A damaged record must not keep the player from being asked.
    }
}

Task<> AppPermissions::MarkPermissionAsRequested(AppPermissionIds id) {
    // Loads the record first, and not only yields: a mark made before anything else had read it would write the file
    // back with this one key, and the permissions asked for in earlier runs would read as never asked again.
    co_await ReadStorageData();
    // Only the first mark writes: a second camera request finds true and returns. If that write
    // failed, the mark still stands in memory and goes out with the next new permission marked,
    // since the whole map is written each time.
    if (std::exchange((*_permissionsRequestedMap)[std::string(EnumName(id))], true)) co_return;
    nlohmann::ordered_json stored;
    for (const auto& [name, isRequested] : *_permissionsRequestedMap) {
        stored[name] = isRequested;
    }
    try {
        co_await _storage->WriteTransactional(StorageFileName, stored.dump(), CancellationToken());
    } catch (const IOException&) {
        // The answer itself is kept by the system.
    }
}

Task<bool> AppPermissions::Request(AppPermissionIds id) {
    co_await ReadStorageData();
    const bool granted = co_await _implementation->RequestPermission(id);
    // Marked only after the answer: a request that throws leaves the permission unmarked.
    co_await MarkPermissionAsRequested(id);
    co_return granted;
}

Task<bool> AppPermissions::RequestPushNotificationsPermissions() {
    co_await ReadStorageData();
    const DeviceTokenWrapper answer = co_await _implementation->RequestPushNotificationsPermissions();
    // A token is announced only if there is one, the permission in either case and after the mark
    // has been made.
    if (!answer.DeviceToken.empty()) OnPushNotificationsTokenChanged(answer.DeviceToken);
    co_await MarkPermissionAsRequested(AppPermissionIds::Notifications);
    OnPushNotificationsPermissionChanged(answer.HasNotificationPermission);
    co_return answer.HasNotificationPermission;
}

Task<bool> AppPermissions::StorePushNotificationsPermissionsIfHasBeenRequested() {
    co_await ReadStorageData();
    co_return GetPushNotificationsPermission() != AppPermissionStatus::NotDetermined;
}

Task<AppPermissionStatus> AppPermissions::RequestPushNotificationsWithExplanationUI() {
    return RequestPermissionWithUI("ui.pushnotifications.push_notifications_explanation_title02",
                                   "ui.pushnotifications.push_notifications_explanation_body02",
                                   UIDialogWindowHelper::ContinueKey,
                                   {this, &AppPermissions::OnRequestPushNotificationUIClosed});
}

Task<AppPermissionStatus> AppPermissions::RequestPermissionWithUI(std::string_view titleKey, std::string_view bodyKey,
                                                                  std::string_view buttonKey, DialogCallback callback) {
    // A pending source is kept. Two calls before an answer queue two dialogs but wait on one task,
    // which the first answer completes; a call after that starts a fresh source.
    if (_permissionsRequestWithUISource.IsCompleted()) _permissionsRequestWithUISource = {};
    ShowDialog(titleKey, bodyKey, buttonKey, /*canBeDeclined=*/false, std::move(callback));
    return _permissionsRequestWithUISource.GetTask();
}

Task<> AppPermissions::OnRequestPushNotificationUIClosed() {
    // Copied, because a request made during the await may replace the member once another dialog
    // has completed it. This answer then still goes to the source it belongs to, and has no effect
    // if that one is already completed.
    const auto outcome = _permissionsRequestWithUISource;
    try {
        const bool granted = co_await RequestPushNotificationsPermissions();
        outcome.TrySetResult(granted ? AppPermissionStatus::Granted : AppPermissionStatus::Rejected);
    } catch (const std::exception&) {
        outcome.TrySetException(std::current_exception());
    }
}

void AppPermissions::SuggestUserOfSettingsChange(std::string_view titleKey, std::string_view bodyKey,
                                                 std::string_view buttonKey, DialogCallback callback) {
    ShowDialog(titleKey, bodyKey, buttonKey, /*canBeDeclined=*/true,
               callback ? std::move(callback) : DialogCallback(&OpenSettingsIfAgreed));
}

void AppPermissions::SuggestUserOfNotificationsSettingsChange(std::string_view titleKey, std::string_view bodyKey,
                                                              std::string_view buttonKey) {
    const auto openIfAgreed = [this](UIDialogWindowResult result) {
        // Opens the notification settings through the implementation, where the default handler
        // opens the app's settings through NativeSettingsMenu.
        if (result == UIDialogWindowResult::Positive) _implementation->OpenNotificationsSettings();
    };
    SuggestUserOfSettingsChange(titleKey, bodyKey, buttonKey, {this, openIfAgreed});
}

}  // namespace Brantel::Vovezur
