/*
 * Boots the game and drives the runner's graphics controller, then reads back what the model,
 * animator, props, boards and effects show. The tests reach it in two ways: by direct calls such
 * as a reload, a reset or a board change, and by events dispatched through EventProvider, as the
 * running game would send them. Character loads take several frames, so the fixture collects their
 * results in a list that tests wait on and clear between loads. Blended values such as layer
 * weights are read after simulated time has run, while changes expected at once are read with no
 * frame in between. Tests that set the global in-play variable set it back to false at their end.
 */
#include <gtest/gtest.h>

#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "core/variables/variable_provider.h"
#include "meta/inventory/item_identifiers.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/assets/asset.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/particles/trail_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_animation_events.h"
#include "presentation/character/character_animator_constants.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "presentation/character/character_props.h"
#include "presentation/character/character_props_controller.h"
#include "presentation/character/menu_idle_animation.h"
#include "runner/character/collision/impact_frame_state.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/motor/motor_types.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/death_cause.h"
#include "runner/powers/boards/main_hoverboard_system.h"
#include "runner/powers/boards/run_hoverboard_event_propagator.h"
#include "runner/powers/power_type.h"
#include "runner/track/entities/entity_type.h"
#include "runner/track/themes/theme_config.h"
#include "tests/support/game/game_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;
using Constants = CharacterAnimatorConstants;

/// The booted game's runner, in its menu pose.
class RunCharacter : public GameFixture {
protected:
    // The graphics hang off the main character, so the game must be booted first. The listener
    // goes on after that, and _reports holds what is raised from then on. A failed assertion here
    // keeps the test body from running with a null controller.
    void SetUp() override {
        Boot();
        _graphics = GetSystem<MainCharacterSystem>()->MainCharacter()->Graphics();
        ASSERT_TRUE(_graphics);
        _graphics->OnLoadingDone.Add(&_listener, [this](bool loaded) { _reports.push_back(loaded); });
    }

    // Starts the load and returns without waiting for it. Pair it with WaitForReport, and clear
    // _reports before a second load whose result matters.
    void Reload(const char* character, const char* outfit) {
        _graphics->ReloadCharacter(CharacterOutfitIdentifier(character, outfit), "default", {});
    }
    // Satisfied by whatever report is in the list, true or false, old or new. With a stale entry
    // left in _reports it returns without waiting for the new load.
    bool WaitForReport() {
        return RunUntil([this] { return !_reports.empty(); });
    }
    // Fetched from the controller on each use, so no test keeps a reference to an animator across
    // a reload.
    Animator& TheAnimator() { return *_graphics->Animator(); }
    // The layer index comes from the animation config, unlike the flight, sneaker and board
    // layers, which the tests name by number.
    float CatchLayerWeight() { return TheAnimator().LayerWeight(_graphics->AnimationConfig()->GuardCatchLayer); }
    // The stumble entry is left empty and the death animation set is the same for every cause, so
    // tests that compare two deaths vary nothing but the entity and the two impact directions.
    static Shared<DeathCause> Cause(const char* entity, HorizontalImpactType horizontal, VerticalImpactType vertical) {
        CollisionEventData collision;
        collision.HorizontalImpact = horizontal;
        collision.VerticalImpact = vertical;
        collision.EntityType = Assets::Load<EntityType>(entity);
        auto cause = MakeShared<DeathCause>(StumbleEntry{}, collision);
        cause->DeathAnimation = Assets::Load<DeathAnimationSet>("death_scolded");
        return cause;
    }

    Ref<CharacterGraphicsController> _graphics;
    // Serves as the identity under which the tests subscribe to events, and by which
    // RemoveListeners finds their callbacks again.
    Object _listener;
    // One entry for each OnLoadingDone call, in order, so comparing the whole list also catches a
    // report too many.
    std::vector<bool> _reports;
};

