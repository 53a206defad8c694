/*
 * Plays timed runs, picks couriers and boards, travels to a city and measures the frame rate of a
 * run. Each body waits for the main menu first, then acts through the game's managers or the steps
 * of its base, and lingers before it returns. All but the plain run also check the outcome with
 * Require, reading the state back after the action has had time to settle.
 */
#include "tools/testlab/testlab_scenario_run_once.h"

#include <filesystem>

#include "ads/services/ad_request.h"
#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "app/scenes/shared_scene_context.h"
#include "core/gamedata/game_data_manager.h"
#include "messaging/crosspromo/cross_promo_manager.h"
#include "meta/inventory/boards/available_board.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/available_character.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/reward_origin.h"
#include "platform/base/hold.h"
#include "platform/device/system_alerts.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "profile/profile_manager.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/session/states/runner_state_machine.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "runner/track/route/route_system.h"
#include "tools/testlab/testlab_benchmark.h"
#include "tools/testlab/testlab_profiler_metrics.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"

namespace Brantel::Vovezur::Testlab {
namespace {

/// Long enough for the menu character of a new pick to be loaded and shown.
constexpr int kItemSettleMilliseconds = 500;

}  // namespace

Task<> TestLabScenarioRunOnce::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    // The key, length and drawing flag come from the constructor, so one body serves several
    // entries of the runner's table. The longest there is 300000 ms, or 300 s, which leaves room
    // under the 600 s limit of a headless launch.
    co_await WaitForRunCompleted(_scenarioKey, _disable3DRendering, _runDuration, token);
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioTryAllCharacters::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    CharactersManager& characters = AppManagers::Characters();
    // A local copy of the list, so that adding couriers inside the loop cannot disturb the
    // iteration.
    const std::vector<Shared<AvailableCharacter>> all = characters.GetAvailableCharacters();
    // With a single courier, a pick that changes nothing could still pass; two are the least that
    // force a change.
    Require(all.size() > 1, "the game offers fewer than two couriers");
    for (const Shared<AvailableCharacter>& character : all) {
        const CharacterOutfitIdentifier identifier = character->AsIdentifier();
        // Added before it is selected, so that the pick does not depend on what the profile
        // already holds.
        characters.AddCharacter(identifier, RewardOrigin::Mission);
        characters.SelectCharacter(identifier);
        // Paid once for each courier: 20 of them take 10 s, which counts towards a headless
        // launch's time limit.
        co_await DelayMilliseconds(kItemSettleMilliseconds, token);
        // Compares the courier only, not the outfit that the identifier also carries.
        Require(characters.SelectedCharacter().Character == identifier.Character,
                fmt::format("the courier {} could not be picked", identifier.Character));
    }
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioTryAllBoards::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    BoardsManager& boards = AppManagers::Boards();
    const std::vector<Shared<AvailableBoard>> all = boards.GetAvailableBoards();
    // One board is enough here, while the courier scenario needs two; an empty list would skip the
    // loop and pass without a pick.
    Require(!all.empty(), "the game offers no board");
    for (const Shared<AvailableBoard>& board : all) {
        const BoardUpgradeIdentifier identifier = board->AsIdentifier();
        // Adding takes the whole identifier with its upgrade, while selecting and checking go by
        // the board alone.
        boards.AddBoardOrUpgrade(identifier, RewardOrigin::Mission);
        boards.SelectBoard(identifier.Board);
        co_await DelayMilliseconds(kItemSettleMilliseconds, token);
        Require(boards.IsSelectedBoard(identifier.Board),
                fmt::format("the board {} could not be picked", identifier.Board));
    }
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioTravelToCity::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    // Called ahead of the trip, because the count read at the end is of city themes announced as
    // loaded along the way.
    SampleTravelToCity();
    const Shared<CityEntry> destination = co_await SelectDestinationCity(token);
    co_await TravelToCity(destination, token);
    // The loaded city is compared only once the route is ready, so the scenario covers the
    // building of the track too.
    co_await WaitUntil([] { return RouteSystem::Instance().RouteReady(); }, token);
    Require(AppManagers::Cities().GetLoadedCityId() == destination->Id,
            fmt::format("the city {} was asked for, but {} is loaded", destination->Id,
                        AppManagers::Cities().GetLoadedCityId()));
    // A separate check from the city's id: the id can match without any theme having been
    // announced.
    Require(CitiesTravelled() > 0, "no city's theme was announced as loaded");
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

Task<> TestLabScenarioBenchmarkChunks::Execute(EnvironmentVariables /*variables*/, CancellationToken token) {
    co_await WaitForBootstrapAndMainMenu(token);
    const Ref<SceneObject> flaggerObject = SceneObject::Create("TestLabBenchmarkFlagger");
    // Attached before the run begins, so that it is in place for the first chunks.
    flaggerObject->AddComponent<TestLabBenchmarkFlagger>();
    TestLabProfilerMetrics& metrics = TestLabProfilerMetrics::Instance();
    // The average covers the whole wait for the run, not just the 15 s of play. The runner's
    // OnUpdate feeds the frame times, and the name must match the one that ends the sample.
    metrics.BeginAverageFPSSample("run");
    co_await WaitForRunCompleted(Key(), /*disable3DRendering=*/false, kRunMilliseconds, token);
    metrics.EndAverageFPSSample("run");
    const Ref<TestLabBenchmarkFlagger> flagger = flaggerObject->GetComponent<TestLabBenchmarkFlagger>();
    // Read before the object is destroyed, since the count lives in its component.
    Require(flagger && flagger->ChunksSeen() > 0, "the run went through no chunk that the finder saw");
    flaggerObject->Destroy();
    co_await DelayMilliseconds(kLingerMilliseconds, token);
}

}  // namespace Brantel::Vovezur::Testlab
