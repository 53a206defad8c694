/*
 * Carries the player's courier and board into the photo-mode scene and gives them back to whoever
 * asks while it is open. It also supplies the loading text and the message for a failed load.
 */
#include "meta/photo_mode/photo_mode_scene_info.h"

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/scene_manager.h"
#include "meta/photo_mode/photo_mode_scene_context.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

Shared<PlayerVisualInfo> PhotoModePlayerInfo() {
    const Ref<PhotoModeSceneContext> scene = AppManagers::Scenes().GetScene<PhotoModeSceneContext>();
    // A scene that exists but is not yet activated counts as not open, so callers must expect null
    // during loading.
    return scene && scene->IsActivated() ? scene->GetInfo<PlayerVisualInfo>() : nullptr;
}

std::string PhotoModeLoadingData::GetLoadingBarText() const {
    return Translate(LoadingTextKey);
}

void PhotoModeLoadFailedInfo::ShowFailureFeedback() const {
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsMessage(Translate(TravelErrorHeadlineKey), Translate(TravelErrorMessageKey),
                                           UIDialogWindowHelper::DefaultOKText()));
}

// `sceneInfo` must not be null, as it is read at once; its player record may be.
void SceneLoadingPhotoMode::LoadWithInfo(Shared<PhotoModeSceneInfo> sceneInfo, Listener<> onSuccess,
                                         Listener<> onFailure) {
    const auto data = MakeShared<SceneData>();
    // Must come before the next line, which moves `sceneInfo` away and leaves it null.
    if (sceneInfo->PlayerInfo) data->Add(sceneInfo->PlayerInfo);
    data->Add(std::move(sceneInfo));
    SceneLoading::Instance().LoadScene(Scene::PhotoMode, MakeShared<PhotoModeLoadingData>(), data, std::move(onSuccess),
                                       std::move(onFailure));
}

}  // namespace Brantel::Vovezur