TEST_F(RunCharacter, EachCitysChaserBringsItsOwnCaughtClipsAndTheNextCityPutsItsOwnBack) {
    // The name of the clip that plays in place of the animator's own.
    const auto caughtClip = [this](const char* original) -> std::string {
        // The controller is read on every call, so the lambda reflects the latest theme. The early
        // returns give a readable text instead of a clip name, which then shows up in the failed
        // comparison.
        const auto overrides = TheAnimator().Controller().As<AnimatorOverrideController>();
        if (!overrides) return "no override controller";
        for (const ClipOverride& pair : overrides->Overrides()) {
            // An override pair without a replacement plays its original, so the original's name is
            // the answer in that case.
            if (pair.Original->Name() == original) return (pair.Replacement ? pair.Replacement : pair.Original)->Name();
        }
        return "no such clip";
    };
    _graphics->SetTheme(Assets::Load<ThemeConfig>("frostpeak_config"));
    EXPECT_EQ(caughtClip("Avatar_caught_01A"), "frost_caught_01A");
    EXPECT_EQ(caughtClip("Avatar_caught_03"), "frost_caught_03");
    // The names match their originals again here, which shows that the frost clips of the previous
    // theme were taken out and not merely left in place.
    _graphics->SetTheme(Assets::Load<ThemeConfig>("newYork_config"));
    EXPECT_EQ(caughtClip("Avatar_caught_01A"), "Avatar_caught_01A");
    EXPECT_EQ(caughtClip("Avatar_caught_03"), "Avatar_caught_03");

    // A set that leaves a clip out gives the animator's own clip back in its place.
    _graphics->SetTheme(Assets::Load<ThemeConfig>("frostpeak_config"));
    CharacterCaughtAnimations onlyTheCheer;
    // The clip chosen for the third slot is the one named Avatar_caught_01A, so the slot's answer
    // differs from both its own name and the frost clip. The first slot is left empty and must
    // fall back from frost_caught_01A to its original.
    onlyTheCheer.Catch03 = Assets::Load<AnimationClip>("courier_moves#Avatar_caught_01A");
    onlyTheCheer.ApplyTo(*TheAnimator().Controller().As<AnimatorOverrideController>());
    EXPECT_EQ(caughtClip("Avatar_caught_01A"), "Avatar_caught_01A");
    EXPECT_EQ(caughtClip("Avatar_caught_03"), "Avatar_caught_01A");
}

TEST_F(RunCharacter, ReloadingTheSameOutfitDressesTheModelAgain) {
    Reload("mibbet", "gala");
    ASSERT_TRUE(WaitForReport());
    // Without props after the first load, finding them after the second would prove nothing about
    // the reload.
    ASSERT_NE(_graphics->ModelGraphics()->CurrentProps(), nullptr);

    // The load's clean-up takes the props and the idles off; the same config must put them back.
    _reports.clear();
    Reload("mibbet", "gala");
    ASSERT_TRUE(WaitForReport());
    // The list was cleared before the second load, so this demands exactly one successful report
    // from a reload of an outfit already worn.
    EXPECT_EQ(_reports, std::vector<bool>{true});
    EXPECT_NE(_graphics->ModelGraphics()->CurrentProps(), nullptr);
    EXPECT_EQ(_graphics->ModelGraphics()->MenuIdlePlayer()->ActiveSequence(),
              Assets::Load<MenuIdleAnimationSequence>("idles_cheerful"));
}

TEST_F(RunCharacter, ALoadReportsTwoFramesAfterItIsShownAndANewOneDropsTheWaitingReport) {
    Reload("orlo", "default");
    // Waits on the status and not on a report, because the status turns to Done first and the test
    // needs the gap between the two.
    ASSERT_TRUE(RunUntil([this] { return _graphics->LoadingStatus() == AssetLoadingStatus::Done; }));
    // One frame is short of the two that the report takes, so the first load is shown but its
    // report is still pending when the next load begins.
    RunFrames(1);
    EXPECT_TRUE(_reports.empty());
    Reload("pell", "gala");
    ASSERT_TRUE(WaitForReport());
    // Five more frames leave room for the first load's report to turn up late. If the new load had
    // not dropped it, the list would hold two entries.
    RunFrames(5);
    EXPECT_EQ(_reports, std::vector<bool>{true});
    EXPECT_EQ(_graphics->ModelGraphics()->MainRenderer()->SharedMesh(), Assets::Load<Mesh>("pell_gala#body"));
}

