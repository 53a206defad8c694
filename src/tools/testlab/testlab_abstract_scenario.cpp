#include "tools/testlab/testlab_abstract_scenario.h"

#include <filesystem>

#include "analytics/analytics_data_event.h"
#include "analytics/analytics_manager.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/boot/bootstraps_loader.h"
#include "app/scenes/scene_manager.h"
#include "app/scenes/shared_scene_context.h"
#include "app/services/app_time.h"
#include "core/async/worker_queue.h"
#include "core/gamedata/game_data_manager.h"
#include "core/pooling/pool_manager.h"
#include "core/systems/system_provider.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/assets/app_folders.h"
#include "platform/base/object.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "privacy/consent/consent_manager.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/collision/character_collision.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_configuration_data.h"
#include "runner/session/screens/end_run_slice.h"
#include "runner/session/screens/new_highscore_slice.h"
#include "runner/session/screens/run_revive_screen.h"
#include "runner/session/tutorial/tutorial_ids.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "runner/session/tutorial/tutorial_system.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "runner/track/route/route_generation_system.h"
#include "runner/track/route/route_system.h"
#include "runner/track/themes/theme_system.h"
#include "tools/testlab/testlab_profiler_metrics.h"
#include "ui/cameras/camera_occluder.h"
#include "ui/menu/main_menu_slice.h"
#include "ui/menu/main_menu_view_info.h"
#include "ui/navigation/navigation_context.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/slice_manager.h"

