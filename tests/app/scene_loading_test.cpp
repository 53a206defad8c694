/*
 * Takes the booted game from the main runner scene to a small probe scene and back, and checks
 * what a scene change loads, releases and reports. The probe scene is JSON put into the catalog;
 * its system and the load callbacks append lines to one shared list, so a test can compare the
 * order of events across scenes. Tests start a load, wait until the loading cover is gone, and
 * then look at the current scene, the list and the asset requests. Others break a load by leaving
 * out an asset, starting a newer load or naming content that does not exist. The last two try the
 * cover alone, without a scene change.
 */
#include "app/scenes/scene_loading.h"
#include <gmock/gmock.h>
#include "app/app_managers.h"
#include "app/assets/asset_manager.h"
#include "app/boot/boot_step.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_infos.h"
#include "app/scenes/scene_manager.h"
#include "app/screens/native_loading_screen.h"
#include "app/services/session_manager.h"
#include "core/systems/scene_systems.h"
#include "meta/inventory/characters/characters_manager.h"
#include "platform/assets/addressable_content.h"
#include "platform/assets/catalog.h"
#include "platform/base/describe.h"
#include "platform/canvas/input/pointers.h"
#include "platform/render/graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/track/cities/cities_manager.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/game_fixture.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {
namespace {

using ::testing::ElementsAre;

// The events of a test in the order they happened. It is global because the probe system is
// created by its scene context, out of the test's reach; SetUp clears it, since it outlives each
// test.
std::vector<std::string> story;

// Empty on purpose: that it is there at all is what ProbeSystem reports. The scene JSON places it
// beside the SystemDataContainer.
class ProbeData : public Component {};

class ProbeSystem : public DataThemeSystem<ProbeData, ProbeSystem> {
    // The two texts tell whether the data component had reached the system by the time of Setup.
    // The tests expect "set up with data".
    void Setup() override { story.emplace_back(_data ? "set up with data" : "set up"); }
    void Destroy() override { story.emplace_back("destroyed"); }
};

/// Requires the asset "probe_asset", and would like one that does not exist.
class ProbeSceneContext : public SceneContext {
    void RegisterSystems() override { RegisterSystem(MakeShared<ProbeSystem>()); }

    void AddPreloadedAssets() override {
        AddPreloadedAsset<TextAsset>("probe_asset", /*required=*/true);
        // Absent from the catalog in all the tests, so a load that succeeds also proves that a
        // missing optional asset does not stop it.
        AddPreloadedAsset<TextAsset>("no_such_asset", /*required=*/false);
    }

    Shared<const IBootstrapStage> CreateBootstrapSequence() override {
        BootstrapSequenceBuilder sequence(SceneId());
        // Activation comes before the asset steps, so the probe system is already set up when a
        // required asset turns out to be missing. That is why the failing load still records "set
        // up with data" first.
        AddSceneActivation(sequence);
        AddAssetStepTo(sequence, /*required=*/false);
        AddAssetStepTo(sequence, /*required=*/true);
        return sequence.Build();
    }
};

DESCRIBE(ProbeData) {}
DESCRIBE(ProbeSceneContext) {}

class SceneChange : public Testing::GameFixture {
protected:
    void SetUp() override {
        story.clear();
        Boot();
        // The sceneEnumType here has to match the scene that GoToProbeScene asks for, as Arrive
        // reads it back from the context.
        Catalog::AddInline("dummyscene", "scene", R"({ "children": {
            "context": { "components": { "ProbeSceneContext": { "sceneEnumType": "DummyScene" } },
                         "children": { "container": { "active": false },
                                       "dataContainer": { "components": { "SystemDataContainer": {}, "ProbeData": {} } } } } } })");
    }

    // Starts the load and returns; the outcome arrives in later frames as a line in the story.
    static void GoToProbeScene() {
        SceneLoading::Instance().LoadScene(
            Scene::DummyScene, nullptr, SceneData::NoData(), [] { story.emplace_back("success"); },
            [] { story.emplace_back("failure"); });
    }

    /// Gives the scene that the player ends up in.
    Scene Arrive() {
        // Waits for the cover to go, not just for the load to end, so the scene is also uncovered
        // when this returns. On a timeout the test fails but still goes on to give the current
        // scene.
        EXPECT_TRUE(RunUntil([] { return !NativeLoadingScreen::Instance()->IsActiveAndEnabled(); }, kMaxBootFrames));
        EXPECT_FALSE(SceneLoading::Instance().Loading());
        return AppManagers::Scenes().Current()->SceneEnumType();
    }

    static RequestStatus ProbeAssetStatus() {
        return AssetManager::Instance().GetRequest<TextAsset>("probe_asset")->Status();
    }
};

