/*
 * Checks three plant pieces of a mode by driving them directly and reading back which clip or
 * state they play. The curtain and the wagon are instantiated from templates by key, while the
 * menu vines are looked up in the world after the mode is entered. Each test enters the mode
 * first, then alternates calls or events with checks, running frames where the result needs game
 * time.
 */
#include <algorithm>
#include <vector>

#include "core/events/event_provider.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/world.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/modes/plant_invasion.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "tests/runner/modes/mode_fixture.h"

namespace Brantel::Vovezur {
namespace {

class PlantPiecesTest : public Testing::ModeFixture {
protected:
    static Ref<SceneObject> Make(std::string_view key) { return Instantiate(Assets::Load<SceneTemplate>(key)->Root()); }

    // Counts players, not clips: each ClipPlayer under the curtain adds at most one, so a result
    // equal to the strand count means that all of them play the clip.
    static int Playing(const SceneObject& curtain, std::string_view clip) {
        int count = 0;
        for (const Ref<ClipPlayer>& strand : curtain.GetComponentsInChildren<ClipPlayer>()) {
            if (strand->IsPlaying(clip)) ++count;
        }
        return count;
    }
};

TEST_F(PlantPiecesTest, AVineCurtainDropsItsStrandsOneAfterAnotherAndFoldsThemUpAllAtOnce) {
    EnterMode("floor_is_lava");
    const Ref<SceneObject> curtain = Make("test_plant_curtain");
    PlantInvasionMovingBlocker& blocker = *curtain->GetComponent<PlantInvasionMovingBlocker>();
    constexpr int kStrands = 5;
    EXPECT_EQ(Playing(*curtain, "Idle"), kStrands) << "folded up until the blocker moves";

    // The delays are drawn from [50, 51) ms, so exactly 50 ms of game time lie between two strands.
    blocker.StartMove();
    // The first strand drops within StartMove itself, before any frame has run.
    EXPECT_EQ(Playing(*curtain, "Drop"), 1);
    EXPECT_TRUE(blocker.IsUnfolding());
    RunFrames(1, 0.04);
    EXPECT_EQ(Playing(*curtain, "Drop"), 1) << "the next strand waits its 50 ms";
    // The two frames add up to 0.04 + 0.02 = 0.06 s, past the 50 ms of the second strand but short
    // of the 100 ms of the third.
    RunFrames(1, 0.02);
    EXPECT_EQ(Playing(*curtain, "Drop"), 2);
    // Five more frames of 0.05 s bring the total to 0.31 s. The fifth strand is due after four
    // gaps, at about 0.2 s, so none is left waiting.
    RunFrames(kStrands, 0.05);
    EXPECT_FALSE(blocker.IsUnfolding());

    // Folding up again takes no time, and stops a drop under way.
    blocker.StartMove();
    // Called with no frame since StartMove, so the first strand is dropping and four are waiting;
    // all five must be back in Idle at once.
    blocker.Reset();
    EXPECT_EQ(Playing(*curtain, "Idle"), kStrands);
    EXPECT_FALSE(blocker.IsUnfolding());
}

TEST_F(PlantPiecesTest, TheVinesGripAFallingWagonAsItsFallIsHintedAtAndLetGoWhenItIsSpawnedAgain) {
    EnterMode("floor_is_lava");
    const Ref<SceneObject> wagon = Make("art_plant_falling_wagon");
    PlantInvasionFallingTrain& vines = *wagon->GetComponent<PlantInvasionFallingTrain>();
    const Animator& animator = *wagon->GetComponent<Animator>();
    // The animator changes state as frames run, so each check of its state comes after a few of
    // them.
    RunFrames(6);
    EXPECT_TRUE(animator.CurrentState().IsName("Waiting"));
    vines.OnStartHint();
    vines.OnStartFall();
    RunFrames(6);
    EXPECT_TRUE(animator.CurrentState().IsName("Attack"));
    vines.OnSpawned();
    RunFrames(6);
    EXPECT_TRUE(animator.CurrentState().IsName("Waiting"));
}

TEST_F(PlantPiecesTest, TheMenuVinesPlayTheirIntroductionUntilTheModesIntroductionIsDone) {
    EnterMode("floor_is_lava");
    const Ref<PlantInvasionIntroVines> vines = World::FindFirst<PlantInvasionIntroVines>();
    ASSERT_TRUE(vines);
    EXPECT_EQ(vines->LastPlayedState(), PlantInvasionIntroVines::PlayIntro);

    // A run does not end the introduction by itself; one after the introduction was done does.
    EventProvider::State_PlayerStartedRun.DispatchEvent();
    EXPECT_EQ(vines->LastPlayedState(), PlantInvasionIntroVines::PlayIntro);
    AppManagers::Profiles().Current()->Tutorial->MarkCompletedTutorial(TutorialID::PlantInvasionIntro, DateTime());
    // The vines are checked after this event, which has to follow the marking of the tutorial for
    // the idle to be expected.
    EventProvider::RunEnded.DispatchEvent();
    EXPECT_EQ(vines->LastPlayedState(), PlantInvasionIntroVines::PlayIdle);

    // Switched off and on, as the menu's character is, it takes up the idle again.
    vines->GetObject().SetActive(false);
    vines->GetObject().SetActive(true);
    EXPECT_EQ(vines->LastPlayedState(), PlantInvasionIntroVines::PlayIdle);
}

}  // namespace
}  // namespace Brantel::Vovezur
