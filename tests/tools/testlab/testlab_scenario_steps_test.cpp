/*
 * Checks the steps that scenarios are built from, by calling them through a scenario that makes
 * them public. The steps that wait give a task: Finish sees one through at once, while a test that
 * has to act in between keeps the task, runs frames and asks whether it has completed. The tests
 * that need the menu, views or a run call Boot first; the one that clears the storage works on the
 * folders alone.
 */
#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "app/scenes/shared_scene_context.h"
#include "core/physics/layers.h"
#include "core/systems/system_provider.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/files.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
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
#include "tests/support/game/game_fixture.h"
#include "tools/debug/dummy_scene_context.h"
#include "tools/testlab/testlab_abstract_scenario.h"
#include "ui/menu/main_menu_slice.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur::Testlab {
namespace {

/// Lends the test the steps of the base.
class StepsScenario final : public TestLabAbstractScenario {
public:
    // Does nothing, because the tests call the steps directly and never run the scenario.
    Task<> Execute(EnvironmentVariables /*variables*/, CancellationToken /*token*/) override { co_return; }
    std::string Key() const override { return "Steps"; }

    using TestLabAbstractScenario::ClearStorage;
    using TestLabAbstractScenario::LoadAddressableScene;
    using TestLabAbstractScenario::SceneReady;
    using TestLabAbstractScenario::SliceShown;
    using TestLabAbstractScenario::ViewConfigShown;
    using TestLabAbstractScenario::WaitForRunCompleted;
};

class ScenarioStepsTest : public Testing::GameFixture {};

TEST_F(ScenarioStepsTest, FindTheGamesSlicesByTheirNamesAndLoadContentScenesBesideTheOthers) {
    Boot();
    StepsScenario scenario;
    const Ref<Slice> menu = Finish(scenario.SliceShown(std::string(StepsScenario::kMainMenuSlice), {}));
    EXPECT_TRUE(menu.As<MainMenuSlice>()) << menu->SliceName();

    // Taken before the load and checked after it, to see whether the context that was current is
    // still there.
    const Ref<SceneContext> runner = AppManagers::Scenes().Current();
    Finish(StepsScenario::LoadAddressableScene(Scene::DummyScene));
    Finish(scenario.SceneReady(Scene::DummyScene, {}));
    // Inactive objects count too, since the question is whether the scene was loaded and not
    // whether its context is switched on.
    EXPECT_TRUE(World::FindFirst<DummySceneContext>(Inactive::Include));
    // Beside, not in place of, the scene that was there.
    EXPECT_TRUE(runner);
}

TEST_F(ScenarioStepsTest, AViewWaitHoldsThroughOtherViewsAndEndsWhenItsOwnIsShown) {
    Boot();
    StepsScenario scenario;
    // The wait starts before any navigation, so it is there to see the other view come and go.
    const Task<> settings = scenario.ViewConfigShown(ViewConfigIds::UiSettingsView, {});
    NavigationManager& views = NavigationManager::Instance();
    views.QueueNavigation(ViewConfigIds::UiMailboxView);
    // Makes sure that the mailbox was really shown. Without this, the wait could still be open
    // merely because nothing had happened yet.
    ASSERT_TRUE(
        RunUntil([&] { return views.GetLastVisitedViewIds(1) == std::vector<std::string>{"ui_mailbox_view"}; }));
    views.QueueGoBack();
    RunFrames(30);
    // Neither the mailbox nor the way back from it may end the wait.
    EXPECT_FALSE(settings.IsCompleted());
    views.QueueNavigation(ViewConfigIds::UiSettingsView);
    Finish(settings);
}

TEST_F(ScenarioStepsTest, ClearingTheStorageDeletesTheFoldersAndLeavesTheFilesBesideThem) {
    const std::filesystem::path root = AppFolders::Persistent();
    // One folder holds a file two levels down and the other is empty; both must go, so the
    // deletion has to take the contents along.
    std::filesystem::create_directories(root / "profiles" / "nested");
    Files::WriteAtomically(root / "profiles" / "nested" / "model.json", "{}");
    std::filesystem::create_directories(root / "cache");
    Files::WriteAtomically(root / "settings.json", "{}");
    StepsScenario::ClearStorage();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(root))
        left.push_back(entry.path().filename().string());
    // The order in which a directory is listed is not defined, but with a single name left nothing
    // needs sorting.
    EXPECT_EQ(left, std::vector<std::string>{"settings.json"});
}

TEST_F(ScenarioStepsTest, AnUnattendedRunEndsAtTheFirstObstacleAfterItsTimeAndComesBackToTheMenuUnrendered) {
    Boot();
    StepsScenario scenario;
    // Read before the run, because the check at the end asks for exactly one run more.
    const int runsBefore = AppManagers::Profiles().Current()->Stats->GetUserStat(UserStatKind::TotalRuns);
    const Task<> run = scenario.WaitForRunCompleted("", /*disable3DRendering=*/true, 1000, {});

    // While the runner is safe, a switch leaves its collision object on a layer of its own; by the time the obstacle
    // meets it, the step has put it back on the one that its collision switch says.
    std::optional<int> layerAtDeath;
    // The switch is made once. Made on every frame, it would overwrite the layer that the step
    // puts back, and the check would fail.
    bool layerSwitched = false;
    // This condition does more than wait: on each check it also meddles with the runner's layer
    // and watches for its death, until the step's task completes.
    ASSERT_TRUE(RunUntil(
        [&] {
            // While the run loads there may be no character system or no character yet, so both
            // are looked up anew each time and null is passed over.
            const Ref<MainCharacterSystem> characters = GetSystem<MainCharacterSystem>();
            const Ref<CharacterInfo> runner = characters ? characters->MainCharacter() : nullptr;
            if (runner && AppManagers::CoreRunner().IsInActiveRun()) {
                SceneObject& body = runner->Motor()->Collision()->GetObject();
                // Some distance must be covered first, so that the switch falls into the run
                // itself and not into its start.
                if (!layerSwitched && AppManagers::CoreRunner().RunSessionData().Distance() > 0) {
                    body.SetLayer(Layers::Default.Value());
                    layerSwitched = true;
                }
                // Only the first reading after the death counts; later ones could show what
                // happened to the body afterwards.
                if (layerSwitched && !layerAtDeath && !runner->Stumble()->IsAlive()) layerAtDeath = body.Layer();
            }
            return run.IsCompleted();
        },
        60 * 120));
    run.Result();
    // Without a death seen after the switch there is no layer to compare, and the next line would
    // read an empty optional.
    ASSERT_TRUE(layerAtDeath);
    EXPECT_EQ(*layerAtDeath, Layers::Character.Value());
    EXPECT_EQ(AppManagers::Profiles().Current()->Stats->GetUserStat(UserStatKind::TotalRuns), runsBefore + 1);
    EXPECT_TRUE(Finish(scenario.SliceShown(std::string(StepsScenario::kMainMenuSlice), {})).As<MainMenuSlice>());
    EXPECT_FALSE(SharedSceneContext::Current()->MainCamera()->Camera()->IsEnabled()) << "not switched on again";
}

}  // namespace
}  // namespace Brantel::Vovezur::Testlab
