/*
 * Builds achievement rows and the reward display from their templates and checks what the player
 * would see: looks, texts, the glow after a claim and the steps of opening a reward. At() puts an
 * achievement straight into a tier, a row is built from it, and child objects are then read by
 * path. At() changes the achievement held by the manager, so a later claim or rebuild in the same
 * test works on that state.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/app_managers.h"
#include "meta/progress/achievements/achievement.h"
#include "meta/progress/achievements/achievements_manager.h"
#include "meta/progress/achievements/screens/achievement_reward_display.h"
#include "meta/progress/achievements/screens/achievement_screens.h"
#include "meta/rewards/reward_display_content.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/screens/general_reward_slice.h"
#include "platform/animation/animator.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/world.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

class AchievementScreensTest : public Testing::EconomyFixture {
protected:
    template <class Row = AchievementWidget>
    Ref<Row> MakeRow(const char* templateName) {
        const Ref<SceneObject> object = Instantiate(Assets::Load<SceneTemplate>(templateName)->Root());
        return object->GetComponent<Row>();
    }
    static Achievement& Get(std::string_view type) { return *AppManagers::Achievements().GetAchievement(type); }
    /// Puts the achievement at that tier, with its current goal reached or not.
    static Shared<Achievement> At(std::string_view type, int tier, bool reached) {
        const Shared<Achievement> achievement = AppManagers::Achievements().GetAchievement(type);
        achievement->CurrentTier = tier;
        const bool done = tier >= Achievement::MaximumTiers;
        // Past the last tier there is no next one: the goal and the progress both become -1 and
        // the reward null, so TierGoals and Tiers are not indexed beyond their end. Otherwise the
        // progress is the goal itself or 0.
        achievement->Goal = done ? -1 : achievement->TierGoals[tier];
        achievement->NextReward = done ? nullptr : achievement->Definition->Tiers[tier]->Reward;
        achievement->Progress = reached || done ? achievement->Goal : 0;
        return achievement;
    }
    // False for a path that does not exist as well as for an object that is off or sits under one
    // that is off, so a false alone does not prove that the path is spelled right.
    static bool Shown(const Component& row, std::string_view path) {
        const Ref<SceneObject> found = row.GetObject().Find(path);
        return found && found->IsActiveInHierarchy();
    }
    // The path "." stands for the row itself, whose background is an Image on the root object. Any
    // other path must lead to an object with an Image.
    static Color ColorOf(const Component& row, std::string_view path) {
        const Ref<SceneObject> found = path == "." ? Ref<SceneObject>(&row.GetObject()) : row.GetObject().Find(path);
        return found->GetComponent<Image>()->GetColor();
    }
    static std::string TextOf(const Component& row, std::string_view path) {
        return row.GetObject().Find(path)->GetComponent<TextLabel>()->Text();
    }
};

TEST_F(AchievementScreensTest, EachLookColoursTheRowAndShowsWhatBelongsToIt) {
    using Look = AchievementWidget::Look;
    struct Case {
        int Tier;
        bool Reached;
        Look Expected;
        bool Collect, IconRunning, Target;
    };
    // One row serves all the cases in turn, so each build also has to undo what the last one left,
    // such as the running icon.
    const Ref<AchievementWidget> row = MakeRow("widget_achievement_row");
    std::set<std::tuple<float, float, float>> tierColors;
    std::set<std::tuple<float, float, float>> backgrounds;
    for (const Case& c : std::vector<Case>{{0, false, Look::TierIncomplete, false, false, true},
                                           {3, false, Look::TierIncomplete, false, false, true},
                                           {0, true, Look::TierComplete, true, true, true},
                                           {3, true, Look::TierComplete, true, true, true},
                                           {4, true, Look::Complete, false, false, false}}) {
        row->BuildAchievement(At("PickupKeys", c.Tier, c.Reached));
        RunFrames(1);
        const std::string name = "tier " + std::to_string(c.Tier) + (c.Reached ? " reached" : "");
        EXPECT_EQ(row->ShownLook(), c.Expected) << name;
        EXPECT_EQ(Shown(*row, "side/collectButton"), c.Collect) << name;
        EXPECT_EQ(row->GetObject().Find("medal/tierIcon")->GetComponent<Animator>()->IsEnabled(), c.IconRunning)
            << name;
        EXPECT_EQ(row->GetObject().Find("texts/progressGroup/reward")->IsActiveSelf(), c.Target) << name;
        const Color tier = ColorOf(*row, "medal/tierColor");
        const Color background = ColorOf(*row, ".");
        // The sets keep distinct colours, so their sizes count them. Five cases give five medal
        // colours, but the two incomplete rows share a background and so do the two claimable
        // ones, which leaves three.
        tierColors.emplace(tier.r, tier.g, tier.b);
        backgrounds.emplace(background.r, background.g, background.b);
    }
    EXPECT_EQ(tierColors.size(), 5u) << "flat and light blue, flat and light purple on the last tier, and green";
    EXPECT_EQ(backgrounds.size(), 3u) << "flat blue, light blue and green";
    EXPECT_EQ(TextOf(*row, "texts/descriptionText"), "Complete!");
    EXPECT_TRUE(Shown(*row, "side/checkmark"));
}

TEST_F(AchievementScreensTest, TheDescriptionAndTheProgressNameTheGoalInPlainDigitsATimedOneInWholeMinutes) {
    const Ref<AchievementWidget> row = MakeRow("widget_achievement_row");
    const Shared<Achievement> score = At("ScoreSingleLane", 1, false);
    // Numbers this long would show a thousands separator if there were one: the text must hold
    // 12500 and the bar 1250/12500.
    score->Goal = 12500;
    score->Progress = 1250;
    row->BuildAchievement(score);
    RunFrames(1);
    EXPECT_NE(TextOf(*row, "texts/descriptionText").find(">12500</color>"), std::string::npos)
        << TextOf(*row, "texts/descriptionText");
    EXPECT_EQ(TextOf(*row, "texts/progressGroup/progressBar/label"), "1250/12500");
    for (const Shared<Achievement>& timed : AppManagers::Achievements().AllAchievements()) {
        if (!timed->Definition->IsTimeBased()) continue;
        // A goal of 150 seconds is two and a half minutes, and the text must say 2. The goal is
        // changed through At() but shown through timed, which is the same object.
        At(timed->Type(), 0, false)->Goal = 150;
        row->BuildAchievement(timed);
        RunFrames(1);
        EXPECT_NE(TextOf(*row, "texts/descriptionText").find(">2</color>"), std::string::npos)
            << TextOf(*row, "texts/descriptionText");
        // One timed achievement is enough. Running out of the loop means that none was checked,
        // and that counts as a failure.
        return;
    }
    ADD_FAILURE() << "no time-based achievement in the game data";
}

TEST_F(AchievementScreensTest, AClaimedTierGlowsOutOverItsMarkerWhenTheRowIsRebuilt) {
    const Ref<AchievementWidget> row = MakeRow("widget_achievement_row");
    // Looked up before the claim, because the glow is later moved under a star's marker, where
    // this path would no longer find it.
    const Ref<SceneObject> glow = row->GetObject().Find("medal/glowFade");
    const Shared<Achievement> keys = At("PickupKeys", 0, true);
    row->BuildAchievement(keys);
    RunFrames(1);
    EXPECT_FALSE(glow->IsActiveSelf());
    ASSERT_TRUE(AppManagers::Achievements().CollectAchievement(keys));
    // The claim itself refreshes the row, with no glow yet.
    EXPECT_FALSE(Shown(*row, "side/collectButton"));
    row->BuildAchievement(keys);
    RunFrames(2);
    ASSERT_TRUE(glow->IsActiveInHierarchy());
    EXPECT_EQ(glow->Parent(), row->GetObject().Find("medal/stars/star1/done")) << "the bronze tier's marker";
    EXPECT_TRUE(glow->GetComponent<Animator>()->CurrentState().IsName(AchievementWidget::CanGlowFadeOut));
    // Built again with nothing new, it glows no more.
    row->BuildAchievement(keys);
    // No frame is run in between, so the build itself has to switch the glow off.
    EXPECT_FALSE(glow->IsActiveSelf());
}

TEST_F(AchievementScreensTest, ATrophyRowShowsItsSetsBoxAndNoDescription) {
    const Ref<AchievementTrophyWidget> row = MakeRow<AchievementTrophyWidget>("widget_achievement_trophy_row");
    const Ref<Image> box = row->GetObject().Find("texts/trophies/lootBox/icon")->GetComponent<Image>();
    row->BuildAchievement(At("TrophySet1", 0, false));
    const Shared<Sprite> first = box->GetSprite();
    // The same row is built again for the second set, which is why the first sprite was kept aside
    // for the comparison.
    row->BuildAchievement(At("TrophySet2", 0, false));
    ASSERT_TRUE(first && box->GetSprite());
    EXPECT_NE(box->GetSprite(), first) << "the second set has the second box";
    EXPECT_EQ(TextOf(*row, "texts/descriptionText"), "");
    EXPECT_TRUE(Shown(*row, "texts/trophies/lootBox"));
    row->BuildAchievement(At("TrophySet2", 4, true));
    EXPECT_FALSE(Shown(*row, "texts/trophies/lootBox")) << "every tier claimed";
}

TEST_F(AchievementScreensTest, AHurriedClaimPlaysOnAtTheBoostSpeedAndNamesTheTier) {
    const Shared<Achievement> keys = At("PickupKeys", 0, true);
    const Shared<RewardDisplayContent> content = AppManagers::Achievements().CollectAchievement(keys);
    ASSERT_TRUE(content);
    GetSystem<RewardViewSystem>()->ShowGeneralRewardView({content}, nullptr);
    RunSeconds(0.5);
    const Ref<GeneralRewardSlice> slice = World::FindFirst<GeneralRewardSlice>();
    ASSERT_TRUE(slice && slice->CurrentDisplay());
    const auto display = slice->CurrentDisplay().As<AchievementRewardDisplay>();
    ASSERT_TRUE(display);
    using State = AchievementRewardDisplay::ScreenState;
    display->OnPointerDown({});
    EXPECT_EQ(display->State(), State::Squeezing);
    display->OnPointerUp({});
    // After 0.65 s the bag is still opening, with 0.25 s of its 0.9 s left. The next tap has to
    // fall within that window.
    RunSeconds(0.65);
    EXPECT_EQ(display->State(), State::Opening);
    display->OnPointerDown({});
    display->OnPointerUp({});
    EXPECT_TRUE(display->IsSpedUp());
    EXPECT_EQ(display->State(), State::Opening) << "hurried, not cut short";
    // Unhurried, the bag opens in 0.9 s; at twice the speed, its last 0.25 s take half that.
    RunSeconds(0.2);
    // Without the boost the opening would stand at 0.65 + 0.2 = 0.85 s, short of 0.9 s, so having
    // left the state proves the higher speed.
    EXPECT_NE(display->State(), State::Opening);
    EXPECT_EQ(TextOf(*display, "rewardTexts/tier"), "Bronze");
    RunSeconds(0.8);
    EXPECT_EQ(display->State(), State::Done);
    // Once the state is Done, a tap no longer hurries anything but sends the display out.
    display->OnPointerDown({});
    display->OnPointerUp({});
    EXPECT_EQ(display->State(), State::Exiting);
    EXPECT_FALSE(Shown(*display, "stage/bag/closed")) << "opened";

    // The next claim reuses the display: its bag is closed again and plays at the normal speed.
    const Shared<RewardDisplayContent> next =
        AppManagers::Achievements().CollectAchievement(At("PickupPowerups", 0, true));
    ASSERT_TRUE(next);
    // Display() is called directly here and not through the reward view, so the test first
    // switches the object on itself.
    display->GetObject().SetActive(true);
    display->Display(next, [](bool) {});
    RunFrames(2);
    EXPECT_TRUE(Shown(*display, "stage/bag/closed"));
    EXPECT_FALSE(Shown(*display, "stage/bag/open"));
    EXPECT_FALSE(display->IsSpedUp());
}

}  // namespace
}  // namespace Brantel::Vovezur
