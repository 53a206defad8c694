/*
 * Follows missions from the events that feed them to the panel that shows them. Gameplay events
 * and wallet changes become target reports in MissionTargetHelper, MissionConditionHelper keeps
 * the conditions of the run, and MissionsManager turns both into progress on the model's active
 * entries. The fixture records the reports, and many tests first swap the authored missions for a
 * few with known goals. The later tests drive single rows and whole panels through timed
 * animations, so they depend on how much time has run as well as on the order of calls. The
 * helpers are shared instances, which is why tests clear the reports, take a baseline or reset the
 * conditions before measuring.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/requirements/requirements_factory.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_update_data.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/progress/missions/mission_condition.h"
#include "meta/progress/missions/mission_target.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/progress/missions/screens/mission_display_widget.h"
#include "meta/progress/missions/screens/mission_status_overview.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "profile/models/model_declaration.h"
#include "runner/character/motor/motor_types.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {
namespace {

// One call of TargetUpdate. The defaulted equality lets a test compare whole sequences, so the
// order of reports is checked along with their amounts.
struct Report {
    MissionTarget Target;
    int Amount;
    bool operator==(const Report&) const = default;
};

class MissionsTest : public Testing::EconomyFixture {
protected:
    // The listener is added after the base set-up, so reports sent during that set-up are not
    // recorded.
    void SetUp() override {
        EconomyFixture::SetUp();
        MissionTargetHelper::Instance().TargetUpdate.Add(
            &_listener, [this](MissionTarget target, int amount) { _reports.push_back({target, amount}); });
    }

    static MissionsManager& Missions() { return AppManagers::Missions(); }
    static MissionsModel& Model() { return *Missions().Model(); }
    // Looks the entry up afresh on each call. A kept reference would dangle once the active
    // missions are rebuilt, and at() throws on an index outside the set.
    static MissionEntry& Entry(int index) { return *Model().ActiveMissions.at(index); }

    struct Spec {
        MissionTarget Target;
        MissionCondition Condition;
        int Goal;
    };

    /// The set's missions, with these targets, conditions and goals in place of the authored ones.
    static void UseMissions(const std::vector<Spec>& missions) {
        // The old entries go first, so that the activation at the end starts from an empty list.
        // Tests that change the current set by hand do the same.
        Model().ActiveMissions.clear();
        // This is the shared set itself and not a copy, so later lookups of the same index see the
        // replaced missions too.
        const Shared<MissionSetData> set = Missions().GetMissionSet(Model().CurrentMissionSet);
        set->Missions.clear();
        for (const Spec& spec : missions) {
            auto mission = MakeShared<MissionData>();
            mission->Target = spec.Target;
            mission->Condition = spec.Condition;
            mission->Goal = spec.Goal;
            set->Missions.push_back(mission);
        }
        Missions().ActivateMissionSet();
    }

    // Adds up all the amounts reported for one target since the list was last cleared. The order
    // and the number of reports do not matter, and a target never reported gives 0.
    int Reported(MissionTarget target) const {
        int sum = 0;
        for (const Report& report : _reports)
            sum += report.Target == target ? report.Amount : 0;
        return sum;
    }

    // Serves only as the identity under which the tests' callbacks are registered.
    Object _listener;
    std::vector<Report> _reports;
};

TEST_F(MissionsTest, ARunsCoinsAndKeysCountOnceThoughTheyReachTheWalletLater) {
    EventProvider::Gained_Coins.DispatchEvent(40);
    EventProvider::Gained_Coins.DispatchEvent(10);
    EventProvider::Gained_Keys.DispatchEvent(2);
    // The run's takings arrive, with a doubler's extra: only the extra is new.
    Wallet().AddCurrency(CurrencyType::Coins, 70, RewardOrigin::Run);
    Wallet().AddCurrency(CurrencyType::Keys, 2, RewardOrigin::Run);
    // The pickups already counted 40 + 10 = 50, so of the 70 arriving only 20 are new: 50 + 20 =
    // 70. Picked-up coins stay at 50, because a wallet change is no pickup.
    EXPECT_EQ(Reported(MissionTarget::CollectCoins), 70);
    EXPECT_EQ(Reported(MissionTarget::PickupCoins), 50);
    EXPECT_EQ(Reported(MissionTarget::CollectKeys), 2);
    EXPECT_EQ(Reported(MissionTarget::PickupKeys), 1) << "one pickup, whatever its amount";

    // Coins from elsewhere count when they arrive; skips and exchanges never do.
    Wallet().AddCurrency(CurrencyType::Coins, 30, RewardOrigin::Shop);
    // The exchange is large on purpose: had it counted, the total below would be 600 and not 100.
    Wallet().AddCurrency(CurrencyType::Coins, 500, RewardOrigin::CurrencyExchange);
    Wallet().RemoveCurrency(CurrencyType::Coins, 100, RewardOrigin::MissionSkip);
    Wallet().AddCurrency(CurrencyType::Tickets, 3, RewardOrigin::Shop);
    // 70 from the run and 30 from the shop. The tickets are another currency and add nothing.
    EXPECT_EQ(Reported(MissionTarget::CollectCoins), 100);
    EXPECT_EQ(Reported(MissionTarget::SpendCoins), 0);
    // The origin decides whether a removal is spending: this one counts, while the 100 removed
    // above for a mission skip did not. The amount is reported as a positive number.
    Wallet().RemoveCurrency(CurrencyType::Coins, 25, RewardOrigin::Default);
    EXPECT_EQ(Reported(MissionTarget::SpendCoins), 25);
}

TEST_F(MissionsTest, SecondsInOneLaneAreReportedWholeAndALaneChangeResetsThem) {
    MissionTargetHelper& targets = MissionTargetHelper::Instance();
    // The boot may already have reported seconds in the lane, so the check below takes the
    // difference.
    const int before = Reported(MissionTarget::StayInLane);
    for (int frame = 0; frame < 5; ++frame)
        targets.HandleRunTime(0.5f);  // 2.5 s
    // Five frames of 0.5 s make 2.5 s, of which two whole seconds are reported. The remaining half
    // is carried on, or the later sums would not come out.
    EXPECT_EQ(Reported(MissionTarget::StayInLane) - before, 2);
    targets.HandleRunTime(0.4f);  // 2.9 s
    targets.HandleRunTime(2.2f);  // 5.1 s: the missing seconds at once
    // Two seconds were reported before, and 5.1 s holds five whole ones, so the last report
    // carries 5 - 2 = 3 in one piece.
    EXPECT_EQ(_reports.back(), (Report{MissionTarget::StayInLane, 3}));

    std::vector<MissionTarget> resets;
    targets.TargetReset.Add(&_listener, [&resets](MissionTarget target) { resets.push_back(target); });
    // The listener is added just before this event, so the list holds exactly what the lane change
    // resets.
    EventProvider::Motor_LaneChangeStarted.DispatchEvent(1);
    EXPECT_EQ(resets, std::vector<MissionTarget>{MissionTarget::StayInLane});
}

TEST_F(MissionsTest, PickupsReportTheirOwnTargetBeforeThePowerUps) {
    EventProvider::Pickups_Jetpack.DispatchEvent();
    EventProvider::Pickups_MysteryPowerup.DispatchEvent();
    // The false marks a jump that the player did not start. It must leave no entry in the sequence
    // checked below.
    EventProvider::Motor_JumpStarted.DispatchEvent(JumpEventData{false});
    EventProvider::Motor_RollStarted.DispatchEvent();
    // Score reports can fall in between the others. They are taken out so that the exact order of
    // the rest can be compared.
    std::erase_if(_reports, [](const Report& report) { return report.Target == MissionTarget::CollectScore; });
    // The jetpack gives two reports, its own and then the general one, while the mystery power-up
    // has no target of its own and gives just the general one.
    EXPECT_EQ(_reports, (std::vector<Report>{{MissionTarget::PickupJetpacks, 1},
                                             {MissionTarget::PickupPowerups, 1},
                                             {MissionTarget::PickupPowerups, 1},
                                             {MissionTarget::Roll, 1}}))
        << "a jump the player did not start counts for nothing";

    _reports.clear();
    // The flag says whether the pickup is also a power-up. Magnets with true give two reports,
    // None with true gives the general one alone, and keys with false give only their own.
    MissionTargetHelper::Instance().HandlePickup(MissionTarget::PickupMagnets, true);
    MissionTargetHelper::Instance().HandlePickup(MissionTarget::None, true);
    MissionTargetHelper::Instance().HandlePickup(MissionTarget::PickupKeys, false);
    EXPECT_EQ(_reports, (std::vector<Report>{{MissionTarget::PickupMagnets, 1},
                                             {MissionTarget::PickupPowerups, 1},
                                             {MissionTarget::PickupPowerups, 1},
                                             {MissionTarget::PickupKeys, 1}}));
}

TEST_F(MissionsTest, DestroyLeavesNoSourceAttached) {
    MissionTargetHelper& targets = MissionTargetHelper::Instance();
    // Detaching comes before the clearing, so whatever is in the list afterwards came from a
    // source still attached. The calls below then fire the challenge, word hunt, coin and wallet
    // sources in turn.
    targets.Destroy();
    _reports.clear();
    AppManagers::Challenges().OnChallengeUpdated(ChallengeUpdateData{"dailyChallenge", RewardState::Claimed, 1, true});
    AppManagers::Challenges().OnEliteChallengeJoined(nullptr);
    AppManagers::WordHunt().OnWordHuntCompleted();
    EventProvider::Gained_Coins.DispatchEvent(5);
    Wallet().AddCurrency(CurrencyType::Coins, 5, RewardOrigin::Shop);
    // The message reads the first report only when there is one, since indexing an empty vector
    // would be undefined.
    EXPECT_TRUE(_reports.empty()) << "first unreported target: " << (_reports.empty() ? 0 : int(_reports[0].Target));

    // The fixture's listener is not added again, so the report below also shows that Destroy
    // leaves the listeners of TargetUpdate in place.
    targets.Setup();
    AppManagers::WordHunt().OnWordHuntCompleted();
    EXPECT_EQ(_reports, (std::vector<Report>{{MissionTarget::CompleteWords, 1}})) << "set up again, it reports again";
}

TEST_F(MissionsTest, TheConditionMaskFollowsTheRun) {
    MissionConditionHelper& conditions = MissionConditionHelper::Instance();
    // Starts from a known mask. A lane left over from the boot would spoil the check that no lane
    // is set yet.
    conditions.ResetConditions();
    // These three describe how progress is judged and not a state of the run, so they hold even
    // right after a reset.
    for (const MissionCondition always :
         {MissionCondition::None, MissionCondition::Exactly, MissionCondition::SingleRun}) {
        EXPECT_TRUE(conditions.ConditionCheck(always));
    }
    EXPECT_FALSE(conditions.ConditionCheck(MissionCondition::OnMiddleLane)) << "no lane before the first change";
    struct LaneCase {
        float X;
        MissionCondition Lane;
    };
    // Both edges belong to the middle: 10 and -10 are still in it, and 10.5 and -10.5 are outside.
    // Visiting the lanes one after another also shows that the old lane's bit is cleared.
    for (const LaneCase& lane :
         {LaneCase{10, MissionCondition::OnMiddleLane}, LaneCase{10.5f, MissionCondition::OnRightLane},
          LaneCase{-10.5f, MissionCondition::OnLeftLane}, LaneCase{-10, MissionCondition::OnMiddleLane}}) {
        conditions.SetLaneFrom(lane.X);
        EXPECT_TRUE(conditions.ConditionCheck(lane.Lane)) << lane.X;
        // 28 is 4 + 8 + 16, so the mask keeps three bits, and exactly one of them may be set.
        EXPECT_EQ(std::popcount(static_cast<uint32_t>(conditions.Mask() & 28)), 1) << "one lane at a time";
    }

    std::vector<MissionCondition> resets;
    conditions.ConditionReset.Add(&_listener, [&resets](MissionCondition condition) { resets.push_back(condition); });
    EventProvider::Pickups_Jetpack.DispatchEvent();
    EventProvider::Pickups_Coin.DispatchEvent();
    // The same jump counts for nothing as a mission target, yet it does put the character in the
    // air, so the condition must follow it. It causes no reset.
    EventProvider::Motor_JumpStarted.DispatchEvent(JumpEventData{false});
    EXPECT_EQ(resets,
              (std::vector<MissionCondition>{MissionCondition::WithoutPowerups, MissionCondition::WithoutCoins}));
    EXPECT_TRUE(conditions.ConditionCheck(MissionCondition::WithJetpack));
    // The mask alone therefore cannot tell that a coin was picked up. Whoever needs to know has to
    // listen to ConditionReset.
    EXPECT_TRUE(conditions.ConditionCheck(MissionCondition::WithoutCoins)) << "a lasting bit is kept after its break";
    EXPECT_TRUE(conditions.ConditionCheck(MissionCondition::WhileInAir));
    EventProvider::Motor_Landed.DispatchEvent();
    EXPECT_FALSE(conditions.ConditionCheck(MissionCondition::WhileInAir));
    EventProvider::Powerup_ScoreBoosterAdded.DispatchEvent();
    // Unlike the coin condition, this one is really cleared, and its opposite takes its place.
    EXPECT_FALSE(conditions.ConditionCheck(MissionCondition::WithoutScoreBooster));
    EXPECT_TRUE(conditions.ConditionCheck(MissionCondition::WithScoreBooster));
}

TEST_F(MissionsTest, StorySetsComeOnceAndRepeatableOnesCycle) {
    const MissionsData& data = *GameData().Missions;
    const int story = static_cast<int>(data.StorySets.size());
    // With a single repeatable set each index would give the same set and the cycle would prove
    // nothing. With none, the loops below would check nothing at all.
    ASSERT_GE(data.RepeatableSets.size(), 2u);
    EXPECT_EQ(Missions().GetMissionSet(story - 1), data.StorySets.back());
    for (int lap = 0; lap < 3; ++lap) {
        for (size_t i = 0; i < data.RepeatableSets.size(); ++i) {
            // Past the story sets, the index counts round the repeatable ones. With two of them,
            // story + 2 is lap 1, position 0, and gives the first again.
            EXPECT_EQ(Missions().GetMissionSet(story + lap * static_cast<int>(data.RepeatableSets.size()) + i),
                      data.RepeatableSets[i]);
        }
    }
    for (const Shared<MissionSetData>& set : data.StorySets)
        EXPECT_TRUE(set->IsStory());
    for (const Shared<MissionSetData>& set : data.RepeatableSets)
        EXPECT_FALSE(set->IsStory());
    // The multiplier starts at 1 and each story set adds one. Repeatable sets add nothing, so this
    // is its top.
    EXPECT_EQ(AppManagers::ScoreMultiplier().MaxMissionMultiplier(), story + 1);
}

TEST_F(MissionsTest, TheSkipPriceRisesWithTheSetUpToItsCap) {
    MissionsData& data = *GameData().Missions;
    data.SkipPriceMin = 500;
    data.SkipInflation = 100;
    data.SkipPriceMax = 2000;
    // The price is 500 + 100 for each set: set 3 gives 800, set 15 reaches exactly 2000 and set 40
    // would give 4500 but is capped. For the last case, 100 times the set does not fit in a 32-bit
    // int, so the cap must hold without an overflowing product.
    for (const auto [set, price] : {std::pair{0, 500}, {3, 800}, {15, 2000}, {40, 2000}, {2'000'000'000, 2000}}) {
        Model().CurrentMissionSet = set;
        EXPECT_EQ(Missions().GetMissionSkipCost().Value, price) << set;
        EXPECT_EQ(Missions().GetMissionSkipCost().CurrencyType, CurrencyType::Coins);
    }
}

TEST_F(MissionsTest, ProgressFollowsEachMissionsConditionThroughTheRun) {
    // Three missions share the jump target, so one report moves them all and only their conditions
    // make the difference.
    UseMissions({{MissionTarget::Jump, MissionCondition::SingleRun, 3},
                 {MissionTarget::Jump, MissionCondition::Exactly, 2},
                 {MissionTarget::Jump, MissionCondition::WithoutCoins, 4},
                 {MissionTarget::LoseBefore, MissionCondition::None, 30}});
    Missions().ClearMissionsBeforeRun();
    MissionTargetHelper& targets = MissionTargetHelper::Instance();
    targets.Notify(MissionTarget::Jump, 2);
    // The break is raised directly between the two reports, so its place in the order is certain.
    // The first two missions go 2 + 1 = 3, while the third drops its 2 and holds only the last
    // jump.
    MissionConditionHelper::Instance().ConditionReset(MissionCondition::WithoutCoins);
    targets.Notify(MissionTarget::Jump, 1);
    EXPECT_TRUE(Entry(0).Completed) << "a single run's goal completes as soon as it is reached";
    EXPECT_EQ(Entry(1).Progress, 3);
    EXPECT_FALSE(Entry(1).Completed) << "an exact goal waits for the run's end";
    EXPECT_EQ(Entry(2).Progress, 1) << "what came before the break is dropped";

    // The mission asks for losing before 30, so 30 itself fails and 29.5 passes. The first call
    // must leave the mission open for the second.
    Missions().CalculateMissionsAfterDied(30);
    EXPECT_FALSE(Entry(3).Completed) << "not strictly before";
    Missions().CalculateMissionsAfterDied(29.5f);
    EXPECT_TRUE(Entry(3).Completed);

    // An exact goal is judged here and not on each report. 3 is past the goal of 2, so the
    // progress falls back to 0 and the next run starts afresh.
    Missions().CalculateMissionsStateAfterRun();
    EXPECT_EQ(Entry(1).Progress, 0) << "overshot";
    EXPECT_FALSE(Entry(1).Completed);
    Missions().ClearMissionsBeforeRun();
    // The second run takes the exact mission from 0 to 2 and the coin mission from 1 to 3, with no
    // break in between.
    targets.Notify(MissionTarget::Jump, 2);
    Missions().CalculateMissionsStateAfterRun();
    EXPECT_TRUE(Entry(1).Completed) << "ended exactly on the goal";
    EXPECT_EQ(Entry(2).Progress, 3) << "kept across runs";
}

TEST_F(MissionsTest, ASkipTakesThePriceOnceAndAClaimedSetRaisesTheMultiplier) {
    UseMissions(
        {{MissionTarget::Jump, MissionCondition::None, 5}, {MissionTarget::SpendCoins, MissionCondition::None, 1000}});
    // Read before anything is paid or claimed, since the checks below compare against these
    // starting values.
    const int multiplier = AppManagers::ScoreMultiplier().MissionSetMultiplier();
    const int coins = Coins();
    const int price = Missions().GetMissionSkipCost().Value;
    std::vector<std::string> completions;
    // Records how each mission was completed. The list is compared before the second mission
    // reaches its goal, so just the skip is expected in it.
    Missions().OnMissionCompleted.Add(&_listener, [&completions](const MissionEntry& entry) {
        completions.push_back(EnumName(entry.CompletionType));
    });

    // The payment and the skip are two steps, and SetMissionAsPurchased takes no coins itself. The
    // default origin makes the price count as spending, which a payment marked as a mission skip
    // would not.
    Wallet().RemoveCurrency(Missions().GetMissionSkipCost(), RewardOrigin::Default);
    Missions().SetMissionAsPurchased(0);
    EXPECT_EQ(Coins(), coins - price);
    EXPECT_EQ(Entry(1).Progress, price) << "the price paid counts towards spending";
    EXPECT_TRUE(Entry(0).Completed);
    // A skip fills the progress up to the goal, so the entry looks like one that was played to its
    // end.
    EXPECT_EQ(Entry(0).Progress, 5);
    EXPECT_EQ(Entry(0).ClaimedProgress, 0) << "the panel shows the skip later";
    // The set has only two missions, so index 7 is out of range and must neither complete anything
    // nor notify.
    Missions().SetMissionAsPurchased(7);
    EXPECT_EQ(completions, std::vector<std::string>{"Purchase"});

    // The price already counted, so this brings the spending mission to price + (1000 - price) =
    // 1000 and completes the set.
    MissionTargetHelper::Instance().Notify(MissionTarget::SpendCoins, 1000 - price);
    EXPECT_TRUE(Missions().IsActiveSetClaimable());
    DerivedRewardResponse response;
    EXPECT_FALSE(Missions().TryUpdateMissionSet(response)) << "not claimed yet";
    // The order is fixed: a completed set is claimed once, and only then can it be exchanged for
    // the next. The second claim finds nothing left and returns false.
    EXPECT_TRUE(Missions().TryClaimSetProgress(MissionCompletion::Objective, SharedFeaturePlacementType::MissionMenu));
    EXPECT_FALSE(Missions().TryClaimSetProgress(MissionCompletion::Objective, SharedFeaturePlacementType::MissionMenu));
    const int set = Missions().CurrentMissionSetIndex();
    EXPECT_TRUE(Missions().TryUpdateMissionSet(response));
    EXPECT_FALSE(response.HasEntries()) << "a story set has no reward";
    EXPECT_EQ(Missions().CurrentMissionSetIndex(), set + 1);
    EXPECT_EQ(AppManagers::ScoreMultiplier().MissionSetMultiplier(), multiplier + 1);
    EXPECT_EQ(Model().ActiveMissions.size(), Missions().GetMissionSet(set + 1)->Missions.size());
    // The entry now belongs to the new set, so the skip made in the old one must not carry over.
    EXPECT_FALSE(Entry(0).Completed);
}

TEST_F(MissionsTest, ARepeatableSetGivesItsRewardWithoutRaisingTheMultiplierFurther) {
    const int story = Missions().NumberOfStorySets();
    // Story sets take the indices 0 to story - 1, so this is the first repeatable one.
    Model().CurrentMissionSet = story;
    Model().ActiveMissions.clear();
    Missions().ActivateMissionSet();
    for (const Shared<MissionEntry>& entry : Model().ActiveMissions) {
        entry->Completed = true;
        // Raising the claimed progress to the goal makes the set count as claimed, so the update
        // below needs no call to TryClaimSetProgress.
        entry->Progress = entry->ClaimedProgress = entry->Goal;
    }
    const int multiplier = AppManagers::ScoreMultiplier().MissionSetMultiplier();
    // All story sets are behind, so the multiplier is already at its top before the repeatable set
    // is finished.
    EXPECT_EQ(multiplier, story + 1);
    DerivedRewardResponse response;
    // The reward reaches the disk with the set's completion: written apart, a kill between them paid the set again.
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().Missions.Get()},
                          [&] { ASSERT_TRUE(Missions().TryUpdateMissionSet(response)); });
    EXPECT_TRUE(response.HasEntries());
    response.Dismiss();
    EXPECT_EQ(AppManagers::ScoreMultiplier().MissionSetMultiplier(), multiplier);
}

TEST_F(MissionsTest, TheUnclaimedSetRequirementHoldsWhileACompletedSetWaitsForItsPanel) {
    // Builds a new requirement on each call, so no answer can be left over from an earlier state.
    const auto holds = [] {
        return RequirementsFactory::Generate(
                   MakeShared<RequirementData>(RequirementType::UnclaimedMissionSet, RequirementOperation::Equal, ""))
            ->Validate();
    };
    UseMissions({{MissionTarget::Jump, MissionCondition::None, 2}});
    EXPECT_FALSE(holds());
    MissionTargetHelper::Instance().Notify(MissionTarget::Jump, 2);
    EXPECT_TRUE(holds());
    // Claiming alone ends the requirement. The set is not exchanged for the next one here.
    Missions().TryClaimSetProgress(MissionCompletion::Objective, SharedFeaturePlacementType::PauseMenu);
    EXPECT_FALSE(holds()) << "claimed";
}

TEST_F(MissionsTest, ACloudCopyMergesByItsSet) {
    auto local = MakeShared<MissionsModel>();
    // The set index decides the merge: an equal one merges mission by mission, a lower one is
    // ignored and a higher one replaces the local missions.
    local->CurrentMissionSet = 2;
    local->ActiveMissions = {MakeShared<MissionEntry>(MissionEntry{.Goal = 10, .ClaimedProgress = 2, .Progress = 4}),
                             MakeShared<MissionEntry>(MissionEntry{.Goal = 5, .ClaimedProgress = 1, .Progress = 1})};
    local->HasVisitedMissionsScreen = true;

    MissionsModel same;
    same.CurrentMissionSet = 2;
    same.ActiveMissions = {MakeShared<MissionEntry>(MissionEntry{.Goal = 10, .ClaimedProgress = 6, .Progress = 8}),
                           MakeShared<MissionEntry>(MissionEntry{.Goal = 6, .Progress = 6, .Completed = true}),
                           MakeShared<MissionEntry>(MissionEntry{.Goal = 3, .ClaimedProgress = 0, .Progress = 2})};
    // The missions are matched by position and goal. The first has goal 10 on both sides and takes
    // the higher numbers, 8 and 6. The second has 5 against 6, so the local one stays, and the
    // third has no local partner and is added.
    MergeMissions(*local, same);
    EXPECT_EQ(local->ActiveMissions[0]->Progress, 8);
    EXPECT_EQ(local->ActiveMissions[0]->ClaimedProgress, 6);
    EXPECT_EQ(local->ActiveMissions[1]->Progress, 1) << "another goal is another mission";
    EXPECT_FALSE(local->ActiveMissions[1]->Completed);
    ASSERT_EQ(local->ActiveMissions.size(), 3u);
    // The claimed progress is lifted from 0 to the progress of 2, so the panel has nothing to
    // count up for it.
    EXPECT_EQ(local->ActiveMissions[2]->ClaimedProgress, 2) << "a mission this device never showed comes as seen";

    MissionsModel behind;
    behind.CurrentMissionSet = 1;
    behind.ActiveMissions = {MakeShared<MissionEntry>(MissionEntry{.Goal = 10, .Progress = 10, .Completed = true})};
    // The other copy is a set behind, so even its completed mission with progress 10 leaves the
    // local 8 alone.
    MergeMissions(*local, behind);
    EXPECT_EQ(local->ActiveMissions[0]->Progress, 8);

    MissionsModel ahead;
    ahead.CurrentMissionSet = 4;
    ahead.CurrentSkipWithAdsMission = 1;
    ahead.ActiveMissions = {MakeShared<MissionEntry>(MissionEntry{.Goal = 7, .ClaimedProgress = 1, .Progress = 3})};
    MergeMissions(*local, ahead);
    EXPECT_EQ(local->CurrentMissionSet, 4);
    // The whole list is taken over, so none of the three local entries survives beside the new
    // one.
    ASSERT_EQ(local->ActiveMissions.size(), 1u);
    // Lifted from 1 to the progress of 3, by the same rule as for the mission added above.
    EXPECT_EQ(local->ActiveMissions[0]->ClaimedProgress, 3);
    EXPECT_EQ(local->CurrentSkipWithAdsMission, 1);
    // The set index 4 plus one, the multiplier that belongs to that set.
    EXPECT_EQ(local->ScoreMultiplierLastVisit, 5);
    EXPECT_TRUE(local->HasVisitedMissionsScreen) << "never merged";
}

TEST_F(MissionsTest, TheMissionsAreKeptAcrossARestart) {
    UseMissions(
        {{MissionTarget::Jump, MissionCondition::None, 50}, {MissionTarget::Roll, MissionCondition::Exactly, 4}});
    MissionTargetHelper::Instance().Notify(MissionTarget::Jump, 7);
    Entry(1).Progress = 6;  // An exact mission that a save caught past its goal.
    // The entry was changed directly, which tells nobody. The change is announced and some frames
    // run before the restart, so that the saved state holds the 6.
    Model().NotifyChanges();
    RunFrames(5);
    Restart();
    EXPECT_EQ(Entry(0).Progress, 7);
    EXPECT_EQ(Entry(0).Goal, Missions().GetMissionSet(0)->Missions[0]->Goal) << "goals come from the game data";
    EXPECT_EQ(Entry(1).Progress, 0) << "sanitised";
}

TEST_F(MissionsTest, APanelHidesTheRowsThatASetShorterThanItLeavesSpare) {
    // Two missions for a panel with three rows.
    UseMissions({{MissionTarget::Jump, MissionCondition::None, 50}, {MissionTarget::Roll, MissionCondition::None, 4}});
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiMissionsView);
    RunSeconds(2);
    std::vector<bool> shown;
    // Inactive objects must be included, or the hidden row would be missing from the list instead
    // of showing up as false.
    for (const Ref<MissionDisplayWidget>& row : World::FindAll<MissionDisplayWidget>(Inactive::Include)) {
        shown.push_back(row->GetObject().IsActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
}

/// One row of the missions panel, on its own, showing an entry of the active set.
class MissionRowTest : public MissionsTest {
protected:
    void SetUp() override {
        MissionsTest::SetUp();
        // No row offers the video skip: its button needs the whole interface around it.
        Model().CurrentSkipWithAdsMission = -1;
    }

    // Makes a row from the template and ties it to one active entry. The row starts from what the
    // entry holds at that moment, so tests set the progress before calling this.
    static Ref<MissionDisplayWidget> MakeRow(int index) {
        const Ref<SceneObject> object = Instantiate(Assets::Load<SceneTemplate>("widget_mission_row")->Root());
        const Ref<MissionDisplayWidget> row = object->GetComponent<MissionDisplayWidget>();
        row->InitDisplay(Model().ActiveMissions.at(index));
        return row;
    }
    static std::string Text(const MissionDisplayWidget& row) { return row.ProgressText()->Text(); }
    /// The bar's top fill is see-through until the bar shows its mission complete.
    static bool ShowsComplete(const MissionDisplayWidget& row) {
        // The comparison is exact, so a fill that is still fading in does not count as complete.
        return row.GetObject().Find("texts/progressBar/fillTop")->GetComponent<Image>()->GetColor().a == 1.0f;
    }
    static bool Shown(const Ref<SceneObject>& object) { return object->IsActiveSelf(); }

    /// Runs the item, which the caller keeps (as the panel's queue does), and counts the times that it reports
    /// itself done.
    static void Start(const Shared<UIEnqueueFeedback>& item, int& done) {
        // The callback keeps a reference to the counter, so the counter must live as long as the
        // item can still report.
        item->OnDone.Add(item.Get(), [&done] { ++done; });
        item->Execute();
    }
};

TEST_F(MissionRowTest, ProgressCountsUpFromWhatWasSeenAndTheBarTurnsCompleteAtTheEnd) {
    const MissionDisplayFeedbackConfig config;
    EXPECT_FLOAT_EQ(config.CountSeconds(40, 100), 0.218f);
    EXPECT_FLOAT_EQ(config.CountSeconds(10000, 20000), 1.5f) << "capped";

    UseMissions({{MissionTarget::Jump, MissionCondition::None, 100}, {MissionTarget::Roll, MissionCondition::None, 4}});
    // The row opens at the claimed progress, the part already seen, and not at the real progress:
    // 40 of 100, a bar of 0.4.
    Entry(0).ClaimedProgress = 40;
    Entry(0).Progress = 100;
    Entry(0).Completed = true;
    const Ref<MissionDisplayWidget> row = MakeRow(0);
    EXPECT_EQ(Text(*row), "40/100");
    EXPECT_FLOAT_EQ(row->ProgressBar()->Value(), 0.4f);
    EXPECT_FALSE(ShowsComplete(*row));
    EXPECT_TRUE(Shown(row->CompletedGroupRoot())) << "completed, not yet stamped";
    EXPECT_FALSE(Shown(row->Checkmark()));

    int done = 0;
    const Shared<UIEnqueueFeedback> progress = row->TryGetProgressEnqueueFeedback();
    Start(progress, done);
    RunSeconds(0.5 + 0.1 + 0.1);  // The intro, the count's delay and half of the count.
    EXPECT_NE(Text(*row), "40/100");
    EXPECT_NE(Text(*row), "100/100");
    EXPECT_FALSE(ShowsComplete(*row));
    EXPECT_EQ(done, 0);
    // 0.85 s have now passed in all, just beyond the intro of 0.5 s, the delay of 0.1 s and the
    // count of 0.218 s, which end at 0.818 s.
    RunSeconds(0.15);
    EXPECT_EQ(Text(*row), "100/100");
    EXPECT_FLOAT_EQ(row->ProgressBar()->Value(), 1.0f);
    EXPECT_TRUE(ShowsComplete(*row));
    EXPECT_EQ(done, 1);

    // The stamp: the text pops in, and the checkmark follows half a second after the start.
    int stamped = 0;
    const Shared<UIEnqueueFeedback> stamp = row->TryGetCompletedEnqueueFeedback();
    Start(stamp, stamped);
    EXPECT_TRUE(Shown(row->CompletedText()));
    // No frame has run since the start, so the text must be placed at its smallest scale at once
    // and not on the first step of the animation.
    EXPECT_FLOAT_EQ(row->CompletedText()->GetTransform().LocalScale().x, config.CompletedMinScale);
    EXPECT_FALSE(Shown(row->InProgressGroupRoot()));
    // Stops at 0.42 s, before the checkmark is due at 0.5 s. The next step reaches 0.54 s, just
    // after it.
    RunSeconds(0.42);
    EXPECT_FALSE(Shown(row->Checkmark()));
    RunSeconds(0.12);
    EXPECT_TRUE(Shown(row->Checkmark()));
    EXPECT_FLOAT_EQ(row->CompletedText()->GetTransform().LocalScale().x, config.CompletedMaxScale);
    EXPECT_EQ(stamped, 1);
}

TEST_F(MissionRowTest, AnExactMissionPastItsGoalEmptiesItsBarAndAStampedOneOffersNothing) {
    UseMissions({{MissionTarget::Jump, MissionCondition::Exactly, 10},
                 {MissionTarget::Roll, MissionCondition::None, 4},
                 {MissionTarget::Roll, MissionCondition::Exactly, 10}});
    // Already seen beyond its goal, so this row has no count to play, unlike the first, which has
    // seen 5 and stands at 12.
    Entry(2).ClaimedProgress = Entry(2).Progress = 12;
    Entry(0).ClaimedProgress = 5;
    Entry(0).Progress = 12;
    Entry(1).ClaimedProgress = Entry(1).Progress = 4;
    Entry(1).Completed = true;

    const Ref<MissionDisplayWidget> exact = MakeRow(0);
    EXPECT_FLOAT_EQ(exact->ProgressBar()->Value(), 0.5f);
    EXPECT_FALSE(exact->TryGetCompletedEnqueueFeedback()) << "not completed";
    int done = 0;
    const Shared<UIEnqueueFeedback> progress = exact->TryGetProgressEnqueueFeedback();
    Start(progress, done);
    RunSeconds(2);
    // The count runs on to 12 and passes the goal of 10. The bar then drops to 0 to show the miss,
    // while the text keeps the real numbers.
    EXPECT_FLOAT_EQ(exact->ProgressBar()->Value(), 0.0f);
    EXPECT_EQ(Text(*exact), "12/10");
    EXPECT_EQ(done, 1);

    // Completed, with its claimed progress at the goal, so the row opens in the final state that
    // the stamp would have left, and neither animation is offered.
    const Ref<MissionDisplayWidget> claimed = MakeRow(1);
    EXPECT_TRUE(Shown(claimed->CompletedGroupRoot()));
    EXPECT_TRUE(Shown(claimed->Checkmark()));
    EXPECT_TRUE(Shown(claimed->CompletedText()));
    EXPECT_FALSE(Shown(claimed->InProgressGroupRoot()));
    EXPECT_TRUE(ShowsComplete(*claimed));
    EXPECT_FALSE(claimed->TryGetProgressEnqueueFeedback());
    EXPECT_FALSE(claimed->TryGetCompletedEnqueueFeedback());

    // Seen past its goal, an exact mission fills its bar without the colours of a mission done.
    const Ref<MissionDisplayWidget> over = MakeRow(2);
    // 12 of 10 is held at 1.0 here, whereas the first row, which counted up to the same 12, ended
    // at 0.
    EXPECT_FLOAT_EQ(over->ProgressBar()->Value(), 1.0f);
    EXPECT_FALSE(ShowsComplete(*over));
}

TEST_F(MissionRowTest, ACoinSkipCountsItsPriceTowardsSpendingUnlessItSkipsASpendingMission) {
    // The spending goals are far above what one skip costs, so no spending mission completes by
    // itself and its progress can be compared with the price.
    UseMissions({{MissionTarget::SpendCoins, MissionCondition::None, 100000},
                 {MissionTarget::SpendCoins, MissionCondition::None, 100000},
                 {MissionTarget::Jump, MissionCondition::None, 50}});
    Wallet().SetCurrency(CurrencyType::Coins, 100000);
    int changes = 0;
    // Skips one mission through a row of its own and returns the price. Price and coins are read
    // before the first press, since the check needs the values from before the payment.
    const auto skip = [&changes](int index) {
        const Ref<MissionDisplayWidget> row = MakeRow(index);
        row->OnMissionStateChanged.Add(row.Get(), [&changes] { ++changes; });
        const int price = Missions().GetMissionSkipCost().Value;
        const int coins = Coins();
        row->HandleCompleteMissionWithCurrency();
        // The first press has completed the entry, so this one must take no coins and report no
        // change. The two skips below therefore give two changes and not four.
        row->HandleCompleteMissionWithCurrency();  // A second press before the panel redraws the row.
        EXPECT_EQ(Coins(), coins - price) << index << ": paid once";
        EXPECT_TRUE(Entry(index).Completed) << index;
        return price;
    };

    skip(0);
    // The skipped mission and this one share the target. Paying for the skip must not move either
    // through spending.
    EXPECT_EQ(Entry(1).Progress, 0) << "a spending mission skipped counts for no spending";
    const int price = skip(2);
    EXPECT_EQ(Entry(1).Progress, price);
    EXPECT_EQ(changes, 2);
}

TEST_F(MissionRowTest, ASwapShrinksTheRowGivesItTheNextMissionAndGrowsItBack) {
    UseMissions({{MissionTarget::Jump, MissionCondition::None, 100}, {MissionTarget::Roll, MissionCondition::None, 4}});
    const Ref<MissionDisplayWidget> row = MakeRow(0);
    int callbacks = 0;
    int done = 0;
    // The next mission is handed over now but shown only later, so the row keeps its old one until
    // it has shrunk.
    const Shared<UIEnqueueFeedback> swap =
        row->TryGetSwapEnqueueFeedback(Model().ActiveMissions.at(1), [&callbacks] { ++callbacks; });
    Start(swap, done);
    // At 0.2 s the row is smaller but still has the old mission. At 0.32 s the exchange has
    // happened, and by 0.62 s the row is back at full size.
    RunSeconds(0.2);
    EXPECT_LT(row->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(row->ActiveMission(), Model().ActiveMissions.at(0));
    RunSeconds(0.12);
    EXPECT_EQ(row->ActiveMission(), Model().ActiveMissions.at(1));
    EXPECT_EQ(Text(*row), "0/4");
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(row->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(MissionRowTest, ThePanelsHeaderCountsTheSetAndOffersTheBonusOnceTheMultiplierIsAtItsTop) {
    const int maximum = AppManagers::ScoreMultiplier().MaxMissionMultiplier();
    // The panel stands on a bare canvas outside the navigation, so nothing refreshes it but the
    // explicit UpdatePanel in the loop.
    const Ref<SceneObject> canvas =
        SpawnJson(R"({"components": {"Canvas": {}}, "children": {"panel": {"extends": "panel_missions"}}})");
    SceneObject& panel = *canvas->FindDescendant("panel");
    const auto text = [&panel](std::string_view path) {
        return panel.Find(path)->GetComponentInChildren<TextLabel>()->Text();
    };
    // Checks the sets on both sides of the top and at it. With a maximum of 5, sets 4, 5 and 6
    // show x4/5, x5/5 and x5/5, and the bonus takes the multiplier's place from set 5 on.
    for (const int number : {maximum - 1, maximum, maximum + 1}) {
        // The set shown to the player counts from one and the model's index from zero.
        Model().CurrentMissionSet = number - 1;
        Model().ActiveMissions.clear();
        Missions().ActivateMissionSet();
        // Set again after the activation and before the panel reads the model, so that no row
        // offers the video skip.
        Model().CurrentSkipWithAdsMission = -1;
        panel.GetComponent<MissionStatusOverview>()->UpdatePanel();
        RunFrames(3);
        const bool rising = number < maximum;
        EXPECT_EQ(text("header/titles/headerText"), "Set " + std::to_string(number));
        EXPECT_EQ(text("header/multiplier/currentMultiplierText"),
                  "x" + std::to_string(std::min(number, maximum)) + "/" + std::to_string(maximum));
        EXPECT_EQ(text("header/titles/subTitleText"),
                  rising ? "Finish all three to raise your multiplier" : "Finish all three for a bonus reward");
        EXPECT_EQ(panel.Find("header/multiplier")->IsActiveSelf(), rising) << number;
        EXPECT_EQ(panel.Find("header/bonusReward")->IsActiveSelf(), !rising) << number;
    }
}

TEST_F(MissionRowTest, TheMissionsScreenHoldsTheBackButtonWhileItsRowsAnimate) {
    UseMissions(
        {{MissionTarget::Jump, MissionCondition::None, 50000}, {MissionTarget::Roll, MissionCondition::None, 4}});
    Model().HasVisitedMissionsScreen = true;
    Model().CurrentSkipWithAdsMission = -1;
    Entry(0).Progress = 20000;  // Counted up over the longest count, 1.5 s after the intro.
    NavigationManager& navigation = NavigationManager::Instance();
    navigation.QueueNavigation(ViewConfigIds::UiMissionsView);
    ASSERT_TRUE(RunUntil([&] { return navigation.CurrentViewId() == ViewConfigIds::UiMissionsView; }, 120));
    // The row needs 0.5 s of intro, 0.1 s of delay and 1.5 s of counting, 2.1 s in all, so the
    // press after one second falls in the middle of it.
    RunSeconds(1);
    EXPECT_TRUE(navigation.TryCustomBackButtonHandling()) << "the press is taken";
    // Gives the navigation time to leave, so that a press which was merely handled late would be
    // noticed.
    RunSeconds(0.5);
    EXPECT_EQ(navigation.CurrentViewId(), ViewConfigIds::UiMissionsView) << "and ignored while the row counts up";

    // 3.5 s have now passed since the screen opened, well beyond the 2.1 s of the animation, so
    // the same press must lead away from the screen.
    RunSeconds(2);
    EXPECT_TRUE(navigation.TryCustomBackButtonHandling());
    EXPECT_TRUE(RunUntil([&] { return navigation.CurrentViewId() != ViewConfigIds::UiMissionsView; }, 120));
}

}  // namespace
}  // namespace Brantel::Vovezur
