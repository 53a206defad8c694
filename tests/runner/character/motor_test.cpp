/*
 * Drives the character motor through lane changes, jumps, flights, teleports and resets, and
 * checks the position, state and events that come out. Each fixture test starts from a runner
 * already settled in the middle lane, gives one or more motor calls, swipes or bus events, plays
 * frames, then compares. Events are collected as names in `_heard`, so one comparison covers which
 * were raised, how often and in what order. Expected distances are worked out from a position read
 * after settling, because the runner is already moving by then.
 */
#include "platform/scene/transform.h"
#include "runner/character/collision/impact_frame_state.h"
#include "runner/character/motor/basic_states.h"
#include "runner/character/motor/carried_states.h"
#include "runner/character/motor/scripted_jump_states.h"
#include "runner/track/entities/vovezur_entity_helper.h"
#include "runner/track/pads/teleport_exit_pad.h"
#include "tests/runner/character/runner_fixture.h"

namespace Brantel::Vovezur {
namespace {

using enum GestureInputType;
using Motor = RunnerFixture;

TEST_F(Motor, LaneChangeBeforeTheFirstLandingTakesItsUsualTime) {
    _motor->Teleport({0, 60, 0});
    _motor->StartMotor(0);
    ASSERT_TRUE(_motor->ChangeLane(1));
    Play(0.3f);
    EXPECT_NEAR(Position().x, 20, 0.01f);
    EXPECT_FALSE(_motor->IsChangingLane());
}

// `AdjustSpeedTarget` leaves the current target as it was, and the `Game_SpeedChanged` event makes
// the motor take it up without a frame being played. The share is a little over 0.5 because the
// run's clock already held the time played while settling.
TEST_F(Motor, SpeedChangeMovesTheTargetAtOnceOutsideTheFrame) {
    const float before = _motor->ForwardSpeedTarget();
    _motor->AdjustSpeedTarget(0.5f);
    EXPECT_FLOAT_EQ(_motor->ForwardSpeedTarget(), before);

    EventProvider::Game_SpeedChanged.DispatchEvent();
    const CharacterMotorAbilities& abilities = *_motor->Abilities();
    const float share = _motor->ElapsedRunTime() / _motor->Config()->TargetSpeedAccelerationDuration;
    EXPECT_GT(share, 0.5f);
    EXPECT_NEAR(_motor->ForwardSpeedTarget(), Math::Lerp(abilities.MinSpeed(), abilities.MaxSpeed(), share), 0.001f);
}

TEST_F(Motor, StallDoesNotCutAJumpShort) {
    _motor->Jump();
    // One frame of half a second. The fixture caps a step at 0.05 s, so the jump is about 0.45 s
    // old after the next 0.4 s, close to its top. Uncapped, it would be 0.9 s old and over.
    RunFrames(1, 0.5);
    Play(0.4f);
    EXPECT_GT(Position().y, 16);
}

TEST_F(Motor, EdgeOfTheTrackIsOneBoundaryStumble) {
    Hear(EventProvider::Motor_Stumble, "stumble");
    // The first swipe reaches lane -1, the second runs into the boundary and stumbles, and the
    // third must add no further stumble. Each 0.4 s wait outlasts a lane change, so no swipe is
    // queued behind another.
    for (int swipes = 0; swipes < 3; ++swipes) {
        Swipe(Left);
        Play(0.4f);
    }
    EXPECT_EQ(_heard, Names{"stumble"});
    EXPECT_EQ(_motor->CurrentLane(), -1);
}

TEST_F(Motor, AbilitiesCombineWhileTheyHaveUsers) {
    CharacterMotorAbilities& abilities = *_motor->Abilities();
    const auto high = abilities.AddAbility(MakeShared<JumpAbilityInstance>(
        JumpValues{.JumpHeight = {true, 30}, .JumpHeightMultiplier = {true, 1}}, "high"));
    const auto twice = abilities.AddAbility(MakeShared<JumpAbilityInstance>(
        JumpValues{.JumpLimit = {true, 2}, .JumpHeight = {true, 20}, .JumpHeightMultiplier = {true, 1}}, "twice"));
    const auto fast = abilities.AddAbility(
        MakeShared<MovementAbilityInstance>(MovementValues{.MinSpeedAddition = {true, 40}}, "fast"));
    // Names match without regard to case, and adding one that is taken hands back the ability
    // already there. Until an ability has a user it changes nothing, so the jump height is still
    // the base 18.
    EXPECT_EQ(abilities.AddAbility(MakeShared<JumpAbilityInstance>(JumpValues{}, "HIGH")), high);
    EXPECT_THROW(abilities.GetAbility<RollAbilityInstance>("high"), InvalidCastException);
    EXPECT_EQ(abilities.JumpHeight(), 18);

    // Registering the same user twice counts once, as the single `UnregisterUser` below shows by
    // ending the ability.
    high->RegisterUser(this);
    high->RegisterUser(this);
    twice->RegisterUser(this);
    fast->RegisterUser(this);
    fast->SetT(0.5f);
    // The larger height times the sum of the multipliers: 30 * (1 + 1) = 60. With "high" gone it
    // is 20 * 1 = 20. The speed addition is scaled by T, so 40 * 0.5 = 20 on top of a base of 110
    // gives 130.
    EXPECT_EQ(abilities.JumpHeight(), 60);
    EXPECT_EQ(abilities.MinSpeed(), 130);
    high->UnregisterUser(this);
    EXPECT_EQ(abilities.JumpHeight(), 20);

    // "twice" still has its user and allows two jumps: one from the ground, one in the air 0.2 s
    // later. The third is refused.
    for (const bool isTaken : {true, true, false}) {
        EXPECT_EQ(_motor->Jump(), isTaken);
        Play(0.2f);
    }
}

TEST_F(Motor, FlightClimbsThroughSolidsKeepsItsLandingAcrossAWorldResetAndEndsOnce) {
    Hear(EventProvider::Motor_FlightFinished, "finished");
    Hear(EventProvider::Motor_Killed, "killed");
    StartAt({0, 0, 1000});
    // The train begins 10 units ahead, in the path of the climb. "killed" is listened for so that
    // a crash into it would show up in the final comparison.
    AddTrain(0, Position().z + 10, 67.5f);
    _motor->Fly(90, 3, 200, 1, FlightMode::Jetpack);
    const float landing = _motor->LandingPoint();
    Play(0.5f);
    EXPECT_NEAR(Position().y, 45, 0.2f);
    EXPECT_EQ(_camera->CurrentConfig()->Name(), "camera_flight");

    _motor->WorldReposition(1000);
    // The reposition takes its argument off z, so a stored landing point has to shift with the
    // runner or the flight would end 1000 units late.
    EXPECT_EQ(_motor->LandingPoint(), landing - 1000);
    ASSERT_TRUE(RunUntil([&] { return !_motor->IsFlying(); }));
    EXPECT_NEAR(Position().z, landing - 1000, 7);
    // The end of the flight is not yet the landing: the flight camera stays through the fall and
    // gives way once the runner is grounded.
    EXPECT_EQ(_camera->CurrentConfig()->Name(), "camera_flight");
    ASSERT_TRUE(RunUntil([&] { return _motor->Grounded(); }));
    EXPECT_EQ(_camera->CurrentConfig()->Name(), "camera_run");
    EXPECT_EQ(_heard, Names{"finished"});
}

// A reset has to finish the flight as its normal end would, raising the event once and leaving the
// collider enabled.
TEST_F(Motor, ResetDuringAFlightEndsIt) {
    Hear(EventProvider::Motor_FlightFinished, "finished");
    _motor->Fly(90, 3, 200, 1, FlightMode::Headstart);
    Play(0.2f);
    _motor->ResetMotor(false);
    EXPECT_EQ(_heard, Names{"finished"});
    EXPECT_TRUE(_motor->ColliderEnable());
}

TEST_F(Motor, ScriptedJumpsKeepTheirArcAcrossAWorldReset) {
    const KeyframeCurve arc = KeyframeCurve::Polyline({{0, 0}, {0.5f, 1}, {1, 0}});
    const std::function<void()> launches[] = {
        [&] { _motor->ForceJumpTo(Position().z, 0, 45, 130); },
        [&] { _motor->ForceCustomJump(Position().z, 0, {arc, 130, 45, 182, 0.5f}, true); },
    };
    // Both launches describe the same arc. The custom jump covers 182 units at 130 per second,
    // which is 1.4 s, so 0.3 + 0.4 s is its apex: 45 up and 0.7 * 130 = 91 along, less the 1000 of
    // the reset. One more second is past the landing.
    for (const auto& launch : launches) {
        StartAt({0, 0, 1000});
        const float start = Position().z;
        launch();
        Play(0.3f);
        _motor->WorldReposition(1000);
        Play(0.4f);
        EXPECT_NEAR(Position().y, 45, 0.2f);
        EXPECT_NEAR(Position().z, start - 1000 + 0.7f * 130, 0.2f);
        Play(1);
        EXPECT_TRUE(_motor->CurrentState().As<RunningState>());
    }
}

// The scripted jump must not replace the death state once the wall has been hit.
TEST_F(Motor, LaunchIntoAWallStaysDead) {
    AddTrain(0, Position().z + 10);
    _motor->ForceJumpTo(Position().z, 0, 45, 130);
    Play(2);
    EXPECT_TRUE(_motor->CurrentState().As<DeathState>());
}

// As a pogo stick does: the runner cannot be hurt until its scripted jump gives way to a fall.
TEST_F(Motor, ScriptedJumpThatEndsAgainstABlockerWhileUnhurtableFallsAndCrashes) {
    _stumble->AddInvincibilityOwner(this);
    EventProvider::Motor_FallStarted.AddListener(static_cast<Object*>(this), [this] {
        // The state is checked because the runner must stay unhurtable for as long as the custom
        // jump is current; protection goes with the fall that follows it.
        if (!_motor->CurrentState().As<CustomJumpingState>()) _stumble->RemoveInvincibilityOwner(this);
    });
    const float start = Position().z;
    // The blocker stands at 95 of the jump's 100 units, where the arc is down to about 2, well
    // below the blocker's 12.
    AddObstacle("entity_blocker", 0, start + 95, {18, 12, 2});
    _motor->ForceCustomJump(start, 0,
                            {.HeightCurve = KeyframeCurve::Polyline({{0, 0}, {0.5f, 1}, {1, 0}}),
                             .Speed = 110,
                             .Height = 20,
                             .Distance = 100,
                             .ApexTime = 0.5f},
                            true);
    Play(3);
    EXPECT_FALSE(_motor->CurrentState().As<CustomJumpingState>());
    EXPECT_FALSE(_stumble->IsAlive());
}

TEST_F(Motor, TeleportWithNoExitCurveResumesAndATreadmillHoldsUntilASwipe) {
    const auto teleport = MakeShared<TeleportingState>();
    teleport->ExitPad = Spawn<TeleportExitPad>();
    teleport->ExitPad->GetTransform().SetPosition({20, 0, 900});
    const Shared<MotorState> before = _motor->CurrentState();
    _motor->SwitchState(teleport);
    Play(0.5f);
    // With no curve to follow, the teleport hands control back to the very state object that was
    // current before it, and the runner carries on from the pad.
    EXPECT_EQ(_motor->CurrentState(), before);
    EXPECT_NEAR(Position().z, 910, 5);

    _motor->SwitchState<TreadmillingState>()->TargetPosition = {0, 0, 950};
    Play(1);
    EXPECT_NEAR(Position().z, 950, 0.01f);
    Swipe(Up);
    Play(0.2f);
    EXPECT_GT(Position().z, 960);
}

TEST_F(Motor, ReviveBoxFindsEveryEntityHoweverMany) {
    for (int i = 0; i < 250; ++i) {
        AddObstacle("entity_blocker", 1, 1000 + static_cast<float>(i), {1, 1, 1}, 5);
    }
    // The row holds 250 entities, so a search with a smaller limit on its hits would fall short.
    // At least, not exactly, since other entities such as the ground may be found too.
    EXPECT_GE(VovezurEntityHelper::FindEntitiesWithinBox(990, 300).size(), 250u);
}

TEST(ImpactDescription, ASideHitNamesItsSidesAndHeightBeforeItsEntity) {
    ImpactFrameState state;
    state.Left = true;
    state.Right = true;
    state.SideImpactY = 1.5f;
    EXPECT_EQ(state.ToString(),
              "Impact velocity:(0.00, 0.00, 0.00)\n\nSide impact\nLeft\nRight\nSide impact y:1.5\n"
              "Entity: null\nEntityType: null\nSideDepth: Middle\n");
}

}  // namespace
}  // namespace Brantel::Vovezur
