/*
 * Plays the runner's basic moves through swipes and checks their height, length, timing and
 * collisions. Each test runs at three frame rates, and tolerances that depend on sampling are
 * given in frames. Obstacles are placed by distance and swipes are often timed by speed, so a
 * change to jump, roll or lane change timing shifts where the runner meets them. Stumbles and
 * kills are recorded in every test, and an empty `_heard` means that neither happened.
 */
#include <algorithm>

#include "core/physics/layers.h"
#include "platform/base/hold.h"
#include "platform/physics/collider.h"
#include "platform/scene/transform.h"
#include "runner/character/collision/character_collision.h"
#include "runner/character/motor/basic_states.h"
#include "runner/character/motor/character_motor_config.h"
#include "tests/runner/character/runner_fixture.h"

namespace Brantel::Vovezur {
namespace {

using enum GestureInputType;
using StumbleState = CharacterStumble::State;

/// Every move must come out the same on a slow device and a fast one.
class Moves : public RunnerFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The rate has to be set first, since the base `SetUp` already plays frames with it. The
        // listeners come after, so nothing raised while settling gets into `_heard`.
        _framesPerSecond = GetParam();
        RunnerFixture::SetUp();
        Hear(EventProvider::Motor_Stumble, "stumble");
        Hear(EventProvider::Motor_Killed, "killed");
    }

    float Frame() const { return 1.0f / static_cast<float>(_framesPerSecond); }

    /// The seconds until the condition holds, after at least one frame.
    float TimeUntil(const std::function<bool()>& condition) {
        // Counts whole frames, so a change that takes 0.23 s reads as 0.25 at 20 frames per
        // second. A condition that does not come true ends the loop after about ten seconds
        // without a failure, so the caller has to check the outcome.
        float seconds = 0;
        do {
            Step();
            seconds += Frame();
        } while (!condition() && seconds < 10);
        return seconds;
    }

    template <class State>
    bool IsIn() const {
        return _motor->CurrentState().As<State>() != nullptr;
    }
};

// At 20 frames per second a frame lasts 0.05 s, which is exactly the fixture's longest step. A
// lower rate would have its steps cut, and measured seconds would no longer match game time.
INSTANTIATE_TEST_SUITE_P(FrameRates, Moves, testing::Values(20, 60, 144));

TEST_P(Moves, JumpHasItsHeightAndLengthAndLandsOnce) {
    Hear(EventProvider::Motor_Landed, "landed");
    float apex = 0;
    Swipe(Up);
    // The runner is still on the ground when the swipe is made, so the step before the first check
    // is what keeps the air time from being zero.
    const float airTime = TimeUntil([&] {
        apex = std::max(apex, Position().y);
        return _motor->Grounded();
    });
    // Leaves time for a second, unwanted landing to be heard.
    Play(1);

    EXPECT_GT(apex, 15.9f);
    EXPECT_LT(apex, 18.2f);
    EXPECT_NEAR(airTime, 0.89f, 0.06f);
    EXPECT_EQ(_heard, Names{"landed"});
}