TEST_F(RunCharacter, AnUnknownOutfitFailsAtOnceWithoutFallbacksAndShowsTheSilhouetteWithThem) {
    _graphics->EnableFallback = false;
    Reload("nobody", "default");
    ASSERT_TRUE(WaitForReport());
    EXPECT_EQ(_reports, std::vector<bool>{false});

    _reports.clear();
    // With the fallback on, the same unknown character reports true. A true report therefore means
    // that a model is being shown, not that the requested outfit was found.
    _graphics->EnableFallback = true;
    Reload("nobody", "default");
    ASSERT_TRUE(WaitForReport());
    EXPECT_EQ(_reports, std::vector<bool>{true});
    EXPECT_EQ(_graphics->ModelGraphics()->MainRenderer()->SharedMaterial(), Assets::Load<Material>("silhouette"));
}

TEST_F(RunCharacter, TheStartTransitionStartsTheRunAfterItsTime) {
    int started = 0;
    EventProvider::State_GameStartedRun.AddListener(&_listener, [&] { ++started; });
    _graphics->OnStartRunTransition();
    RunSeconds(0.2);
    // The second call comes 0.2 s into the first wait and has to start the time over. With a
    // duration of D, the check for zero comes D - 0.05 s after this call but D + 0.15 s after the
    // first, when the first wait would already have ended.
    _graphics->OnStartRunTransition();
    RunSeconds(_graphics->AnimationConfig()->StartTransitionDuration - 0.05);
    EXPECT_EQ(started, 0);
    // This passes the second call's deadline by 0.05 s. A count of one also shows that the two
    // calls do not each start a run.
    RunSeconds(0.1);
    EXPECT_EQ(started, 1);
    // The callback holds a reference to the local counter, so it must be gone before the test
    // returns.
    EventProvider::State_GameStartedRun.RemoveListeners(&_listener);
}

TEST_F(RunCharacter, AHeadOnHitByAMovingTrainFliesToTheCameraWithoutTheCatch) {
    _graphics->OnReset();
    EventProvider::Motor_Killed.DispatchEvent(
        Cause("entity_moving_train", HorizontalImpactType::Frontal, VerticalImpactType::Center));
    // Reading a trigger with GetBool tells whether it is set. The moving-train trigger takes the
    // place of the ordinary death trigger, so exactly one of the two may be set.
    EXPECT_TRUE(TheAnimator().GetBool(Constants::ParamTrigger_HitMovingTrain));
    EXPECT_FALSE(TheAnimator().GetBool(Constants::ParamTrigger_Die));
    // The next test finds the catch layer at full weight after this same second, so a zero here
    // means that no catch came, not that it was still on its way.
    RunSeconds(1);
    EXPECT_EQ(CatchLayerWeight(), 0.0f);
}

// The first kill differs from the one in the previous test by its vertical impact alone, Legs
// instead of Center, and that is enough to bring the catch.
TEST_F(RunCharacter, ADeathBringsTheCatchInAfterItsTimeAndARevivePutsItAway) {
    _graphics->OnReset();
    EventProvider::Motor_Killed.DispatchEvent(
        Cause("entity_moving_train", HorizontalImpactType::Frontal, VerticalImpactType::Legs));
    EXPECT_TRUE(TheAnimator().GetBool("Catch01"));
    RunSeconds(1);
    EXPECT_EQ(CatchLayerWeight(), 1.0f);

    EventProvider::Motor_Killed.DispatchEvent(
        Cause("entity_train", HorizontalImpactType::Frontal, VerticalImpactType::Head));
    RunSeconds(0.1);
    // A null event must pass without a crash and without changing the outcome checked below.
    _graphics->OnEventTriggered(nullptr);
    // The revive arrives 0.1 s after the second kill. The weight is read a full second later, so a
    // catch still pending from that kill would have had time to raise the layer again.
    EventProvider::State_PlayerStartedRevive.DispatchEvent();
    RunSeconds(1);
    EXPECT_EQ(CatchLayerWeight(), 0.0f);
}