TEST_F(SceneChange, ReplacesTheSceneBehindTheCoverAndReleasesWhatItHeld) {
    Catalog::AddInline("probe_asset", "text", "");
    const Ref<SceneContext> runner = AppManagers::Scenes().Current();
    GoToProbeScene();
    EXPECT_EQ(AddressableContent::GetLoadingPriority(), LoadingPriority::High);
    // The change does not tear down the old scene at once: 0.9 seconds in, the runner context must
    // still be alive behind the closing cover.
    RunSeconds(0.9);
    EXPECT_TRUE(runner);
    EXPECT_EQ(Arrive(), Scene::DummyScene);
    EXPECT_EQ(AddressableContent::GetLoadingPriority(), LoadingPriority::Normal);
    // The Ref turns false once its object is destroyed, which shows that the old scene is really
    // gone and not merely hidden.
    EXPECT_FALSE(runner);
    EXPECT_FALSE(NavigationManager::Instance().HasCurrentView());
    EXPECT_EQ(ProbeAssetStatus(), RequestStatus::Completed);

    SceneLoadingDefault::Load();
    EXPECT_EQ(Arrive(), Scene::MainRunner);
    // The way back was started without callbacks, so it adds just the "destroyed" of the probe
    // system it removes.
    EXPECT_THAT(story, ElementsAre("set up with data", "success", "destroyed"));
    // Leaving the scene gave up the preloaded asset, so its request has gone from Completed back
    // to Idle.
    EXPECT_EQ(ProbeAssetStatus(), RequestStatus::Idle);
    EXPECT_EQ(AppManagers::Session().ViewWatcher.GetViewSeen(NavigationManager::Instance().CurrentViewId()), 1);
}

TEST_F(SceneChange, AMissingRequiredAssetFallsBackToTheMainMenu) {
    // The asset is not put into the catalog in this test, so the required step cannot find it.
    const Testing::ExpectError failure("dummyscene needs 'probe_asset'");
    GoToProbeScene();
    EXPECT_EQ(Arrive(), Scene::MainRunner);
    EXPECT_EQ(AddressableContent::GetLoadingPriority(), LoadingPriority::Normal) << "after the fallback's success";
    EXPECT_TRUE(NavigationManager::Instance().HasCurrentView());
    // The failure callback is expected twice, once before the probe scene is torn down and once
    // after, and "success" at no point.
    EXPECT_THAT(story, ElementsAre("set up with data", "failure", "destroyed", "failure"));
}

TEST_F(SceneChange, OneThatGivesWayAtAnyStageFailsOnceAndLeavesTheNewerOneAlone) {
    Catalog::AddInline("probe_asset", "text", "");
    constexpr int kFramesToCover = 60;
    // Interrupts the load after 60 frames, then 62, 64 and so on, until a load finishes before it
    // can be interrupted. Each pass ends in the main runner, so the next one starts from the same
    // scene.
    for (int frames = kFramesToCover;; frames += 2) {
        story.clear();
        GoToProbeScene();
        RunFrames(frames);
        if (!SceneLoading::Instance().Loading()) break;
        SceneLoadingDefault::Load([] { story.emplace_back("newer"); });
        ASSERT_EQ(Arrive(), Scene::MainRunner) << frames;
        ASSERT_FALSE(AppManagers::Scenes().GetScene<ProbeSceneContext>()) << frames;
        // How much of the probe scene was set up depends on the frame of the interruption, so
        // those lines are dropped and only the callbacks are compared.
        std::erase_if(story, [](const std::string& line) { return line.starts_with("set up") || line == "destroyed"; });
        // The older load reports its failure once, and before the newer one reports success.
        ASSERT_THAT(story, ElementsAre("failure", "newer")) << frames;
    }
}

