/*
 * Plays the first run's tutorial, its messages, its rewind and the run hints, mostly in a booted
 * game, and reads back time scales, input, saved steps and label text. Setting a step starts it; a
 * forced move is finished by its gesture and the board step by the event that a board is ridden,
 * and the finished step is then saved in the profile's TutorialModel. The set completes once its
 * required steps are saved, in whatever order they came. Time scales are kept by key, so the
 * tutorial's standstill, the board's slow motion and a pause can be checked apart.
 */
#include "app/app_managers.h"
#include "app/scenes/scene_infos.h"
#include "app/scenes/scene_manager.h"
#include "backend/gamedata/general_data.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/systems/scene_systems.h"
#include "core/time/time_scale_controller.h"
#include "core/time/vovezur_time.h"
#include "json/json_api.h"
#include "json/validation/json_schema_generator.h"
#include "json/validation/json_schema_validator.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/animation/clip_player.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/character/character_info.h"
#include "runner/character/input/brantel_input.h"
#include "runner/character/input/character_input_controller.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/powers/power_type.h"
#include "runner/session/states/runner_state_machine.h"
#include "runner/session/tutorial/main_tutorial_system.h"
#include "runner/session/tutorial/rewind_tutorial_revive.h"
#include "runner/session/tutorial/run_hints.h"
#include "runner/session/tutorial/screens/run_hint_slice.h"
#include "runner/session/tutorial/screens/tutorial_slice.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "runner/track/pads/character_trigger.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/game_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

using enum TutorialSteps;

/// The booted game of a new player, whose runner scene has started the first run's forced tutorial.
class FirstRunTutorial : public Testing::GameFixture {
protected:
    void SetUp() override {
        // Must be cleared before Boot, because the boot brings up the runner scene that starts the
        // tutorial.
        SkipsTutorial = false;
        Boot();
    }

    // These helpers look their object up on each call and keep nothing, so they can still be used
    // after Restart has booted the game again.
    static ITutorialSystem& Tutorials() { return *GetSystem<ITutorialSystem>(); }
    static TutorialModel& Model() { return *AppManagers::Profiles().Current()->Tutorial; }
    // A step counts as saved when it has an entry in CompletedSteps; the time stored with it is
    // not looked at.
    static bool Saved(TutorialSteps step) {
        return Model().GetTutorialCompleteData(TutorialID::FTUERun).CompletedSteps.Find(step) != nullptr;
    }
    static CharacterInputController& Input() {
        return *GetSystem<MainCharacterSystem>()->MainCharacter()->InputController();
    }
    // Hands the gesture to the input singleton and not to the character's controller, so it still
    // reaches the tutorial while the controller refuses input.
    static void Gesture(GestureInputType gesture) { BrantelInput::Instance()->OnGestureInput(gesture); }

    /// Counts a bus event while the test lives.
    struct Counter : Object {
        int count = 0;
    };
};

