/*
 * Connects the photo mode popups to their buttons and carries out what the player picks. Each
 * slice adds its click handlers in OnPrepare and removes them in PrepareHide, so a popup that has
 * been hidden no longer reacts. The permission popups lead to the system settings or on to a
 * stored callback, while the first-time and try popups both end in LoadPhotoMode, which starts the
 * photo mode scene with a given look. State handed in by the opener is read from _stateInfo, and
 * some slices keep it in _info for later.
 */
#include "meta/photo_mode/capture/screens/photo_mode_popups.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/services/app_native_dialog.h"
#include "app/services/app_permissions.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/photo_mode/capture/photo_mode_capture_infos.h"
#include "meta/photo_mode/photo_mode_scene_info.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "platform/base/describe.h"
#include "platform/device/app_status.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(PhotoModeCameraPermissionSlice) {
    FIELD(_settingsButton);
    FIELD(_dismissButton);
}

DESCRIBE(PhotoModeStoragePermissionSlice) {
    FIELD(_settingsButton);
    FIELD(_description);
}

DESCRIBE(PhotoModeStoragePreRequestPermissionSlice) {
    FIELD(_confirmButton);
}

DESCRIBE(PhotoModeStorageSpaceLowSlice) {
    FIELD(_settings);
}

DESCRIBE(PhotoModeFTUEPopupSlice) {
    FIELD(_acceptButton);
}

DESCRIBE(PhotoModeTryPopupSlice) {
    FIELD(_tryNowButton);
}

namespace {

void OpenAppSettings() {
    AppCore::Instance().NativeSettingsMenu().OpenSettings();
}

// Both ways into photo mode from these popups meet here. The scene receives its courier only
// through PlayerInfo, so that has to be set before the scene info is moved into the loader.
void LoadPhotoMode(const Shared<PlayerVisualInfo>& playerInfo) {
    auto sceneInfo = MakeShared<PhotoModeSceneInfo>();
    sceneInfo->PlayerInfo = playerInfo;
    SceneLoadingPhotoMode::LoadWithInfo(std::move(sceneInfo));
}

}  // namespace

void PhotoModeCameraPermissionSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    _settingsButton->OnClick.Add(this, &PhotoModeCameraPermissionSlice::OnSettingsClick);
    _dismissButton->OnClick.Add(this, &PhotoModeCameraPermissionSlice::OnDismissClick);
    // The settings lie outside the game, so regaining focus is the moment to look at the
    // permission again. OnFocusChanged does that.
    AppStatus::FocusChanged().Add(this, &PhotoModeCameraPermissionSlice::OnFocusChanged);
}

void PhotoModeCameraPermissionSlice::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    _settingsButton->OnClick.RemoveAll(this);
    _dismissButton->OnClick.RemoveAll(this);
    // The focus event belongs to the app and not to this popup. Left attached, it would still
    // reach OnFocusChanged after hiding, and that could go back from some other view.
    AppStatus::FocusChanged().RemoveAll(this);
}

void PhotoModeCameraPermissionSlice::OnSettingsClick() {
    OpenAppSettings();
}

void PhotoModeCameraPermissionSlice::OnDismissClick() {
    NavigationManager::Instance().GoBack();
    // Photo mode goes on without the camera.
    if (const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>()) system->ToggleARMode(false);
}

// The back button counts as a dismissal, so AR is switched off on this way out too. OnDismissClick
// has already gone back, and true reports the press as handled so that it does not close a second
// view.
bool PhotoModeCameraPermissionSlice::TryCustomBackButtonHandling() {
    OnDismissClick();
    return true;
}

// Runs on every focus change while the popup is up. Losing focus is ignored, and coming back
// without the permission leaves the popup open, so the player can try the settings again or
// dismiss it.
void PhotoModeCameraPermissionSlice::OnFocusChanged(bool focused) {
    if (!focused) return;
    if (AppCore::Instance().Permissions().GetCameraPermission() != AppPermissionStatus::Granted) return;
    // The popup is closed before the event goes out, so listeners that start AR do so after the
    // request to go back.
    NavigationManager::Instance().GoBack();
    EventProvider::PhotoMode_AR_CameraPermissionGranted.DispatchEvent();
}

