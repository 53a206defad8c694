#include <gtest/gtest.h>

#include "meta/challenges/challenge_info.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/challenges/progress_tracker.h"
#include "meta/challenges/screens/tiers/elite_challenge_widgets.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/world.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_session_data.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/lists/scroll_list_snapping.h"

namespace Brantel::Vovezur {
namespace {

class EliteChallengeWidgetsTest : public Testing::EconomyFixture {
protected:
    void PlayRun(int points) {
        RunSessionData& run = AppManagers::CoreRunner().RunSessionData();
        run.Reset();
        run.Points.Add(points);
        run.SetEndGameScore(1);
        Finish(ProgressTracker::SubmitProgress(std::string(ChallengeManager::ProgressProviderKey), &run));
    }

    /// Today's daily challenge with an elite part, summing its runs.
    Shared<ChallengeInstanceData> EliteDaily() {
        ChallengeManager& challenges = AppManagers::Challenges();
        Shared<ChallengeInstanceData> daily = challenges.GetChallenge(ChallengeManager::DailyChallengeId);
        if (!daily->EliteChallenge) {
            // Every other day of the week has an elite part.
            challenges.UpdateChallengeInstance(*daily, 1);
            GoTo(daily->EndDate + TimeSpan::FromMinutes(1));
            challenges.CheckProfileChallenges();
            challenges.HandleGameData();
            daily = challenges.GetChallenge(ChallengeManager::DailyChallengeId);
        }
        daily->SuccessParameter = ChallengeSuccessParameter::Score;
        daily->SuccessBehaviour = ChallengeSuccessBehaviour::Sum;
        return daily;
    }
};

TEST_F(EliteChallengeWidgetsTest, TheRaceEndsWithItsRungsFromTheTopAndTheOneReachedInGold) {
    const Shared<ChallengeInstanceData> daily = EliteDaily();
    ASSERT_TRUE(daily && daily->EliteChallenge);
    EliteChallengeInstanceData& elite = *daily->EliteChallenge;
    PlayRun(elite.UnlockingValue);
    AppManagers::Challenges().JoinEliteChallenges(daily);
    PlayRun(elite.RewardTiers.at(1)->RequiredScore);
    ASSERT_EQ(elite.GetUnlockedTierIndex(), 1);

    const Ref<SceneObject> object = Instantiate(Assets::Load<SceneTemplate>("challenge_elite_over")->Root());
    EliteChallengeOverWidget& over = *object->GetComponent<EliteChallengeOverWidget>();
    int claims = 0;
    over.Initialize(daily, [&] { ++claims; }, nullptr, nullptr);
    EXPECT_TRUE(object->Find("bottom")->Find("claimElite")->IsActiveSelf());
    EXPECT_FALSE(object->Find("bottom")->Find("startNew")->IsActiveSelf());

    // One rung each, from the highest down; the reached one is gold. While the day's challenge still runs a tap on it
    // only explains; the tab shows this end only once it is over.
    const std::vector<Ref<EliteChallengeTierClaimWidget>> rungs =
        object->Find("list")->GetComponentsInChildren<EliteChallengeTierClaimWidget>();
    ASSERT_EQ(rungs.size(), elite.RewardTiers.size());
    EXPECT_EQ(rungs.back()->Entry()->Index, 0) << "the qualifier last";
    const auto gold = std::ranges::find_if(rungs, [](const auto& rung) { return rung->Entry()->Index == 1; });
    ASSERT_NE(gold, rungs.end());
    EXPECT_TRUE((*gold)->GetObject().Find("glow")->IsActiveSelf());
    EXPECT_FALSE(over.GetMainBodyText().empty());
    (*gold)->OnRewardClicked();
    EXPECT_EQ(claims, 0);
    EXPECT_FALSE((*gold)->Entry()->Claimed);

    // Built again, the old rungs go at the end of the frame.
    over.Initialize(daily, [&] { ++claims; }, nullptr, nullptr);
    RunFrames(1);
    EXPECT_EQ(object->Find("list")->GetComponentsInChildren<EliteChallengeTierClaimWidget>().size(),
              elite.RewardTiers.size());
}

TEST_F(EliteChallengeWidgetsTest, TheJoinReminderShowsWhileTheGoalsAreScrolledAwayAndItsTapScrollsBackToTheRace) {
    const Shared<ChallengeInstanceData> daily = EliteDaily();
    ASSERT_TRUE(daily && daily->EliteChallenge);
    PlayRun(daily->EliteChallenge->UnlockingValue);
    ASSERT_EQ(AppManagers::Challenges().GetEliteChallengeStatus(*daily), EliteChallengeStatus::Eligible);
    auto info = MakeShared<ChallengeStateInfo>();
    info->ChallengeID = daily->ChallengeID;
    info->accessEnabled = true;
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiGenericChallengePopupView, info);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(World::FindFirst<EliteChallengeJoinReminder>()); }, 600));
    const Ref<EliteChallengeJoinReminder> reminder = World::FindFirst<EliteChallengeJoinReminder>();
    const Ref<ScrollListSnapping> list = reminder->GetObject().Parent()->GetComponentInChildren<ScrollListSnapping>();
    ASSERT_TRUE(list);

    // Once the card has scrolled to where the player stands: shown while the goals below the race are in sight, and
    // not at the race itself.
    RunFrames(240);
    list->SetScrollPos(0.5f);
    RunFrames(2);
    EXPECT_TRUE(reminder->IsShowingTooltip()) << list->GetNormalizedPos();
    list->SetScrollPos(0.9f);
    RunFrames(2);
    EXPECT_FALSE(reminder->IsShowingTooltip()) << list->GetNormalizedPos();

    // Its tap takes the list back up to the race, and it stays away while the list moves.
    list->SetScrollPos(0.5f);
    RunFrames(2);
    ASSERT_TRUE(reminder->IsShowingTooltip());
    reminder->OnClickTooltip();
    EXPECT_FALSE(reminder->IsShowingTooltip());
    RunFrames(60);
    EXPECT_NEAR(list->GetNormalizedPos(), 1.0f, 0.01f);
    EXPECT_FALSE(reminder->IsShowingTooltip());

    // Once joined, it is done for good.
    AppManagers::Challenges().JoinEliteChallenges(daily);
    RunFrames(2);
    if (list) list->SetScrollPos(0.5f);
    RunFrames(30);
    EXPECT_FALSE(reminder && reminder->IsShowingTooltip());
}

}  // namespace
}  // namespace Brantel::Vovezur