// Both forced moves go through the same cycle: time stops and input closes, a wrong gesture
// changes nothing, and the right one restores both and saves the step.
TEST_F(FirstRunTutorial, AForcedMoveHoldsTheRunUntilItsGestureAndTheRunsEndGivesBackTimeAndInput) {
    ASSERT_TRUE(Tutorials().IsTutorialActive(TutorialID::FTUERun));
    EXPECT_EQ(Tutorials().GetCurrentTutorialMainMenu(), "ui_main_menu_ftue_view");
    EXPECT_TRUE(AppManagers::ScoreMultiplier().IsMultiplierDisabled());
    // This step waits for no gesture: it is saved as soon as it is set.
    Tutorials().SetCurrentTutorialStep(RunTutorialStart);
    EXPECT_TRUE(Saved(RunTutorialStart));
    // The guide arrow alone shows a forced move: its steps raise no step views.
    Counter stepViews;
    // Shows and hides go into one count, so the zero expected after both moves rules out either
    // event. The counter is also the object that the listeners are registered under.
    EventProvider::Tutorial_ShowStepUI.AddListener(&stepViews, [&](TutorialSteps) { ++stepViews.count; });
    EventProvider::Tutorial_HideStepUI.AddListener(&stepViews, [&](TutorialSteps) { ++stepViews.count; });

    // The tuple holds the step, a gesture it must ignore and the gesture it waits for: up for the
    // jump, down for the slide.
    for (const auto& [step, wrong, right] :
         {std::tuple{RunTutorialForceJump, GestureInputType::Down, GestureInputType::Up},
          std::tuple{RunTutorialForceSlide, GestureInputType::Up, GestureInputType::Down}}) {
        Tutorials().SetCurrentTutorialStep(step);
        // The standstill is checked after 0.6 s and not at once, which leaves the step time to
        // bring the scale down to 0.
        RunSeconds(0.6);
        EXPECT_EQ(TimeScaleController::GetTimeScale(TimeScaleKey::Tutorial), 0);
        EXPECT_FALSE(Input().IsAllowInput());
        Gesture(wrong);
        EXPECT_EQ(TimeScaleController::GetTimeScale(TimeScaleKey::Tutorial), 0);
        Gesture(right);
        EXPECT_EQ(TimeScaleController::GetTimeScale(TimeScaleKey::Tutorial), 1);
        EXPECT_TRUE(Input().IsAllowInput() && Saved(step));
    }
    EXPECT_EQ(stepViews.count, 0);

    // A run that ends in a forced step, as one left from the pause screen does, ends the step unsaved.
    Tutorials().SetCurrentTutorialStep(RunTutorialForceJump);
    // The loop above has saved the jump already. Without this clearing, the last check on Saved
    // would find that old entry and could not show that the run's end saves nothing.
    Model().ClearCompletedData(TutorialID::FTUERun);
    RunSeconds(0.6);
    EventProvider::RunEnded.DispatchEvent();
    EXPECT_EQ(TimeScaleController::GetTimeScale(TimeScaleKey::Tutorial), 1);
    EXPECT_TRUE(Input().IsAllowInput());
    EXPECT_FALSE(Saved(RunTutorialForceJump));
    // The run's end closes the current step but not the set, which stays active.
    EXPECT_TRUE(Tutorials().IsTutorialActive());
}

// While the run stands still for a move, the guide arrow alone says what to do; the view's words are for the board.
TEST_F(FirstRunTutorial, TheTutorialViewSaysNothingDuringAForcedMoveAndAsksForTheBoardOnItsStep) {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiTutorialView);
    // Navigation is queued, so the view is not there at once; the label can be looked up only
    // after a slice exists.
    ASSERT_TRUE(RunUntil([] { return !World::FindAll<TutorialSlice>().empty(); }, 600));
    const Ref<SceneObject> message = World::FindAll<TutorialSlice>().front()->GetObject().FindDescendant("message");
    const Ref<TextLabel> label = message->GetComponent<TextLabel>();
    Tutorials().SetCurrentTutorialStep(RunTutorialStart);
    for (const auto& [step, gesture] : {std::pair{RunTutorialForceJump, GestureInputType::Up},
                                        std::pair{RunTutorialForceSlide, GestureInputType::Down}}) {
        Tutorials().SetCurrentTutorialStep(step);
        RunSeconds(0.6);
        ASSERT_EQ(TimeScaleController::GetTimeScale(TimeScaleKey::Tutorial), 0);
        // An empty text and an invisible label both count as saying nothing, so text left in a
        // label of alpha 0 is accepted.
        EXPECT_TRUE(label->Text().empty() || label->Alpha() == 0) << label->Text();
        Gesture(gesture);
        // The label is read again after the gesture, because the end of a move must not bring up
        // words either.
        RunFrames(2);
        EXPECT_TRUE(label->Text().empty() || label->Alpha() == 0) << label->Text();
    }
    Tutorials().SetCurrentTutorialStep(RunTutorialForceHoverboard);
    RunFrames(2);
    EXPECT_EQ(label->Text(), "Double tap to ride your board!");
    EXPECT_EQ(label->Alpha(), 1);
}

