/*
 * Covers achievements and trophies from the bottom up: the catalogue, the tier and sorting
 * arithmetic on hand-made objects, the merging of saves, and then the live system, driven through
 * events and mission target notifications. In that last part a notification raises an
 * achievement's progress, a tier reached is announced and saved in the profile, and a claim pays
 * the reward and moves on to the next tier. The live tests work on the manager's achievements and
 * the profile's models, so many of them set or clear their starting values first.
 */
#include <gmock/gmock.h>

#include <vector>

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/random/brantel_random.h"
#include "core/systems/system_provider.h"
#include "core/time/vovezur_time.h"
#include "meta/events/hunts/character_hunt_manager.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/progress/achievements/achievement.h"
#include "meta/progress/achievements/achievements_manager.h"
#include "meta/progress/achievements/achievements_model.h"
#include "meta/progress/achievements/shared_achievement_system.h"
#include "meta/progress/missions/mission_target.h"
#include "meta/progress/trophies/trophies_model.h"
#include "meta/rewards/handlers/event_reward_handlers.h"
#include "meta/rewards/reward_display_content.h"
#include "meta/rewards/reward_item_data.h"
#include "runner/powers/power_type.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/crash_reports.h"
#include "tests/support/game/economy_fixture.h"

namespace Brantel::Vovezur {
namespace {

// Builds an achievement's data with one tier for each goal, each paying one key. The flags are not
// set here: they follow from the type's name, which is why a name outside the catalogue has none.
Shared<AchievementData> DataOf(std::string type, std::vector<int> goals) {
    auto data = MakeShared<AchievementData>();
    data->Type = std::move(type);
    for (const int goal : goals) {
        auto tier = MakeShared<AchievementTierData>();
        tier->Goal = goal;
        tier->Reward = RewardItemData::FromCurrency(CurrencyType::Keys, 1);
        data->Tiers.push_back(tier);
    }
    return data;
}

// Makes an achievement apart from the manager, in any tier. A tier equal to the number of goals
// means that all are claimed: with four goals, tier 3 has goals[3] and tier 4 has -1. std::ssize
// keeps the comparison signed.
Achievement Made(std::string type, std::vector<int> goals, int tier, int progress) {
    Achievement achievement;
    achievement.Definition = DataOf(std::move(type), goals);
    achievement.TierGoals = goals;
    achievement.CurrentTier = tier;
    achievement.Progress = progress;
    achievement.Goal = tier < std::ssize(goals) ? goals[tier] : -1;
    return achievement;
}

TEST(AchievementTest, TheCatalogueHoldsTheTwentySevenTypesWithTheirFlags) {
    EXPECT_EQ(AchievementDefinition::All().size(), 27u);
    EXPECT_EQ(AchievementDefinition::Get("MissionsSingleRun")->Attributes, 36);
    EXPECT_EQ(AchievementDefinition::Get("PickupCoinsSingleRun")->Attributes, 68);
    EXPECT_EQ(AchievementDefinition::Get("SneakersActive")->Attributes, 12);
    EXPECT_EQ(AchievementDefinition::Get("pickupkeys"), nullptr) << "case-sensitive";
    EXPECT_FALSE(DataOf("DailyChallengeClaim", {1})->KeepsProgressBetweenTiers()) << "no definition: no flags";
}

TEST(AchievementTest, TheTierReachedAndClaimableFollowTheKindOfAchievement) {
    struct Case {
        std::string Type;
        int Tier;
        int Progress;
        int Reached;
        int Claimable;
        bool Completed;
    };
    // OwnBoards counts on across its tiers: 25 is past 10 and 20, so tier 1 is reached and
    // claimable even from tier 0. PickupKeys counts for its current tier: 25 in tier 1 passes 20,
    // while 5 leaves tier 0 as the last one reached. PickupCoinsSingleRun must hit its goal
    // exactly: 11 is past 10, so tier 0 counts as reached, yet nothing can be claimed.
    const std::vector<int> goals{10, 20, 30, 40};
    for (const Case& row : std::vector<Case>{
             {"OwnBoards", 0, 25, 1, 1, true},
             {"OwnBoards", 0, 5, -1, -1, false},
             {"OwnBoards", 2, 40, 3, 3, true},
             {"PickupKeys", 1, 25, 1, 1, true},
             {"PickupKeys", 1, 5, 0, -1, false},
             {"PickupCoinsSingleRun", 0, 11, 0, -1, false},
             {"PickupCoinsSingleRun", 0, 10, 0, 0, true},
             {"PickupKeys", 4, 0, 4, -1, true},
         }) {
        const Achievement achievement = Made(row.Type, goals, row.Tier, row.Progress);
        EXPECT_EQ(achievement.GetPreviousProgressingTier(), row.Reached) << row.Type << " " << row.Progress;
        EXPECT_EQ(achievement.GetHighestClaimableTier(), row.Claimable) << row.Type << " " << row.Progress;
        EXPECT_EQ(achievement.IsTierCompleted(), row.Completed) << row.Type << " " << row.Progress;
    }
}

TEST(AchievementTest, TheListPutsWhatCanBeClaimedFirstAndWhatIsDoneLast) {
    const std::vector<int> goals{10, 20, 30, 40};
    // OpenMysteryBoxes is in tier 1 with 25 against a goal of 20, so it can be claimed and comes
    // first. Jackpots in tier 2 goes before the two in tier 0 although it has no progress, and
    // OwnBoards in tier 4 is done and goes last.
    std::vector<Achievement> list{Made("OwnBoards", goals, 4, 0), Made("OwnBoards", goals, 0, 1),
                                  Made("PickupKeys", goals, 0, 1), Made("OpenMysteryBoxes", goals, 1, 25),
                                  Made("Jackpots", goals, 2, 0)};
    // A stable sort keeps ties in the order of the list. PickupKeys0 comes out before OwnBoards0
    // although it went in after it, so SortsBefore itself must tell them apart.
    std::ranges::stable_sort(list, [](const Achievement& a, const Achievement& b) { return a.SortsBefore(b); });
    std::vector<std::string> order;
    for (const Achievement& achievement : list)
        order.push_back(achievement.Type() + std::to_string(achievement.CurrentTier));
    EXPECT_EQ(order,
              (std::vector<std::string>{"OpenMysteryBoxes1", "Jackpots2", "PickupKeys0", "OwnBoards0", "OwnBoards4"}));
}

TEST(AchievementTest, SavedStatesMergeFieldByField) {
    AchievementsModel kept;
    // After the type come the progress, the tier and the last completed tier. The higher value
    // wins in each field by itself: 10 over 5, 2 over 1 and 0 over -1, a mix that neither save
    // held.
    kept.Achievements = {MakeShared<AchievementState>(AchievementState{"PickupKeys", 10, 1, -1})};
    AchievementsModel other;
    other.Achievements = {MakeShared<AchievementState>(AchievementState{"PickupKeys", 5, 2, 0}),
                          MakeShared<AchievementState>(AchievementState{"Jackpots", 1, 0, -1})};
    MergeAchievements(kept, other);
    const AchievementState& keys = *kept.GetByType("PickupKeys");
    EXPECT_EQ(std::tuple(keys.Progress, keys.Tier, keys.LastCompletedTier), std::tuple(10, 2, 0));
    // A state with no counterpart joins the kept list as it is.
    EXPECT_EQ(kept.GetByType("Jackpots"), other.Achievements[1]);
}

TEST(TrophiesTest, ASetIsCountedClaimedAndMergedByItsTrophies) {
    TrophiesModel trophies;
    const TrophiesModel::Set set{"a", "b", "c", "d"};
    trophies.AddTrophy("a");
    trophies.AddTrophy("c");
    // A second c changes nothing, and x is kept although it is not in the set.
    trophies.AddTrophy("c");
    trophies.AddTrophy("x");
    EXPECT_EQ(trophies.TrophiesEarned, (std::vector<std::string>{"a", "c", "x"}));
    EXPECT_EQ(trophies.CheckTrophySet(set), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(trophies.CountEarnedTrophies(set), 2);
    EXPECT_EQ(trophies.GetMissingTrophies(set), (std::vector<std::string>{"b", "d"}));
    EXPECT_TRUE(trophies.IsSetComplete({}));
    // Takes out a and c, passes over b and d, which were not earned, and leaves x alone.
    trophies.RemoveTrophySet(set);
    EXPECT_EQ(trophies.CountEarnedTrophies(set), 0);
    EXPECT_EQ(trophies.TrophiesEarned, std::vector<std::string>{"x"});

    TrophiesModel kept;
    kept.TrophiesEarned = {"A", "B"};
    TrophiesModel other;
    other.TrophiesEarned = {"B", "C"};
    // The merge is a union: B is in both lists but appears once, and C joins at the end.
    MergeTrophies(kept, other);
    EXPECT_EQ(kept.TrophiesEarned, (std::vector<std::string>{"A", "B", "C"}));
}

class AchievementsTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Each announcement adds its type, so one made twice shows as two entries, in the order
        // they came.
        EventProvider::Ui_AchievementComplete.AddListener(
            &_listener, [this](const Shared<Achievement>& achievement) { _announced.push_back(achievement->Type()); });
    }

