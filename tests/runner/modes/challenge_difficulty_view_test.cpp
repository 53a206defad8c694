#include <vector>

#include "core/events/event_provider.h"
#include "core/time/time_scale_controller.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "privacy/localization/localization_manager.h"
#include "runner/modes/challenge_difficulty.h"
#include "runner/modes/challenge_difficulty_run_screens.h"
#include "runner/modes/challenge_difficulty_tutorial_step_trigger.h"
#include "runner/session/tutorial/tutorial_system.h"
#include "tests/runner/modes/mode_fixture.h"

namespace Brantel::Vovezur {
namespace {

using enum GameModeDifficultyLevel;

/// The run's difficulty view during a hurdle run: the row of level icons, its own display for the top level, and the
/// bubble that announces a level.
class ChallengeDifficultyViewTest : public Testing::ModeFixture {
protected:
    void SetUp() override {
        ModeFixture::SetUp();
        EnterMode("mystery_hurdles");
        StartRun();
        RunFrames(2);
        ASSERT_TRUE(Progress()) << "the difficulty view is open";
        // The runner stands still, so that no section of the track changes the level; the view plays on in unscaled
        // time.
        TimeScaleController::ChangeTimeScale(TimeScaleKey::Debug, 0);
        EventProvider::Route_Section_Transition.AddListener(
            &_listener, [this](const DifficultyValueUpdate& update) { _transitions.push_back(update); });
    }
    void TearDown() override {
        EventProvider::Route_Section_Transition.RemoveListeners(&_listener);
        TimeScaleController::ChangeTimeScale(TimeScaleKey::Debug, 1);
        ModeFixture::TearDown();
    }

    static DifficultyEnabledRunInfo& Info() { return *DifficultyEnabledRunInfo::Current(); }
    static Ref<ChallengeDifficultyProgressWidget> Progress() {
        return World::FindFirst<ChallengeDifficultyProgressWidget>();
    }
    static Ref<SceneObject> Part(std::string_view path) { return Progress()->GetObject().Find(path); }
    static float Scale(std::string_view path) { return Part(path)->GetTransform().LocalScale().x; }
    static Ref<SceneObject> Bubble() {
        return World::FindFirst<ChallengeDifficultyUpWidget>()->GetObject().Find("root");
    }
    static std::string BubbleText() {
        return World::FindFirst<ChallengeDifficultyUpWidget>()
            ->GetObject()
            .Find("root/bubble/label")
            ->GetComponent<TextLabel>()
            ->Text();
    }

    /// As a difficulty section of the track changes the level.
    static void Enter(GameModeDifficultyLevel from, GameModeDifficultyLevel to) {
        Info().CurrentDifficultyLevel = to;
        EventProvider::Route_Section_Transition.DispatchEvent({from, to});
    }

    std::vector<DifficultyValueUpdate> _transitions;
};

TEST_F(ChallengeDifficultyViewTest, TheTriggerMovesTheTutorialToTheRampsStepWhichSetsTheRunToEasyWithOneTransition) {
    ITutorialSystem& tutorials = *GetSystem<ITutorialSystem>();
    ASSERT_TRUE(tutorials.IsTutorialActive());
    ASSERT_EQ(Info().CurrentDifficultyLevel, Start);
    EXPECT_FALSE(Bubble()->IsActiveSelf()) << "the start level is shown only when forced";

    // The track's marker reads the step from the run's difficulty settings.
    const Ref<SceneObject> marker = SceneObject::Create("marker");
    marker->AddComponent<ChallengeDifficultyTutorialStepTrigger>()->Trigger();
    EXPECT_EQ(Info().CurrentDifficultyLevel, Easy);
    EXPECT_EQ(Info().StartDifficultyLevel, Easy);
    ASSERT_EQ(_transitions.size(), 1u);
    EXPECT_EQ(_transitions[0].From, Start);
    EXPECT_EQ(_transitions[0].To, Easy);
    EXPECT_TRUE(Bubble()->IsActiveSelf());
    EXPECT_EQ(BubbleText(), AppManagers::Localization().GetString("ui.difficulty.easy"));
    EXPECT_TRUE(Part("regular/easy/lit")->IsActiveSelf());
    EXPECT_FALSE(Part("regular/medium/lit")->IsActiveSelf());

    // The row answers the step once: a second pass raises no second transition.
    marker->GetComponent<ChallengeDifficultyTutorialStepTrigger>()->Trigger();
    EXPECT_EQ(_transitions.size(), 1u);
}

TEST_F(ChallengeDifficultyViewTest, TheTopLevelSwapsTheRowForItsOwnDisplayAfterAMomentAndThenPopsItsIcon) {
    Enter(Start, Medium);
    Enter(Medium, Hard);
    RunSeconds(3);
    EXPECT_TRUE(Part("regular")->IsActiveSelf());
    EXPECT_FALSE(Part("impossible")->IsActiveSelf());

    Enter(Hard, Impossible);
    RunSeconds(1.3);
    EXPECT_TRUE(Part("regular")->IsActiveSelf()) << "the row stays until the swap";
    EXPECT_FLOAT_EQ(Scale("regular"), 1);
    EXPECT_TRUE(Part("impossible")->IsActiveSelf());
    EXPECT_FLOAT_EQ(Scale("impossible"), 0);
    EXPECT_FLOAT_EQ(Scale("impossible/comet"), 0);
    RunSeconds(0.5);  // 1.8 s: the swap is over, the icon began to grow at 1.7 s
    EXPECT_NEAR(Scale("regular"), 0, 1e-4);
    EXPECT_NEAR(Scale("impossible"), 1, 1e-4);
    EXPECT_GT(Scale("impossible/comet"), 0);
    RunSeconds(1);
    EXPECT_NEAR(Scale("impossible/comet"), 1, 1e-4);
    EXPECT_EQ(BubbleText(), AppManagers::Localization().GetString("ui.difficulty.impossible"));
}

TEST_F(ChallengeDifficultyViewTest,
       ALevelShownOnlyWhenForcedLightsTheRowWithNoBubbleAndTheRunsStartLevelAnimatesNothing) {
    ChallengeDifficultyEntry& medium = *const_cast<ChallengeDifficultyEntry*>(Info().Config->GetEntry(Medium));
    medium.OnlyWhenForced = true;
    Enter(Start, Medium);
    medium.OnlyWhenForced = false;
    EXPECT_FALSE(Bubble()->IsActiveSelf());
    EXPECT_TRUE(Part("regular/medium/lit")->IsActiveSelf());
    EXPECT_FLOAT_EQ(Scale("regular/medium/lit"), 0) << "it grows in";
    RunSeconds(2);
    EXPECT_NEAR(Scale("regular/medium/lit"), 1, 1e-4);

    // A run that starts at Easy, as later ones do: the section that sets it lights the icon without a pop.
    Info().StartDifficultyLevel = Easy;
    Enter(Medium, Easy);
    EXPECT_TRUE(Part("regular/easy/lit")->IsActiveSelf());
    EXPECT_FALSE(Part("regular/medium/lit")->IsActiveSelf());
    EXPECT_FLOAT_EQ(Scale("regular/easy/lit"), 1);
}

}  // namespace
}  // namespace Brantel::Vovezur
