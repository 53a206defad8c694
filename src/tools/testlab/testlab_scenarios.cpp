/*
 * Drives the game through scripted sessions, one coroutine for each scenario. Every Execute first
 * waits for the boot and the main menu, then goes its own way: loading the scene again, playing a
 * run, picking items, travelling, or waiting for ads. Steps that the game finishes in its own time
 * are awaited by polling with WaitUntil, for which the small helpers at the top read the runner's
 * state, the active slice and the ad screen. Require then checks what the game reached, so that a
 * step without effect does not count as done. The token goes into each wait.
 */
#include "tools/testlab/testlab_scenarios.h"

#include "ads/ad_manager.h"
#include "ads/network/house_ad_screen.h"
#include "ads/services/ad_request.h"
#include "app/app_managers.h"
#include "app/boot/bootstraps_loader.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/scene_manager.h"
#include "app/scenes/shared_scene_context.h"
#include "backend/gamedata/game_data_manager.h"
#include "meta/inventory/boards/available_board.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/available_character.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/reward_origin.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_configuration_data.h"
#include "runner/session/states/runner_state_machine.h"
#include "runner/session/states/runner_states.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "runner/track/route/route_system.h"
#include "tools/testlab/testlab_benchmark.h"
#include "tools/testlab/testlab_profiler_metrics.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"

namespace Brantel::Vovezur::Testlab {
namespace {

/// What every scenario that only looks ends with: the game stays up for a moment.
constexpr int kLingerMilliseconds = 2000;
/// Long enough for the menu character of a new pick to be loaded and shown.
constexpr int kItemSettleMilliseconds = 500;

// Gives nothing while the current scene is not the runner's or has no state machine yet, so it can
// be polled at any moment, even while scenes change.
std::optional<RunnerStates> CurrentRunnerState() {
    const Ref<MainRunnerSceneContext> scene = AppManagers::Scenes().TryGetCurrentAs<MainRunnerSceneContext>();
    if (!scene || !scene->StateMachine()) return std::nullopt;
    return scene->StateMachine()->CurrentStateType();
}

// An empty state equals no RunnerStates value, so outside the runner scene this is false and a
// wait on it simply goes on.
bool InState(RunnerStates state) {
    return CurrentRunnerState() == state;
}

bool IsSliceActive(std::string_view name) {
    const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance();
    // Without a navigation manager the answer is false rather than an error, which keeps this
    // usable inside a polled condition.
    return navigation && navigation->GetSliceManager().GetActiveSliceIfContains(name);
}

/// The simulated network's close button, once the ad lets the player go.
Ref<Ads::HouseAdScreen> ClosableAd() {
    // Inactive objects are searched too, so finding the screen does not yet mean that an ad is
    // showing; the state of its close button decides that.
    const Ref<Ads::HouseAdScreen> screen = World::FindFirst<Ads::HouseAdScreen>(Inactive::Include);
    if (!screen) return nullptr;
    const Ref<SceneObject> close = screen->GetObject().FindDescendant("adCloseButton");
    return close && close->IsActiveInHierarchy() ? screen : nullptr;
}

}  // namespace

Task<> TestLabScenarioBootstrapAndClose::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    Require(AppManagers::Profiles().Current() != nullptr, "the game booted without a profile");
    co_await DelayMilliseconds(kLingerMilliseconds, token);
    // The menu is asked for once more after the pause, so having been up once at the boot is not
    // enough.
    co_await SliceShown(std::string(kMainMenuSlice), token);
}