// The messages keep their time in real seconds, and a prompt that follows a message still fading stays up.
TEST_F(FirstRunTutorial, AMessageFadesAfterItsTimeAndTheBoardPromptThatFollowsItStaysUp) {
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiTutorialView);
    ASSERT_TRUE(RunUntil([] { return !World::FindAll<TutorialSlice>().empty(); }, 600));
    const Ref<TextLabel> label =
        World::FindAll<TutorialSlice>().front()->GetObject().FindDescendant("message")->GetComponent<TextLabel>();
    // The message is sent by its key straight over the bus, so no tutorial step is needed to show
    // it.
    EventProvider::Tutorial_ShowFadeText.DispatchEvent(std::string("ui.tutorial.freshMoves"));
    RunFrames(2);
    EXPECT_EQ(label->Alpha(), 1);
    RunSeconds(2.5);
    // About 2.5 s in, the alpha lies strictly between 0 and 1. This proves that the next step
    // begins in the middle of the fade, which is the case under test.
    EXPECT_GT(label->Alpha(), 0);
    EXPECT_LT(label->Alpha(), 1);
    Tutorials().SetCurrentTutorialStep(RunTutorialForceHoverboard);
    // The wait is long enough for the old fade to have run on. An alpha of 1 after it shows that
    // the fade no longer acts on the label that the prompt shares.
    RunSeconds(1.5);
    EXPECT_EQ(label->Text(), "Double tap to ride your board!");
    EXPECT_EQ(label->Alpha(), 1);
}

TEST_F(FirstRunTutorial, ClosingTheGameInAForcedMoveLeavesNoStandstillAndTheTutorialBeginsAgain) {
    Tutorials().SetCurrentTutorialStep(RunTutorialForceJump);
    RunSeconds(0.6);
    // Asserted before the restart, since the scale of 1 expected afterwards proves something only
    // if time really stood still.
    ASSERT_EQ(TimeScaleController::TimeScale(), 0);
    Restart();
    EXPECT_EQ(TimeScaleController::TimeScale(), 1);
    EXPECT_TRUE(Tutorials().IsTutorialActive(TutorialID::FTUERun));
    // The game was closed before the gesture came, so the step has no entry and has to be played
    // again.
    EXPECT_FALSE(Saved(RunTutorialForceJump));
    Tutorials().SetCurrentTutorialStep(RunTutorialForceJump);
    RunSeconds(0.6);
    Gesture(GestureInputType::Up);
    EXPECT_TRUE(Saved(RunTutorialForceJump));
}

// Follows the prompt's count through the stretch: 1 when the step begins, 2 when play resumes
// after the rewind, and still 2 after a later pause, because a board has been ridden by then.
TEST_F(FirstRunTutorial, TheBoardStretchRewindsUntilABoardIsRiddenAndThePromptStaysAwayOnceItIs) {
    Counter prompts;
    EventProvider::Tutorial_ShowStepUI.AddListener(&prompts, [&](TutorialSteps) { ++prompts.count; });
    Tutorials().SetCurrentTutorialStep(RunTutorialForceHoverboard);
    EXPECT_EQ(prompts.count, 1);

    // Leaving the stretch without having ridden a board starts the rewind.
    EventProvider::Tutorial_EndHoverboardArea.DispatchEvent();
    const Shared<ITutorialRevive> revive = Tutorials().ReviveSystem();
    ASSERT_TRUE(revive && revive->IsReviving());
    EXPECT_EQ(revive->GetStateAfterRevive(), RunnerStates::DefaultPauseCountdown);
    // The stretch runs in slow motion, and so does the rewind.
    for (int frame = 0; frame < 400 && revive->IsReviving(); ++frame) {
        // Here the test itself updates the revive, once after each frame. The limit of 400 frames
        // turns a rewind that does not end into a failed check instead of an endless loop.
        RunFrames(1);
        revive->Update();
    }
    EXPECT_FALSE(revive->IsReviving());
    // The rewind alone does not show the prompt again; the count is read after the unpause that
    // follows it.
    EventProvider::State_GameUnpaused.DispatchEvent();
    EXPECT_EQ(prompts.count, 2);

    // Riding a board finishes the step: it is saved and the slow motion's own key goes back to 1.
    EventProvider::GlobalHoverboardStateChanged.DispatchEvent(true);
    EXPECT_TRUE(Saved(RunTutorialForceHoverboard));
    EXPECT_EQ(TimeScaleController::GetTimeScale(TimeScaleKey::HoverboardTutorial), 1);
    EventProvider::State_PlayerPausedRun.DispatchEvent();
    EventProvider::State_GameUnpaused.DispatchEvent();
    EXPECT_EQ(prompts.count, 2);
}

