/*
 * Builds the boot tree of the runner scene and carries state between its steps. Mutators are
 * prepared first and may ask for themed assets; then the city and route are chosen, loaded and
 * generated, with the themed mutators enabled in between. The menu's sequence makes the run
 * controller, and the final callback hands it to a new state machine. Challenges that arrive
 * before activation are queued until the run controller is made. Deactivation removes mutators,
 * routes and city, while the challenge subscription lasts until the context is destroyed.
 */
#include "runner/character/scene/main_runner_scene_context.h"
#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "runner/powers/mutators/mutator_data.h"

#include "app/scenes/player_visual_info.h"
#include "presentation/character/outfit_configs.h"

#include "app/app_managers.h"
#include "app/boot/generic_steps.h"
#include "app/scenes/bootstrap_preload_asset.h"
#include "app/scenes/scene_infos.h"
#include "app/scenes/shared_scene_context.h"
#include "app/scenes/view_steps.h"
#include "core/async/worker_queue.h"
#include "core/collections/list_extensions.h"
#include "core/events/event_provider.h"
#include "core/pooling/pool_manager.h"
#include "libs/boot/bootstrap_builder.h"
#include "libs/boot/bootstrap_tree.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "platform/base/describe.h"
#include "platform/base/shared.h"
#include "platform/render/camera.h"
#include "presentation/audio/train_audio_system.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/camera/camera_modifiers.h"
#include "runner/character/scene/character_boot_steps.h"
#include "runner/character/scene/enemy_system.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/modes/game_mode_info.h"
#include "runner/powers/boards/hoverboard_boot_step.h"
#include "runner/powers/boards/main_hoverboard_system.h"
#include "runner/powers/boosters/main_booster_system.h"
#include "runner/powers/main_power_system.h"
#include "runner/powers/upgrade_system.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/revive/revive_system.h"
#include "runner/session/run_controller.h"
#include "runner/session/run_controller_entries.h"
#include "runner/session/run_debug_system.h"
#include "runner/session/states/runner_state_machine.h"
#include "runner/session/tutorial/main_tutorial_system.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/effects/bend_shader_controller.h"
#include "runner/track/route/main_route_generation_system.h"
#include "runner/track/route/route_boot_steps.h"
#include "runner/track/route/route_config.h"
#include "runner/track/route/route_system.h"
#include "runner/track/sections/section_config.h"
#include "runner/track/spawning/main_spawn_system.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_loaded_info.h"
#include "runner/track/themes/theme_system.h"
#include "ui/menu/main_menu_view_info.h"
#include "ui/navigation/view_config.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kPoolBalancingBudgetMs = 10;

}  // namespace

DESCRIBE(MainRunnerSceneContext) {
    FIELD(_cameraModifiers);
    FIELD(_workerQueue);
    FIELD(_stateMachinePrefab);
}

void MainRunnerSceneContext::RegisterSystems() {
    RegisterSystem(MakeShared<MainEnemySystem>());
    RegisterSystem(MakeShared<MainHoverboardSystem>());
    RegisterSystem(MakeShared<DefaultMainCharacterSystem>());
    RegisterSystem(MakeShared<MainSpawnSystem>());
    RegisterSystem(MakeShared<MainPowerSystem>());
    RegisterSystem(MakeShared<MainTrainAudioSystem>());
    // A build without the debug tools has no debug system to register; the playing state then updates none.
    if (Shared<IGenericSystem> debug = RunDebugSystem::Create()) RegisterSystem(std::move(debug));
    RegisterSystem(MakeShared<MainUpgradeSystem>());
    RegisterSystem(MakeShared<MainBoosterSystem>());
    RegisterSystem(MakeShared<MainReviveSystem>());
    // Passes on the worker queue as it is now, so `_workerQueue` must be set before the systems
    // are registered.
    RegisterSystem(MakeShared<MainRouteGenerationSystem>(_workerQueue));
    RegisterSystem(MakeShared<MainTutorialSystem>());
}

void MainRunnerSceneContext::OnAwake() {
    // This one step gathers the assets of the theme, the route, the tutorial and the mutators, so
    // it has to exist before the boot tree is built and before any mutator is prepared.
    _themeDependetAssets = MakeShared<BootstrapPreloadAsset>(/*lazy=*/false, "themes");
    // Subscribed on awakening rather than on activation, so that a challenge created in between is
    // not missed.
    AppManagers::Challenges().OnChallengeCreated.Add(this, &MainRunnerSceneContext::OnCreatedChallenge);
}