Task<> TestLabScenarioBootstrapContinuationAndClose::Execute(EnvironmentVariables /*variables*/,
                                                             CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    // Holding the profile across the load keeps the object alive, so the comparison below is
    // between two live objects and cannot be met by a new profile placed at the same address.
    const Shared<ProfileModel> player = AppManagers::Profiles().Current();
    // The way back from a run: the runner scene is loaded anew behind the loading screen.
    SceneLoadingDefault::Load();
    // The start of the load is awaited before its end. With the second wait alone, a load that had
    // not begun yet would look finished, and the checks would run against the old scene.
    co_await WaitUntil([] { return SceneLoading::Instance().Loading(); }, token);
    co_await WaitUntil([] { return !SceneLoading::Instance().Loading(); }, token);
    co_await WaitForMenuSettled(token);
    Require(AppManagers::Profiles().Current() == player, "the player changed when the runner scene was loaded again");
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioRunOnce::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    co_await WaitForRunCompleted(_scenarioKey, _disable3DRendering, _runDuration, token);
    // Checked just for runs with drawing turned off: a camera that came back on would mean the run
    // was not played under the condition asked for.
    if (_disable3DRendering) {
        Require(!SharedSceneContext::Current()->MainCamera()->Camera()->IsEnabled(),
                "the 3D world is drawn again after the run");
    }
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioTryAllCharacters::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    CharactersManager& characters = AppManagers::Characters();
    // The list is the scenario's own copy, so adding couriers inside the loop cannot disturb the
    // iteration.
    const std::vector<Shared<AvailableCharacter>> all = characters.GetAvailableCharacters();
    // With a single courier the check in the loop could hold without any change of pick, so two
    // are needed for the scenario to show anything.
    Require(all.size() > 1, "the game offers fewer than two couriers");
    for (const Shared<AvailableCharacter>& character : all) {
        const CharacterOutfitIdentifier identifier = character->AsIdentifier();
        characters.AddCharacter(identifier, RewardOrigin::Mission);
        characters.SelectCharacter(identifier);
        co_await DelayMilliseconds(kItemSettleMilliseconds, token);
        // Read after the settling time, so a pick that is undone in the meantime is caught as
        // well. The courier alone is compared, not the outfit.
        Require(characters.SelectedCharacter().Character == identifier.Character,
                fmt::format("the courier {} could not be picked", identifier.Character));
    }
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioTryAllBoards::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    BoardsManager& boards = AppManagers::Boards();
    const std::vector<Shared<AvailableBoard>> all = boards.GetAvailableBoards();
    // An empty list would skip the loop and pass without a single board tried.
    Require(!all.empty(), "the game offers no board");
    for (const Shared<AvailableBoard>& board : all) {
        const BoardUpgradeIdentifier identifier = board->AsIdentifier();
        boards.AddBoardOrUpgrade(identifier, RewardOrigin::Mission);
        // The full identifier, upgrade included, goes into the grant above, while the pick and its
        // check go by the board alone.
        boards.SelectBoard(identifier.Board);
        co_await DelayMilliseconds(kItemSettleMilliseconds, token);
        Require(boards.IsSelectedBoard(identifier.Board),
                fmt::format("the board {} could not be picked", identifier.Board));
    }
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioTravelToCity::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    SampleTravelToCity();
    const Shared<CityEntry> destination = co_await SelectDestinationCity(token);
    co_await TravelToCity(destination, token);
    co_await WaitUntil([] { return RouteSystem::Instance().RouteReady(); }, token);
    // Compared once the route is ready: arriving at a track is not enough, it has to belong to the
    // city that was chosen.
    Require(AppManagers::Cities().GetLoadedCityId() == destination->Id,
            fmt::format("the city {} was asked for, but {} is loaded", destination->Id,
                        AppManagers::Cities().GetLoadedCityId()));
    Require(CitiesTravelled() > 0, "no city's theme was announced as loaded");
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioWatchAd::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    // Revives are offered from the second run on: a first, short run comes before, with the offers put back after it.
    ReviveTimeData& revive = GameDataManager::Instance().RunConfiguration()->ReviveTime;
    // A copy by value, whereas `revive` refers to the live configuration. Were this a reference
    // too, the assignment after the first run would put back nothing.
    const ReviveTimeData offers = revive;
    co_await WaitForRunCompleted(Key(), /*disable3DRendering=*/false, kFirstRunMilliseconds, token);
    revive = offers;
    co_await StartRun(token);
    co_await WaitUntil([] { return InState(RunnerStates::Playing); }, token);
    int watched = 0;
    // A count of zero never enters the loop, so the division below is not reached, and the check
    // after the loop fails.
    while (watched < _adWatchCount) {
        // A stretch of running first, so that the network has an ad ready; then the next obstacle ends the run.
        SetRunnerSafe(true);
        // The ten seconds are shared among the ads by integer division: with three ads each
        // stretch lasts 3333 ms, with one the full 10000 ms.
        co_await DelayMilliseconds(RunTimeInMillis / _adWatchCount, token);
        SetRunnerSafe(false);
        // The revive screen comes over the dead runner, or the run ends without an offer.
        co_await WaitUntil([] { return IsSliceActive(kRunReviveSlice) || InState(RunnerStates::EndRun); }, token);
        // No offer means the run has ended, so there is nothing left to revive, and the ads
        // watched so far decide the result.
        if (!IsSliceActive(kRunReviveSlice)) break;
        co_await ForceClickWatchReviveAd(token);
        // The ad plays to its end, and then the player closes it.
        co_await WaitUntil([] { return ClosableAd() != nullptr || InState(RunnerStates::EndRun); }, token);
        // Looked up again because the wait may also have ended with the run; then there is no ad
        // to close.
        if (const Ref<Ads::HouseAdScreen> ad = ClosableAd()) ad->Close();
        co_await WaitUntil([] { return InState(RunnerStates::Playing) || InState(RunnerStates::EndRun); }, token);
        // An ad counts once the runner is playing again. One that ended in EndRun brought no
        // revive and is left out.
        if (!InState(RunnerStates::Playing)) break;
        ++watched;
    }
    // One revive is enough: with three asked for, a run that ends after the first still passes.
    Require(watched > 0, "no revive was won by watching an ad");
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioCrossPromoVideo::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    // TODO(CrossPromoVideoPlayer): play the cross-promotion's video and wait for its end.
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioSharing::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    // TODO(SharingLibrary): take a screenshot and hand it to the share sheet.
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioRecording::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    // TODO(ScreenRecorder): record for thirty seconds after `_startDelay`, and show it when `_preview` is set.
}