// The double-tap prompt has a look of its own for the forced interaction that the game data may choose. Its finger
// taps twice in either look: one beat drives the hands of both.
TEST_F(FirstRunTutorial, TheDoubleTapPromptShowsTheForcedOrTheRegularLookAsTheGameDataSays) {
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    ASSERT_TRUE(general);
    // The general data belongs to the running game and is changed in place, so the old value is
    // kept and put back at the end.
    const bool before = general->ForceTutorialHoverboardInteraction;
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        // The flag is set before the prompt is created and the look is checked without a frame in
        // between, so a prompt has to choose its look as it is instantiated.
        general->ForceTutorialHoverboardInteraction = forced;
        const Ref<SceneObject> prompt = Instantiate(Assets::Load<SceneTemplate>("tutorial_double_tap")->Root());
        EXPECT_EQ(prompt->FindDescendant("forced")->IsActiveSelf(), forced);
        EXPECT_EQ(prompt->FindDescendant("regular")->IsActiveSelf(), !forced);
        const Ref<SceneObject> hand = prompt->FindDescendant(forced ? "forced" : "regular")->FindDescendant("hand");
        prompt->GetComponent<ClipPlayer>()->Play();
        // The hand is sampled at 0.12, 0.24 and 0.36 s: pressed at 0.82, released at 1 and pressed
        // again at 0.82, which makes two taps.
        for (const float scale : {0.82f, 1.0f, 0.82f}) {
            RunSeconds(0.12);
            EXPECT_NEAR(hand->GetTransform().LocalScale().x, scale, 0.03f);
        }
        prompt->Destroy();
    }
    general->ForceTutorialHoverboardInteraction = before;
}

// The board stretch's own content starts the slow-down as the runner enters it, before the board's step begins.
TEST_F(FirstRunTutorial, TheBoardStretchSlowsTheRunAsItIsEntered) {
    const Ref<SceneObject> stretch = Instantiate(Assets::Load<SceneTemplate>("chunk_first_run_board")->Root());
    const Ref<SceneObject> slowDown = stretch->FindDescendant("slowDown");
    ASSERT_TRUE(slowDown);
    // The trigger is fired by hand with no character, and no tutorial step is set, so the
    // slow-down can come only from the stretch's own content.
    slowDown->GetComponent<ProximityTrigger>()->OnCharacterEnter.Invoke(nullptr);
    RunSeconds(1.2);
    EXPECT_FLOAT_EQ(TimeScaleController::GetTimeScale(TimeScaleKey::HoverboardTutorial), 0.5f);
    stretch->Destroy();
    // No board is ridden here to end the slow motion, so its key is set back by hand.
    TimeScaleController::ChangeTimeScale(TimeScaleKey::HoverboardTutorial, 1);
}

