/*
 * Checks the curves of the eases, then single tweens and sequences: when they read their start,
 * what ends them, which callbacks run and in what order. Callbacks append to a log and most tweens
 * drive a plain float, so the results can be worked out by hand. Some tests set the time scale to
 * 0 to tell scaled time from unscaled.
 */
#include <string>

#include "platform/animation/tweens.h"
#include "platform/assets/content_reader.h"
#include "platform/base/curve.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

class Tweening : public SceneFixture {
protected:
    /// In quarters of a second, which add up exactly.
    void RunQuarters(int count) { RunFrames(count, 0.25); }
    // The callback keeps a pointer to the fixture, so it must run while the test still lives.
    Tween::Callback Note(std::string text) {
        return [this, text] { log += text; };
    }
    // Linear, so that a value follows from the time alone. The start is read through the getter
    // and is not passed in.
    Tween ValueTo(float end, float seconds) {
        return Tweens::To(
                   target, [this] { return value; }, [this](float next) { value = next; }, end, seconds)
            .SetEase(Ease::Linear);
    }

    Ref<Transform> target = &SceneObject::Create("target")->GetTransform();
    float value = 0;
    std::string log;
};

TEST(Eases, AreContinuousFromZeroToOne) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 2000; ++step) {
            // Neighbouring samples may differ by 0.035 at most, which leaves room for steep eases
            // but not for a jump.
            ASSERT_NEAR(Eased(ease, step / 2000.0f), Eased(ease, (step + 1) / 2000.0f), 0.035) << EnumName(ease);
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST_F(Tweening, ReadsItsStartAfterTheDelayEasesOutAndEndsExactly) {
    const Tween tween =
        Tweens::Scale(target, 0.3f, 0.5f).SetDelay(0.5f).OnComplete(Note("done ")).OnKill(Note("killed"));
    RunQuarters(1);
    // Set during the delay, so the tween must start from 4.3. Halfway through, the default ease
    // has covered 0.75 of the way: 4.3 - 0.75 * 4 = 1.3.
    target->SetLocalScale(Vector3(4.3f));
    RunQuarters(2);
    EXPECT_FLOAT_EQ(target->LocalScale().x, 1.3f);
    RunQuarters(3);
    EXPECT_EQ(target->LocalScale(), Vector3(0.3f));
    EXPECT_EQ(log, "done killed");

    // Killing a finished tween runs no callback again. The handle stays valid and still says that
    // it completed.
    tween.Kill(true);
    EXPECT_EQ(log, "done killed");
    EXPECT_TRUE(tween && tween.IsComplete() && !tween.IsActive());
}

TEST_F(Tweening, ZeroLengthCompletesAtTheNextStepAndNeverInTheCall) {
    // With time standing still, a length of zero must complete all the same, in the order of
    // creation.
    FrameTime::SetScale(0);
    ValueTo(5, 0).OnComplete(Note("a"));
    TweenSequence::Start(target).OnComplete(Note("b"));
    EXPECT_EQ(log, "");
    RunFrames();
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(value, 5);
}

TEST_F(Tweening, KillingCompletesOnlyWhenAsked) {
    const Tween stopped = ValueTo(8, 1).OnComplete(Note("done ")).OnKill(Note("killed "));
    RunQuarters(1);
    stopped.Kill();
    RunQuarters(4);
    // Stopped after a quarter of the way to 8, the value stays at 2 and "done" is not logged.
    EXPECT_EQ(value, 2);
    EXPECT_EQ(log, "killed ");

    TweenSequence::Start(target).Append(ValueTo(3, 1)).AppendCallback(Note("step ")).OnComplete(Note("done"));
    // Asked to complete, the kill carries the sequence to its end within the call, including the
    // callback inside it.
    Tweens::KillAll(target, true);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(log, "killed step done");
}

TEST_F(Tweening, CallbacksMayKillAndReplaceTheirOwnTween) {
    Tween tween;
    tween = ValueTo(1, 0.25f).OnComplete([&] {
        // The tween is already completing, so this must not run the callback a second time. Its
        // successor goes from 1 towards 9 and kills itself at its first update, at 1 + 8 / 4 = 3.
        tween.Kill(true);
        tween = ValueTo(9, 1).OnUpdate([&] { tween.Kill(); }).OnComplete(Note("never"));
        log += "once";
    });
    RunQuarters(8);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(log, "once");
}

TEST_F(Tweening, EndsSilentlyWithItsTargetOrOwner) {
    const Ref<SceneObject> owner = SceneObject::Create("owner");
    const Tween owned = Tweens::After(nullptr, 1, Note("late")).SetOwner(owner);
    TweenSequence::Start(owner).Append(Tweens::After(nullptr, 1, Note("late")).OnKill(Note("killed")));
    // This sequence has no target of its own. Its inner tween goes silently with the destroyed
    // target, and the sequence still runs on to its end.
    TweenSequence::Start(nullptr).Append(Tweens::Scale(target, 2, 1).OnKill(Note("killed"))).OnComplete(Note("outer"));
    RunQuarters(1);
    target->GetObject().Destroy();
    owner->Destroy();
    RunQuarters(5);
    EXPECT_EQ(log, "outer");
    EXPECT_FALSE(owned.IsActive());
}

TEST_F(Tweening, AThrowingCallbackCostsOnlyItsOwnTween) {
    const ExpectError error("broken");
    const Tween broken = Tweens::After(target, 9, {}).OnUpdate([] { throw InvalidOperationException("broken"); });
    ValueTo(1, 0.5f);
    RunQuarters(2);
    // Two steps ran but one error was logged, so the tween ended at its first throw, and the one
    // beside it still arrived.
    EXPECT_EQ(error.Count(), 1);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(value, 1);
}

TEST_F(Tweening, ASequenceKeepsItsOrderInOneLongStepAndRulesTheTimeMode) {
    FrameTime::SetScale(0);
    const TweenSequence sequence = TweenSequence::Start(target);
    // The joined callback starts with the first tween and falls at 1 + 0.5 = 1.5 seconds, which
    // moves the sequence's end there. The interval leads to 2, and the last tween ends at 4.
    sequence.Append(ValueTo(4, 1).OnComplete(Note("a"))).Join(Tweens::After(target, 0.5f, Note("b")).SetDelay(1));
    sequence.AppendInterval(0.5f).AppendCallback(Note("c")).Append(ValueTo(0, 2)).InsertCallback(0, Note("0"));
    EXPECT_EQ(sequence.Duration(), 4);
    RunFrames(1, 3);
    EXPECT_EQ(value, 0);

    // Drops the "0", which is due at the very start and needs no time to pass.
    log.clear();
    sequence.SetUnscaled().Pause();
    RunFrames(1, 3);
    EXPECT_EQ(log, "");
    sequence.Play();
    RunFrames(1, 3);
    // One step of 3 seconds runs all three callbacks in order and leaves the last tween halfway
    // from 4 to 0. The sequence's unscaled time holds for its children as well.
    EXPECT_EQ(log, "abc");
    EXPECT_FLOAT_EQ(value, 2);
}

TEST_F(Tweening, ATimeScaleSpeedsATweenOrAWholeSequenceFromTheNextStep) {
    const Tween single = ValueTo(4, 2);
    RunQuarters(2);
    EXPECT_FLOAT_EQ(value, 1);
    single.SetTimeScale(2);
    // Half a second counts double: 0.5 + 1 = 1.5 of 2 seconds gives 3.
    RunQuarters(2);
    EXPECT_FLOAT_EQ(value, 3);
    RunQuarters(1);
    EXPECT_TRUE(single.IsComplete());

    value = 0;
    const TweenSequence sequence = TweenSequence::Start(target);
    sequence.Append(ValueTo(2, 1)).AppendCallback(Note("end"));
    sequence.SetTimeScale(4);
    RunQuarters(1);
    EXPECT_EQ(log, "end");
    EXPECT_FLOAT_EQ(value, 2);
    // Never backwards.
    EXPECT_FLOAT_EQ(ValueTo(1, 1).SetTimeScale(-1).Elapsed(), 0);
}

TEST_F(Tweening, LoopsReplayCallbacksAndYoyosComeBack) {
    const Tween loop = TweenSequence::Start(target)
                           .AppendCallback(Note("<"))
                           .Append(ValueTo(4, 0.5f))
                           .Append(ValueTo(2, 0.5f))
                           .AppendCallback(Note(">"))
                           .SetLoops(Tween::kForever);
    Tweens::Scale(target, 3, 0.5f).SetLoops(2, TweenLoop::Yoyo);
    RunQuarters(2);
    EXPECT_EQ(target->LocalScale(), Vector3(3));
    RunQuarters(7);
    EXPECT_EQ(target->LocalScale(), Math::kOne);
    // After 2.25 passes of one second the third has just begun. The value is halfway from 0 to 4,
    // so a replay uses the start read in the first pass and not the 2 left by the second.
    EXPECT_EQ(log, "<><><");
    EXPECT_FLOAT_EQ(value, 2);
    EXPECT_TRUE(loop.IsPlaying());
}

TEST_F(Tweening, ACurveEaseIsStretchedOverItsLastKey) {
    const auto curve =
        ContentReader().Read<KeyframeCurve>(ContentNode::Parse(R"({"linear": [[0,0],[2,2],[4,1]]})", "test"));
    ValueTo(10, 1).SetEase(curve);
    RunQuarters(2);
    // The curve's last key is at 4, so half of the tween reads the curve at 2, where it gives 2:
    // twice the way to 10. The end reads 1.
    EXPECT_FLOAT_EQ(value, 20);
    RunQuarters(2);
    EXPECT_EQ(value, 10);
}

TEST_F(Tweening, PunchesAndShakesReturnAndPathsArrive) {
    Vector3 offset(1);
    // The first point is where the path ends, the other two bend it.
    const Vector3 path[] = {{9, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    Tweens::PunchScale(target, Vector3(0.5f), 1, 4, 0.5f);
    Tweens::Shake(target, 1, {.Strength = {2, 2, 0}}, [&](Vector3 next) { offset = next; });
    Tweens::MoveAlongBezier(target, path, 1).SetEase(Ease::Linear);
    RunFrames(1, 0.1);
    EXPECT_NEAR(target->LocalScale().x, 1.5, 1e-4);
    // 0.9 is a tenth of the 9 units to travel: the speed is even along the path. The bare curve
    // parameter at 0.1 would give about 0.31.
    EXPECT_NEAR(target->Position().x, 0.9, 1e-3);
    // The shake has no strength in z and must stay flat.
    EXPECT_TRUE(offset != Math::kZero && offset.z == 0);
    RunQuarters(4);
    EXPECT_EQ(target->LocalScale(), Math::kOne);
    EXPECT_EQ(offset, Math::kZero);
    EXPECT_EQ(target->Position(), path[0]);
}

}  // namespace
}  // namespace Brantel::Testing
