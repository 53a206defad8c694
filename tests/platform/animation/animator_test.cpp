/*
 * Runs one controller, written as JSON, on a puppet and checks states, fades, layers, overrides
 * and resets. Time moves in quarters of a second. The state spies and clip events write to a
 * shared log that each run returns and empties, so a test sees the exact order of entries and
 * exits. The arm's position tells which clip is playing and at what weight.
 */
#include "platform/animation/animator.h"

#include "platform/assets/catalog.h"
#include "platform/assets/content_node.h"
#include "platform/scene/frame_time.h"
#include "tests/platform/animation/animation_fixture.h"

namespace Brantel::Testing {
namespace {

// The heights tell the clips apart: 10 is Run, 2 is Roll, 20 and 21 are Hop and 30 is Ride. Roll
// alone moves x, so x also shows how far it has faded in. A clip without a name takes that of its
// state.
constexpr const char* kRunner = R"({
  "parameters": {"Roll": "trigger", "Jump": "trigger", "Dead": "bool", "Style": "int", "Pace": ["float", 1]},
  "layers": {
    "Base": {
      "any": [{"to": "Dead", "when": "Dead"}, {"to": "Roll", "when": "Roll", "fade": 0.5}],
      "states": {
        "Run": {"clip": {"loop": true, "length": 1, "tracks": {"arm:position.y": [[0, 10]]}}, "speedParameter": "Pace",
                "behaviours": {"StateSpy": {"label": "run"}}, "transitions": {"to": "Air", "when": ["Jump", "!Dead"]}},
        "Roll": {"clip": {"length": 1, "tracks": {"arm:position.y": [[0, 2]], "arm:position.x": [[0, 4]]},
                          "events": [{"time": 0.9, "function": "Say", "argument": "rolled"}]},
                 "behaviours": {"StateSpy": {"label": "roll"}}, "transitions": {"to": "Run"}},
        "Air": {"behaviours": {"StateSpy": {"label": "air", "logsMachine": true}},
                "entry": {"to": "Flip", "when": "Style >= 2"},
                "states": {"Hop": {"clipParameter": "Style", "clip": [{"tracks": {"arm:position.y": [[0, 20]]}},
                                                                      {"tracks": {"arm:position.y": [[0, 21]]}}]},
                           "Flip": {"transitions": {"to": "Run", "exitTime": 0.5}}}},
        "Dead": {"behaviours": {"StateSpy": {"label": "dead"}}}}},
    "Board": {"weight": 0, "states": {
        "Ride": {"clip": {"tracks": {"arm:position.y": [[0, 30]]}}, "transitions": {"to": "Trick", "when": "Jump"}},
        "Trick": {}}}}})";

class Animating : public AnimationFixture {
protected:
    Animating() {
        // The controller must be in the catalog before the puppet is spawned, since its animator
        // asks for it by name.
        Catalog::AddInline("runner", "animator", kRunner);
        SpawnPuppet(R"("Animator": {"controller": "runner"})");
        animator = puppet->GetComponent<Animator>();
    }

    bool IsIn(AnimatorId state, int layer = 0) const { return animator->CurrentState(layer).IsName(state); }
    // One key holds the arm at the given height for the clip's whole second.
    static Shared<AnimationClip> ArmAt(const std::string& height) {
        const std::string json = R"({"length": 1, "tracks": {"arm:position.y": [[0, )" + height + "]]}}";
        return AnimationClip::FromContent(ContentNode::Parse(json, "test"), "other");
    }

    Ref<Animator> animator;
};