TEST_P(Moves, JumpAndRollClearTheirBlockersAtBothEndsOfTheSpeedRampAndOfTheWorld) {
    // The first pass is the slow end of the ramp near the origin, the second the full 220 with the
    // clock at 180 s, far out but still on the ground box.
    for (const auto& [start, runSeconds] : {std::pair{0.0f, 0.0f}, {49'000.0f, 180.0f}}) {
        StartAt({0, 0, start}, runSeconds);
        const float speed = _motor->ForwardSpeedTarget();
        // The first blocker reaches from the floor to 12 and has to be jumped. The second hangs
        // from 7 to 28 and has to be rolled under.
        AddObstacle("entity_blocker", 0, start + 200, {18, 12, 2});
        AddObstacle("entity_blocker", 0, start + 500, {18, 21, 2}, 7);
        // The lead is in seconds, so it suits both speeds: 0.45 s is half the air time and puts
        // the apex over the blocker (99 units ahead at 220). In the same way 0.35 s is half of the
        // 0.7 s roll.
        PlayTo(start + 200 - 0.45f * speed);
        Swipe(Up);
        PlayTo(start + 500 - 0.35f * speed);
        Swipe(Down);
        PlayTo(start + 700);
        EXPECT_TRUE(IsIn<RunningState>());
    }
    EXPECT_EQ(_motor->Velocity.z, 220);
    EXPECT_EQ(_heard, Names{});
}

TEST_P(Moves, DiveLandsQuicklyInARollThatCountsItsTime) {
    Swipe(Up);
    Play(0.4f);
    Swipe(Down);
    const float diveTime = TimeUntil([&] { return IsIn<RollingState>(); });
    const float rollTime = TimeUntil([&] { return IsIn<RunningState>(); });

    EXPECT_LT(diveTime, 0.16f);
    // The roll's time runs from the swipe, not from the landing: a dive of 0.1 s leaves 0.6 s of
    // rolling. Two measurements, each in whole frames, call for more than one frame of tolerance.
    EXPECT_NEAR(diveTime + rollTime, 0.7f, 1.5f * Frame());
    EXPECT_NEAR(_motor->WorldBodyCenterPosition().y, 5.1f, 0.05f);
}

TEST_P(Moves, LaneChangeEndsOnTheLaneAndASecondSwipeWaitsForIt) {
    Swipe(Left);
    EXPECT_NEAR(TimeUntil([&] { return Position().x < -19.99f; }), 0.23f, Frame());
    Play(0.1f);

    Swipe(Right);
    Play(0.1f);
    // Comes 0.1 s into the change back to the middle, so it has to wait. Both changes together
    // take about 0.46 s of the 0.7 s played, and the runner ends in lane 1.
    Swipe(Right);
    Play(0.6f);
    EXPECT_NEAR(Position().x, 20, 0.01f);
    EXPECT_FALSE(_motor->IsChangingLane());
    EXPECT_EQ(_heard, Names{});
}

TEST_P(Moves, ReversalReturnsToTheStartLaneFromEitherSideOfHalfway) {
    // Lanes are 20 apart, so halfway is 10: one reversal comes before it and one after.
    for (const float turnAt : {4.0f, 12.0f}) {
        Swipe(Right);
        TimeUntil([&] { return Position().x > turnAt; });
        Swipe(Left);
        Play(0.4f);
        EXPECT_NEAR(Position().x, 0, 0.01f) << turnAt;
    }
    EXPECT_EQ(_heard, Names{});
}

TEST_P(Moves, RampLeadsOntoARoofWhereLaneChangesHopTheGap) {
    for (const auto& [start, runSeconds] : {std::pair{0.0f, 0.0f}, {49'000.0f, 180.0f}}) {
        StartAt({0, 0, start}, runSeconds);
        // The ramp fills 100 to 190, where both trains begin, and they end at 460. Roofs are 28
        // high and the runner's root rests 0.1 above a surface, hence 28.1. Trains are 18 wide in
        // lanes of 20, which leaves a gap of 2 to cross.
        AddRamp(0, start + 100);
        AddTrain(0, start + 190);
        AddTrain(1, start + 190);
        PlayTo(start + 260);
        EXPECT_NEAR(Position().y, 28.1f, 0.3f);
        EXPECT_EQ(_motor->LastTouchedSurface(), SurfaceKind::TrainTop);

        Swipe(Right);
        PlayTo(start + 400);
        EXPECT_NEAR(Position().x, 20, 0.01f);
        EXPECT_NEAR(Position().y, 28.1f, 0.05f);

        PlayTo(start + 700);
        EXPECT_NEAR(Position().y, 0.1f, 0.05f);
        EXPECT_EQ(_motor->LastTouchedSurface(), SurfaceKind::Ground);
    }
    EXPECT_EQ(_heard, Names{});
}

TEST_P(Moves, SideHitStumblesOnceBouncesBackAndWearsOff) {
    AddTrain(1, 20);
    PlayTo(60);
    Swipe(Right);
    Play(1);
    EXPECT_EQ(_heard, Names{"stumble"});
    EXPECT_NEAR(Position().x, 0, 0.01f);

    // Together with the second above this makes 5.3 s, enough for the stumble window to close.
    Play(4.3f);
    EXPECT_EQ(_stumble->CurrentState(), StumbleState::Normal);
}

TEST_P(Moves, SecondStumbleInTheWindowIsFatal) {
    Hear(EventProvider::Game_CharacterStumbledTwice, "twice");
    Hear(EventProvider::State_CharacterDied, "died");
    // Twice the usual length, so the train is still alongside for the second swipe a second later.
    AddTrain(1, 20, 540);
    PlayTo(60);
    for (int hit = 0; hit < 2; ++hit) {
        Swipe(Right);
        Play(1);
    }
    EXPECT_EQ(_heard, (Names{"stumble", "stumble", "twice", "died", "killed"}));
    EXPECT_EQ(_motor->Velocity.z, 0);
}

TEST_P(Moves, FrontalCrashKillsAtTheWallAndInTheAirReportsOnLanding) {
    Hear(EventProvider::State_CharacterDied, "died");
    // At 220 per second the 80 units left after the swipe take about 0.36 s, well short of the
    // landing. The crash is therefore in the air, and "died" has to wait until the body comes
    // down.
    StartAt(Math::kZero, 180);
    AddTrain(0, 200);
    PlayTo(120);
    Swipe(Up);
    TimeUntil([&] { return !_stumble->IsAlive(); });
    EXPECT_EQ(_heard, Names{"killed"});
    EXPECT_TRUE(_stumble->LastDeathCause->IsHeadOn());

    Play(1);
    EXPECT_EQ(_heard, (Names{"killed", "died"}));
    EXPECT_NEAR(Position().z, 197.9f, 0.05f);
}

TEST_P(Moves, ObstaclesAreToldApartByTheirHeight) {
    Hear(EventProvider::Motor_ImpactLower, "legs");
    Hear(EventProvider::Motor_ImpactUpper, "head");
    AddObstacle("entity_bush", 0, 100, {10, 4, 6});
    AddObstacle("entity_blocker", 0, 300, {18, 21, 2}, 7);
    PlayTo(150);
    EXPECT_NEAR(Position().y, 0.1f, 0.05f) << "It must come down from the bush.";
    PlayTo(250);
    Play(1);
    EXPECT_EQ(_heard, (Names{"stumble", "legs", "killed", "head"}));
}

TEST_P(Moves, ALowHitThatProvesAWallStillTellsTheTopOfWhatWasHit) {
    CharacterMotorConfig& config = *_motor->Config();
    // Copies the old value when it is constructed, so it must stand before the assignment. It also
    // puts the flag back when an `ASSERT_TRUE` leaves the test early.
    const ScopeExit restore([&config, was = config.WallClimbEnabled] { config.WallClimbEnabled = was; });
    config.WallClimbEnabled = true;  // A low hit is then a wall.
    AddObstacle("entity_bush", 0, 100, {10, 4, 6});
    // A reference, not a copy: the lambda below has to see the state change from frame to frame.
    const ImpactFrameState& impact = _motor->Collision()->ImpactFrame();
    TimeUntil([&] { return impact.Frontal; });
    ASSERT_TRUE(impact.Frontal);
    EXPECT_FALSE(impact.LowerFrontal);
    EXPECT_NEAR(impact.LowerFrontalTargetRootY, 4, 0.01f);
}

TEST_P(Moves, ClippingACornerDuringALaneChangeBouncesBack) {
    // The 17 units take about 0.15 s, less than a lane change, so the runner meets the train's
    // front corner while still between lanes.
    AddTrain(1, Position().z + 17);
    Swipe(Right);
    Play(1);
    EXPECT_EQ(_heard, Names{"stumble"});
    EXPECT_NEAR(Position().x, 0, 0.01f);
}

// A bare box's corner is reported once, as a train's is, and the runner bounces back rather than being held against
// the box's front for good; scraping it over the following steps reports nothing more.
TEST_P(Moves, ClippingTheCornerOfABoxWithNoEntityBouncesBackAndReportsOnce) {
    // The same shape and place as a train from `AddTrain`, but without an entity component.
    const Ref<SceneObject> box = SceneObject::Create("bare_box");
    box->SetLayer(Layers::Environment.Value());
    box->GetTransform().SetPosition({20, 0, Position().z + 17});
    const auto collider = box->AddComponent<BoxCollider>();
    collider->SetSize({18, 28, 270});
    collider->SetCenter({0, 14, 135});
    Hear(EventProvider::Motor_ImpactFrontalLaneChange, "corner");

    Swipe(Right);
    Play(1);
    // Counted by name because `_heard` also takes stumbles and kills.
    EXPECT_EQ(std::ranges::count(_heard, "corner"), 1) << testing::PrintToString(_heard);
    EXPECT_NEAR(Position().x, 0, 0.01f);
    EXPECT_FALSE(_motor->IsChangingLane());
}

}  // namespace
}  // namespace Brantel::Vovezur
