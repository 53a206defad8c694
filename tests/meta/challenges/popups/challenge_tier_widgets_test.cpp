/*
 * Builds daily tier widgets from their template and checks how score, requirement and band become
 * a bar position, a label, a set of backgrounds and a claim. MakeTier initializes the widget with
 * a new entry and then gives it its score limits. The tests work on the widget it returns and on
 * `_entry`, which both sides share. Scores reach the widget through Refresh, SetupScoreLimits or
 * AnimateTowardsScore, taps through OnRewardClicked, and a claim comes back as the tier's index.
 */
#include <gtest/gtest.h>

#include "ads/placements/ad_placement_data.h"
#include "ads/placements/ad_placement_options_id.h"
#include "ads/placements/ad_placements_manager.h"
#include "app/app_managers.h"
#include "meta/challenges/claimable/claimable_entries.h"
#include "meta/challenges/screens/schemas/challenge_color_data.h"
#include "meta/challenges/screens/schemas/challenge_widget_color_schema.h"
#include "meta/challenges/screens/tiers/challenge_tier_widgets.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {
namespace {

class ChallengeTierWidgetsTest : public Testing::EconomyFixture {
protected:
    /// A daily tier of that requirement, in a band from `scoreMin` to `scoreMax`, showing `score`.
    Ref<DailyChallengeTierWidget> MakeTier(float requirement, float score, float scoreMin, float scoreMax,
                                           ClaimableItemWidget::ClaimCallback onClaim = nullptr) {
        const Ref<SceneObject> object = Instantiate(Assets::Load<SceneTemplate>("challenge_daily_tier")->Root());
        const Ref<DailyChallengeTierWidget> tier = object->GetComponent<DailyChallengeTierWidget>();
        _entry = MakeShared<ClaimableEntry>();
        _entry->Requirement = requirement;
        auto reward = MakeShared<RewardWithFallback>();
        reward->Reward = RewardItemData::FromCurrency(CurrencyType::Coins, 250);
        _entry->Rewards.push_back(reward);
        // The index 3 is what a claim reports, so it cannot be mistaken for the -1 that the tests
        // start from.
        tier->Initialize(_entry, score, std::move(onClaim), 3, object);
        // The band is no part of Initialize, so the limits follow in a call of their own.
        tier->SetupScoreLimits(score, scoreMin, scoreMax);
        return tier;
    }