TEST_F(Animating, FadesOnATriggerRaisesEventsAndLeavesAtTheClipsEnd) {
    // Nine quarters of a one second loop give 2.25: normalized time counts the loops and does not
    // wrap.
    EXPECT_EQ(RunQuarters(9), "+run");
    EXPECT_EQ(animator->CurrentState().NormalizedTime, 2.25f);

    animator->SetTrigger("Roll");
    // The first quarter only starts the half second fade and the second brings it to its middle.
    // The arm is then at y = (10 + 2) / 2 = 6 and x = 4 / 2 = 2. The trigger is used up as the
    // fade starts.
    EXPECT_EQ(RunQuarters(2), "+roll");
    EXPECT_FALSE(animator->GetBool("Roll"));
    EXPECT_TRUE(animator->IsInTransition() && IsIn("Run") && animator->NextState().IsName("Roll"));
    EXPECT_EQ(Arm(), Vector3(2, 6, 0));
    std::vector<WeightedClip> clips;
    animator->GetCurrentClips(0, clips);
    EXPECT_EQ(clips.at(0).Weight, 0.5f);

    EXPECT_EQ(RunQuarters(1), "-run");
    animator->GetCurrentClips(0, clips);
    EXPECT_TRUE(clips.at(0).Clip->Name() == "Roll" && clips.at(0).Weight == 1);
    // The transition back to Run has no condition, so it waits for the clip's end. The event at
    // 0.9 falls in the same step and is logged after the state changes.
    EXPECT_EQ(RunQuarters(2), "-roll+runrolled");
    EXPECT_EQ(Arm(), Vector3(0, 10, 0));
}

TEST_F(Animating, AnInterruptedFadeExitsEveryStateOnceAndKeepsThePose) {
    animator->SetTrigger("Roll");
    EXPECT_EQ(RunQuarters(1), "+run+roll");
    // Roll interrupts its own fade. Run is left for good, a second Roll is entered, and the new
    // fade begins from the half blended pose instead of jumping.
    animator->SetTrigger("Roll");
    EXPECT_EQ(RunQuarters(1), "-run+roll");
    EXPECT_EQ(Arm(), Vector3(2, 6, 0));

    animator->SetBool("Dead", true);
    // Both entries into Roll get their exit. Dead stays true for all eight quarters, yet its state
    // is entered once.
    EXPECT_EQ(RunQuarters(8), "-roll-roll+dead");
    EXPECT_EQ(Arm(), Math::kZero);
}

TEST_F(Animating, ATriggerWaitsUntilItIsUsedAndThenReachesEveryLayer) {
    animator->Play("Roll");
    // Without a layer, a state is looked for in the other layers too: Trick exists only in Board.
    animator->Play("Trick");
    // Neither Roll nor Trick has a transition on Jump, so the trigger stays set.
    animator->SetTrigger("Jump");
    RunQuarters(2);
    EXPECT_TRUE(IsIn("Roll") && IsIn("Trick", 1) && animator->GetBool("Jump"));

    animator->Play("Run");
    animator->Play("Ride", 1);
    // Run and Ride both wait for Jump and both leave in this step, so one layer's use of the
    // trigger must not take it from the next.
    RunQuarters(1);
    EXPECT_TRUE(IsIn("Hop") && IsIn("Trick", 1) && !animator->GetBool("Jump"));
}

TEST_F(Animating, ParametersPickTheEntryOfASubMachineAndTheClipOfAState) {
    animator->SetInteger("Style", 2);
    animator->SetTrigger("Jump");
    // Style 2 meets the entry condition and leads to Flip. The spy on the sub-machine hears the
    // machine first and then the state inside it.
    EXPECT_EQ(RunQuarters(1), "+run-run*air+air");
    EXPECT_TRUE(IsIn("Flip"));
    // Flip has no clip and counts as one second long, so its exit time of 0.5 is reached after two
    // quarters.
    EXPECT_EQ(RunQuarters(2), "-air+run");

    animator->SetInteger("Style", 1);
    animator->SetTrigger("Jump");
    RunQuarters(1);
    // Style 1 fails the entry condition, which leads to Hop, and there it picks the second clip of
    // the list.
    EXPECT_EQ(Arm().y, 21);
}

