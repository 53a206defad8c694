/*
 * Drives animation components on scene objects built from JSON and checks what they show after a
 * counted number of frames. The tests share a fixture whose helper makes an animator with one
 * looping state, into which a test can put behaviours. Several tests initialize an adapter with an
 * animator or a clip player, give it a clip, and then step it by hand with Tick, apart from the
 * frames that the scene runs.
 */
#include <string>
#include <vector>

#include "core/animation/animation_component_adapter.h"
#include "core/animation/animation_events.h"
#include "core/time/vovezur_time.h"
#include "core/types/exceptions.h"
#include "core/variables/variable_provider.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/catalog.h"
#include "platform/base/random.h"
#include "platform/scene/transform.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

class AnimationKit : public SceneFixture {
protected:
    /// One looping state of a second, with the given behaviours.
    Ref<Animator> SpawnAnimator(const std::string& behaviours = {}) {
        // The text is spliced in as the members of a JSON object, so it takes no outer braces; the
        // default leaves the object empty. The three parameters are there for the behaviours to
        // write to.
        return SpawnJson(R"({"components": {"Animator": {"controller": {
            "parameters": {"Next": "trigger", "Pick": "int", "Blend": "float"},
            "states": {"Idle": {"clip": {"loop": true, "length": 1}, "behaviours": {)" +
                         behaviours + "}}}}}}}")
            ->GetComponent<Animator>();
    }
};

TEST_F(AnimationKit, ATypedClipEventReachesOnlyTheEntriesOfItsKind) {
    Catalog::AddInline("open", "asset", R"({"type": "AnimationClipEventType"})");
    Catalog::AddInline("shut", "asset", R"({"type": "AnimationClipEventType"})");
    const Ref<SceneObject> box = SpawnJson(R"json({"children": {"lid": {}, "lock": {}}, "components": {
        "ClipPlayer": {"playAutomatically": true, "clip": {"events": [
            {"time": 0, "function": "Animator_OnAnimationClipEvent", "asset": "open"}]}},
        "AnimationEventsHandler": {"animationClipEventEntries": [
            {"animationClipEventType": "open", "onAnimationClipEvent": "lid:SceneObject.SetActive(false)"},
            {"animationClipEventType": "shut", "onAnimationClipEvent": "lock:SceneObject.SetActive(false)"}]}}})json");
    const Ref<AnimationEventsHandler> handler = box->GetComponent<AnimationEventsHandler>();
    std::string heard;
    handler->OnAnimationClipEvent.Add(handler.Get(),
                                      [&](const Shared<AnimationClipEventType>& kind) { heard += kind->Name(); });
    // An asset of another type is passed first; since "open" is all that is heard afterwards, this
    // call reached no listener.
    handler->Animator_OnAnimationClipEvent(MakeShared<TextAsset>());
    RunFrames(3);
    EXPECT_EQ(heard, "open");
    EXPECT_FALSE(box->Find("lid")->IsActiveSelf());
    EXPECT_TRUE(box->Find("lock")->IsActiveSelf());
}

TEST_F(AnimationKit, TheAdapterLoopsOrStopsAnAnimatorAtTheClipsEnd) {
    const Ref<Animator> animator = SpawnAnimator();
    AnimationComponentAdapter adapter;
    adapter.Initialize(*animator);
    adapter.SetAnimationClip(animator->Controller()->Clips().at(0));
    std::vector<float> times;
    adapter.TimeCurrentChanged.Add(animator.Get(), [&](float time) { times.push_back(time); });

    adapter.SetTimeCurrent(0.5f);
    adapter.SetTimeCurrent(0.5f);
    adapter.Play();
    adapter.Tick(0.75f);
    EXPECT_TRUE(adapter.IsPlaying());
    adapter.SetLooped(false);
    adapter.Tick(2);
    EXPECT_FALSE(adapter.IsPlaying());
    // The clip lasts 1 second. Setting 0.5 twice notifies once. A tick of 0.75 gives 1.25, past
    // the end, and the loop goes back to 0, not to 0.25. Without looping, a tick of 2 gives 2,
    // which is pulled back to 1 and stops playback. Listeners hear the overshooting time before
    // the corrected one.
    EXPECT_EQ(times, (std::vector{0.5f, 1.25f, 0.0f, 2.0f, 1.0f}));
}

TEST_F(AnimationKit, AStoppedAdapterHoldsItsAnimatorStillAtTheTimeThatWasSet) {
    const Ref<Animator> animator = SpawnAnimator();
    AnimationComponentAdapter adapter;
    adapter.Initialize(*animator);
    adapter.SetAnimationClip(animator->Controller()->Clips().at(0));
    adapter.SetTimeCurrent(0.25f);
    // Read after the time was set, so the comparison below shows that the 30 frames did not
    // advance the animator by themselves.
    const float shown = animator->CurrentState().NormalizedTime;
    RunFrames(30);
    EXPECT_EQ(animator->CurrentState().NormalizedTime, shown);

    adapter.Play();
    // Moves from 0.25 to 0.75, still inside the 1-second clip, so no loop can make the later time
    // smaller than the first.
    adapter.Tick(0.5f);
    adapter.Stop();
    const float stopped = animator->CurrentState().NormalizedTime;
    EXPECT_GT(stopped, shown);
    RunFrames(30);
    EXPECT_EQ(animator->CurrentState().NormalizedTime, stopped);
}