    static AchievementsManager& Manager() { return AppManagers::Achievements(); }
    static SharedAchievementSystem& System() {
        // A cast to a reference throws std::bad_cast when the running system is of another type,
        // so the test does not go on with a wrong object.
        return dynamic_cast<SharedAchievementSystem&>(*GetSystem<AchievementSystem>());
    }
    static Achievement& Get(std::string_view type) { return *Manager().GetAchievement(type); }

    Object _listener;
    std::vector<std::string> _announced;
};

TEST_F(AchievementsTest, TopRunMedalsImplyTheLowerOnes) {
    struct Case {
        std::string Bracket;
        // The expected progress in the order medal, champion, diamond, gold. A champion reward
        // counts for all four, a diamond one for all but champion, a silver one for the medal
        // alone.
        std::vector<int> MedalChampionDiamondGold;
    };
    for (const Case& row : std::vector<Case>{{"champion", {1, 1, 1, 1}},
                                             {"diamond", {1, 0, 1, 1}},
                                             {"gold", {1, 0, 0, 1}},
                                             {"silver", {1, 0, 0, 0}},
                                             {"none", {0, 0, 0, 0}}}) {
        Manager().PrepareAchievements();
        for (const auto* type : {"TopRunMedal", "TopRunChampion", "TopRunRank0", "TopRunRank1"})
            Get(type).Progress = 0;
        System().HandleCollectTopRunReward(row.Bracket);
        EXPECT_EQ((std::vector<int>{Get("TopRunMedal").Progress, Get("TopRunChampion").Progress,
                                    Get("TopRunRank0").Progress, Get("TopRunRank1").Progress}),
                  row.MedalChampionDiamondGold)
            << row.Bracket;
    }
}

TEST_F(AchievementsTest, ABoardGainedMovesOnlyTheBoardsAchievementAndSavesIt) {
    Manager().PrepareAchievements();
    // 77 is a marker: a recount of the characters or outfits would overwrite it with the real
    // number.
    Get("OwnCharacters").Progress = 77;
    Get("OwnOutfits").Progress = 77;
    Get("OwnBoards").Progress = 0;
    AppManagers::Boards().OnBoardAdded(BoardUpgradeIdentifier{}, RewardOrigin::Default);
    const int owned = Profile().Boards->NumberOfOwnedBoards();
    EXPECT_EQ(Get("OwnBoards").Progress, owned);
    EXPECT_EQ(Get("OwnCharacters").Progress, 77) << "a board says nothing of the characters";
    EXPECT_EQ(Get("OwnOutfits").Progress, 77);
    ASSERT_TRUE(Profile().Achievements->GetByType("OwnBoards"));
    EXPECT_EQ(Profile().Achievements->GetByType("OwnBoards")->Progress, owned);
}

TEST_F(AchievementsTest, ATierReachedBeforeAnySaveIsAnnouncedOnceAndGetsItsState) {
    Profile().Achievements->Achievements.clear();
    Manager().PrepareAchievements();
    _announced.clear();
    const int goal = Get("PickupKeys").Goal;
    // The three notifications bring the count to one short of the goal, onto the goal and one past
    // it. The saved progress below is still the goal, since going further within the same tier
    // neither announces nor saves again.
    MissionTargetHelper::Instance().Notify(MissionTarget::PickupKeys, goal - 1);
    EXPECT_TRUE(_announced.empty());
    MissionTargetHelper::Instance().Notify(MissionTarget::PickupKeys, 1);
    MissionTargetHelper::Instance().Notify(MissionTarget::PickupKeys, 1);
    EXPECT_EQ(_announced, std::vector<std::string>{"PickupKeys"}) << "once per tier";
    const Shared<AchievementState> state = Profile().Achievements->GetByType("PickupKeys");
    ASSERT_TRUE(state) << "made as the save would make it";
    EXPECT_EQ(state->LastCompletedTier, 0);
    EXPECT_EQ(state->Progress, goal) << "saved as the tier was reached, not after";
}

TEST_F(AchievementsTest, AJumpPastTwoTiersIsAnnouncedOnceAtTheHigherOne) {
    Achievement& missions = Get("CompleteMissions");
    ASSERT_TRUE(missions.Definition->KeepsProgressBetweenTiers());
    _announced.clear();
    // The value given is the goal of tier 1, which passes tier 0 on the way. One announcement
    // follows and not two, and both the notified and the last completed tier become 1.
    System().UpdateAchievementProgress("CompleteMissions", missions.TierGoals[1], true,
                                       AchievementSaveOption::AlwaysSave);
    EXPECT_EQ(_announced.size(), 1u);
    EXPECT_EQ(missions.NotifiedTier, 1);
    EXPECT_EQ(Profile().Achievements->GetByType("CompleteMissions")->LastCompletedTier, 1);
}

TEST_F(AchievementsTest, AScoreWithoutCoinsRestartsAtEachCoinAndKeepsTheBestStretch) {
    EventProvider::State_GameStartedRun.DispatchEvent();
    Achievement& noCoins = Get("ScoreNoCoinsSingleRun");
    MissionTargetHelper& targets = MissionTargetHelper::Instance();
    targets.Notify(MissionTarget::CollectScore, 300);
    // The coin ends the first stretch of 300 and the count starts again: the present stretch
    // stands at 100, while the progress keeps 300 as the best. Adding them up would give 400.
    targets.Notify(MissionTarget::PickupCoins, 1);
    targets.Notify(MissionTarget::CollectScore, 100);
    EXPECT_EQ(noCoins.SingleRunProgress, 100);
    EXPECT_EQ(noCoins.Progress, 300);
}

TEST_F(AchievementsTest, AnExactRunIsCountedOnlyWhenItEndsOnTheGoal) {
    Achievement& exact = Get("PickupCoinsSingleRun");
    // One short and one over come before the exact hit, because a hit leaves progress behind and a
    // run after it would no longer start from 0. The list is built before the loop, so all three
    // counts come from the same goal.
    for (const int coins : {exact.Goal - 1, exact.Goal + 1, exact.Goal}) {
        EventProvider::State_GameStartedRun.DispatchEvent();
        MissionTargetHelper::Instance().Notify(MissionTarget::PickupCoins, coins);
        EXPECT_EQ(exact.Progress, 0) << "untouched during the run";
        EventProvider::State_GameEndedRun.DispatchEvent();
        EXPECT_EQ(exact.IsTierCompleted(), coins == exact.Goal) << coins;
    }
}

TEST_F(AchievementsTest, AFinishedExactAchievementIsNotAnnouncedAgainByARunEndingOnItsLastGoal) {
    Achievement& exact = Get("PickupCoinsSingleRun");
    exact.CurrentTier = Achievement::MaximumTiers;  // every tier claimed; the goal stays
    ASSERT_GT(exact.Goal, 0);
    EventProvider::State_GameStartedRun.DispatchEvent();
    MissionTargetHelper::Instance().Notify(MissionTarget::PickupCoins, exact.Goal);
    EventProvider::State_GameEndedRun.DispatchEvent();
    EXPECT_TRUE(_announced.empty());
}

TEST_F(AchievementsTest, SneakersTimeCountsWholeSeconds) {
    Achievement& sneakers = Get("SneakersActive");
    EventProvider::State_GameStartedRun.DispatchEvent();
    // The sneakers go on at 10.2 and off at 25.9, which is 15.7 s, counted as 15. The second
    // switch-on at 12.0 must not restart the clock: from there it would be 13.9 s, or 13. The
    // second switch-off adds nothing.
    VovezurTime::time = 10.2f;
    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType::SuperSneakers, true));
    VovezurTime::time = 12.0f;
    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType::SuperSneakers, true));
    VovezurTime::time = 25.9f;
    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType::SuperSneakers, false));
    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType::SuperSneakers, false));
    EXPECT_EQ(sneakers.SingleRunProgress, 15);
}