void PhotoModeStoragePermissionSlice::OnPrepare(PhotoModeStoragePermissionStateInfo& info) {
    _info = _stateInfo;
    const std::string key = info.DescriptionKey;
    // The lambda owns a copy of the key, so the text can be translated again later without relying
    // on info still being alive.
    _description->SetText([key] { return Translate(key); });
    _settingsButton->OnClick.Add(this, &PhotoModeStoragePermissionSlice::OnSettingsClick);
}

void PhotoModeStoragePermissionSlice::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    _settingsButton->OnClick.RemoveAll(this);
}

void PhotoModeStoragePermissionSlice::OnSettingsClick() {
    OpenAppSettings();
}

void PhotoModeStoragePreRequestPermissionSlice::OnPrepare(PhotoModeStoragePreRequestPermissionStateInfo& /*info*/) {
    _confirmButton->OnClick.Add(this, &PhotoModeStoragePreRequestPermissionSlice::OnConfirmClick);
}

void PhotoModeStoragePreRequestPermissionSlice::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    _confirmButton->OnClick.RemoveAll(this);
}

void PhotoModeStoragePreRequestPermissionSlice::OnConfirmClick() {
    // This handle is taken before going back and keeps the state alive through it. The callback
    // can then run after the popup was told to close, even if closing clears _stateInfo.
    const Shared<PhotoModeStoragePreRequestPermissionStateInfo> info = _stateInfo;
    NavigationManager::Instance().GoBack();
    if (info) info->Callback();
}

void PhotoModeStorageSpaceLowSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    _settings->OnClick.Add(this, &PhotoModeStorageSpaceLowSlice::OnSettingsClick);
}

void PhotoModeStorageSpaceLowSlice::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    _settings->OnClick.RemoveAll(this);
}

void PhotoModeStorageSpaceLowSlice::OnSettingsClick() {
    NavigationManager::Instance().GoBack();
}

void PhotoModeFTUEPopupSlice::OnPrepare(PhotoModeFTUEPopupStateInfo& /*info*/) {
    // Kept for OnAcceptClick, which needs the look long after this call has returned.
    _info = _stateInfo;
    _acceptButton->OnClick.Add(this, &PhotoModeFTUEPopupSlice::OnAcceptClick);
}

void PhotoModeFTUEPopupSlice::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    _acceptButton->OnClick.RemoveAll(this);
}

void PhotoModeFTUEPopupSlice::OnAcceptClick() {
    // Without state there is no look to load, and the click does nothing.
    if (_info) LoadPhotoMode(_info->playerVisualInfo);
}

void PhotoModeTryPopupSlice::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    _tryNowButton->OnClick.Add(this, &PhotoModeTryPopupSlice::OnTryNowClick);
}

void PhotoModeTryPopupSlice::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    _tryNowButton->OnClick.RemoveAll(this);
}

// Both conditions must hold. A courier that is listed but has no photo animations is turned down,
// as is one with animations that is not listed. When the character data is not there, the answer
// is false, which sends OnTryNowClick to the fallback.
bool PhotoModeTryPopupSlice::CharacterAvailableInPhotoMode(const CharacterOutfitIdentifier& outfit) {
    const Shared<CharacterDataCollection> characters = GameDataManager::Instance().Characters();
    if (!characters) return false;
    const auto& listed = characters->DefaultCharacters.PhotoCharacterIds;
    return std::ranges::find(listed, outfit.Character) != listed.end() &&
           characters->HasPhotoAnimations(outfit.Character);
}

void PhotoModeTryPopupSlice::OnTryNowClick() {
    const CharacterOutfitIdentifier selected = AppManagers::Characters().SelectedCharacter();
    // The fallback replaces courier and outfit together: a selected courier that cannot pose gives
    // "tavrin" with "default", and the selected outfit is not carried over.
    LoadPhotoMode(CharacterAvailableInPhotoMode(selected)
                      ? PlayerVisualInfo::FromCharacter(selected)
                      : PlayerVisualInfo::FromCharacter(kFallbackCharacter, kFallbackSkin));
}

}  // namespace Brantel::Vovezur
