#include "app/app_managers.h"
#include "app/scenes/scene_manager.h"
#include "platform/scene/world.h"
#include "tests/support/game/game_fixture.h"
#include "tools/debug/dummy_scene_context.h"
#include "tools/testlab/testlab_abstract_scenario.h"
#include "ui/menu/main_menu_slice.h"
#include "ui/navigation/slice.h"

namespace Brantel::Vovezur::Testlab {
namespace {

/// Lends the test the steps of the base.
class StepsScenario final : public TestLabAbstractScenario {
public:
    Task<> Execute(EnvironmentVariables /*variables*/, CancellationToken /*token*/) override { co_return; }
    std::string Key() const override { return "Steps"; }

    using TestLabAbstractScenario::LoadAddressableScene;
    using TestLabAbstractScenario::SceneReady;
    using TestLabAbstractScenario::SliceShown;
};

class ScenarioStepsTest : public Testing::GameFixture {};

TEST_F(ScenarioStepsTest, FindTheGamesSlicesByTheirNamesAndLoadContentScenesBesideTheOthers) {
    Boot();
    StepsScenario scenario;
    const Ref<Slice> menu = Finish(scenario.SliceShown(std::string(StepsScenario::kMainMenuSlice), {}));
    EXPECT_TRUE(menu.As<MainMenuSlice>()) << menu->SliceName();

    const Ref<SceneContext> runner = AppManagers::Scenes().Current();
    Finish(StepsScenario::LoadAddressableScene(Scene::DummyScene));
    Finish(scenario.SceneReady(Scene::DummyScene, {}));
    EXPECT_TRUE(World::FindFirst<DummySceneContext>(Inactive::Include));
    // Beside, not in place of, the scene that was there.
    EXPECT_TRUE(runner);
}

}  // namespace
}  // namespace Brantel::Vovezur::Testlab