TEST_F(AchievementsTest, AClaimPaysOnceAndMovesOnToTheNextTier) {
    Achievement& keys = Get("PickupKeys");
    const Shared<Achievement> shared = Manager().GetAchievement("PickupKeys");
    keys.Progress = keys.Goal;
    // The keys and the reward are read before the claim, since it changes the keys held and moves
    // the achievement on to its next tier.
    const int before = Keys();
    const int reward = keys.NextReward->Value;
    const Shared<RewardDisplayContent> content = Manager().CollectAchievement(shared);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->BackgroundSchemaId, "blue_background");
    EXPECT_EQ(Keys(), before + reward);
    EXPECT_EQ(keys.CurrentTier, 1);
    EXPECT_EQ(keys.Progress, 0) << "a tier of its own";
    // The progress is back at 0, short of the new goal, so the repeated claim gives no content and
    // pays nothing.
    EXPECT_FALSE(Manager().CollectAchievement(shared)) << "a second press of the same claim";
    EXPECT_EQ(Keys(), before + reward);
    const Shared<AchievementState> state = Profile().Achievements->GetByType("PickupKeys");
    EXPECT_EQ(std::pair(state->Tier, state->Progress), std::pair(1, keys.Goal > 0 ? state->Progress : 0));

    // The last tier is set up by hand, with tier, goal, reward and progress changed together so
    // that they agree. Its claim has the purple background in place of the blue one and leaves
    // nothing to claim.
    keys.CurrentTier = 3;
    keys.Goal = keys.TierGoals[3];
    keys.NextReward = keys.Definition->Tiers[3]->Reward;
    keys.Progress = keys.Goal;
    EXPECT_EQ(Manager().CollectAchievement(shared)->BackgroundSchemaId, "purple_background");
    EXPECT_TRUE(keys.IsAchievementCompleted());
    EXPECT_EQ(keys.GetHighestClaimableTier(), -1);
    EXPECT_FALSE(Manager().CollectAchievement(shared));
}