void MainRunnerSceneContext::OnContextDestroyed() {
    if (AppManagers::HasInstance()) AppManagers::Challenges().OnChallengeCreated.RemoveAll(this);
}

void MainRunnerSceneContext::OnCreatedChallenge(std::string challengeId, Shared<ChallengeInstanceData> challenge) {
    // Queued in either case: an active scene empties the queue at once, while before activation
    // the entry waits for `CreateRunController`.
    _changedChallenges.emplace_back(std::move(challengeId), std::move(challenge));
    if (IsActivated()) UpdateInfoChallenge();
}

// Offers the queued challenges to the scene's challenge info in the order of their arrival, then
// empties the queue so that none is offered twice.
void MainRunnerSceneContext::UpdateInfoChallenge() {
    const Shared<ChallengeInfo> info = GetInfo<ChallengeInfo>();
    for (auto& [id, challenge] : _changedChallenges)
        ChallengeInfo::TrySetNewChallenge(info.Get(), id, challenge);
    _changedChallenges.clear();
}

// The challenge's mutators come after those of the live events and the game mode. They are added
// as static ones, so here they are only prepared, and they take effect when `OnRouteReady` enables
// the static mutators.
void MainRunnerSceneContext::AddMutators() {
    GameSceneContext::AddMutators();
    if (const Shared<ChallengeInstanceData> challenge = ChallengeInfo::GetChallenge(GetInfo<ChallengeInfo>().Get())) {
        for (const Shared<MutatorData>& data : challenge->Mutators) {
            if (data) AddMutator(*data);
        }
    }
}

void MainRunnerSceneContext::AddPreloadedAssets() {
    const CharacterOutfitIdentifier runner = PlayerVisualInfo::GetPlayerVisualsFromScene(this).Character;
    // Neither look is required: a courier whose look cannot be loaded is dealt with by the
    // character loading step, which can change to the default courier or show a silhouette.
    RegisterCharacter(runner, OutfitVisualMode::Run, /*required=*/false);
    RegisterCharacter(runner, OutfitVisualMode::Menu, /*required=*/false);
    if (ChallengeInfo::HasNonDefaultChallenge(GetInfo<ChallengeInfo>().Get())) {
        AddPreloadedAsset<ViewConfig>(ViewConfigIds::UiMainMenuCityView, /*required=*/true);
    }
    // Requested for a challenge of its own too: the city view above is loaded in addition to the
    // usual menu, not in its place.
    AddPreloadedAsset<ViewConfig>(ViewConfigIds::UiMainMenuView, /*required=*/true);
    // The runner's states open these.
    for (const char* view : {ViewConfigIds::UiRunView, ViewConfigIds::UiRunViewHints, ViewConfigIds::UiRunReviveView,
                             ViewConfigIds::UiEndRunView, ViewConfigIds::UiPauseView}) {
        AddPreloadedAsset<ViewConfig>(view, /*required=*/true);
    }
    // A mode without an introduction has an empty id here, and then nothing is requested for it.
    if (const Shared<GameModeInfo> mode = GetInfo<GameModeInfo>(); mode && !mode->Entry->IntroductionSlice.empty()) {
        AddPreloadedAsset<ViewConfig>(mode->Entry->IntroductionSlice, /*required=*/true);
    }
    AddPreloadedAsset<ViewConfig>(ViewConfigIds::UiNewHighScoreView, /*required=*/false);
}

void MainRunnerSceneContext::RegisterCharacter(const CharacterOutfitIdentifier& character, OutfitVisualMode mode,
                                               bool required) {
    // The id depends on the mode as well as on the outfit, so the running and the menu look of one
    // outfit are two separate assets.
    AddPreloadedAsset<OutfitBaseConfig>(OutfitBaseConfig::IdToOutfitConfig(character.Character, character.Outfit, mode),
                                        required);
}