// Plays the steps out of order, to show that the set ends with the last required step to be saved
// and not with the step named as the last.
TEST_F(FirstRunTutorial, TheLastRequiredStepCompletesTheSetOnceAndGivesTheRunItsRulesBack) {
    Counter completions;
    Counter cheers;
    Tutorials().OnTutorialCompleted().Add(&completions, [&](TutorialSet) { ++completions.count; });
    // Other fade texts pass over the same event, so the key is compared and just this one is
    // counted.
    EventProvider::Tutorial_ShowFadeText.AddListener(
        &cheers, [&](const std::string& key) { cheers.count += key == "ui.tutorial.youRock"; });
    for (const TutorialSteps step : {RunTutorialStart, RunTutorialForceJump, RunTutorialDodged}) {
        Tutorials().SetCurrentTutorialStep(step);
        // The upward gesture is the one that the jump waits for; the start step is saved without
        // it.
        Gesture(GestureInputType::Up);
    }
    {
        // The expectation lives in a block of its own, which ties the error to the one call inside
        // it.
        const Testing::ExpectError error("Invalid tutorial step for current tutorial set : RunTutorialAllowHoverboard");
        Tutorials().SetCurrentTutorialStep(RunTutorialAllowHoverboard);
    }
    // The slide and the board were passed by: the set is not over without them.
    Tutorials().SetCurrentTutorialStep(RunTutorialComplete);
    EXPECT_TRUE(Tutorials().IsTutorialActive());
    EXPECT_EQ(cheers.count, 1);

    // The last step is saved already, so the set ends as the last one missing is done.
    Tutorials().SetCurrentTutorialStep(RunTutorialForceSlide);
    Gesture(GestureInputType::Down);
    Tutorials().SetCurrentTutorialStep(RunTutorialForceHoverboard);
    // Setting the board step is not enough: the set is still one step short until the event that a
    // board is ridden.
    EXPECT_EQ(completions.count, 0);
    EventProvider::GlobalHoverboardStateChanged.DispatchEvent(true);

    EXPECT_EQ(completions.count, 1);
    // The cheer belongs to the final step, which was played earlier, so completing the set must
    // not repeat it.
    EXPECT_EQ(cheers.count, 1);
    EXPECT_TRUE(Model().IsTutorialSetCompleted(TutorialID::FTUERun) && Model().IsHoverboardUsed);
    EXPECT_FALSE(Tutorials().IsTutorialActive());
    EXPECT_FALSE(Tutorials().ReviveSystem());
    // Completion also undoes what the tutorial laid on the run: the scene's tutorial section is
    // emptied and the score multiplier counts again.
    EXPECT_TRUE(AppManagers::Scenes().Current()->GetInfo<BaseRunnerSceneInfo>()->TutorialSectionId.empty());
    EXPECT_FALSE(AppManagers::ScoreMultiplier().IsMultiplierDisabled());

    // With the first run completed, asking for its forced set must not start it again.
    Tutorials().SetActiveTutorialSet(TutorialSet::FTUERunTutorialForce);
    EXPECT_FALSE(Tutorials().IsTutorialActive());
}

TEST_F(FirstRunTutorial, ASetThatCannotBePlayedChangesNothing) {
    // The enumeration has no name for this value. It gets an entry in the data below, so looking
    // up its data succeeds and the failure comes from finding nothing to play it.
    constexpr auto kUnknownSet = static_cast<TutorialSet>(99);
    const Ref<SceneObject> holder = SceneObject::Create("tutorials");
    const Ref<MainTutorialSystemData> data = holder->AddComponent<MainTutorialSystemData>();
    data->TutorialSetData = {
        {.ID = TutorialID::FTUERun, .SetID = TutorialSet::FTUERunTutorial, .Steps = {RunTutorialStart}},
        {.ID = TutorialID::PhotoMode, .SetID = kUnknownSet}};
    const Ref<SystemDataContainer> container = holder->AddComponent<SystemDataContainer>();
    // This system is built by hand beside the game's own, with just the data above. It takes its
    // data before Setup, and it is destroyed by hand at the end.
    const auto system = MakeShared<MainTutorialSystem>();
    system->InitializeData(container);
    system->Setup();

    system->SetActiveTutorialSet(TutorialSet::FTUERunTutorial);
    // Kept for comparison by identity: a failed change of set must leave the same revive object in
    // place, not an equal new one.
    const Shared<ITutorialRevive> revive = system->ReviveSystem();
    ASSERT_TRUE(revive);
    // A set that no class plays; the plant invasion's has no data here.
    for (const auto& [set, message] :
         {std::pair{kUnknownSet, "Tutorial set not found : "},
          {TutorialSet::PlantInvasionIntro, "Tutorial set data not found : PlantInvasionIntro"}}) {
        const Testing::ExpectError error(message);
        system->SetActiveTutorialSet(set);
        EXPECT_TRUE(system->IsTutorialActive(TutorialID::FTUERun));
        EXPECT_EQ(system->ReviveSystem(), revive);
    }
    system->Destroy();
    EXPECT_FALSE(system->IsTutorialActive());
}