    // The entry of the latest MakeTier call. The widget holds the same object, so a test can still
    // change it after the widget is built, as the capped placement test does.
    Shared<ClaimableEntry> _entry;
};

// The lower half of the bar runs from scoreMin to the requirement, the upper half from there to
// scoreMax. With 0, 100 and 150, a score of 50 gives 0.5 * 50 / 100 = 0.25, a score of 125 gives
// 0.5 + 0.5 * 25 / 50 = 0.75, and 400 is held at 1.
TEST_F(ChallengeTierWidgetsTest, TheRequirementSitsInTheMiddleOfTheTiersBarAndTheTopClamps) {
    struct Case {
        float scoreMin, requirement, scoreMax, score, position;
    };
    for (const Case& c : std::vector<Case>{
             {0, 100, 150, 50, 0.25f},
             {0, 100, 150, 100, 0.5f},
             {0, 100, 150, 125, 0.75f},
             {0, 100, 150, 400, 1},
             // Below the band the share goes on below zero.
             {0, 100, 150, -20, -0.1f},
             // Two tiers of one score leave no band below the requirement: empty there, not a division by zero.
             {100, 100, 150, 99, 0},
             {100, 100, 150, 125, 0.75f},
             // The last tier's band ends at its requirement: full from there on.
             {50, 100, 100, 100, 1},
             {50, 100, 100, 75, 0.25f},
         }) {
        // The widget is built at score 0 while the position is asked for c.score, so the result
        // has to come from the argument and not from the score on show.
        const Ref<DailyChallengeTierWidget> tier = MakeTier(c.requirement, 0, c.scoreMin, c.scoreMax);
        EXPECT_FLOAT_EQ(tier->GetRelativeYPosition(c.score), c.position)
            << c.scoreMin << ".." << c.requirement << ".." << c.scoreMax << " at " << c.score;
    }
}

TEST_F(ChallengeTierWidgetsTest, ALadderTierShowsItsRequirementShortAndItsStateInItsBackgrounds) {
    // Below a thousand the number stays whole; above it is divided and gets a suffix, as 2500 /
    // 1000 = 2.5k and 1500000 / 1000000 = 1.5m.
    for (const auto& [requirement, text] :
         std::vector<std::pair<float, std::string>>{{999, "999"}, {2500, "2.5k"}, {1500000, "1.5m"}}) {
        const Ref<DailyChallengeTierWidget> tier = MakeTier(requirement, 0, 0, requirement * 2);
        EXPECT_EQ(tier->GetObject().Find("score")->Find("value")->GetComponent<TextLabel>()->Text(), text);
    }

    int claimed = -1;
    const Ref<DailyChallengeTierWidget> tier = MakeTier(100, 40, 0, 150, [&](int index) { claimed = index; });
    SceneObject& object = tier->GetObject();
    EXPECT_TRUE(object.Find("locked")->IsActiveSelf());
    EXPECT_FALSE(object.Find("score")->Find("reached")->IsActiveSelf());
    // A tap on a locked tier explains it and claims nothing.
    tier->OnRewardClicked();
    EXPECT_EQ(claimed, -1);

    // Once the score passes the requirement the tier glows, and a tap claims it once.
    tier->Refresh(120);
    tier->SetupScoreLimits(120, 0, 150);
    EXPECT_TRUE(object.Find("unclaimed")->IsActiveSelf());
    EXPECT_TRUE(object.Find("badge")->IsActiveSelf());
    EXPECT_TRUE(object.Find("score")->Find("reached")->IsActiveSelf());
    tier->OnRewardClicked();
    EXPECT_EQ(claimed, 3);
    EXPECT_TRUE(_entry->Claimed);
    EXPECT_TRUE(object.Find("claimed")->IsActiveSelf());
    EXPECT_FALSE(object.Find("badge")->IsActiveSelf());
    // Set back so that a second claim would show up as a 3 again.
    claimed = -1;
    tier->OnRewardClicked();
    EXPECT_EQ(claimed, -1);
}

TEST_F(ChallengeTierWidgetsTest, AnAnimatedFillSwitchesTheLookOnceWhenItPassesTheRequirement) {
    // A score of 40 in the lower half, 0 to 100, fills the bar to 0.5 * 40 / 100 = 0.2.
    const Ref<DailyChallengeTierWidget> tier = MakeTier(100, 40, 0, 150);
    SceneObject& reached = *tier->GetObject().Find("score")->Find("reached");
    bool done = false;
    const Ref<SimpleProgressBar> fill = tier->GetObject().Find("bar")->GetComponent<SimpleProgressBar>();
    // The target of 140 lies in the upper half: 0.5 + 0.5 * 40 / 50 = 0.9. On the even way from
    // 0.2 to 0.9 the middle is passed after 0.3 / 0.7, about 43 percent of the time.
    tier->AnimateTowardsScore(140, 1, [&] { done = true; });
    RunFrames(12);  // A fifth of the way: still below the middle.
    EXPECT_FALSE(reached.IsActiveSelf());
    // Evenly, from 0.2 towards 0.9, so that the tiers of a ladder fill at one speed.
    EXPECT_NEAR(fill->Value(), 0.2f + 0.7f * 0.2f, 0.02f);
    // Now 36 frames in, three fifths of the way: 0.2 + 0.7 * 0.6 = 0.62, past the middle but not
    // yet at the end.
    RunFrames(24);
    EXPECT_TRUE(reached.IsActiveSelf()) << "switched as the fill passed 0.5";
    EXPECT_FALSE(done);
    // With 76 frames in all the one-second animation is over and must have called back.
    RunFrames(40);
    EXPECT_TRUE(done);
}

TEST_F(ChallengeTierWidgetsTest, ACappedPlacementWaivesATiersCompulsoryVideo) {
    int claimed = -1;
    const Ref<DailyChallengeTierWidget> tier = MakeTier(100, 120, 0, 150, [&](int index) { claimed = index; });
    _entry->HasAds = true;
    // A multiplier of 0 marks the video as compulsory, so without the waiver the tap would have to
    // wait for it.
    _entry->AdMultiplier = 0;
    AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId::ChallengeReward)->DailyCap = 0;
    // Makes sure that the cap of 0 has taken hold; otherwise the claim below would say nothing
    // about the waiver.
    ASSERT_TRUE(AppManagers::AdPlacements().IsAdPlacementCapped(AdPlacementOptionsId::ChallengeReward));
    tier->OnRewardClicked();
    // No frame runs between the tap and this check, so the claim must come within the tap itself.
    EXPECT_EQ(claimed, 3);
    EXPECT_TRUE(_entry->Claimed);
    EXPECT_TRUE(tier->GetObject().Find("claimed")->IsActiveSelf());
}

TEST_F(ChallengeTierWidgetsTest, ATierColourRecordLeftAtItsDefaultsFillsGreenAndHidesTheOverlay) {
    const Ref<DailyChallengeTierWidget> tier = MakeTier(100, 40, 0, 150);
    SceneObject& bar = *tier->GetObject().Find("bar");
    // Switched on first, so that finding it off afterwards is the doing of ApplyColorData and not
    // the template's starting state.
    bar.Find("overlay")->SetActive(true);
    tier->GetObject().GetComponent<ChallengeTierColorSchemaReceiver>()->ApplyColorData(ChallengeTierColorData{});
    EXPECT_FALSE(bar.Find("overlay")->IsActiveSelf()) << "a transparent colour switches the overlay off";
    const Color fill = bar.Find("fillImage")->GetComponent<Image>()->GetColor();
    // The record was passed as it is constructed, so this is the default fill colour, with green
    // at 0.80 well above red and blue.
    EXPECT_EQ(fill, (Color{0.3571784f, 0.8018868f, 0.2004717f, 1}));
}

}  // namespace
}  // namespace Brantel::Vovezur