TEST_F(Animating, LayersCoverByWeightAndTimeFollowsEverySpeed) {
    animator->SetLayerWeight(animator->LayerIndex("Board"), 0.25f);
    animator->SetFloat("Pace", 3);
    animator->SetSpeed(2);
    RunQuarters(1);
    // Board covers a quarter of Base: 0.75 * 10 + 0.25 * 30 = 15.
    EXPECT_EQ(Arm().y, 15);
    // The speeds multiply: 0.25 seconds * Pace 3 * speed 2 = 1.5.
    EXPECT_EQ(animator->CurrentState().NormalizedTime, 1.5f);

    FrameTime::SetScale(0);
    RunQuarters(1);
    EXPECT_EQ(animator->CurrentState().NormalizedTime, 1.5f);
    animator->SetUsesUnscaledTime(true);
    RunQuarters(1);
    EXPECT_EQ(animator->CurrentState().NormalizedTime, 3);
}

TEST_F(Animating, AnOverrideSwapsClipsAndKeepsEverythingElse) {
    const std::vector<Ref<StateSpy>> spies = animator->GetBehaviours<StateSpy>();
    // A copied animator has behaviours of its own and does not share them.
    EXPECT_NE(Instantiate(animator)->GetBehaviours<StateSpy>().at(0), spies.at(0));
    animator->SetInteger("Style", 7);
    RunQuarters(1);

    const auto outfit = MakeShared<AnimatorOverrideController>(animator->Controller());
    // One override wraps another, and the inner one is changed only after it is in use; the
    // animator must still see the new clip.
    animator->SetController(MakeShared<AnimatorOverrideController>(outfit));
    EXPECT_TRUE(outfit->SetOverride("Run", ArmAt("50")));
    EXPECT_FALSE(outfit->SetOverride("Unknown", ArmAt("60")));
    // Playing the current state again at 0.25 sets its time without an exit or an entry, so the
    // log stays empty and one more quarter gives 0.5.
    animator->Play(animator->CurrentState().Name, Animator::kAllLayers, 0.25f);
    EXPECT_EQ(RunQuarters(1), "");
    EXPECT_EQ(Arm().y, 50);
    EXPECT_EQ(animator->CurrentState().NormalizedTime, 0.5f);
    EXPECT_EQ(animator->GetInteger("Style"), 7);
    EXPECT_EQ(animator->GetBehaviours<StateSpy>(), spies);
}

TEST_F(Animating, AClipPlayedOverTheControllerReportsItsEndAndHandsBack) {
    animator->PlayClip(ArmAt("99"));
    RunQuarters(3);
    // The clip lasts a second, so it is not done after three quarters but is after the fourth. The
    // controller has the arm again only after StopClip.
    EXPECT_TRUE(Arm().y == 99 && !animator->IsClipDone());
    RunQuarters(1);
    EXPECT_TRUE(animator->IsClipDone());
    animator->StopClip();
    RunQuarters(1);
    EXPECT_EQ(Arm().y, 10);
}

TEST_F(Animating, DisablingPausesAndDeactivatingResets) {
    animator->SetBool("Dead", true);
    RunQuarters(1);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    // Switching the component off and on keeps the state, so nothing is entered anew.
    EXPECT_EQ(RunQuarters(1), "");
    puppet->SetActive(false);
    puppet->SetActive(true);
    // Deactivating the object starts the controller afresh: Run is entered, Dead is false again,
    // and no exit is logged for the state that was cut off.
    EXPECT_EQ(RunQuarters(1), "+run");
    EXPECT_FALSE(animator->GetBool("Dead"));
}

TEST_F(Animating, RefusesBadControllers) {
    // In order: no states, an unknown target, an unknown parameter, a comparison with something
    // that is no number, a behaviour of the wrong kind, and an override for a clip the base lacks.
    for (const char* json :
         {R"({"states": {}})", R"({"states": {"A": {"transitions": {"to": "B"}}}})",
          R"({"states": {"A": {"transitions": {"to": "A", "when": "Missing"}}}})",
          R"({"parameters": {"N": "int"}, "states": {"A": {}}, "any": {"to": "A", "when": "N > x"}})",
          R"({"states": {"A": {"behaviours": {"Puppet": {}}}}})", R"({"base": "runner", "clips": {"Missing": {}}})"}) {
        EXPECT_THROW(AnimatorController::FromContent(ContentNode::Parse(json, "test")), ContentException) << json;
    }
}

}  // namespace
}  // namespace Brantel::Testing
