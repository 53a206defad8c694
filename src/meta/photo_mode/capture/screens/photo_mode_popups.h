#pragma once

#include "platform/base/shared.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel::Vovezur {

class PlayerVisualInfo;
class RichTextLocalized;
class SimpleButton;
struct CharacterOutfitIdentifier;
struct PhotoModeStoragePermissionStateInfo;
struct PhotoModeStoragePreRequestPermissionStateInfo;

/// The courier, outfit and board that the first-time popup opens photo mode with.
struct PhotoModeFTUEPopupStateInfo final : StateInfo {
    explicit PhotoModeFTUEPopupStateInfo(Shared<PlayerVisualInfo> playerVisualInfo)
        : playerVisualInfo(std::move(playerVisualInfo)) {}

    Shared<PlayerVisualInfo> playerVisualInfo;
};

/// AR needs the camera, which the player refused: to the system settings, or on without AR. Coming back to the game
/// with the permission granted closes it and goes on into AR.
class PhotoModeCameraPermissionSlice : public ComposedPopupSlice {
public:
    void OnSettingsClick();
    void OnDismissClick();
    bool TryCustomBackButtonHandling() override;

protected:
    void OnPrepare() override;
    void PrepareHide() override;

private:
    DESCRIBED(PhotoModeCameraPermissionSlice);

    void OnFocusChanged(bool focused);

    Ref<SimpleButton> _settingsButton;
    Ref<SimpleButton> _dismissButton;
};

/// The gallery permission was refused; its body says for what, and its control leads to the system settings.
class PhotoModeStoragePermissionSlice : public ComposedPopupSliceOf<PhotoModeStoragePermissionStateInfo> {
public:
    void OnSettingsClick();

protected:
    void OnPrepare(PhotoModeStoragePermissionStateInfo& info) override;
    void PrepareHide() override;

private:
    DESCRIBED(PhotoModeStoragePermissionSlice);

    Ref<SimpleButton> _settingsButton;
    Ref<RichTextLocalized> _description;
    Shared<PhotoModeStoragePermissionStateInfo> _info;
};

/// Says why the gallery permission is wanted before the system asks. Only its confirm control goes on to ask.
class PhotoModeStoragePreRequestPermissionSlice
    : public ComposedPopupSliceOf<PhotoModeStoragePreRequestPermissionStateInfo> {
public:
    void OnConfirmClick();

protected:
    void OnPrepare(PhotoModeStoragePreRequestPermissionStateInfo& info) override;
    void PrepareHide() override;

private:
    DESCRIBED(PhotoModeStoragePreRequestPermissionSlice);

    Ref<SimpleButton> _confirmButton;
};

/// Too little free space to record. Its control only closes it.
class PhotoModeStorageSpaceLowSlice : public ComposedPopupSlice {
public:
    void OnSettingsClick();

protected:
    void OnPrepare() override;
    void PrepareHide() override;

private:
    DESCRIBED(PhotoModeStorageSpaceLowSlice);

    Ref<SimpleButton> _settings;
};

/// The first visit to photo mode: its control opens photo mode with the chosen courier.
class PhotoModeFTUEPopupSlice : public ComposedPopupSliceOf<PhotoModeFTUEPopupStateInfo> {
public:
    void OnAcceptClick();

protected:
    void OnPrepare(PhotoModeFTUEPopupStateInfo& info) override;
    void PrepareHide() override;

private:
    DESCRIBED(PhotoModeFTUEPopupSlice);

    Ref<SimpleButton> _acceptButton;
    Shared<PhotoModeFTUEPopupStateInfo> _info;
};

/// Invites the player to try photo mode with the selected courier, or with the fallback one when that courier does
/// not pose.
class PhotoModeTryPopupSlice : public ComposedPopupSlice {
public:
    static constexpr auto kFallbackCharacter = "tavrin";
    static constexpr auto kFallbackSkin = "default";

    void OnTryNowClick();
    /// Listed for photo mode in the game data and marked as posing in its own data; the outfit plays no part.
    static bool CharacterAvailableInPhotoMode(const CharacterOutfitIdentifier& outfit);

protected:
    void OnPrepare() override;
    void PrepareHide() override;

private:
    DESCRIBED(PhotoModeTryPopupSlice);

    Ref<SimpleButton> _tryNowButton;
};

}  // namespace Brantel::Vovezur
