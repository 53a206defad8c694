/*
 * Runs the time-limited mode through its clock: boosters that refill it, the time-out that freezes
 * the game, the extra-time offer and the spacing of booster spawns. Tests that need their own
 * settings write them to the mutator before entering the mode, then steer the run by events or by
 * setting the clock's fields. Clock() reads the current TimeLimitedRunInfo, so it is for use after
 * EnterMode.
 */
#include "runner/modes/time_limited_run.h"
#include "core/time/time_scale_controller.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "runner/modes/time_limited_run_ui.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/milestones/milestone.h"
#include "runner/session/milestones/milestone_provider.h"
#include "runner/session/screens/run_revive_screen.h"
#include "runner/track/spawning/spawn_data.h"
#include "tests/runner/modes/mode_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

using enum RunnerStates;

constexpr auto kMode = "time_limited_run";
constexpr auto kMutator = "time_limited_default_mutator";

class TimeLimitedRunTest : public Testing::ModeFixture {
protected:
    static TimeLimitedRunInfo& Clock() { return *TimeLimitedRunInfo::Current(); }
    // Hides the fixture's three-argument version and fills in the mutator, so the tests name just
    // the key and the value.
    static void SetSetting(std::string_view key, JsonValue value) { ModeFixture::SetSetting(kMutator, key, value); }
    void EnterMode() {
        ModeFixture::EnterMode(kMode);
        // Clock() dereferences this pointer. A fatal assertion in a helper leaves the helper
        // alone, not the test that called it.
        ASSERT_NE(TimeLimitedRunInfo::Current(), nullptr);
    }
};

TEST_F(TimeLimitedRunTest, BoostersFillAtMostTheRoomOnTheClockAndChainOnEachOther) {
    SetSetting("maxTime", 20.0f);
    SetSetting("pickupTimeValue", 10.0f);
    EnterMode();
    StartRun();
    EXPECT_NEAR(Clock().TimeLeft, 20, 0.1f) << "the clock starts full";
    EXPECT_TRUE(NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiRunViewTimeLimited));

    // Three seconds of room: the booster adds three, not ten.
    Clock().TimeLeft = 17;
    EventProvider::Pickups_TimeBooster.DispatchEvent();
    EXPECT_FLOAT_EQ(Clock().TotalTimeGained, 3);
    RunFrames(60);
    // The clock rises over several frames and then ticks down again. The expected value grants 15
    // of the 60 frames to ticking: 20 - 15/60 = 19.75, with a tolerance for the exact length of
    // the rise.
    EXPECT_NEAR(Clock().TimeLeft, 20 - 1.0f / 60 * 15, 0.35f);

    // A second booster while the first still rises starts from where the first would end; its room is measured on
    // the rising clock, as the player sees it.
    Clock().TimeLeft = 5;
    // From 5 the room is 15, so this booster counts in full and heads for 15.
    EventProvider::Pickups_TimeBooster.DispatchEvent();
    RunFrames(2);
    // Shows that the rise is still under way; otherwise the next booster would not be chaining on
    // anything.
    EXPECT_LT(Clock().TimeLeft, 10);
    EventProvider::Pickups_TimeBooster.DispatchEvent();
    // The clock jumps to 15 at once. Its room was taken before the jump, from a value below 10, so
    // more than 10 s were free and the second booster also counts in full. Measured from 15 it
    // would have added 5.
    EXPECT_FLOAT_EQ(Clock().TimeLeft, 15) << "the first booster's end";
    EXPECT_FLOAT_EQ(Clock().TotalTimeGained, 3 + 10 + 10);
    RunFrames(60);
    // 15 + 10 = 25, so chained boosters may carry the clock past its maxTime of 20.
    EXPECT_NEAR(Clock().TimeLeft, 25, 0.35f);
}

TEST_F(TimeLimitedRunTest, WithNoOfferLeftTheTimeOutEndsTheRunAndTakesTheBannerDown) {
    SetSetting("maxTime", 3.0f);
    // With zero revives allowed, the time-out has no offer to make and goes on to end the run.
    SetSetting("maxTimeRevives", 0);
    SetSetting("timeOutDelay", 0.5f);
    EnterMode();
    int limboDone = 0;
    // The lambda refers to a local counter, so the listener has to be removed before the test
    // returns.
    EventProvider::State_TLR_LimboDone.AddListener(&_listener, [&limboDone] { ++limboDone; });
    StartRun();

    ASSERT_TRUE(RunUntil([] { return State() == OutOfTime; }, 60 * 10));
    EXPECT_FLOAT_EQ(Clock().TimeLeft, 0);
    EXPECT_FLOAT_EQ(TimeScaleController::GetTimeScale(TimeScaleKey::TimeLimitedRun), 0) << "the game stands frozen";
    // Fifteen frames of 1/60 s make 0.25 s, half of the 0.5 s delay. The game's time scale is 0
    // here, so a delay counted in scaled time would never run out.
    RunFrames(15);
    EXPECT_EQ(State(), OutOfTime) << "it waits its delay in real time";
    ASSERT_TRUE(RunUntil([] { return State() != OutOfTime; }, 60));
    EXPECT_EQ(Clock().ExtraTimeRevivesOffered, 0) << "no offer was made";
    EXPECT_FALSE(NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiRunReviveTimeLimitedView));
    EXPECT_EQ(limboDone, 1);
    // The mode's time scale must be given back, or whatever follows the time-out would stand still
    // too.
    EXPECT_FLOAT_EQ(TimeScaleController::GetTimeScale(TimeScaleKey::TimeLimitedRun), 1);
    EventProvider::State_TLR_LimboDone.RemoveListeners(&_listener);
}