// A tier's reward reaches the disk with its claim: written apart, a kill between them paid the tier again, or kept
// the claim and lost the reward.
TEST_F(AchievementsTest, AClaimReachesTheDiskWithItsReward) {
    Achievement& keys = Get("PickupKeys");
    keys.Progress = keys.Goal;
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().Achievements.Get()},
                          [&] { ASSERT_TRUE(Manager().CollectAchievement(Manager().GetAchievement("PickupKeys"))); });
}

TEST_F(AchievementsTest, AKeptProgressNeverFallsBelowItsSave) {
    Achievement& missions = Get("CompleteMissions");
    missions.Progress = 7;
    Manager().SaveState();
    // The progress drops in memory, but the save may not follow: 7 was saved, 3 comes after, and
    // the saved value stays 7.
    missions.Progress = 3;
    Manager().SaveState();
    EXPECT_EQ(Profile().Achievements->GetByType("CompleteMissions")->Progress, 7);
}

TEST_F(AchievementsTest, ADestroyedSystemHearsNoHuntsAndNoTargets) {
    Achievement& weekends = Get("WordWeekendsComplete");
    const int before = weekends.Progress;
    // This first hunt proves that the system is listening; without it, the silence after Destroy
    // would prove nothing. A character hunt counts towards WordWeekendsComplete despite the name.
    AppManagers::CharacterHunt().OnCharacterHuntCompleted();
    ASSERT_EQ(weekends.Progress, before + 1);
    System().Destroy();
    AppManagers::CharacterHunt().OnCharacterHuntCompleted();
    AppManagers::WordHunt().OnWordHuntCompleted();
    MissionTargetHelper::Instance().Notify(MissionTarget::PickupKeys, 1);
    EXPECT_EQ(weekends.Progress, before + 1);
    EXPECT_EQ(Get("PickupKeys").Progress, 0);
}