// A head-on crash that stops the run springs the model back off what it ran into, until the next run puts it back on
// its capsule; a hit from the side leaves it where it is. Neither throws an effect of its own over the runner.
TEST_F(RunCharacter, AHeadOnCrashSpringsTheModelBackUntilTheReset) {
    Transform& model = _graphics->ModelGraphics()->GetTransform();
    // Counts particle systems under the controller's object that are playing for whatever reason,
    // which is why the loop compares against a count taken just before the hit.
    const auto playingEffects = [this] {
        int playing = 0;
        for (const Ref<ParticleSystem>& particles : _graphics->GetObject().GetComponentsInChildren<ParticleSystem>()) {
            if (particles->IsPlaying()) ++playing;
        }
        return playing;
    };
    // The frontal hit must leave the model at -4.5 along its local z, and the hit from the left
    // must leave it at 0.
    for (const auto& [horizontal, recoil] :
         {std::pair{HorizontalImpactType::Frontal, -4.5f}, std::pair{HorizontalImpactType::Left, 0.0f}}) {
        _graphics->OnReset();
        RunSeconds(0.1);
        const int before = playingEffects();
        EventProvider::Motor_Killed.DispatchEvent(Cause("entity_train", horizontal, VerticalImpactType::Head));
        RunSeconds(0.1);
        // Less is allowed, since an effect that was already playing may run out during the 0.1 s.
        // More would mean that the crash started one of its own.
        EXPECT_LE(playingEffects(), before);
        RunSeconds(0.5);
        EXPECT_NEAR(model.LocalPosition().z, recoil, 1e-3f);
        _graphics->OnReset();
        // No frame runs after the reset, so the model has to be back at its origin at once and not
        // ease towards it.
        EXPECT_EQ(model.LocalPosition(), Math::kZero);
        RunSeconds(1);
    }
}

TEST_F(RunCharacter, TheResetKeepsNumbersAndClearsFlagsAndTriggers) {
    TheAnimator().SetInteger(Constants::ParamInt_StumbleType, 3);
    TheAnimator().SetFloat(Constants::ParamFloat_SpeedMultiplier, 1.6f);
    TheAnimator().SetBool(Constants::ParamBool_Jumping, true);
    TheAnimator().SetTrigger(Constants::ParamTrigger_Stumble);
    _graphics->OnReset();
    // The stumble type survives the reset as 3, while the speed multiplier, set to 1.6 above, is
    // back at 1. Code that relies on a reset must not expect every number to be left alone.
    EXPECT_EQ(TheAnimator().GetInteger(Constants::ParamInt_StumbleType), 3);
    EXPECT_EQ(TheAnimator().GetFloat(Constants::ParamFloat_SpeedMultiplier), 1.0f);
    EXPECT_FALSE(TheAnimator().GetBool(Constants::ParamBool_Jumping));
    EXPECT_FALSE(TheAnimator().GetBool(Constants::ParamTrigger_Stumble));
    // The reset sets a trigger of its own, so it has to clear the others before this one or it
    // would wipe it out too. The value is read before another frame runs.
    EXPECT_TRUE(TheAnimator().GetBool(Constants::ParamTrigger_Reset));
}

TEST_F(RunCharacter, FlightHidesTheBoardAndSneakersAndGivesThemBackOnlyInPlay) {
    CharacterPropsController& props = *_graphics->PropsController();
    _graphics->SetSuperSneakersState(true);
    RunSeconds(0.5);
    // In this test layer 3 carries the sneakers' look and layer 2 the flight's. The half seconds
    // give the weights time to blend.
    EXPECT_EQ(TheAnimator().LayerWeight(3), 1.0f);
    _graphics->SetFlightState(true, FlightMode::Jetpack);
    ASSERT_TRUE(props.FlightProp(FlightMode::Jetpack));
    EXPECT_TRUE(props.FlightProp(FlightMode::Jetpack)->IsActiveSelf());
    RunSeconds(0.5);
    EXPECT_EQ(TheAnimator().LayerWeight(2), 1.0f);
    EXPECT_EQ(TheAnimator().LayerWeight(3), 0.0f);

    // Out of play, the sneakers' look does not come back.
    VariableProvider::SetBool(BoolVariableId::IsInPlayState, false);
    _graphics->SetFlightState(false, FlightMode::Jetpack);
    RunSeconds(0.5);
    EXPECT_FALSE(props.FlightProp(FlightMode::Jetpack)->IsActiveSelf());
    EXPECT_EQ(TheAnimator().LayerWeight(2), 0.0f);
    EXPECT_EQ(TheAnimator().LayerWeight(3), 0.0f);

    VariableProvider::SetBool(BoolVariableId::IsInPlayState, true);
    // The flight starts and ends within one frame, and the sneakers' layer must still return.
    // SetSuperSneakersState was called once, at the top, so the controller has to remember it
    // through both flights.
    _graphics->SetFlightState(true, FlightMode::Headstart);
    _graphics->SetFlightState(false, FlightMode::Headstart);
    RunSeconds(0.5);
    EXPECT_EQ(TheAnimator().LayerWeight(3), 1.0f);
    VariableProvider::SetBool(BoolVariableId::IsInPlayState, false);
}