// A runner scene whose own courier, board or route cannot be loaded fails its boot with the reason, and the player
// lands in the menu's scene with the crew they chose.
TEST_F(SceneChange, ARunnerSceneWhoseCourierBoardOrRouteCannotLoadGivesWayToTheMenusScene) {
    struct Case {
        std::function<void(SceneData&)> add;
        std::string reason;
    };
    const CharacterOutfitIdentifier chosen = AppManagers::Characters().SelectedCharacter();
    for (const Case& c : {
             Case{[](SceneData& data) { data.Add(PlayerVisualInfo::FromCharacter("nobody", "plain")); },
                  "Could not load PlayerInfo character: nobody.plain"},
             Case{[](SceneData& data) {
                      data.Add(PlayerVisualInfo::FromBoard(BoardUpgradeIdentifier("kite", "golden"), {{"golden"}}));
                  },
                  "Could not load board: kite.golden"},
             Case{[](SceneData& data) {
                      data.Add(MakeShared<BaseRunnerSceneInfo>(AppManagers::Cities().GetFeaturedOrBuiltInCity(),
                                                               "no_such_route"));
                  },
                  "RouteGeneration - Failed to loaded mandatory assets"},
         }) {
        story.clear();
        // Made anew in each pass, so a case is matched against its own reason and not that of an
        // earlier one.
        const Testing::ExpectError failure(c.reason);
        // Fresh defaults for each case keep the broken entry of one from reaching the next.
        const Shared<SceneData> data = MakeDefaultSceneData();
        c.add(*data);
        SceneLoading::Instance().LoadScene(
            Scene::MainRunner, nullptr, data, [] { story.emplace_back("success"); },
            [] { story.emplace_back("failure"); });
        EXPECT_EQ(Arrive(), Scene::MainRunner) << c.reason;
        // The scene that failed and the one the player lands in are both MainRunner, so Arrive
        // cannot tell them apart. The missing PlayerVisualInfo shows that the requested data did
        // not carry over.
        EXPECT_FALSE(AppManagers::Scenes().GetInfo<PlayerVisualInfo>()) << c.reason;
        EXPECT_THAT(story, ElementsAre("failure", "failure")) << c.reason;
        const Ref<CharacterInfo> runner = GetSystem<MainCharacterSystem>()->MainCharacter();
        EXPECT_EQ(runner->Graphics()->LoadingStatus(), AssetLoadingStatus::Done) << c.reason;
        // A courier named in the scene data must not replace the player's own selection, even
        // after it failed to load.
        EXPECT_EQ(AppManagers::Characters().SelectedCharacter(), chosen) << c.reason;
    }
}

TEST_F(SceneChange, TheCoverSpellsOutItsTextOnlyWhenTheWaitIsLong) {
    const Ref<NativeLoadingScreen> cover = NativeLoadingScreen::Instance();
    const Ref<SceneObject> label = cover->GetObject().FindDescendant("loadingLabel");
    cover->ShowWith(nullptr);
    // Brackets the delay: no text at 2.9 seconds, text at 3.1. The cover is ready long before the
    // text appears.
    RunSeconds(2.9);
    EXPECT_TRUE(cover->IsReady());
    EXPECT_FALSE(label->IsActiveInHierarchy());
    RunSeconds(0.2);
    EXPECT_TRUE(label->IsActiveInHierarchy());
}

TEST_F(SceneChange, TheCoverTakesEveryTapUntilItHasWipedItselfAway) {
    const Ref<NativeLoadingScreen> cover = NativeLoadingScreen::Instance();
    const Vector2 middle = Vector2(Graphics::ScreenSize()) / 2.0f;
    // The hit object may be any child of the cover, so its parents are searched for the cover
    // itself.
    const auto coverTakesTheTap = [&] {
        const Ref<SceneObject> hit = Pointers::HitTest(middle).Target;
        return hit && hit->GetComponentInParent<NativeLoadingScreen>() == cover;
    };
    ASSERT_FALSE(coverTakesTheTap());
    cover->ShowWith(nullptr);
    RunFrames();
    EXPECT_TRUE(coverTakesTheTap());
    RunSeconds(1.1);
    EXPECT_TRUE(coverTakesTheTap());
    // Its last circle shrinks onto the middle of the screen, where a tap would start a run behind it.
    cover->Hide();
    // Brackets the wipe: the cover still takes the tap 0.9 seconds after Hide and has let go by
    // 1.1.
    RunSeconds(0.9);
    EXPECT_TRUE(coverTakesTheTap());
    RunSeconds(0.2);
    EXPECT_FALSE(coverTakesTheTap());
}

}  // namespace

}  // namespace Brantel::Vovezur