TEST_F(FirstRunTutorial, ARewindSinksCarriesBackOnASmoothStepAndRisesWhereItFellWithoutACheckpoint) {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    const Ref<SceneObject> checkpoint = SceneObject::Create("checkpoint");
    checkpoint->GetTransform().SetPosition({0, 0, 600});

    // The second round sets no checkpoint, so the target is the place where the runner fell and x
    // and z must come out as they began.
    for (const bool withCheckpoint : {true, false}) {
        SCOPED_TRACE(withCheckpoint);
        motor->GetTransform().SetPosition({20, 5, 100});
        RewindTutorialRevive revive({});
        if (withCheckpoint) revive.SetCheckpoint(&checkpoint->GetTransform());
        // The three events share one list, so their order is checked as well as their number. The
        // list is declared before the listener and thus outlives the object whose callbacks write
        // to it.
        std::vector<std::string> events;
        Counter listener;
        EventProvider::Motor_Landed.AddListener(&listener, [&] { events.push_back("landed"); });
        EventProvider::State_PlayerMovedEnd.AddListener(&listener, [&] { events.push_back("moved end"); });
        EventProvider::Tutorial_ReviveCompleted.AddListener(&listener, [&] { events.push_back("revive completed"); });
        revive.StartRevive(nullptr, /*immediately=*/false);

        const Vector3 target = withCheckpoint ? Vector3{0, 0, 600} : Vector3{20, 5, 100};
        std::vector<Vector3> positions;
        // At 60 frames a second, index i holds the position at (i + 1) / 60 s: 11 is 0.2 s, 14 is
        // 0.25 s, 59 is 1 s and 119 is 2 s. The 181st frame lies just past the end at 3 s.
        for (int frame = 1; frame <= 181; ++frame) {
            RunFrames(1);
            revive.Update();
            positions.push_back(motor->GetTransform().Position());
        }
        // Sinking until 0.2 s and resting until 1 s; halfway at 2 s; there at 3 s.
        EXPECT_LT(positions[11].y, 3);
        EXPECT_NEAR(positions[59].y, positions[14].y, 1e-4f);
        const Vector3 ground{20, 0.2f, 100};
        // A smooth step is at one half in the middle of its time. With the checkpoint this gives x
        // = 20 - 10 = 10 and z = 100 + 250 = 350; without it, x and z stay at 20 and 100. The
        // height is not compared.
        const Vector3 halfway = ground + (target - ground) * 0.5f;
        EXPECT_NEAR(positions[119].x, halfway.x, 0.5f);
        EXPECT_NEAR(positions[119].z, halfway.z, 2.0f);
        EXPECT_NEAR(positions.back().z, target.z, 0.5f);
        EXPECT_FALSE(revive.IsReviving());
        // The runner lands where it was carried: its legs, the camera and the chaser all take it as a landing.
        EXPECT_THAT(events, testing::ElementsAre("landed", "moved end", "revive completed"));
    }
}

/// The booted game of a player past the first run.
class BoardNudge : public Testing::GameFixture {
protected:
    void SetUp() override { Boot(); }

