/*
 * Checks what follows from a stumble: the windows in which a second one is fatal, the protections
 * against it, the chaser that closes in, and the particle effects of the run. Most tests trip the
 * runner directly through `_stumble`, which needs no obstacle, then play time and read the state
 * or the recorded events. The fixture starts with no window open, so a first trip is harmless
 * unless a test opens one itself.
 */
#include "platform/assets/asset.h"
#include "platform/render/material.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "runner/character/chaser/chaser_graphics.h"
#include "runner/character/effects/character_particles.h"
#include "runner/character/stumble/stumble_effects.h"
#include "runner/track/themes/theme_config.h"
#include "tests/runner/character/runner_fixture.h"

namespace Brantel::Vovezur {
namespace {

using State = CharacterStumble::State;

class Stumbles : public RunnerFixture {
protected:
    void Trip(StumbleGroup group = StumbleGroup::Default) { _stumble->Stumble(group, StumbleType::Normal); }
    // Positive while the chaser is behind the runner.
    float ChaserGap() const { return Position().z - _chaser->GetTransform().Position().z; }
};

TEST_F(Stumbles, RunStartsInsideAWindow) {
    // Opens again the window that the fixture closed. It is still open after 4.5 s, so the first
    // trip is already fatal.
    _stumble->InitializeStumble();
    Play(4.5f);
    Trip();
    // Death follows the trip with a delay: the runner is still alive at 0.15 s and dead by 0.25 s.
    Play(0.15f);
    EXPECT_TRUE(_stumble->IsAlive());
    Play(0.1f);
    EXPECT_FALSE(_stumble->IsAlive());
}

TEST_F(Stumbles, EachGroupHasItsOwnWindow) {
    // A group without a config is ignored altogether and opens no window.
    Trip(StumbleGroup::DangerousSurface);
    EXPECT_EQ(_stumble->CurrentState(), State::Normal) << "The group has no config yet.";

    const auto lava = MakeShared<StumbleConfig>();
    lava->Group = StumbleGroup::DangerousSurface;
    _stumble->AddStumbleConfig(lava);
    // One trip in each group leaves the runner merely stumbling, as neither window has had its
    // second. The next trip in the same group is the fatal one.
    Trip();
    Trip(StumbleGroup::DangerousSurface);
    EXPECT_EQ(_stumble->CurrentState(), State::Stumbling);
    Trip(StumbleGroup::DangerousSurface);
    EXPECT_EQ(_stumble->CurrentState(), State::StumblingToDeath);
}

// A puddle is nothing to bump into: running through it trips the runner once, without slowing it; a jump clears it.
TEST_F(Stumbles, APuddleTripsARunnerWhoRunsThroughItAndNotOneWhoJumpsIt) {
    const auto puddleAt = [](float z) {
        const Ref<SceneObject> puddle = Instantiate(Assets::Load<SceneTemplate>("obs_puddle")->Root());
        puddle->GetTransform().SetPosition({0, 0, z});
        return puddle;
    };
    int stumbles = 0;
    EventProvider::Game_CharacterStumbled.AddListener(static_cast<Object*>(this), [&stumbles] { ++stumbles; });
    const float start = Position().z;
    puddleAt(start + 150);
    PlayTo(start + 200);
    EXPECT_EQ(stumbles, 1);
    EXPECT_TRUE(_stumble->IsAlive());
    // Waits for the window to close, for at most 20 s. Inside it, a second trip would be fatal and
    // would end the run before the jump could be tried.
    for (int second = 0; second < 20 && _stumble->CurrentState() != State::Normal; ++second)
        Play(1);
    ASSERT_EQ(_stumble->CurrentState(), State::Normal);

    // Measured anew, because the wait has carried the runner far past the first puddle.
    const float later = Position().z;
    puddleAt(later + 120);
    PlayTo(later + 100);
    Swipe(GestureInputType::Up);
    PlayTo(later + 160);
    EXPECT_EQ(stumbles, 1) << "jumped over";
    // The listener holds a reference to the local counter, so it must be gone before the counter
    // is.
    EventProvider::Game_CharacterStumbled.RemoveListeners(static_cast<Object*>(this));
}

TEST_F(Stumbles, AutoReviveTakesTheKillAndThenGuardsAgainstStumblesOnly) {
    Hear(EventProvider::Motor_AutoRevive, "autoRevive");
    Hear(EventProvider::Motor_StumbleRecovered, "recovered");
    Hear(EventProvider::Game_CharacterAutoRevive, "revived");
    _stumble->AddAutoReviveOwner(this);
    // The second trip would kill, but the owner turns it into a revival, whose three events come
    // in a fixed order.
    Trip();
    Trip();
    Play(0.3f);
    EXPECT_EQ(_heard, (Names{"autoRevive", "recovered", "revived"}));

    _stumble->RemoveAutoReviveOwner(this);
    // The revival still absorbs a trip after its owner has gone, but a direct kill goes through.
    Trip();
    EXPECT_EQ(_stumble->CurrentState(), State::Reviving);
    _stumble->Kill(CollisionEventData{});
    EXPECT_FALSE(_stumble->IsAlive());
}

TEST_F(Stumbles, InvincibilityLastsUntilItsLastOwnerGoes) {
    Hear(EventProvider::Powerup_PogoStickDisabled, "pogoEnded");
    Trip();
    _stumble->AddInvincibilityOwner(this);
    // The pickup makes the pogo stick a second owner. Removing the first therefore leaves the
    // runner invincible, and the kill has no effect.
    EventProvider::Pickups_PogoStick.DispatchEvent();
    _stumble->RemoveInvincibilityOwner(this);
    _stumble->Kill(CollisionEventData{});
    EXPECT_EQ(_stumble->CurrentState(), State::Invincible);

    // Two dives bring a single end event. The state goes to `Normal`, not back to the window
    // opened by the first trip, although no time has been played since.
    _motor->Dive();
    _motor->Dive();
    EXPECT_EQ(_stumble->CurrentState(), State::Normal);
    EXPECT_EQ(_heard, Names{"pogoEnded"});
}

TEST_F(Stumbles, ChaserClosesInCopiesAJumpFallsBackAndCatches) {
    Trip();
    Play(1);
    EXPECT_TRUE(_chaser->Graphics()->IsVisible());
    // After a trip the chaser is in view 10 units behind; out of a window it is hidden at 30, and
    // at a catch the gap is 0.
    EXPECT_NEAR(ChaserGap(), 10, 0.01f);

    _motor->Jump();
    // The chaser repeats the jump with a delay, so one frame after the runner takes off it is
    // still on the ground.
    Step();
    EXPECT_FALSE(_chaser->IsInAir());
    Play(0.4f);
    EXPECT_NEAR(_chaser->GetTransform().Position().y, 12.6f, 1.5f);

    // Brings the time since the trip to about 6.9 s, past the end of the window.
    Play(5.5f);
    EXPECT_FALSE(_chaser->Graphics()->IsVisible());
    EXPECT_NEAR(ChaserGap(), 30, 0.01f);

    AddTrain(0, Position().z + 20);
    Play(1);
    EXPECT_TRUE(_chaser->Graphics()->IsVisible());
    EXPECT_NEAR(ChaserGap(), 0, 0.01f);
}

TEST_F(Stumbles, MovingTrainMakesTheKillWithoutTheChaser) {
    Hear(EventProvider::Game_CharacterCaught, "caught");
    Hear(EventProvider::Game_CharacterHitByMovingTrain, "train");
    // The box does not move. What counts is its type, which the fixture gave to the chaser as its
    // `movingTrainType`.
    AddObstacle("entity_moving_train", 0, 50, {18, 28, 100});
    Play(1);
    // The two events exclude each other here: "caught" must not be heard, and the chaser stays
    // hidden.
    EXPECT_EQ(_heard, Names{"train"});
    EXPECT_FALSE(_chaser->Graphics()->IsVisible());
}

TEST_F(Stumbles, ThemesTintTheSharedMaterialsOfTheLeavesAndRocksAndLeaveTheStartColours) {
    const Ref<SceneObject> leaves = Instantiate(Assets::Load<SceneTemplate>("stumble_bush_leaves")->Root());
    const Ref<SceneObject> dirt = Instantiate(Assets::Load<SceneTemplate>("fx_roll_dirt")->Root());
    const Ref<ParticleSystem> leafParticles = leaves->Find("leavesEffect")->GetComponent<ParticleSystem>();
    const Ref<ParticleSystem> rocks = dirt->Find("rockEffect")->GetComponent<ParticleSystem>();
    const Color leafStart = leafParticles->color;
    const Color rockStart = rocks->color;
    // The second tint shows that a theme replaces the colour before it: blue multiplied onto red
    // would come out black.
    for (const Color tint : {Color(1, 0, 0), Color(0, 0, 1)}) {
        ThemeConfig theme;
        theme.BushCollisionColor = tint;
        theme.RollDirtRockColor = tint;
        leaves->GetComponent<StumbleEffectBushLeaves>()->ApplyTheme(theme);
        dirt->GetComponent<RollDirtEffectController>()->ApplyTheme(theme);
        EXPECT_EQ(leafParticles->SharedMaterial()->MainColor(), tint);
        EXPECT_EQ(rocks->SharedMaterial()->MainColor(), tint);
    }
    // The colour lives on the shared material, so the particles' own start colour must come
    // through both themes unchanged.
    EXPECT_EQ(leafParticles->color, leafStart);
    EXPECT_EQ(rocks->color, rockStart);
}

TEST_F(Stumbles, RollDirtStopsWhileTheRunnerIsInTheAirAndTheStripesKeepThePaceOfTheRun) {
    const Ref<SceneObject> dirt = Instantiate(Assets::Load<SceneTemplate>("fx_roll_dirt")->Root());
    const Ref<SceneObject> stripes = Instantiate(Assets::Load<SceneTemplate>("camera_speed_stripes")->Root());
    const std::vector<Ref<ParticleSystem>> dirtParticles = {dirt->Find("rockEffect")->GetComponent<ParticleSystem>(),
                                                            dirt->Find("dustEffect")->GetComponent<ParticleSystem>()};
    // Both dirt effects have to agree; the object's name in the message tells which one did not.
    const auto emitting = [&](bool expected) {
        for (const Ref<ParticleSystem>& particles : dirtParticles) {
            EXPECT_EQ(particles->IsEmitting(), expected) << particles->ObjectName();
        }
    };
    Play(0.2f);
    ASSERT_TRUE(_motor->Grounded());
    emitting(true);
    const Ref<ParticleSystem> stripe = stripes->Find("left")->GetComponent<ParticleSystem>();
    // At a target of 110 this is a speed of 154, with a stripe size of 0.44 below. Equal minimum
    // and maximum leave no random spread, and a size that was not set reads as 0 and fails.
    EXPECT_FLOAT_EQ(stripe->speed.min, _motor->ForwardSpeedTarget() * 1.4f);
    EXPECT_FLOAT_EQ(stripe->speed.max, stripe->speed.min);
    EXPECT_FLOAT_EQ(stripe->sizeX.value_or(0), _motor->ForwardSpeedTarget() * 0.004f);

    // Emission follows contact with the ground, with no roll needed: it is off 0.2 s into the jump
    // and on again after 2 s, well past the landing.
    Swipe(GestureInputType::Up);
    Play(0.2f);
    ASSERT_FALSE(_motor->Grounded());
    emitting(false);
    Play(2);
    ASSERT_TRUE(_motor->Grounded());
    emitting(true);
}

}  // namespace
}  // namespace Brantel::Vovezur
