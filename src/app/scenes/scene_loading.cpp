#include "app/scenes/scene_loading.h"

#include "app/app_managers.h"
#include "app/boot/generic_steps.h"
#include "app/boot/scene_steps.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_change_steps.h"
#include "app/scenes/scene_infos.h"
#include "app/screens/loading_screen_data.h"
#include "app/screens/native_loading_screen.h"
#include "app/services/crash_reporter.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "core/systems/provided.h"
#include "libs/boot/bootstrapper.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/photo_mode/photo_mode_scene_info.h"
#include "platform/assets/addressable_content.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/frame_loop.h"
#include "runner/modes/game_mode_data.h"
#include "runner/modes/game_mode_info.h"
#include "runner/track/cities/cities_manager.h"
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

// The interface's cameras stay off while a change covers the screen.
const Provided<SceneChanges>::Source kSceneChanges([]() -> SceneChanges& { return SceneLoading::Instance(); });

}  // namespace

/// Hands a change's progress and failures to the loading screen, and calls the change's failure listener as soon as a
/// step fails.
class SceneLoading::ProxyBootstrapWatcher final : public Object, public IBootstrapWatcher {
public:
    explicit ProxyBootstrapWatcher(Listener<> onFailure) : _onFailure(std::move(onFailure)) {}

    void OnBootstrapProgress(const BootstrapProgress& progress) override {
        if (const Ref<NativeLoadingScreen> screen = NativeLoadingScreen::Instance())
            screen->OnBootstrapProgress(progress);
    }
    void OnBootstrapFailure(const BootstrapFailure& failure) override {
        if (const Ref<NativeLoadingScreen> screen = NativeLoadingScreen::Instance())
            screen->OnBootstrapFailure(failure);
        _hasReportedFailure = true;
        // Guarded here: the boot would swallow what the listener throws into the change's silent log.
        if (_onFailure) Diagnostics::Guard(_onFailure);
    }
    bool HasReportedFailure() const { return _hasReportedFailure; }

private:
    Listener<> _onFailure;
    bool _hasReportedFailure = false;
};

void SceneLoading::LoadScene(Scene scene, Shared<LoadingScreenData> screenData, Shared<SceneData> sceneData,
                             Listener<> onSuccess, Listener<> onFailure) {
    AddressableContent::SetLoadingPriority(LoadingPriority::High);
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
    AddItem<BootstrapSceneActivation>(list, scene, /*makeCurrent=*/true, _cancellationTokenSource.Token(), sceneData);
    AddItem<BootstrapUnloadPendingAssets>(list);
    AddItem<BootstrapWaitForWorkerQueue>(list);
    return list.Build();
}

Task<> SceneLoading::RunChange(Shared<const IBootstrapStage> sequence, Shared<SceneData> sceneData,
                               Listener<> onSuccess, Listener<> onFailure) {
    const CancellationToken token = _cancellationTokenSource.Token();
    ProxyBootstrapWatcher watcher(onFailure);
    const Task<> run = Bootstrapper(Log::Null(), Ref<IBootstrapWatcher>(&watcher), nullptr, AreStepsTracked())
                           .Execute(sequence, token);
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
        AddressableContent::SetLoadingPriority(LoadingPriority::Normal);
        co_return;
    }
    // A change that gave way before any step failed has not told its caller yet.
    if (!watcher.HasReportedFailure()) Diagnostics::Guard(onFailure);
    // A change that a newer one has overtaken neither clears the interface nor falls back: both would undo the newer
    // change, whose views would be cleared and whose scene the fallback's own change would cancel.
    if (token.IsCancellationRequested()) co_return;
    UnloadUi();
    CrashReporter::LogVovezurException("SceneLoading Failed", error);
    if (sceneData) co_await FallBack(sceneData, onFailure, token);
}

Task<> SceneLoading::FallBack(Shared<SceneData> failedData, Listener<> onFailure, CancellationToken token) {
    for (int frame = 0; frame < kFramesBeforeFallback; ++frame) {
        co_await Yield();
    }
    if (token.IsCancellationRequested()) co_return;
    const Shared<SceneData> data = MakeDefaultSceneData();
    if (const std::optional<Shared<ChallengeInfo>> failed = failedData->TryGet<ChallengeInfo>();
        failed && !ChallengeInfo::HasDefaultChallenge(failed->Get())) {
        data->Add(SceneLoadFailedInfo::AsChallenge());
    }
    if (failedData->TryGet<PhotoModeSceneInfo>()) data->Add(SceneLoadFailedInfo::AsPhotoMode());
    LoadScene(Scene::MainRunner, MakeShared<DefaultLoadingData>(), data, std::move(onFailure));
}