TEST_F(RunCharacter, ARandomBoardStandsInForTheRunsOwnUntilItsPowerEnds) {
    VariableProvider::SetBool(BoolVariableId::IsInPlayState, true);
    // The two boards carry no settings, so the test tells them apart by identity alone.
    const auto own = MakeShared<Hoverboard>();
    const auto random = MakeShared<Hoverboard>();
    _graphics->SetMainHoverboard(own);
    // The board's object appears some frames after it is set, and the checks below dereference it.
    ASSERT_TRUE(RunUntil([this] { return _graphics->PropsController()->CurrentHoverboard() != nullptr; }));

    _graphics->SetHoverboardState(true, own, false);
    EXPECT_TRUE(_graphics->IsDefaultBoardActive());
    EXPECT_TRUE(_graphics->PropsController()->CurrentHoverboard()->IsActiveSelf());
    _graphics->ShowRandomHoverboard(random, *_graphics->PropsController()->BoardLoader());
    EXPECT_EQ(_graphics->CurrentHoverboard, random);
    // The random board's end finds the run's own board still active beneath it, so riding goes on
    // and layer 4 stays at full weight.
    _graphics->SetHoverboardState(false, random, true);
    EXPECT_TRUE(_graphics->IsDefaultBoardActive());
    RunSeconds(0.5);
    EXPECT_EQ(TheAnimator().LayerWeight(4), 1.0f);

    // Without the run's own board under it, the random board's end leaves the runner on foot.
    _graphics->SetHoverboardState(false, own, false);
    _graphics->ShowRandomHoverboard(random, *_graphics->PropsController()->BoardLoader());
    _graphics->SetHoverboardState(false, random, true);
    EXPECT_FALSE(_graphics->HoverboardActive);
    EXPECT_EQ(_graphics->CurrentHoverboard, nullptr);
    // The board's scene object is kept and just deactivated, so CurrentHoverboard of the props
    // controller stays valid while the graphics controller's own is null.
    EXPECT_FALSE(_graphics->PropsController()->CurrentHoverboard()->IsActiveSelf());
    RunSeconds(0.5);
    EXPECT_EQ(TheAnimator().LayerWeight(4), 0.0f);
    VariableProvider::SetBool(BoolVariableId::IsInPlayState, false);
}

TEST_F(RunCharacter, ARiddenBoardHopsWithTheRunnersJumpsAndSwaysWithItsLaneChangesButAStowedOneKeepsStill) {
    VariableProvider::SetBool(BoolVariableId::IsInPlayState, true);
    const auto own = MakeShared<Hoverboard>();
    _graphics->SetMainHoverboard(own);
    ASSERT_TRUE(RunUntil([this] { return _graphics->PropsController()->CurrentHoverboard() != nullptr; }));
    const Ref<SceneObject> board = _graphics->PropsController()->CurrentHoverboard();
    const Ref<Animator> moves = board->GetComponent<Animator>();
    ASSERT_TRUE(moves);
    // During a cross-fade the current state is still the one being left, so the state being
    // entered is what counts. Reading CurrentState alone two frames after an event could still
    // give the old name.
    const auto state = [&moves] { return moves->IsInTransition() ? moves->NextState() : moves->CurrentState(); };

    _graphics->SetHoverboardState(true, own, false);
    RunFrames(2);
    EventProvider::Motor_JumpStarted.DispatchEvent({.IsUserTriggeredJump = true});
    RunFrames(2);
    EXPECT_TRUE(state().IsName("Hop"));
    EventProvider::Motor_LaneChangeStarted.DispatchEvent(1);
    // No landing was dispatched after the jump, so the sway has to take over directly from the
    // hop.
    RunFrames(2);
    EXPECT_TRUE(state().IsName("Sway"));
    EventProvider::Motor_LaneChangeFinished.DispatchEvent();
    RunFrames(2);
    EXPECT_TRUE(state().IsName("Rest"));

    _graphics->SetHoverboardState(false, own, false);
    // The jump comes while the board is stowed. When it is shown again it must be at rest, so the
    // event may neither move the hidden board nor be kept for later.
    EventProvider::Motor_JumpStarted.DispatchEvent({.IsUserTriggeredJump = true});
    _graphics->SetHoverboardState(true, own, false);
    RunFrames(2);
    EXPECT_TRUE(state().IsName("Rest"));
    VariableProvider::SetBool(BoolVariableId::IsInPlayState, false);
}