namespace Brantel::Vovezur::Testlab {
namespace {

/// Longer than any wait of the game's own, so that a condition that never comes true is seen as one.
constexpr int kSettleCheckMilliseconds = 1000;
constexpr int kTravelSettleMilliseconds = 1000;

/// Holds the runner safe from crashes during an unattended run.
const Object& InvincibilityOwner() {
    static const Object owner;
    return owner;
}

Ref<CharacterStumble> RunnerStumble() {
    const Ref<MainCharacterSystem> system = GetSystem<MainCharacterSystem>();
    if (!system || !system->MainCharacter()) return nullptr;
    return system->MainCharacter()->Stumble();
}

Ref<SliceManager> Slices() {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    if (!navigation) return nullptr;
    return &navigation->GetSliceManager();
}

/// Answers the age and consent questions before the game asks them, as the consent library keeps them. The boot waits
/// at the consent flow's screens for a player's answers before it activates the runner scene, so a scenario that
/// answered only once the scene was ready would wait for it until the device gave up, and write no results.
Task<> AnswerConsentAhead() {
    Consent::ConsentManager& consent = Consent::ConsentManager::Instance();
    co_await consent.GetData();
    consent.SetAge(TestLabAbstractScenario::kAdultAge);
    consent.SetGdprConsent(true);
}

/// As a player who has played before: the first run's tutorial is saved as skipped, and the regular menu comes back.
/// A fresh data folder boots into the first run's tutorial in place of the main menu, where no scenario could start a
/// run from the menu or find the menu's slice.
void SkipFirstRunTutorial() {
    ProfileModel& profile = *AppManagers::Profiles().Current();
    profile.Tutorial->SkipTutorialOverride(TutorialID::FTUERun, AppCore::Time().UTCTime());
    const Ref<ITutorialSystem> tutorials = GetSystem<ITutorialSystem>();
    if (!tutorials || !tutorials->IsTutorialActive()) return;
    tutorials->ClearCurrentTutorialSet();
    RouteSystem::Instance().GenerateRoute();
    MainMenuViewInfo::AsDefault()->Load();
}

}  // namespace

void TestLabAbstractScenario::SetRunnerSafe(bool safe) {
    const Ref<CharacterStumble> stumble = RunnerStumble();
    if (!stumble) return;
    if (safe) {
        stumble->AddInvincibilityOwner(&InvincibilityOwner());
    } else {
        stumble->RemoveInvincibilityOwner(&InvincibilityOwner());
    }
}

void TestLabAbstractScenario::Require(bool condition, std::string_view message) {
    if (!condition) throw ScenarioCheckFailure(std::string(message));
}

template <class T>
Ref<T> TestLabAbstractScenario::ActiveSlice(std::string_view sliceName) {
    const Ref<SliceManager> slices = Slices();
    const Ref<Slice> slice = slices ? slices->GetActiveSliceIfContains(sliceName) : nullptr;
    Require(slice != nullptr, fmt::format("no active slice is named {}", sliceName));
    const Ref<T> typed = slice.template As<T>();
    Require(typed != nullptr, fmt::format("the slice {} is not of the expected kind", sliceName));
    return typed;
}

Task<> TestLabAbstractScenario::WaitForBootstrapAndMainMenu(CancellationToken token) {
    co_await AnswerConsentAhead();
    co_await Yield();
    co_await LoadBuiltInScene(Scene::Bootstrap, token);
    // The analytics manager is made by the boot scene, so sampling before it is loaded would follow a null: the events
    // are sampled from the first frame that the managers exist.
    co_await WaitUntil([] { return AppManagers::HasInstance(); }, token);
    SampleAnalyticsEvents();
    co_await Yield();
    // The boot's end is awaited before the runner scene: a boot that fails never activates that scene, and waiting
    // for it would hang without a word, where this names the failure in the results.
    co_await WaitUntil([] { return BootstrapsLoader::BootstrapDone() || BootstrapsLoader::BootstrapFailed(); }, token);
    Require(!BootstrapsLoader::BootstrapFailed(), "the boot failed");
    co_await SceneReady(Scene::MainRunner, token);
    co_await Yield();
    co_await ProfileReady(token);
    co_await Yield();
    co_await SetConsentData();
    SkipFirstRunTutorial();
    // The route is built anew once the tutorial's is dropped; until it is ready the track is still the tutorial's, and
    // a run started then would play that one.
    co_await WaitUntil([] { return RouteSystem::Instance().RouteReady(); }, token);
    co_await SliceShown(std::string(kMainMenuSlice), token);
    Require(ActiveSlice<MainMenuSlice>(kMainMenuSlice) != nullptr, "the regular main menu is not shown");
    co_await Yield();
}

Task<> TestLabAbstractScenario::WaitForRunCompleted(std::string /*identifier*/, bool disable3DRendering, int duration,
                                                    CancellationToken token) {
    ProfileModel& profile = *AppManagers::Profiles().Current();
    profile.Stats->SetDefaultHighScore(0);
    // Counted for the check at the end, that the run reached the player's stats.
    const int runsBefore = profile.Stats->GetUserStat(UserStatKind::TotalRuns);
    // No run reaches the first run in which a revive is offered.
    ReviveTimeData& revive = GameDataManager::Instance().RunConfiguration()->ReviveTime;
    revive.FirstAllowedRunForAdsRevive = INT32_MAX;
    revive.FirstAllowedRunForKeysRevive = INT32_MAX;

    co_await Yield();
    co_await StartRun(token);
    // The menu starts the run only once the courier has loaded, so the run's time is counted from its start, with a
    // runner there to be made safe. Unattended, the courier would crash into the track's first obstacles within
    // seconds, and a five-minute scenario would pass having played a few seconds: it is kept from crashing meanwhile.
    co_await WaitUntil([] { return AppManagers::CoreRunner().IsInActiveRun() && RunnerStumble(); }, token);
    SetRunnerSafe(true);
    if (disable3DRendering) {
        const Ref<Camera> camera = SharedSceneContext::Current()->MainCamera()->Camera();
        // The world camera's own switch would turn it on again at the views' next change, a notice's or a hint's.
        if (const Ref<CameraOccluder> occluder = camera->GetComponent<CameraOccluder>()) occluder->SetEnabled(false);
        camera->SetEnabled(false);
    }

    co_await DelayMilliseconds(duration, token);
    // Each check turns a run that did not happen as asked into a failure, where it would otherwise pass.
    // Only while the run lasts: once it ends, the world camera's switch turns the camera on again as the menu shows.
    Require(!disable3DRendering || !SharedSceneContext::Current()->MainCamera()->Camera()->IsEnabled(),
            "the 3D world was drawn again during the run");
    const float distance = AppManagers::CoreRunner().RunSessionData().Distance();
    Require(AppManagers::CoreRunner().IsInActiveRun(), "the run ended while the runner was safe from crashes");
    Require(distance > 0, "the runner did not move");
    // Now the track's first obstacle ends the run, and the runner's layer is again the one its collision switch says.
    SetRunnerSafe(false);
    if (const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
        characters && characters->MainCharacter() && characters->MainCharacter()->Motor()) {
        characters->MainCharacter()->Motor()->Collision()->UpdateLayers();
    }

    co_await Yield();
    co_await SliceShown(std::string(kNewHighScoreSlice), token);
    Require(profile.Stats->GetDefaultHighScore() > 0, "the run set no high score");
    profile.Wallet->LootboxQueue.ClearAll();
    co_await Yield();
    co_await HighscoreTapToContinue(token);
    co_await Yield();
    co_await SliceShown(std::string(kEndRunSlice), token);
    co_await Yield();
    co_await QuitEndRun(token);
    co_await Yield();
    co_await WaitForMenuSettled(token);
    Require(profile.Stats->GetUserStat(UserStatKind::TotalRuns) == runsBefore + 1,
            "the run was not counted in the player's stats");
}

Task<> TestLabAbstractScenario::WaitForMenuSettled(CancellationToken token) {
    co_await SliceShown(std::string(kMainMenuSlice), token);
    Require(!AppManagers::CoreRunner().IsInActiveRun(), "the menu shows while a run is still active");
    const Ref<WorkerQueue> queue = GetSystem<RouteGenerationSystem>()->WorkerQueue();
    while ((queue && queue->HasQueuedWork()) || PoolManager::Working()) {
        co_await DelayMilliseconds(kSettleCheckMilliseconds, token);
    }
}

Task<> TestLabAbstractScenario::LoadBuiltInScene(Scene scene, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    World::LoadScene(SceneKey(scene));
    co_await Yield();
}

Task<> TestLabAbstractScenario::LoadAddressableScene(Scene scene) {
    return AppManagers::Scenes().Load(scene);
}

Task<> TestLabAbstractScenario::SceneReady(Scene scene, CancellationToken token) {
    co_await WaitUntil([] { return AppManagers::HasInstance(); }, token);
    co_await AppManagers::Scenes().WaitForSceneLoad(scene);
}

Task<> TestLabAbstractScenario::ProfileReady(CancellationToken token) {
    do {
        token.ThrowIfCancellationRequested();
        co_await Yield();
    } while (!AppManagers::Profiles().Current());
}

Task<Ref<Slice>> TestLabAbstractScenario::SliceShown(std::string sliceName, CancellationToken token) {
    co_await SceneReady(Scene::SharedScene, token);
    for (;;) {
        token.ThrowIfCancellationRequested();
        const Ref<SliceManager> slices = Slices();
        const Ref<Slice> slice = slices ? slices->GetActiveSliceIfContains(sliceName) : nullptr;
        co_await Yield();
        if (slice) co_return slice;
    }
}

Task<> TestLabAbstractScenario::EndRunFeedbackDone(CancellationToken token) {
    const Ref<EndRunSlice> endRun = ActiveSlice<EndRunSlice>(kEndRunSlice);
    co_await WaitUntil([endRun] { return !endRun || !endRun->IsShowingFeedback(); }, token);
}

Task<> TestLabAbstractScenario::ViewConfigShown(std::string viewConfigId, CancellationToken token) {
    _navigationCompletionSource.emplace();
    _navigationCompletionParameter = std::move(viewConfigId);
    NavigationManager::Instance().OnNavigationDone.Add(this, &TestLabAbstractScenario::OnNavigationDone);
    const Task<bool> shown = _navigationCompletionSource->GetTask();
    const Hold cancel = token.Register([source = *_navigationCompletionSource] { source.TrySetCanceled(); });
    co_await shown;
}

void TestLabAbstractScenario::OnNavigationDone(Shared<NavigationContext> context) {
    if (!context || context->ViewConfigId() != _navigationCompletionParameter) return;
    NavigationManager::Instance().OnNavigationDone.Remove(this, &TestLabAbstractScenario::OnNavigationDone);
    if (_navigationCompletionSource) _navigationCompletionSource->TrySetResult(true);
}

Task<> TestLabAbstractScenario::SetConsentData() {
    DataProtectionManager& dataProtection = AppManagers::DataProtection();
    co_await dataProtection.SetUserAge(kAdultAge);
    co_await dataProtection.SetConsent(true);
    Require(dataProtection.GetAge() == kAdultAge, "the player's age did not take");
    Require(dataProtection.IsConsentGiven(), "the player's consent did not take");
}

Task<> TestLabAbstractScenario::StartRun(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    ActiveSlice<MainMenuSlice>(kMainMenuSlice)->StartRun();
    co_await Yield();
}

Task<> TestLabAbstractScenario::HighscoreTapToContinue(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    const Ref<NewHighscoreSlice> highScore = ActiveSlice<NewHighscoreSlice>(kNewHighScoreSlice);
    // Skips the celebration's delay, then taps.
    highScore->ShowTapToContinue();
    highScore->HandleTapToContinue();
    co_await Yield();
}

Task<> TestLabAbstractScenario::QuitEndRun(CancellationToken token) {
    const Ref<EndRunSlice> endRun = ActiveSlice<EndRunSlice>(kEndRunSlice);
    co_await WaitUntil([endRun] { return !endRun || endRun->CanLeave(); }, token);
    Require(endRun != nullptr, "the end screen went away before it could be left");
    endRun->QuitButton_OnClicked();
    co_await Yield();
}

Task<> TestLabAbstractScenario::TravelToCity(Shared<CityEntry> city, CancellationToken token) {
    co_await ThemeSystem::Instance().LoadCityAsync(city);
    RouteSystem::Instance().GenerateRoute(/*enableOverlay=*/false);
    co_await DelayMilliseconds(kTravelSettleMilliseconds, token);
}

Task<Shared<CityEntry>> TestLabAbstractScenario::SelectDestinationCity(CancellationToken token) {
    const CitiesManager& cities = AppManagers::Cities();
    const std::string featured = cities.GetFeaturedOrBuiltInCityId();
    Shared<CityEntry> destination;
    for (const std::string_view id : kDestinationCities) {
        if (id == featured) continue;
        destination = cities.GetCity(id);
        break;
    }
    // This game's cities are its own: when none of the usual destinations exists, the first other city will do, where
    // loading the missing one would follow a null city.
    if (!destination) {
        for (const auto& [id, city] : GameDataManager::Instance().Cities()->Cities) {
            if (id == featured || !city) continue;
            destination = city;
            break;
        }
    }
    Require(destination != nullptr, "the game has no city but the featured one");
    token.ThrowIfCancellationRequested();
    co_await ThemeSystem::Instance().LoadCityAsync(destination);
    co_return destination;
}

Task<> TestLabAbstractScenario::ForceClickWatchReviveAd(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    ActiveSlice<RunReviveScreen>(kRunReviveSlice)->StartWatchAd();
    co_await Yield();
}

void TestLabAbstractScenario::SampleAnalyticsEvents() {
    AppManagers::Analytics().OnEvent.Add(this, &TestLabAbstractScenario::OnAnalyticsEvent);
}

void TestLabAbstractScenario::OnAnalyticsEvent(AnalyticsDataEvent* event) {
    if (event) static_cast<void>(event->MarkerInAutomatedTest());
}

void TestLabAbstractScenario::SampleTravelToCity() {
    ThemeSystem::Instance().OnSequenceStarted.Add(this, &TestLabAbstractScenario::OnTravelToCityStart);
    ThemeSystem::Instance().OnThemeLoaded.Add(this, &TestLabAbstractScenario::OnTravelToCityEnd);
}

void TestLabAbstractScenario::OnTravelToCityStart(Shared<CityEntry> /*city*/) {}

void TestLabAbstractScenario::OnTravelToCityEnd(Shared<CityEntry> city) {
    // Counted for the travel scenario's check that a city's theme was announced as loaded: a travel whose theme never
    // loaded would pass otherwise.
    if (city) ++_citiesTravelled;
}

void TestLabAbstractScenario::ClearStorage() {
    const std::filesystem::path root = AppFolders::Persistent();
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(root, error)) {
        if (entry.is_directory()) std::filesystem::remove_all(entry.path());
    }
}

}  // namespace Brantel::Vovezur::Testlab