void SceneLoading::UnloadUi() {
    NavigationManager::Instance().ClearAll();
}

void SceneLoadingDefault::Load(Listener<> onSuccess, Listener<> onFailure, std::string_view defaultView) {
    const Shared<SceneData> data = MakeDefaultSceneData();
    const Shared<ChallengeInstanceData> daily =
        AppManagers::Challenges().GetChallenge(ChallengeManager::DailyChallengeId);
    const Shared<BaseRunnerSceneInfo> runner = BaseRunnerSceneInfo::AsDefault();
    if (daily && !daily->RouteConfig.empty()) runner->RouteConfig = daily->RouteConfig;
    data->Add(runner);
    // A daily challenge without a game mode, or no daily challenge at all, keeps the default mode: the lookup of an
    // empty name throws, and the way back to the menu would fail.
    if (daily && !daily->GameMode.empty()) data->Add(GameModeInfo::FromName(daily->GameMode));
    data->Add(ChallengeInfo::FromChallenge(daily));
    if (!defaultView.empty()) data->Add(MakeShared<DefaultViewSceneInfo>(defaultView));
    SceneLoading::Instance().LoadScene(Scene::MainRunner, MakeShared<DefaultLoadingData>(), data, std::move(onSuccess),
                                       std::move(onFailure));
}

void SceneLoadingChallenge::LoadChallenge(Shared<ChallengeInstanceData> challenge, Shared<PlayerVisualInfo> playerInfo,
                                          Listener<> onSuccess, Listener<> onFailure) {
    if (!challenge) return;
    const std::string modeName =
        challenge->GameMode.empty() ? std::string(GameModeDataCollection::DefaultGameMode) : challenge->GameMode;
    const Shared<GameModeDataCollection>& modes = GameDataManager::Instance().GameModes();
    const Shared<GameModeEntry>* entry = modes ? modes->GameModeEntries.Find(modeName) : nullptr;
    if (entry == nullptr || !*entry) return;
    const std::string routeConfig = challenge->RouteConfig.empty() ? (*entry)->RouteConfig : challenge->RouteConfig;
    const auto data = MakeShared<SceneData>();
    // A challenge of the "default" city, or of one that the game data no longer has, plays where the menu stands:
    // with no city the run would have no theme to load, and the change would fail back to the menu with the paid
    // access refunded.
    Shared<CityEntry> city = AppManagers::Cities().GetCity(challenge->TargetCity);
    if (!city) city = AppManagers::Cities().GetCity(AppManagers::Cities().GetFeaturedOrBuiltInCityId());
    data->Add(MakeShared<BaseRunnerSceneInfo>(std::move(city), routeConfig));
    data->Add(GameModeInfo::FromEntry(*entry));
    data->Add(ChallengeInfo::FromChallenge(challenge));
    data->Add(std::move(playerInfo));
    data->Add(MainMenuViewInfo::AsChallenge());
    const Listener<> succeeded = [challenge, onSuccess] {
        AppManagers::Challenges().MarkChallengeAsStarted(challenge);
        challenge->ResetPendingTransactions();
        if (onSuccess) onSuccess();
    };
    const Listener<> failed = [challenge, onFailure] {
        if (challenge->ParticipationCost && !challenge->ParticipationCost->IsFreeAccess()) {
            AppManagers::Challenges().RefundAccessTransaction(*challenge, challenge->ParticipationCost->Cost);
        }
        if (onFailure) onFailure();
    };
    SceneLoading::Instance().LoadScene(Scene::MainRunner, MakeShared<ChallengeLoadingData>(challenge), data, succeeded,
                                       failed);
}

Shared<SceneData> MakeDefaultSceneData() {
    const auto data = MakeShared<SceneData>();
    data->Add(GameModeInfo::FromName(GameModeDataCollection::DefaultGameMode));

    data->Add(ChallengeInfo::FromName(ChallengeManager::DailyChallengeId));
    data->Add(MainMenuViewInfo::AsDefault());
    return data;
}

}  // namespace Brantel::Vovezur
