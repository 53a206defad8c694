/*
 * Plays runs up to their end and checks what follows: the high score view, the end screen with its
 * multiplier, and the way from there back into a challenge. The three tests share one path: enter
 * a mode, start the run, dispatch the runner's death, get past the revive screen with a click
 * outside it, then wait for the next slice. Screens arrive over many frames, so a wait with a
 * frame limit comes before a slice is used.
 */
#include "app/scenes/player_visual_info.h"
#include "meta/inventory/screens/crew_action_buttons.h"
#include "meta/inventory/screens/select_crew_slice.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/modes/mystery_hurdle.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/screens/end_run_sequence.h"
#include "runner/session/screens/end_run_slice.h"
#include "runner/session/screens/new_highscore_slice.h"
#include "runner/session/screens/run_revive_screen.h"
#include "tests/runner/modes/mode_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {
namespace {

class ModeEndScreenTest : public Testing::ModeFixture {
protected:
    // Gives the active slice when it is a T and an empty reference otherwise, which the waits
    // below read as not there yet. The lookup runs anew at each call, so it follows the navigation
    // from screen to screen.
    template <class T>
    static Ref<T> Shown() {
        return NavigationManager::Instance().GetSliceManager().TryGetActiveSliceAs<T>();
    }
};

TEST_F(ModeEndScreenTest, AHurdleRunsBestIsNamedAfterItsModeOnTheHighScoreView) {
    // The hurdle mode keeps no best of its own in the game data; one that does shows the view after a best run.
    GameModeInfo::FromName("mystery_hurdles")->Entry->HighScoreCategory = "mystery_hurdles";
    EnterMode("mystery_hurdles");
    StartRun();
    AppManagers::CoreRunner().RunSessionData().AddPoints(5000);
    EventProvider::State_CharacterDied.DispatchEvent();
    // Either screen may come first, so the wait accepts both; the click is needed only when the
    // revive is offered.
    ASSERT_TRUE(RunUntil([] { return Shown<RunReviveScreen>() || Shown<NewHighscoreSlice>(); }, 240));
    if (const Ref<RunReviveScreen> revive = Shown<RunReviveScreen>()) {
        RunFrames(90);
        revive->UserClickOutside();
    }
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<NewHighscoreSlice>()); }, 600));
    RunFrames(2);
    std::vector<std::string> texts;
    for (const Ref<TextLabel>& label : Shown<NewHighscoreSlice>()->GetObject().GetComponentsInChildren<TextLabel>()) {
        texts.push_back(label->ShownText());
    }
    EXPECT_THAT(texts, ::testing::Contains("Mystery hurdles: new best"));
}

TEST_F(ModeEndScreenTest, AHurdleRunsMultiplierIsRevealedEachTimeTheEndScreenIsShown) {
    EnterMode("mystery_hurdles");
    StartRun();
    // HurdlePoints already includes the multiplier: 600 at a multiplier of 2 means 300 before the
    // reveal and 600 after it.
    MysteryHurdleRunInfo::Current()->HurdlePoints = 600;
    MysteryHurdleRunInfo::Current()->Multiplier = 2;
    EventProvider::State_CharacterDied.DispatchEvent();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<RunReviveScreen>()); }, 240));
    RunFrames(90);
    Shown<RunReviveScreen>()->UserClickOutside();
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "shown again" : "first showing");
        if (again) {
            // The second pass drops the open views and brings up the end screen of the same run,
            // with no new run and no second death.
            NavigationManager::Instance().ClearAll();
            NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiEndRunView);
            RunFrames(2);
        }
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<EndRunSlice>()); }, 600));
        // Looked up in each pass, since the slice of the first showing need not be the one shown
        // after the views were cleared.
        const Ref<EndRunSlice> end = Shown<EndRunSlice>();
        const Ref<SceneObject> badge = end->GetObject().FindDescendant("multiplier");
        ASSERT_TRUE(badge);
        // The count-up plays only on the first showing; the reveal of the multiplier follows it both times.
        ASSERT_TRUE(RunUntil([&] { return !end->IsShowingFeedback(); }, 1200));
        if (!again) EXPECT_TRUE(end->Sequence()->HasCompletedOnce());
        EXPECT_TRUE(badge->IsActiveInHierarchy());
    }
}

TEST_F(ModeEndScreenTest, PlayingAChallengeAgainChoosesTheCrewAndThenGoesToTheChallengesCity) {
    EnterMode("default", "city_tour");
    StartRun();
    EventProvider::State_CharacterDied.DispatchEvent();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<RunReviveScreen>()); }, 240));
    RunFrames(90);
    Shown<RunReviveScreen>()->UserClickOutside();
    ASSERT_TRUE(RunUntil([] { return Shown<EndRunSlice>() && !Shown<EndRunSlice>()->IsShowingFeedback(); }, 1200));
    Shown<EndRunSlice>()->PlayButton_OnClicked();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Shown<SelectCrewSlice>()); }, 240));
    const Ref<CharacterCrewActionButtonWidget> choose =
        World::FindFirst<CharacterCrewActionButtonWidget>(Inactive::Include);
    ASSERT_TRUE(choose && choose->HandleTravel);
    // Kept only to compare addresses: the same pointer at the end means that the scene was not
    // replaced on the way to the menu.
    const auto* scene = AppManagers::Scenes().Current().Get();
    choose->HandleTravel(MakeShared<PlayerVisualInfo>());
    EXPECT_FALSE(SceneLoading::Instance().Loading()) << "the run's scene stays";
    // The run of a challenge starts from its city's menu, not at once.
    ASSERT_TRUE(
        RunUntil([] { return NavigationManager::Instance().HasViewActive(ViewConfigIds::UiMainMenuCityView); }, 600));
    EXPECT_EQ(AppManagers::Scenes().Current().Get(), scene);
}

}  // namespace
}  // namespace Brantel::Vovezur