    /// The hints that the start of a run asks for.
    std::vector<std::string> StartRun() {
        std::vector<std::string> asked;
        Object listener;
        // Registered before the run is started, so that a hint asked for during the start itself
        // is caught too.
        EventProvider::Tutorial_ShowHint.AddListener(&listener,
                                                     [&](const Shared<RunHint>& hint) { asked.push_back(hint->Id); });
        EventProvider::State_PlayerStartedRun.DispatchEvent();
        EXPECT_TRUE(RunUntil(
            [] {
                return AppManagers::Scenes()
                           .GetCurrentAs<MainRunnerSceneContext>()
                           ->StateMachine()
                           ->CurrentStateType() == RunnerStates::Playing;
            },
            300));
        // Listening stops once the run is playing, so hints raised while the run is being ended
        // are not counted as hints of its start.
        EventProvider::Tutorial_ShowHint.RemoveListeners(&listener);
        // The death and the quit bring the state machine back to the main menu. Waiting for it
        // leaves the game ready for whatever the test does next.
        EventProvider::State_CharacterDied.DispatchEvent();
        EventProvider::State_PlayerQuitRun.DispatchEvent();
        EXPECT_TRUE(RunUntil(
            [] {
                return AppManagers::Scenes()
                           .GetCurrentAs<MainRunnerSceneContext>()
                           ->StateMachine()
                           ->CurrentStateType() == RunnerStates::MainMenu;
            },
            600));
        return asked;
    }
};

// The runner's tutorial system hands out its board hint only when asked: a run of a player who has never ridden a
// board, with boards in stock, starts with no hint of its own.
TEST_F(BoardNudge, TheBoardHintComesOnlyWhenAskedForAndNotAtTheStartOfARun) {
    TutorialModel& model = *AppManagers::Profiles().Current()->Tutorial;
    WalletModel& wallet = *AppManagers::Profiles().Current()->Wallet;
    model.IsHoverboardUsed = false;
    wallet.SetCurrency(CurrencyType::Hoverboards, 3);
    // An empty list proves something because a board is unused and three are in stock, the very
    // case in which a board hint would make sense.
    EXPECT_THAT(StartRun(), testing::IsEmpty());

    std::vector<std::string> asked;
    Object listener;
    EventProvider::Tutorial_ShowHint.AddListener(&listener,
                                                 [&](const Shared<RunHint>& hint) { asked.push_back(hint->Id); });
    // Asked for directly, outside a run; exactly one hint must come, with the board's id.
    GetSystem<ITutorialSystem>()->ShowHoverboardHint();
    EventProvider::Tutorial_ShowHint.RemoveListeners(&listener);
    EXPECT_THAT(asked, testing::ElementsAre("hint_ride_a_board"));
}

/// The booted game of a returning player, with the view of the run's hints open.
class RunHintViews : public Testing::GameFixture {
protected:
    void SetUp() override {
        Boot();
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiRunViewHints);
        // The view arrives some time after it is queued, and the tests take the front controller
        // without checking, so the wait is asserted here.
        ASSERT_TRUE(RunUntil([] { return !World::FindAll<RunHintTextController>().empty(); }, 600));
        RunFrames(5);
    }
};

TEST_F(RunHintViews, AMysteryPowerUpIsAnnouncedForASecondAndFadesAndOthersAreNot) {
    const Ref<RunHintTextController> text = World::FindAll<RunHintTextController>().front();
    const Ref<TextLabel> label = text->GetComponent<TextLabel>();
    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType::Jetpack, true));
    RunFrames(2);
    // The jetpack goes first, while the label is still empty, so any text found here would have
    // come from it.
    EXPECT_EQ(label->Text(), "");

    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType::DoubleCoins, true));
    RunFrames(2);
    EXPECT_EQ(label->Alpha(), 1);
    EXPECT_EQ(label->Text(), "Double coins!");
    // A little over 0.9 s after the event the text is still full, and 0.5 s later it is gone, so
    // the whole fade lies between about 0.9 and 1.4 s.
    RunSeconds(0.9);
    EXPECT_EQ(label->Alpha(), 1);
    RunSeconds(0.5);
    EXPECT_EQ(label->Alpha(), 0);
}

/// The announcement keeps its time in a pause, as the text widget's fades do.
TEST_F(RunHintViews, AnAnnouncementFadesOnRealTimeWhileTheRunIsPaused) {
    const Ref<RunHintTextController> text = World::FindAll<RunHintTextController>().front();
    const Ref<TextLabel> label = text->GetComponent<TextLabel>();
    // With this scale at 0, an announcement timed by the run would still be standing after 1.5 s.
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Pause, 0);
    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType::RandomBoard, true));
    RunSeconds(1.5);
    TimeScaleController::ChangeTimeScale(TimeScaleKey::Pause, 1);
    EXPECT_EQ(label->Alpha(), 0);
}