// Only builds the tree. The callbacks run when their step is reached and see the state of that
// moment, whereas arguments given to a step here are worked out at once, before any step has run.
Shared<const IBootstrapStage> MainRunnerSceneContext::CreateBootstrapSequence() {
    BootstrapSequenceBuilder sequence(SceneId());
    AddSceneActivation(sequence);

    BootstrapStageBuilder& stage = sequence.AddStage("sceneboot_sequence_root");
    AddAssetStepTo(stage, /*required=*/false);
    // Ahead of the world's steps, which preload what the mutators ask for.
    AddItem<BootstrapCallback>(stage, "AddMutators", this, [this] { AddMutators(); });
    AddItem<BootstrapCharacterLoading>(stage, Ref<SceneContext>(this));
    AddItem<BootstrapHoverboardLoading>(stage);
    AddWorldSteps(stage.AddSequence("sceneboot_sequence_a1"));
    AddMenuSteps(stage.AddSequence("sceneboot_sequence_b"));
    AddReadySteps(stage.AddSequence("sceneboot_sequence_c"));
    return sequence.Build();
}

ThemeLoadedInfo MainRunnerSceneContext::GetThemeInfoToLoad() {
    const Shared<BaseRunnerSceneInfo> scene = BaseRunnerSceneInfo::GetOrCreateFromScene(*this);
    ThemeLoadedInfo info = ThemeLoadedInfo::FromSimple(scene->City);
    info.RouteConfig = scene->RouteConfig;
    info.TutorialSectionConfig = scene->TutorialSectionId;
    // Only the default challenge falls back and fills the featured and built-in cities; a challenge of its own, or a
    // scene with none, plays its own route in its own city with nothing to fall back to.
    if (ChallengeInfo::HasDefaultChallenge(GetInfo<ChallengeInfo>().Get())) {
        info.FallbackRouteConfig = RouteSystem::DefaultRoute;
        AppManagers::Cities().PopulateCities(info);
    }
    return info;
}

// Adds to the shared preload step, so it must run before that step does; `ChooseTheme` therefore
// stands ahead of the stage that holds it.
void MainRunnerSceneContext::PreloadRunRelatedAssets(const ThemeLoadedInfo& info) {
    info.Register(*_themeDependetAssets);
    _themeDependetAssets->AddRequest<RouteConfig>(info.RouteConfig);
    _themeDependetAssets->AddRequest<SectionConfig>(info.TutorialSectionConfig);
    // A fallback equal to the route would only repeat the same request. So a default challenge
    // that already plays the default route registers none, and neither does a challenge of its
    // own, whose fallback is left empty.
    if (!info.FallbackRouteConfig.empty() && info.FallbackRouteConfig != info.RouteConfig) {
        _themeDependetAssets->RegisterFallback<RouteConfig>(info.RouteConfig, info.FallbackRouteConfig);
    }
}

void MainRunnerSceneContext::AddWorldSteps(BootstrapListBuilder& sequence) {
    // Chosen once the mutators are prepared, not as the tree is built: the random-city mutator picks the run's city in
    // its preparation, and a choice made before it would load and preload the old city's theme instead.
    const auto themeInfo = MakeShared<ThemeLoadedInfo>();
    AddItem<BootstrapCallback>(sequence, "ChooseTheme", this, [this, themeInfo] {
        *themeInfo = GetThemeInfoToLoad();
        PreloadRunRelatedAssets(*themeInfo);
    });

    BootstrapStageBuilder& loading = sequence.AddStage("sceneboot_sequence_a2");
    AddItem(loading, _themeDependetAssets);
    // Given the shared pointer, not the info itself: the info is still empty when this line runs,
    // and `ChooseTheme` fills it later.
    AddItem<BootstrapThemeLoading>(loading, themeInfo);
    // Placed after the loading, so that the assets the mutators asked for are there, and before
    // the route generation, so that their changes to the theme and the spawns count in it.
    AddItem<BootstrapCallback>(sequence, "EnableThemeMutators", this, &MainRunnerSceneContext::EnableThemeMutators);
    AddItem<BootstrapRouteGeneration>(sequence);
    AddItem<BootstrapCallback>(sequence, "OnThemeReady", this, &MainRunnerSceneContext::OnThemeReady);
}

void MainRunnerSceneContext::AddMenuSteps(BootstrapListBuilder& sequence) {
    AddItem<BootstrapCallback>(sequence, "CreateRunController", this, &MainRunnerSceneContext::CreateRunController);
    // Both this step and the next get their infos as the tree is built, so an info that the scene
    // is given during the boot does not reach them.
    AddItem<BootstrapShowMainMenu>(sequence, GetInfo<MainMenuViewInfo>(), GetInfo<DefaultViewSceneInfo>());
    AddItem<BootstrapTryShowFailedLoadFeedback>(sequence, GetInfo<SceneLoadFailedInfo>());
}