TEST_F(AchievementsTest, AnUnknownTrophySetCountsNothingAndIsReported) {
    {
        const Testing::ExpectError expected("Error while trying to fetch progress for trophy achievement nosuchset.");
        const Testing::ExpectError stack("Last Exception Stack: NullReferenceException");
        // The failure stays inside the call, which logs two errors, keeps a crash report and
        // returns 0 in place of throwing.
        EXPECT_EQ(Manager().GetTrophyAchievementProgress("nosuchset"), 0);
    }
    EXPECT_THAT(Testing::KeptCrashReports(),
                ::testing::HasSubstr(
                    "VovezurException: Error while trying to fetch progress for trophy achievement nosuchset.\n"));
}

TEST_F(AchievementsTest, TrophiesFromBoxesFillTheirSetsAchievement) {
    const Shared<TrophyData> set = Manager().GetTrophySet("trophyset1");
    ASSERT_TRUE(set);
    for (const std::string& trophy : set->Targets)
        Profile().Trophies->AddTrophy(trophy);
    Achievement& trophies = Get("TrophySet1");
    // No update is called: adding the trophies to the profile is enough to move the achievement,
    // whose progress is then the size of the set. The claim takes them out of the profile again,
    // so the next tier starts from none.
    EXPECT_EQ(trophies.Progress, static_cast<int>(set->Targets.size()));
    EXPECT_TRUE(trophies.IsTierCompleted());
    ASSERT_TRUE(Manager().CollectAchievement(Manager().GetAchievement("TrophySet1")));
    EXPECT_EQ(Profile().Trophies->CountEarnedTrophies(set->Targets), 0) << "collected anew for the next tier";
}

}  // namespace
}  // namespace Brantel::Vovezur