// Every key of a hint is required and written, also a wait of 0, so that data missing one is refused by the schema.
TEST(RunHint, TheSchemaAsksForEveryKeyAndEachIsWrittenEvenWhenZero) {
    // Generates the schema from the type itself, checks the JSON against it and returns the
    // messages; an empty list means that the data is accepted.
    const auto violations = [](std::string_view json) {
        std::vector<std::string> found;
        for (const JsonSchemaViolation& violation : JsonSchemaValidator::Validate(
                 *JsonSchemaGenerator::Generate(TypeOf<RunHint>()), JsonApi::DeserializeDom(json))) {
            found.push_back(violation.Message);
        }
        return found;
    };
    // The wait is 0 but its key is there, so nothing is reported: presence is required, not a
    // value other than zero.
    EXPECT_THAT(violations(R"({"id":"a","condition":"None","visualId":"v","visualTimeBeforeShow":0,
                               "visualShowTime":1})"),
                testing::ElementsAre());
    EXPECT_THAT(violations(R"({"id":"a","condition":"NotOnHoverboard"})"),
                testing::UnorderedElementsAre("\"visualId\" is required", "\"visualTimeBeforeShow\" is required",
                                              "\"visualShowTime\" is required"));

    RunHint hint;
    hint.Id = "a";
    // The whole text is compared, so this fixes the order of the keys as well as the writing of
    // empty and zero values.
    EXPECT_EQ(JsonApi::Serialize(hint),
              R"({"id":"a","condition":"None","visualId":"","visualTimeBeforeShow":0,"visualShowTime":0})");
}

TEST(RunHint, ShowsAfterItsWaitForItsTimeAgainAndAgainAndHidesWhileABoardIsRidden) {
    auto data = MakeShared<RunHint>();
    // A wait of 5 s and a showing of 3 s make a cycle of 8 s: show at 5, hide at 8, show at 13.
    data->VisualTimeBeforeShow = 5;
    data->VisualShowTime = 3;
    HoverboardRunHint hint(data);
    std::vector<std::string> story;
    Object listener;
    EventProvider::Ui_ShowHint.AddListener(&listener, [&](const Shared<RunHint>&) { story.push_back("show"); });
    EventProvider::Ui_HideHints.AddListener(&listener, [&] { story.push_back("hide"); });

    // Sets the frame time by hand and updates once per half second, so 4.5 s are 9 updates. Halves
    // are exact in binary, so the sums do not drift around the limits.
    const auto runFor = [&](float seconds) {
        VovezurTime::deltaTime = 0.5f;
        for (float time = 0; time < seconds; time += 0.5f) {
            hint.Update();
        }
    };
    runFor(4.5f);
    EXPECT_TRUE(story.empty());
    runFor(0.5f);
    runFor(3);
    runFor(5);
    EXPECT_THAT(story, testing::ElementsAre("show", "hide", "show"));

    // The hint is on show at this point, so riding a board hides it at once; 20 s, more than two
    // cycles, then bring nothing new.
    EventProvider::GlobalHoverboardStateChanged.DispatchEvent(true);
    runFor(20);
    EXPECT_THAT(story, testing::ElementsAre("show", "hide", "show", "hide"));
    EventProvider::GlobalHoverboardStateChanged.DispatchEvent(false);
    EXPECT_FALSE(hint.IsHintDisabled()) << "a ridden board only pauses it";
    hint.Destroy();
    EXPECT_TRUE(hint.IsHintDisabled());
    // After Destroy, the event that ends a ride must not wake the hint: the story stays at four
    // entries through another 20 s.
    EventProvider::GlobalHoverboardStateChanged.DispatchEvent(false);
    runFor(20);
    EXPECT_EQ(story.size(), 4u);
    // The frame time is shared by the whole program, so it is not left at the test's half second.
    VovezurTime::deltaTime = 0;
}

}  // namespace
}  // namespace Brantel::Vovezur
