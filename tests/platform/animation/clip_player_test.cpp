/*
 * Plays single clips without a controller and checks what their tracks write, when their events
 * fire and how clips queue. Clips come from JSON on a spawned puppet, and the log returned by each
 * run shows the order of events and completions.
 */
#include "platform/animation/clip_player.h"

#include "platform/assets/catalog.h"
#include "platform/assets/content_node.h"
#include "tests/platform/animation/animation_fixture.h"

namespace Brantel::Testing {
namespace {

using Clips = AnimationFixture;

TEST_F(Clips, DriveTransformsFieldsAndFlags) {
    SpawnPuppet(R"("ClipPlayer": {"playAutomatically": true, "clip": {"blend": "linear", "tracks": {
        "arm:position.y": [[0, 0], [1, 8]],
        "arm:active": [[0, true], [0.75, false]],
        "rotation": [[0, [0, 350, 0]], [1, [0, 10, 0]]],
        "scale": {"step": [[0, 2], [1, 3]]},
        "Puppet.tint": [[0, "#FF0000"], [1, "#0000FF"]]}}})");
    // The track drives only y, so the x set here must survive.
    puppet->Find("arm")->GetTransform().SetLocalPosition({7, 0, 0});
    // Half of the second has passed. The rotation from 350 to 10 degrees takes the short way and
    // stands at 0, while the stepped scale still holds its first value.
    RunQuarters(2);
    EXPECT_EQ(Arm(), Vector3(7, 4, 0));
    EXPECT_TRUE(puppet->Find("arm")->IsActiveSelf());
    EXPECT_TRUE(Math::Approximately(puppet->GetTransform().Rotation(), Math::kNoRotation));
    EXPECT_EQ(puppet->GetTransform().LocalScale(), Vector3(2));
    EXPECT_EQ(puppet->GetComponent<Puppet>()->tint, Color(0.5f, 0, 0.5f));
    // The puppet is told of its changed field once in each of the two frames.
    EXPECT_EQ(puppet->GetComponent<Puppet>()->changes, 2);

    RunQuarters(4);
    EXPECT_EQ(Arm().y, 8);
    EXPECT_FALSE(puppet->Find("arm")->IsActiveSelf());
    EXPECT_FALSE(puppet->GetComponent<ClipPlayer>()->IsPlaying());
}

TEST_F(Clips, RaiseEachEventOnceInEveryLoopHoweverLongTheStep) {
    Assets::Register("motto", MakeShared<TextAsset>("!"));
    SpawnPuppet(R"("ClipPlayer": {"playAutomatically": true, "clip": {"loop": true, "events": [
        {"time": 1, "function": "Read", "argument": "motto"},
        {"time": 0, "function": "Say", "argument": "go"},
        {"time": 0.5, "function": "Count", "argument": 5}]}})");
    // The events are listed out of order but fire by time. At each loop's seam the end's "!" comes
    // before the next start's "go".
    EXPECT_EQ(RunQuarters(9), "go5!go5!go");
    // One step from 2.25 to 4.25 crosses two seams and still raises each event it passes.
    puppet->GetComponent<ClipPlayer>()->Advance(2);
    EXPECT_EQ(RunQuarters(0), "5!go5!go");
}

TEST_F(Clips, QueueCompleteAndFreeze) {
    Catalog::AddInline("rise", "clip", R"({"tracks": {"arm:position.y": [[0, 1], [0.5, 9]]}})");
    SpawnPuppet(R"("ClipPlayer": {"clip": "rise", "clips": [
        {"name": "bow", "events": [{"time": 0.5, "function": "Say", "argument": "end"}]}]})");
    const Ref<ClipPlayer> player = puppet->GetComponent<ClipPlayer>();
    player->Completed.Add(player.Get(), [] { animationLog += "."; });
    EXPECT_FALSE(player->Play("unknown"));
    EXPECT_TRUE(player->Play() && player->PlayQueued("bow"));
    // Each clip lasts half a second and reports its own completion, "bow" after its last event.
    EXPECT_EQ(RunQuarters(6), ".end.");

    player->SetSpeed(0);
    player->Play("rise");
    // At speed 0 the clip poses its first key but never completes.
    EXPECT_EQ(RunQuarters(4), "");
    EXPECT_EQ(Arm().y, 1);
    player->SetNormalizedTime(0.5f);
    // Applies the new time at once, with no frame run: halfway from 1 to 9 is 5.
    player->Sample();
    EXPECT_EQ(Arm().y, 5);
}

TEST_F(Clips, RefuseBadTracks) {
    // In order: a misspelt property, an unknown field, an axis that scale lacks, two numbers for a
    // vector, no keys, and an unknown blend.
    for (const char* track : {R"("arm:postion": [[0, 1]])", R"("Puppet.missing": [[0, 1]])", R"("scale.w": [[0, 1]])",
                              R"("scale": [[0, [1, 2]]])", R"("scale": [])", R"("scale": {"wavy": [[0, 1]]})"}) {
        const ContentNode clip = ContentNode::Parse(R"({"tracks": {)" + std::string(track) + "}}", "test");
        EXPECT_THROW(AnimationClip::FromContent(clip, "bad"), ContentException) << track;
    }
}

}  // namespace
}  // namespace Brantel::Testing