Task<> TestLabScenarioBenchmarkChunks::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    // Set up before the run starts, so that it is in place for the first chunks.
    const Ref<SceneObject> flaggerObject = SceneObject::Create("TestLabBenchmarkFlagger");
    flaggerObject->AddComponent<TestLabBenchmarkFlagger>();
    TestLabProfilerMetrics& metrics = TestLabProfilerMetrics::Instance();
    metrics.BeginAverageFPSSample("run");
    co_await WaitForRunCompleted(Key(), /*disable3DRendering=*/false, kRunMilliseconds, token);
    // Closes the sample under the name it was begun with, before the checks and the pause, so that
    // time in the menu does not enter the average.
    metrics.EndAverageFPSSample("run");
    const Ref<TestLabBenchmarkFlagger> flagger = flaggerObject->GetComponent<TestLabBenchmarkFlagger>();
    // The component is looked up anew after the run, and a missing one fails here just as a count
    // of zero does.
    Require(flagger && flagger->ChunksSeen() > 0, "the run went through no chunk that the finder saw");
    flaggerObject->Destroy();
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioInitializeAds::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    Ads::AdManager& ads = Ads::AdManager::Instance();
    // No ad is requested until the manager reports itself initialized. The captured reference
    // lives in the coroutine's frame and so outlasts the suspensions.
    co_await WaitUntil([&ads] { return ads.IsInitialized(); }, token);
    SdkInitialized();
    ads.RequestInterstitial(std::string(kInterstitialPlacement), Ads::RequestType::Multiple, std::nullopt,
                            Ads::AdResponseCallback(this, [this](const Ads::AdResponse& response) {
                                // A response other than success leaves the flag down, so the wait
                                // below goes on.
                                if (response.Status == Ads::ResponseStatus::Success) InterstitialReady();
                            }));
    ads.RequestRewardedAd(std::string(kRewardedPlacement), Ads::RequestType::Multiple, std::nullopt,
                          Ads::AdResponseCallback(this, [this](const Ads::AdResponse& response) {
                              if (response.Status == Ads::ResponseStatus::Success) RewardedVideoChanged();
                          }));
    // The two answers may come in either order, since each sets its own flag and both are needed.
    co_await WaitUntil([this] { return _interstitialReady && _rewardedReady; }, token);
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

}  // namespace Brantel::Vovezur::Testlab