TEST_F(TimeLimitedRunTest, AcceptedExtraTimeSetsTheClockEvenAboveItsFullTime) {
    SetSetting("maxTime", 2.0f);
    // Far above the maxTime of 2, so a clock capped at its full time would fail the check for 30
    // below.
    SetSetting("extraTimeForAd", 30.0f);
    SetSetting("maxTimeRevives", 1);
    SetSetting("timeOutDelay", 0.1f);
    EnterMode();
    StartRun();
    ASSERT_TRUE(RunUntil(
        [] { return NavigationManager::Instance().IsShowingOrLoadingView(ViewConfigIds::UiRunReviveTimeLimitedView); },
        60 * 10));
    // The offer is counted once its view is up, before the player has answered.
    EXPECT_EQ(Clock().ExtraTimeRevivesOffered, 1);
    EventProvider::State_PlayerStartedRevive.DispatchEvent();
    ASSERT_TRUE(RunUntil([] { return State() == ExtraTimeCountdown; }, 10));
    EXPECT_FLOAT_EQ(Clock().TimeLeft, 30);
    ASSERT_TRUE(RunUntil([] { return State() == Playing; }, 60 * 5));
    // Less than a second may be gone when play resumes, so the countdown must not eat into the
    // time granted.
    EXPECT_GT(Clock().TimeLeft, 29);
}

// The extra-time offer names the next goal in the clock's words rather than those of a crash.
TEST_F(TimeLimitedRunTest, TheExtraTimeOfferHintsAtTheNextGoalAgainstTheClock) {
    SetSetting("maxTime", 2.0f);
    SetSetting("maxTimeRevives", 1);
    SetSetting("timeOutDelay", 0.1f);
    EnterMode();
    StartRun();
    MilestoneDictionary& milestones = AppManagers::Scenes().GetCurrentAs<MainRunnerSceneContext>()->Milestones();
    // Leaves the goal added below as the one candidate for the hint, with a target far beyond what
    // two seconds of running can score.
    milestones.CleanupMilestones();
    auto goal = MakeShared<Milestone>();
    goal->Target = 1'000'000;
    goal->MilestoneType = MilestoneType::ScoreMilestone;
    milestones.AddMilestone(MilestoneProviderFactory::GetProvider(goal, AppManagers::CoreRunner().RunSessionData()));

    // Yields an empty reference until the revive screen is the active slice, which lets RunUntil
    // poll it.
    const auto screen = [] {
        return NavigationManager::Instance().GetSliceManager().TryGetActiveSliceAs<RunReviveScreen>();
    };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(screen()); }, 60 * 10));
    // The hint is read a little after the screen turns active, to give it frames to fill in its
    // text.
    RunFrames(2);
    const Ref<SceneObject> hint = screen()->GetObject().FindDescendant("hint");
    ASSERT_TRUE(hint && hint->IsActiveInHierarchy());
    EXPECT_TRUE(hint->GetComponent<TLRTimeReviveHintDisplay>());
    const std::string description = hint->FindDescendant("hintDescription")->GetComponent<TextLabel>()->Text();
    EXPECT_THAT(description, testing::HasSubstr("the clock is ticking")) << description;
}

TEST_F(TimeLimitedRunTest, BoostersAreSpacedByTheTimeTheyHaveAdded) {
    EnterMode();
    SpawnEntryData entry;
    entry.MinDistanceToPrevious = 1000;
    struct Case {
        float pickupTimeValue;
        float spawnDistanceMultiplier;
        float totalTimeGained;
        int expected;
    };
    // The expected distances fit 1000 * (1 + 0.5 * gained / 10): 30 s gained give 1000 * 2.5 =
    // 2500, and 3 s give 1000 * 1.15 = 1150. With nothing gained the entry's own distance stands.
    for (const Case& c : {Case{10, 0.5f, 0, 1000}, Case{10, 0.5f, 30, 2500}, Case{10, 0.5f, 3, 1150},
                          // No booster value: nothing to space by, and no 0/0 in the cast.
                          Case{0, 0.5f, 0, 1000}, Case{0, 0.5f, 12, 1000}}) {
        Clock().PickupTimeValue = c.pickupTimeValue;
        Clock().SpawnDistanceMultiplier = c.spawnDistanceMultiplier;
        Clock().TotalTimeGained = c.totalTimeGained;
        // The spawn logic takes no clock as argument; it works from the fields of the current
        // run's clock set just above.
        EXPECT_EQ(TimeBoosterSpawnLogic().MinDistanceToPrevious(entry), c.expected)
            << c.pickupTimeValue << " " << c.totalTimeGained;
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
