// What plays on while a screen rests, a character moving from clip to clip and tweens made earlier that start late,
// allocates nothing. This program counts allocations, so no other file of it may.

#include <cstdint>
#include <string>

#include "platform/animation/animator.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_node.h"
#include "platform/scene/transform.h"
#include "tests/platform/animation/animation_fixture.h"

#include "bench/allocation_count.h"

namespace Brantel::Testing {
namespace {

class Resting : public AnimationFixture {
protected:
    Resting() { SpawnPuppet(R"("Animator": {})"); }

    static Shared<AnimationClip> ArmAt(const std::string& height) {
        const std::string json = R"({"length": 1, "tracks": {"arm:position.y": [[0, )" + height + "]]}}";
        return AnimationClip::FromContent(ContentNode::Parse(json, "test"), "other");
    }
};

// A clip that the pose meets for the first time costs an allocation to bind, unless it was readied beforehand.
TEST_F(Resting, ClipsReadiedBeforehandPlayWithoutAllocating) {
    const Ref<Animator> animator = puppet->GetComponent<Animator>();
    for (const bool readied : {false, true}) {
        const Shared<AnimationClip> clips[] = {ArmAt(readied ? "70" : "50"), ArmAt(readied ? "80" : "60")};
        if (readied) {
            for (const Shared<AnimationClip>& clip : clips)
                animator->PrepareClip(clip);
        }
        RunQuarters(1);
        const std::int64_t before = allocationCount;
        for (const Shared<AnimationClip>& clip : clips) {
            animator->PlayClip(clip);
            RunQuarters(1);
        }
        EXPECT_EQ(allocationCount > before, !readied);
        EXPECT_EQ(Arm().y, readied ? 80 : 60);
    }
}

// A tween made as the screen opens may start long after, while the screen rests. It reads where its target stands
// then, and allocates nothing in doing so.
TEST_F(Resting, ATweenThatStartsLateAllocatesNothingThen) {
    Transform& arm = puppet->Find("arm")->GetTransform();
    Tweens::MoveLocal(&arm, Vector3(0, 8, 0), 1).SetEase(Ease::Linear).SetDelay(1);
    RunQuarters(1);
    arm.SetLocalPosition(Vector3(0, 4, 0));
    const std::int64_t before = allocationCount;
    RunQuarters(5);
    EXPECT_EQ(allocationCount, before);
    EXPECT_EQ(Arm(), Vector3(0, 6, 0));
}

// A tween that is kept at its end plays again from where its target stands, as often as it is restarted, without
// allocating; one that is not kept is gone at its end, and a restart does nothing.
TEST_F(Resting, AKeptTweenPlaysAgainOnEachRestartWithoutAllocating) {
    Transform& arm = puppet->Find("arm")->GetTransform();
    int completions = 0;
    const Tween kept = Tweens::MoveLocal(&arm, Vector3(0, 8, 0), 0.5f)
                           .SetEase(Ease::Linear)
                           .SetAutoKill(false)
                           .OnComplete([&completions] { ++completions; });
    RunQuarters(3);
    EXPECT_EQ(Arm(), Vector3(0, 8, 0));
    EXPECT_TRUE(kept.IsComplete());

    const std::int64_t before = allocationCount;
    for (int pass = 0; pass < 3; ++pass) {
        arm.SetLocalPosition(Vector3(0, 4, 0));
        kept.Restart();
        RunQuarters(1);
        EXPECT_EQ(Arm(), Vector3(0, 6, 0)) << "halfway from where it stood at the restart";
        RunQuarters(2);
        EXPECT_EQ(Arm(), Vector3(0, 8, 0));
    }
    EXPECT_EQ(allocationCount, before);
    EXPECT_EQ(completions, 4);

    const Tween dropped = Tweens::MoveLocal(&arm, Vector3(0, 2, 0), 0.25f).SetEase(Ease::Linear);
    RunQuarters(2);
    arm.SetLocalPosition(Vector3(0, 4, 0));
    dropped.Restart();
    RunQuarters(2);
    EXPECT_EQ(Arm(), Vector3(0, 4, 0));
    kept.Kill();
}

}  // namespace
}  // namespace Brantel::Testing