TEST_F(RunCharacter, GrindSparksFlyAheadAtMostOfTheRunnersSpeedAndKeepToTheWorldsAxesWhenTheRunnerTurns) {
    const Ref<SceneObject> turned = SceneObject::Create("turned");
    // The parent's turn of 35 degrees is what the sparks have to cancel. Had they followed it, the
    // forward vector checked below would have an x of about 0.57 in size and a z of about 0.82.
    turned->GetTransform().SetEulerAngles({0, 35, 0});
    const Ref<SceneObject> sparks = Assets::Load<SceneTemplate>("fx_grind_sparks")->Instantiate(turned);
    MainCharacterMotor()->SetForwardSpeedTarget(250);
    RunFrames(2);

    const ParticleSystem& particles = *sparks->GetComponent<ParticleSystem>();
    // The runner's target is 250, yet both ends of the particle speed range stop at 200.
    EXPECT_FLOAT_EQ(particles.speed.min, 200);
    EXPECT_FLOAT_EQ(particles.speed.max, 200);
    const Vector3 ahead = sparks->GetTransform().Rotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(ahead.x, 0, 1e-4);
    EXPECT_NEAR(ahead.z, 1, 1e-4);
}

TEST_F(RunCharacter, TheMysteryDoubleJumpPutsWingsOnTheBackForAsLongAsItLastsWhateverTheOutfit) {
    // Searched afresh under the controller's object at each call, so the lookup still holds after
    // the outfit has been replaced.
    const auto wings = [this] { return _graphics->GetObject().FindDescendant("doubleJumpWings"); };
    ASSERT_TRUE(wings());
    EXPECT_FALSE(wings()->IsActiveSelf());
    EXPECT_EQ(wings()->Parent()->Name(), "Attach_Back");

    Reload("tavrin", "gala");
    ASSERT_TRUE(WaitForReport());
    // All powers share one event, so the wings must look at the power's type. A magnet starting
    // has to leave them hidden.
    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType::Magnet, true));
    EXPECT_FALSE(wings()->IsActiveSelf());
    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType::DoubleJump, true));
    EXPECT_TRUE(wings()->IsActiveSelf());
    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType::DoubleJump, false));
    EXPECT_FALSE(wings()->IsActiveSelf());
}

