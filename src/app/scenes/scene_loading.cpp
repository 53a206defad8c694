#include "app/scenes/scene_loading.h"

#include "app/boot/generic_steps.h"
#include "app/boot/scene_steps.h"
#include "app/scenes/scene_change_steps.h"
#include "app/scenes/scene_infos.h"
#include "app/screens/loading_screen_data.h"
#include "app/screens/native_loading_screen.h"
#include "app/services/crash_reporter.h"
#include "backend/gamedata/game_data_manager.h"
#include "backend/gamedata/general_data.h"
#include "libs/boot/bootstrapper.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/frame_loop.h"
#include "runner/powers/modes/game_mode_info.h"
#include "ui/menu/main_menu_view_info.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kFramesBeforeFallback = 3;

const ResetStep kReset(&SceneLoading::ResetInstance);

bool AreStepsTracked() {
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    return general && general->TrackGameScenesSteps;
}

}  // namespace

void SceneLoading::LoadScene(Scene scene, Shared<LoadingScreenData> screenData, Shared<SceneData> sceneData,
                             Listener<> onSuccess, Listener<> onFailure) {
    std::exchange(_cancellationTokenSource, {}).Cancel();
    _loading = true;
    NativeLoadingScreen::Instance()->ShowWith(std::move(screenData));
    RunChange(BuildSequence(scene, sceneData), sceneData, std::move(onSuccess), std::move(onFailure));
}

Shared<const IBootstrapStage> SceneLoading::BuildSequence(Scene scene, Shared<SceneData> sceneData) {
    BootstrapSequenceBuilder list("scene_change");
    AddItem<BootstrapWaitForNativeLoadingTransition>(list);
    AddItem<BootstrapCallback>(list, "OnBootstrapStarted", this, &SceneLoading::OnBootstrapStarted);
    AddItem<BootstrapWaitForWorkerQueue>(list);
    AddItem<BootstrapUnloadGameplayScenes>(list);
    AddItem<BootstrapCallback>(list, "UnloadUi", this, &SceneLoading::UnloadUi);
    AddItem<BootstrapSceneLoading>(list, scene);
    AddItem<BootstrapSceneActivation>(list, scene, /*makeCurrent=*/true, [sceneData] { return sceneData; });
    AddItem<BootstrapUnloadPendingAssets>(list);
    AddItem<BootstrapWaitForWorkerQueue>(list);
    return list.Build();
}

Task<> SceneLoading::RunChange(Shared<const IBootstrapStage> sequence, Shared<SceneData> sceneData,
                               Listener<> onSuccess, Listener<> onFailure) {
    const CancellationToken token = _cancellationTokenSource.Token();
    const Task<> run = Bootstrapper(Log::Null(), nullptr, nullptr, AreStepsTracked()).Execute(sequence, token);
    run.IgnoreFailure();
    // A step of a change that has given way may never end, since the newer one unloads what it waits for.
    const Task<> change = WithCancellation(run, token);
    co_await change.Settled();

    const std::exception_ptr error = change.Error();
    if (!error && !token.IsCancellationRequested()) {
        _loading = false;
        NativeLoadingScreen::Instance()->Hide();
        OnLoadingFinished();
        onSuccess();
        co_return;
    }
    Diagnostics::Guard(onFailure);
    if (token.IsCancellationRequested()) co_return;
    UnloadUi();
    CrashReporter::LogVovezurException("SceneLoading Failed", error);
    if (sceneData) co_await FallBack(sceneData, onFailure, token);
}

Task<> SceneLoading::FallBack([[maybe_unused]] Shared<SceneData> failedData, Listener<> onFailure,
                              CancellationToken token) {
    for (int frame = 0; frame < kFramesBeforeFallback; ++frame) {
        co_await Yield();
    }
    if (token.IsCancellationRequested()) co_return;
    const Shared<SceneData> data = MakeDefaultSceneData();
    // TODO(ChallengeInfo): add SceneLoadFailedInfo::AsChallenge() if failedData has one without the default challenge.
    // TODO(PhotoModeSceneInfo): add SceneLoadFailedInfo::AsPhotoMode() if failedData has one.
    LoadScene(Scene::MainRunner, MakeShared<DefaultLoadingData>(), data, std::move(onFailure));
}

void SceneLoading::UnloadUi() {
    NavigationManager::Instance().ClearAll();
}

void SceneLoadingDefault::Load(Listener<> onSuccess, Listener<> onFailure, std::string_view defaultView) {
    const Shared<SceneData> data = MakeDefaultSceneData();
    // TODO(ChallengeManager): take the route config and the game mode of the challenge "dailyChallenge".
    data->Add(BaseRunnerSceneInfo::AsDefault());
    if (!defaultView.empty()) data->Add(MakeShared<DefaultViewSceneInfo>(defaultView));
    SceneLoading::Instance().LoadScene(Scene::MainRunner, MakeShared<DefaultLoadingData>(), data, std::move(onSuccess),
                                       std::move(onFailure));
}

Shared<SceneData> MakeDefaultSceneData() {
    const auto data = MakeShared<SceneData>();
    data->Add(GameModeInfo::FromName(GameModeDataCollection::DefaultGameMode));

    // TODO(ChallengeInfo): add FromName("dailyChallenge").
    data->Add(MainMenuViewInfo::AsDefault());
    return data;
}

}  // namespace Brantel::Vovezur
