#pragma once

#include <string>
#include "app/scenes/scene_data.h"
#include "app/scenes/scene_infos.h"
#include "app/screens/loading_screen_data.h"
#include "platform/base/listener.h"

namespace Brantel::Vovezur {

class PlayerVisualInfo;

/// What photo mode is opened with: the courier, outfit and board to pose.
class PhotoModeSceneInfo final : public DefaultSceneInfo {
public:
    /// Never null once the scene is loaded; the same record is the scene's `PlayerVisualInfo`.
    Shared<Vovezur::PlayerVisualInfo> PlayerInfo;
};

/// The photo-mode scene's record of the courier and board that it shows, or null when photo mode is not open.
Shared<PlayerVisualInfo> PhotoModePlayerInfo();

/// The loading screen on the way into photo mode.
class PhotoModeLoadingData final : public LoadingScreenData {
public:
    static constexpr auto ImageAssetId = "vovezur_studio_logo";
    static constexpr auto ColorSchema = "schema_blue_background";
    static constexpr auto LoadingTextKey = "ui.photo_mode.loading";

    std::string GetImageAssetId() const override { return ImageAssetId; }
    std::string BackgroundColorSchema() const override { return ColorSchema; }
    std::string GetLoadingBarText() const override;
};

/// Tells the player, back in the menu, that photo mode could not be opened.
class PhotoModeLoadFailedInfo final : public ISceneLoadFailed {
public:
    static constexpr auto TravelErrorHeadlineKey = "ui.errors.loadingfailed";
    static constexpr auto TravelErrorMessageKey = "ui.common.connectToInternet";

    void ShowFailureFeedback() const override;
};

namespace SceneLoadingPhotoMode {

/// Opens photo mode with the courier of `sceneInfo`, behind the photo-mode loading screen. A failure falls back to
/// the menu, which then says so.
void LoadWithInfo(Shared<PhotoModeSceneInfo> sceneInfo, Listener<> onSuccess = nullptr, Listener<> onFailure = nullptr);

}  // namespace SceneLoadingPhotoMode

}  // namespace Brantel::Vovezur