TEST_F(RunCharacter, AGalaOutfitsPropsGlitterAtFootstepsGleamInACheerShutTheMonocleWithTheEyesAndStreamRibbonsInRuns) {
    Reload("tavrin", "gala");
    ASSERT_TRUE(WaitForReport());
    CharacterGraphics& model = *_graphics->ModelGraphics();
    const auto find = [&model](std::string_view name) {
        const Ref<SceneObject> found = model.GetObject().FindDescendant(name);
        // A fatal assertion cannot be used in a lambda that returns a value, so this one merely
        // records the failure. Callers assert on the result before they dereference it.
        EXPECT_TRUE(found) << name;
        return found;
    };
    const auto event = [](const char* name) { return Assets::Load<CharacterAnimationEventType>(name); };

    // Only a run shows the ribbons, on the back's bone.
    const Ref<SceneObject> streamers = find("streamers");
    ASSERT_TRUE(streamers);
    EXPECT_EQ(streamers->Parent()->Name(), "Pack");
    EXPECT_FALSE(streamers->IsActiveSelf());
    EventProvider::RunStarted.DispatchEvent();
    EXPECT_TRUE(streamers->IsActiveSelf());
    EventProvider::RunEnded.DispatchEvent();
    EXPECT_FALSE(streamers->IsActiveSelf());

    const Ref<SceneObject> glitter = find("glitter");
    ASSERT_TRUE(glitter);
    // Starting from an empty system makes the four particles below the work of a single footstep,
    // emitted without waiting for a frame.
    EXPECT_TRUE(glitter->GetComponent<ParticleSystem>()->Particles().empty());
    model.OnEventTriggered(event("footstep"));
    EXPECT_EQ(glitter->GetComponent<ParticleSystem>()->Particles().size(), 4u);

    // Remembered so that the end of the cheer can be checked to restore the very texture that was
    // there before.
    const Shared<Texture> plain = model.MainRenderer()->SharedMaterial()->MainTexture();
    model.OnEventTriggered(event("cheer_start"));
    EXPECT_EQ(model.MainRenderer()->SharedMaterial()->MainTexture(), Assets::Load<Texture>("outfit_gleams"));
    model.OnEventTriggered(event("cheer_end"));
    EXPECT_EQ(model.MainRenderer()->SharedMaterial()->MainTexture(), plain);

    const Ref<SceneObject> glass = find("glass");
    ASSERT_TRUE(glass);
    const Ref<SkinnedMeshRenderer> lens = glass->GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_TRUE(lens);
    // The animator would otherwise be free to overwrite the control transform during the next
    // frames and undo the position set by hand.
    TheAnimator().SetEnabled(false);
    model.BlendShapeControlTransform()->SetLocalPosition({0, 0.85f, 0});
    RunFrames(2);
    EXPECT_GT(lens->BlendShapeWeight(0), 0.5f);
}

TEST_F(RunCharacter, AGlidingBoardStreaksTheAirOnlyWhileItGlidesAndADeluxeTrailThrowsFartherAtSpeed) {
    VariableProvider::SetBool(BoolVariableId::IsInPlayState, true);
    const auto own = MakeShared<Hoverboard>();
    _graphics->SetMainHoverboard(own);
    ASSERT_TRUE(RunUntil([this] { return _graphics->PropsController()->CurrentHoverboard() != nullptr; }));
    _graphics->SetHoverboardState(true, own, false);
    const Ref<RunHoverboardEventPropagator> board = RunHoverboardEventPropagator::OnRunner();
    ASSERT_TRUE(board);
    const Ref<TrailRenderer> streak = board->GetComponentInChildren<TrailRenderer>();
    ASSERT_TRUE(streak);
    // Riding alone must leave the streak off, as it is StartGlide that turns it on.
    EXPECT_FALSE(streak->IsEmitting());
    board->StartGlide();
    EXPECT_TRUE(streak->IsEmitting());
    board->EndGlide();
    EXPECT_FALSE(streak->IsEmitting());
    VariableProvider::SetBool(BoolVariableId::IsInPlayState, false);

    const Ref<SceneObject> trail = Assets::Load<SceneTemplate>("board_deluxe_trail")->Instantiate();
    MainCharacterMotor()->SetForwardSpeedTarget(200);
    RunFrames(2);
    EXPECT_FLOAT_EQ(trail->GetComponent<ParticleSystem>()->speed.max, 10);
}

TEST_F(RunCharacter, TheCheersLeapThrowsConfettiThroughTheModelsEventBridge) {
    CharacterGraphics& model = *_graphics->ModelGraphics();
    const Ref<SceneObject> confetti = model.GetObject().FindDescendant("confetti");
    ASSERT_TRUE(confetti);
    RunFrames(2);
    EXPECT_FALSE(confetti->GetComponent<ParticleSystem>()->IsEmitting());
    const Shared<AnimationClip> cheer = Assets::Load<AnimationClip>("courier_moves#menu_cheer");
    ASSERT_TRUE(cheer);
    // Raises the clip's events between 0.45 and 0.6 on the model by hand, so the test does not
    // depend on the animator reaching the cheer. The confetti starts if an event in that span is
    // passed on to it.
    cheer->RaiseEvents(model.GetObject(), 0.45, 0.6);
    EXPECT_TRUE(confetti->GetComponent<ParticleSystem>()->IsEmitting());
}

}  // namespace
}  // namespace Brantel::Testing