// Holds `OnRouteReady` back until the required assets, the runner, its outfit and the route are
// all there.
void MainRunnerSceneContext::AddReadySteps(BootstrapListBuilder& sequence) {
    AddAssetStepTo(sequence, /*required=*/true);
    AddItem<BootstrapWaitForCharacterSystem>(sequence);
    AddItem<BootstrapWaitForCharacterLoaded>(sequence);
    AddItem<BootstrapWaitForRoute>(sequence);
    AddItem<BootstrapCallback>(sequence, "OnRouteReady", this, &MainRunnerSceneContext::OnRouteReady);
}

void MainRunnerSceneContext::CreateRunController() {
    // Comes first, because the controller is told below whether the scene has a challenge, and one
    // that arrived before activation is still in the queue.
    UpdateInfoChallenge();
    const Shared<GameModeInfo> mode = GetInfo<GameModeInfo>();
    // The qualified name reaches the free function; without it, the member of the same name would
    // hide it.
    _runController = Vovezur::CreateRunController(mode.Get(), AppManagers::CoreRunner().RunSessionData(), _milestones,
                                                  ChallengeInfo::HasChallenge(GetInfo<ChallengeInfo>().Get()));
}

// A request has to come before the themed assets are loaded, which holds for a mutator that calls
// this while it is being prepared.
void MainRunnerSceneContext::AddThemeDependedAsset(AssetType type, std::string_view id,
                                                   Ref<IThemedAssetMutator> mutator) {
    _themeDependetAssets->AddRequest(type, id);
    // A mutator asks once for each of its assets, but applies all of them when enabled: listed once for each, it would
    // add its overrides to the theme and the spawns as many times over.
    if (!Lists::Contains(_themeMutators, mutator)) _themeMutators.push_back(mutator);
}

// Enables the listed mutators in the order of their first request. This is separate from
// `EnableStaticMutators`, which waits for the finished route and would be too late to affect its
// generation.
void MainRunnerSceneContext::EnableThemeMutators() {
    for (const Ref<IThemedAssetMutator>& mutator : _themeMutators) {
        mutator->EnableForTheme();
    }
}

void MainRunnerSceneContext::OnThemeReady() {
    // The budget is set before balancing is switched on, so that balancing starts out within it.
    PoolManager::BalancingBudgetMS = kPoolBalancingBudgetMs;
    PoolManager::SetBalancingEnabled(true);
    EventProvider::Ui_DropdownAllowed.DispatchEvent(true);
    AppManagers::InGameNotifications().GatherNotifications();
    // The view distance belongs to the city's theme, so it can be set only once that theme is
    // loaded.
    SharedSceneContext::Current()->MainCamera()->Camera()->SetFarClip(ThemeSystem::Instance().Theme()->CameraFar);
    BendShaderController::Instance().EnableBend();
}

// Enables the static mutators and sets up the camera modifiers before the state machine is made,
// so that the machine finds both in place.
void MainRunnerSceneContext::OnRouteReady() {
    EnableStaticMutators();
    for (const Shared<CameraModifier>& modifier : _cameraModifiers) {
        modifier->Initialize();
    }
    _stateMachine = Instantiate(_stateMachinePrefab, *this);
    // The controller comes from the menu's sequence, which must have run `CreateRunController` by
    // now.
    _stateMachine->SetRunController(_runController);
}

void MainRunnerSceneContext::KeepAssetLoaderReference(std::vector<Shared<BootstrapPreloadAsset>>& steps) {
    GameSceneContext::KeepAssetLoaderReference(steps);
    // This step is made by the class itself in `OnAwake`, so it is added to the kept loaders here,
    // after those of the base.
    steps.push_back(_themeDependetAssets);
}

// Mutators go first, while the routes and the city they acted on are still loaded; then the routes
// are unloaded, and the city last.
void MainRunnerSceneContext::Deactivate() {
    GameSceneContext::Deactivate();
    RouteSystem::Instance().UnloadRoutes();
    ThemeSystem::Instance().UnloadCity();
}

}  // namespace Brantel::Vovezur