TEST_F(AnimationKit, AClipForTheClipPlayerSuitsOnlyAReadyClipPlayer) {
    const auto legacy = MakeShared<AnimationClip>();
    legacy->SetSimple(true);
    const auto modern = MakeShared<AnimationClip>();
    const Ref<Animator> animator = SpawnAnimator();
    const Ref<ClipPlayer> player = Spawn<ClipPlayer>("player");
    AnimationComponentAdapter onAnimator, onPlayer;
    onAnimator.Initialize(*animator);
    onPlayer.Initialize(*player);

    const auto suits = [](AnimationComponentAdapter& adapter, const Shared<AnimationClip>& clip) {
        adapter.SetAnimationClip(clip);
        return adapter.AreCompatibleModelAndAnimationClip();
    };
    EXPECT_FALSE(suits(onAnimator, legacy));
    EXPECT_TRUE(suits(onAnimator, modern));
    EXPECT_TRUE(suits(onPlayer, legacy));
    EXPECT_FALSE(suits(onPlayer, modern));
    // Disabling the player swaps both answers: the simple clip no longer suits it and the other
    // one does.
    player->SetEnabled(false);
    EXPECT_FALSE(suits(onPlayer, legacy)) << "a clip player that is not ready plays nothing";
    EXPECT_TRUE(suits(onPlayer, modern));
    EXPECT_FALSE(onAnimator.IsHumanMotion() || onPlayer.IsHumanMotion()) << "no model or clip here is humanoid";
}

TEST_F(AnimationKit, LeavingAFinalizedStateLetsTheNextOneActInTheSameFrame) {
    for (const bool finalized : {false, true}) {
        const std::string behaviours = finalized ? R"("behaviours": {"FinalizeBehaviour": {}},)" : "";
        const Ref<Animator> animator = SpawnJson(R"({"components": {"Animator": {"controller": {
            "parameters": {"Go": ["bool", 1]},
            "states": {
                "Wave": {)" + behaviours + R"("clip": {"length": 0.5}, "transitions": [{"to": "Pause", "exitTime": 1}]},
                "Pause": {"clip": {"length": 1}, "transitions": [{"to": "Bow", "when": "Go"}]},
                "Bow": {"clip": {"length": 1}}}}}}})")
                                           ->GetComponent<Animator>();
        // Stops on the first frame that ends outside Wave. Go starts as true, so Pause can be left
        // at once, and the next check tells whether Bow was reached within that same frame.
        while (animator->CurrentState().IsName("Wave"))
            RunFrames(1);
        EXPECT_EQ(animator->CurrentState().IsName("Bow"), finalized) << finalized;
        animator->GetObject().Destroy();
    }
}

TEST_F(AnimationKit, TheAdapterRefusesWhatItCannotStep) {
    const Ref<ClipPlayer> player = Spawn<ClipPlayer>();
    AnimationComponentAdapter adapter;
    EXPECT_THROW(adapter.Initialize(player->GetTransform()), SwitchDefaultException);
    adapter.Initialize(*player);
    // Declared before the call whose error it expects. No clip has been set, so the step is
    // refused with a logged error and the time reads -1.
    const ExpectError error("not compatible with _isAnimationBehaviour=True");
    adapter.ChangeTimeCurrentBy(1);
    EXPECT_EQ(adapter.TimeCurrent(), -1);
}

TEST_F(AnimationKit, BehavioursWriteTheirParametersOnTime) {
    // Random draws give their top value, so the wait becomes the maximum of 2 seconds and the
    // integer its maximum of 5.
    const ScopedRandomValues highest([] { return 1.0f; });
    VariableProvider::SetInt(IntVariableId::JetpackLevel, 4);
    VovezurTime::deltaTime = 0.25f;
    const Ref<Animator> animator = SpawnAnimator(R"(
        "WaitAndTrigger": {"minWaitTime": 1, "maxWaitTime": 2, "triggerName": "Next"},
        "SetLoopRandomIntParameterBehaviour": {"parameterName": "Pick", "maximum": 5},
        "VariableAnimationSelector": {"selectionParameter": "Blend", "variableId": "JetpackLevel"})");
    // Eight frames of 0.25 make exactly the 2 seconds of waiting, and the trigger is not yet set;
    // the ninth frame sets it.
    RunFrames(8, 0.25);
    EXPECT_EQ(animator->GetFloat("Blend"), 4);
    EXPECT_FALSE(animator->GetBool("Next"));
    RunFrames(1, 0.25);
    EXPECT_TRUE(animator->GetBool("Next"));

    // No transition uses the trigger up, so the test clears it by hand. The five frames that
    // follow make 1.25 seconds, less than another wait, and it stays clear.
    animator->ResetTrigger("Next");
    RunFrames(4, 0.25);
    EXPECT_EQ(animator->GetInteger("Pick"), 0);
    RunFrames(1, 0.25);
    EXPECT_EQ(animator->GetInteger("Pick"), 5);
    EXPECT_FALSE(animator->GetBool("Next"));
}

}  // namespace
}  // namespace Brantel::Testing
