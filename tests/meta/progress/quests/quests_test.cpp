/*
 * Checks the quest season from its data down to its board: how sections release and redraw their
 * sets, how progress, claims, refreshes and rewards move the saved model, how two copies of that
 * model merge, and what the screens show. QuestsTest puts one small season and its time slot into
 * the game data, and the tests then move the clock and let a processing pass bring the shared
 * QuestModel up to date. QuestBoardTest adds the real board on top of that model, while
 * QuestMergeTest fills models by hand and calls MergeQuests on them. Game data, model, clock and
 * wallet are shared state, so a test sets the time before it processes and changes the data before
 * the pass or the screen that reads it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "ads/placements/ad_placements_manager.h"
#include "analytics/analytics_data_event.h"
#include "analytics/analytics_manager.h"
#include "analytics/analytics_values.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "backend/gamedata/general_data.h"
#include "core/events/event_provider.h"
#include "core/requirements/requirements_collection.h"
#include "json/json_api.h"
#include "json/validation/json_schema_generator.h"
#include "json/validation/json_schema_validator.h"
#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/analytics_service.h"
#include "libs/analytics/persistent_event_log.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/progress/missions/mission_condition.h"
#include "meta/progress/missions/mission_target.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/progress/quests/quest_data_collection.h"
#include "meta/progress/quests/quest_manager.h"
#include "meta/progress/quests/screens/quest_countdown_widget.h"
#include "meta/progress/quests/screens/quest_objective_widget.h"
#include "meta/progress/quests/screens/quest_section_button.h"
#include "meta/progress/quests/screens/quests_overview.h"
#include "meta/progress/quests/screens/season_meter_widget.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "meta/widgets/flying_currency_counter.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/input/scroll_view.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/device/external_links.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "profile/profile_manager.h"
#include "server/database.h"
#include "server/local_backend.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {
namespace {

// Seconds in a day, the unit of the season's durations and of the offsets in the JSON below:
// 691200 there is day 8 and 1296000 is day 15.
constexpr int kDay = 86400;
// Day zero of the tests. Moments are written as offsets from it, so AddDays(2.5) is the middle of
// the third day, which is period 2 of the daily section.
const DateTime kSeasonStart = DateTime::Utc(2025, 1, 1);

/// A 49-day season: a daily section whose slots draw from pools, and a weekly appending section whose first set is
/// released a day late. The ladder has rungs at 10 and 30 points.
constexpr std::string_view kQuests = R"({
  "global": { "enabled": true, "timeSlot": "test_season", "sunsetPeriodSecs": 86400, "colorSchema": "quests_default",
    "progressionRewards": [
      { "targetPoints": 10, "rewards": [{ "reward": { "type": "Currency", "id": "Coins", "value": 100 } }] },
      { "targetPoints": 30, "groupId": 1, "rewards": [{ "reward": { "type": "Currency", "id": "Keys", "value": 2 } }] } ] },
  "questSections": {
    "daily": { "id": "daily", "titleKey": "ui.quests.section_daily", "type": "Rotating", "sectionTimeOffsetSecs": 86400,
      "maxPaidRefresh": 2, "sunsetPeriodSecs": 3600, "completionKey": "daily",
      "refreshSetCost": { "costKeys": [2, 4], "adWatch": false },
      "sets": [{ "objectives": [{ "poolId": "coins" }, { "poolId": "coins" }, { "poolId": "moves" }] }],
      "refreshSets": [{ "objectives": [{ "poolId": "moves" }] }] },
    "weekly": { "id": "weekly", "titleKey": "ui.quests.section_season", "type": "Appendable", "completionKey": "season",
      "sets": [
        { "setTimeOffsetSecs": 86400, "objectives": [{ "objective": { "target": "Jump", "goal": 5, "seasonPoints": 10 } }] },
        { "setTimeOffsetSecs": 691200, "objectives": [{ "objective": { "target": "Roll", "goal": 5, "seasonPoints": 10 } }] },
        { "setTimeOffsetSecs": 1296000, "objectives": [{ "objective": { "target": "CollectCoins", "goal": 50, "seasonPoints": 20 } }] } ] } },
  "questPools": {
    "coins": { "id": "coins", "objectives": [
      { "objective": { "target": "CollectCoins", "goal": 10, "seasonPoints": 5 } },
      { "objective": { "target": "CollectCoins", "goal": 20, "seasonPoints": 6 } },
      { "objective": { "target": "CollectCoins", "goal": 30, "condition": "Exactly", "seasonPoints": 7 } } ] },
    "moves": { "id": "moves", "objectives": [
      { "objective": { "target": "Jump", "goal": 3, "seasonPoints": 4 } },
      { "objective": { "target": "Roll", "goal": 3, "seasonPoints": 4 } } ] } }
})";

// Holds the season that the tests share and the short ways to reach its parts. The helpers return
// references into the live model, so a test can write progress or claims straight into it and the
// manager sees them at once.
class QuestsTest : public Testing::EconomyFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, since the lines below write into the game data and reach
        // the managers through it.
        EconomyFixture::SetUp();
        auto season = MakeShared<TimeSlotData>();
        season->ID = "test_season";
        season->StartTime = kSeasonStart;
        // The season ends on day 49, which is also the end of the last weekly set, as no later
        // release cuts that one short.
        season->DurationInSeconds = 49 * kDay;
        // The quest data names its season by id alone, so the slot has to be in the scheduler
        // under the same id before a pass looks for its start and end.
        GameData().Scheduler->TimeSlots.Set(season->ID, season);
        GameData().Quests = Read<QuestDataCollection>(kQuests);
        // Cleared last, so that a test starts with no season in the model, whatever was there
        // before. The first ProcessAt or BuildAt then creates the sections from the data above.
        Quests().Model()->Cleanup();
    }

    static QuestManager& Quests() { return AppManagers::Quests(); }
    static QuestModel& Model() { return *Quests().Model(); }
    static QuestDataCollection& Data() { return *QuestManager::Data(); }
    // The section has to exist already: the model is empty until a pass has built the season, and
    // stays so while the player has no access.
    static QuestSectionInstanceData& Section(const std::string& id) { return *Model().QuestInstances.At(id); }
    // Goes through the active set on each call, so after a pass it gives the objectives of the set
    // that is active then. Entries come in slot order; for the weekly section that is release
    // order, with the oldest set first.
    static std::vector<Shared<QuestObjectiveEntry>>& Objectives(const std::string& id) {
        return Section(id).ActiveQuestSet->QuestObjectives;
    }

    /// Moves the clock and lets the quests see a processing of the game data, as the scheduler would start.
    void ProcessAt(DateTime utc) {
        // The clock moves before the notification, because the pass works with the time it finds.
        // Sections that exist already are carried on from their old state, unlike in BuildAt.
        GoTo(utc);
        GameDataManager::Instance().NotifyGameDataProcessed();
    }

    /// Builds the season afresh at that moment, as a new season in the data would, so that its slots are observed.
    void BuildAt(DateTime utc) {
        GoTo(utc);
        // Emptying the model first makes the sections come out new. A new daily section on day 2.5
        // gets index 2, the period itself, where one carried on from an earlier day would count
        // one up from its old index.
        Model().Cleanup();
        Quests().TryCleanup();
    }

    // Writes each objective as target number and goal, so that a whole set compares in one line
    // and a failure prints readably. With this season's data 4 is CollectCoins, 13 is Jump and 26
    // is Roll, so "4/20" is the coin objective with goal 20.
    static std::vector<std::string> Describe(const std::vector<Shared<QuestObjectiveEntry>>& entries) {
        std::vector<std::string> names;
        for (const Shared<QuestObjectiveEntry>& entry : entries) {
            names.push_back(fmt::format("{}/{}", static_cast<int>(entry->Target), entry->Goal));
        }
        return names;
    }

    // Asks the scheduler's own list of coming events, which shows that a section's next change is
    // really being waited for and not merely stored in the model.
    static bool Observes(std::string_view id) {
        for (const NextEventEntry& entry : AppManagers::Scheduler().GetNextEvents()) {
            if (entry.TimeSlotData.Contains(id)) return true;
        }
        return false;
    }

    // The owner under which the tests add their event handlers. It is a member, so it is still
    // there when the test body has returned.
    Object _listener;
};

TEST_F(QuestsTest, ARotatingSetBelongsToThePeriodThatHasBegunEvenOnItsFirstInstant) {
    struct Case {
        double daysIn;
        int period;
    };
    // Exactly one day in, the first day is over: (T / P) x (E / T) in doubles gives 0.999... there.
    for (const Case& c : {Case{0.25, 0}, Case{1.0, 1}, Case{2.5, 2}, Case{48.99, 48}}) {
        const DateTime now = kSeasonStart.AddDays(c.daysIn);
        EXPECT_EQ(RotatingQuestSectionStrategy::PeriodIndex(kSeasonStart, now, kDay), c.period) << c.daysIn;
    }
    BuildAt(kSeasonStart.AddDays(2.5));
    const QuestSectionInstanceData& daily = Section("daily");
    // A section built in mid-season takes the period as its index, and its set runs from day 2 to
    // day 3 even though it was made at day 2.5.
    EXPECT_EQ(daily.CurrentSetIndex, 2);
    EXPECT_EQ(daily.ActiveQuestSet->StartTime, kSeasonStart.AddDays(2));
    EXPECT_EQ(daily.ActiveQuestSet->EndTime, kSeasonStart.AddDays(3));
    EXPECT_TRUE(Observes("rotating_quest_daily_2"));
    EXPECT_TRUE(Observes("global_seasonal_quest_test_season"));
}

TEST_F(QuestsTest, PoolsHandOutTheirSlotsInTurnAndTwoSlotsOfOnePeriodGetTheSameObjective) {
    ProcessAt(kSeasonStart.AddDays(0.5));
    // Both coin slots drew with the period index, so they agree.
    EXPECT_EQ(Describe(Objectives("daily")), (std::vector<std::string>{"4/10", "4/10", "13/3"}));

    // Drawn freely, three slots come round as 0, 1, 2, 0, 1, and the pointer waits at 2.
    Model().UpdatePoolPointer("coins", 0);
    std::vector<int> goals;
    for (int draw = 0; draw < 5; ++draw) {
        // A slot of -1 means no fixed slot: the draw takes the one at the pool's pointer and moves
        // the pointer on. Starting from 0, five draws in a pool of three leave it at 5 mod 3 = 2.
        // The pointer is set beforehand so that the count does not depend on the draws made while
        // the season was built.
        goals.push_back(Quests().FetchObjectiveFromPool("coins", -1)->Objective->Goal);
    }
    EXPECT_EQ(goals, (std::vector<int>{10, 20, 30, 10, 20}));
    EXPECT_EQ(Model().GetPoolPointer("coins"), 2);

    // An unknown pool id is an error in the data and is thrown, not answered with an empty
    // objective that would fail later in a set.
    EXPECT_THROW(Quests().FetchObjectiveFromPool("nowhere", -1), std::invalid_argument);
}

// The set index and the period are two different numbers once days are missed. The index counts
// the rotations that took place, so it goes from 0 to 1 here, while the start time and the draw
// follow the calendar and land on day 4.
TEST_F(QuestsTest, ARotationAfterMissedDaysCountsOneOnButDrawsForTheDayItIs) {
    ProcessAt(kSeasonStart.AddDays(0.5));
    ProcessAt(kSeasonStart.AddDays(4.5));
    const QuestSectionInstanceData& daily = Section("daily");
    EXPECT_EQ(daily.CurrentSetIndex, 1);
    EXPECT_EQ(daily.ActiveQuestSet->StartTime, kSeasonStart.AddDays(4));
    // Period 4 draws slot 4 mod 3 = 1 of the coins and 4 mod 2 = 0 of the moves.
    EXPECT_EQ(Describe(daily.ActiveQuestSet->QuestObjectives), (std::vector<std::string>{"4/20", "4/20", "13/3"}));
}

TEST_F(QuestsTest, AnAppendingSectionReleasesItsFirstSetEvenWhenThatComesLate) {
    // Before the first release the section is there with nothing in it.
    BuildAt(kSeasonStart.AddDays(0.5));
    // An index of -1 means that no set is out yet. The first weekly release is due on day 1 and
    // the clock stands at 0.5, so the section exists and waits for its slot.
    EXPECT_EQ(Section("weekly").CurrentSetIndex, -1);
    EXPECT_TRUE(Objectives("weekly").empty());
    EXPECT_TRUE(Observes("appendable_quest_weekly_0"));

    ProcessAt(kSeasonStart.AddDays(1.5));
    EXPECT_EQ(Section("weekly").CurrentSetIndex, 0);
    EXPECT_EQ(Describe(Objectives("weekly")), std::vector<std::string>{"13/5"});
    // A set that arrives in a section the player already has counts as news: the entry is marked
    // new and the section unseen, which is what later makes the board open on that tab.
    EXPECT_TRUE(Objectives("weekly")[0]->IsNew);
    EXPECT_FALSE(Section("weekly").SeenLatestChanges);

    // Two releases missed at once: both come in one pass, and the set now waits for the season's end.
    ProcessAt(kSeasonStart.AddDays(20));
    // Day 20 lies past the releases on day 8 and day 15, so the index goes from 0 to 2 in one
    // pass. The earlier objectives stay in front and the new ones are added behind them, which
    // keeps each objective at its position.
    EXPECT_EQ(Section("weekly").CurrentSetIndex, 2);
    EXPECT_EQ(Describe(Objectives("weekly")), (std::vector<std::string>{"13/5", "26/5", "4/50"}));
    EXPECT_EQ(Section("weekly").ActiveQuestSet->EndTime, kSeasonStart.AddDays(49));
}

// Sets that were out before the section was made are not news. On day 16 the releases of days 1, 8
// and 15 have passed, so all three objectives are there from the start and none is marked new,
// unlike those that arrive in a later pass.
TEST_F(QuestsTest, ASectionMadeLateHoldsEveryReleasedSetAsSeen) {
    BuildAt(kSeasonStart.AddDays(16));
    EXPECT_EQ(Section("weekly").CurrentSetIndex, 2);
    EXPECT_EQ(Objectives("weekly").size(), 3u);
    for (const Shared<QuestObjectiveEntry>& entry : Objectives("weekly")) {
        EXPECT_FALSE(entry->IsNew);
    }
    // With its three sets out the section has no release left to wait for, and what it observes
    // then is a slot of its own under another name.
    EXPECT_TRUE(Observes("appendable_quest_weekly_last3"));
}

// Progress comes in by two roads, the gained-coins event and the mission target helper, and both
// must reach the objectives of the active sets. In period 2 the coin slots draw 2 mod 3 = 2, the
// exact goal of 30, and the moves slot draws 2 mod 2 = 0, the jump.
TEST_F(QuestsTest, RunEventsMoveMatchingObjectivesOnAndAnnounceCompletionsButNotExactOnes) {
    ProcessAt(kSeasonStart.AddDays(2.5));  // daily: coins 30 exactly, twice; moves: jump 3
    std::vector<std::string> completed;
    Quests().OnQuestCompleted.Add(&_listener, [&completed](const Shared<QuestObjectiveEntry>& entry) {
        completed.push_back(fmt::format("{}/{}", static_cast<int>(entry->Target), entry->Goal));
    });
    // One gain of 30 reaches both coin slots in full; it is not shared out between them.
    EventProvider::Gained_Coins.DispatchEvent(30);
    for (int jump = 0; jump < 3; ++jump)
        MissionTargetHelper::Instance().TargetUpdate(MissionTarget::Jump, 1);
    EXPECT_EQ(Objectives("daily")[0]->CurrentProgress, 30);
    EXPECT_EQ(Objectives("daily")[2]->CurrentProgress, 3);
    EXPECT_EQ(completed, std::vector<std::string>{"13/3"}) << "an exact objective completes silently";

    // The lookup hands back one list per target, in section and slot order; a miss gets the shared empty list.
    EXPECT_EQ(Quests().GetObjectivesFor(MissionTarget::CollectCoins).size(), 2u);
    // Compares addresses, not contents: two targets without objectives must give the very same
    // list. The coin lookup above finds two entries, both from the daily section, because the
    // weekly coin set is not out before day 15.
    EXPECT_EQ(&Quests().GetObjectivesFor(MissionTarget::BoardTrain), &Quests().GetObjectivesFor(MissionTarget::Revive));
}

// A set that has ended with something still to claim is kept through its sunset, with its
// objectives closed to progress. That mark has to come off again when the section moves on,
// because an appending section keeps the old objectives next to the new ones.
TEST_F(QuestsTest, AnExpiredSetIsFrozenOnlyUntilItsSectionMovesOn) {
    ProcessAt(kSeasonStart.AddDays(1.5));  // weekly set 0 is out, and runs until day 8
    Shared<QuestObjectiveEntry> jump = Objectives("weekly")[0];
    jump->CurrentProgress = 5;  // completed, not claimed: the set lives on in its sunset
    // The weekly data gives no sunset, so the instance gets three days here. Set 0 ends on day 8
    // and its sunset on day 11, which puts day 8.5 inside it and day 11.5 past it.
    Section("weekly").SunsetPeriod = 3 * kDay;
    ProcessAt(kSeasonStart.AddDays(8.5));
    EXPECT_TRUE(jump->NonCompleteable);

    // Its sunset over, the next set comes in; what was frozen takes progress again.
    Objectives("weekly")[0]->CurrentProgress = 0;
    ProcessAt(kSeasonStart.AddDays(11.5));
    ASSERT_EQ(Objectives("weekly").size(), 2u);
    for (const Shared<QuestObjectiveEntry>& entry : Objectives("weekly")) {
        EXPECT_FALSE(entry->NonCompleteable);
    }
    // The jump was put back to 0 before the last pass, so that there is room below its goal of 5.
    // Two more jumps must then show as exactly 2; an entry that was still frozen would stay at 0.
    MissionTargetHelper::Instance().TargetUpdate(MissionTarget::Jump, 2);
    EXPECT_EQ(Objectives("weekly")[0]->CurrentProgress, 2);
}

// On day 2.5 the daily objectives are worth 7, 7 and 4 points. The first claim gives 7, below the
// rung at 10, and claiming the section gives the other 11. That makes 18, which unlocks the rung
// at 10 and not the one at 30.
TEST_F(QuestsTest, ClaimsGivePointsThatUnlockRungsOnce) {
    ProcessAt(kSeasonStart.AddDays(2.5));
    std::vector<int> unlocked;
    Quests().OnProgressRewardUnlocked.Add(
        &_listener, [&unlocked](const Shared<ProgressRewardInstanceData>& rung) { unlocked.push_back(rung->Index); });
    int sectionClaims = 0;
    Quests().OnQuestSectionClaimed.Add(&_listener, [&sectionClaims](const auto&) { ++sectionClaims; });

    // Nothing to claim still tells the board.
    EXPECT_EQ(Quests().ClaimQuestSection(Model().QuestInstances.At("daily")), 0);
    // The event is raised even when the claim gave 0 points, so a listener must not take it as a
    // sign that something was paid.
    EXPECT_EQ(sectionClaims, 1);

    for (const Shared<QuestObjectiveEntry>& entry : Objectives("daily"))
        entry->CurrentProgress = entry->Goal;
    Quests().ClaimQuestEntry(Objectives("daily")[0]);  // 7 points
    // The same entry again: a claimed objective gives nothing more, so the total stays at 7.
    Quests().ClaimQuestEntry(Objectives("daily")[0]);
    EXPECT_EQ(Model().ProgressPoints, 7);
    EXPECT_TRUE(unlocked.empty());
    EXPECT_EQ(Quests().ClaimQuestSection(Model().QuestInstances.At("daily")), 11);
    EXPECT_EQ(Model().ProgressPoints, 18);
    // The first rung was crossed by the claim of the whole section, and it is announced once
    // although that claim covered two objectives.
    EXPECT_EQ(unlocked, std::vector<int>{0});
    EXPECT_TRUE(Model().AreProgressRewardsClaimable());
    EXPECT_EQ(Names(Quests().GetClaimableProgressRewards()), std::vector<std::string>{"Coins 100"});

    // 18 points do not reach 30, so asking for this rung must leave it locked and pay nothing.
    Quests().TryClaimProgressReward(Model().ProgressRewards[1]);  // out of reach
    EXPECT_EQ(Model().ProgressRewards[1]->State, RewardState::Locked);
    Quests().MarkProgressRewardsAsClaimed();
    EXPECT_EQ(Model().ProgressRewards[1]->State, RewardState::Claimed) << "locked rungs too";
    EXPECT_TRUE(Quests().GetClaimableProgressRewards().empty());
}

// Works on an instance filled by hand, so that price, limit and end time can each be varied alone,
// with no season pass changing them in between.
TEST_F(QuestsTest, RefreshPricesAndLimitsFollowTheSection) {
    QuestSectionInstanceData state;
    state.RefreshCost = MakeShared<RefreshSetCost>();
    state.RefreshCost->CostKeys = {50, 100};
    // The end lies a day ahead of the moment asked about, so that the time check passes and the
    // limit alone decides the cases below.
    state.ActiveQuestSet->EndTime = kSeasonStart.AddDays(1);
    std::vector<int> prices;
    for (int done = 0; done < 4; ++done) {
        state.NumRefresh = done;
        // The price is picked by the number of refreshes already done, and the last price holds
        // from there on: 0 done costs 50, 1 done costs 100, and so do 2 and 3.
        prices.push_back(state.GetCurrentRefreshCost());
    }
    EXPECT_EQ(prices, (std::vector<int>{50, 100, 100, 100}));

    struct Case {
        int maxPaid;
        int done;
        bool allowed;
    };
    // A limit of -1 is no limit, so 7 refreshes done do not matter; 0 allows none. With a limit of
    // 2, one done leaves one more and two done leave none.
    for (const Case& c : {Case{-1, 7, true}, Case{0, 0, false}, Case{2, 1, true}, Case{2, 2, false}}) {
        state.MaxPaidRefresh = c.maxPaid;
        state.NumRefresh = c.done;
        EXPECT_EQ(state.IsRefreshAllowed(kSeasonStart, PaidRefreshType::Keys), c.allowed) << c.maxPaid << " " << c.done;
    }
    // An absent limit reads as none.
    EXPECT_EQ(
        Read<QuestSectionData>(R"({ "id": "x", "titleKey": "t", "type": "Rotating", "sets": [] })")->MaxPaidRefresh, 0);

    // A set with an objective left to claim cannot be refreshed; nor can one past its end.
    state.MaxPaidRefresh = -1;
    // A fresh entry is unclaimed, and one such entry is enough to block the refresh. Claiming it
    // below opens the refresh again with nothing else changed.
    state.ActiveQuestSet->QuestObjectives.push_back(MakeShared<QuestObjectiveEntry>());
    EXPECT_FALSE(state.IsRefreshAllowed(kSeasonStart, PaidRefreshType::Either));
    state.ActiveQuestSet->QuestObjectives.back()->Claimed = true;
    EXPECT_TRUE(state.IsRefreshAllowed(kSeasonStart, PaidRefreshType::Either));
    // The set ended on day 1, so on day 2 the refresh is refused though everything is claimed and
    // the count is unlimited.
    EXPECT_FALSE(state.IsRefreshAllowed(kSeasonStart.AddDays(2), PaidRefreshType::Either));
}

TEST_F(QuestsTest, AKeyRefreshChargesItsPriceOnceAndOneKeyShortChargesNothing) {
    ProcessAt(kSeasonStart.AddDays(2.5));
    const Shared<QuestSectionInstanceData> daily = Model().QuestInstances.At("daily");
    // Each objective is completed and claimed first, since a set with something left to claim
    // cannot be refreshed.
    for (const Shared<QuestObjectiveEntry>& entry : daily->ActiveQuestSet->QuestObjectives) {
        entry->CurrentProgress = entry->Goal;
        Quests().ClaimQuestEntry(entry);
    }
    // The wallet is emptied and then filled with exactly the first price, 2 keys, so a second
    // charge or a wrong price would show in the balance.
    Wallet().RemoveCurrency(CurrencyType::Keys, RewardOrigin::Default);
    Wallet().AddCurrency(CurrencyType::Keys, 2, RewardOrigin::Shop);
    std::vector<int> refreshes;
    Quests().OnRefreshQuestSet.Add(&_listener,
                                   [&refreshes](QuestRefreshCost, int amount) { refreshes.push_back(amount); });

    const DateTime now = kSeasonStart.AddDays(2.6);
    EXPECT_TRUE(Quests().TryKeyRefreshQuestSet(daily, now));
    EXPECT_EQ(Keys(), 0);
    // The event carries the amount that was paid, so it reports 2, the first entry of costKeys.
    EXPECT_EQ(refreshes, std::vector<int>{2});
    EXPECT_EQ(daily->NumRefresh, 1);
    // A refreshed set starts at the moment of the refresh and not at the start of its day, which
    // tells it apart from the set that the day's rotation drew.
    EXPECT_EQ(daily->ActiveQuestSet->StartTime, now);
    // Drawn with the period index and the refreshes done: slot 2 mod 2 of the moves.
    EXPECT_EQ(Describe(daily->ActiveQuestSet->QuestObjectives), std::vector<std::string>{"13/3"});
    // The new objectives are found by the next run event at once.
    MissionTargetHelper::Instance().TargetUpdate(MissionTarget::Jump, 1);
    EXPECT_EQ(daily->ActiveQuestSet->QuestObjectives[0]->CurrentProgress, 1);

    // The second refresh costs 4, and the player has 3: the shop's flow opens and nothing changes.
    daily->ActiveQuestSet->QuestObjectives[0]->CurrentProgress = 3;
    Quests().ClaimQuestEntry(daily->ActiveQuestSet->QuestObjectives[0]);
    Wallet().AddCurrency(CurrencyType::Keys, 3, RewardOrigin::Shop);
    // The result is true here as well, although no refresh took place: it says that the request
    // was taken up, in this case by sending the player to the shop's view. A caller must read
    // NumRefresh or the event to know whether a set was replaced.
    EXPECT_TRUE(Quests().TryKeyRefreshQuestSet(daily, now));
    // The view opens over several frames, so they have to run before the checks. They also give a
    // late charge the time to show up in the keys.
    RunFrames(30);
    EXPECT_EQ(Keys(), 3);
    EXPECT_EQ(daily->NumRefresh, 1);
    EXPECT_TRUE(NavigationManager::Instance().IsShowingOrLoadingView("ui_not_enough_coins_or_keys_view"));
}

// The cap on videos decides whether a new one may be offered, not whether one already watched is
// honoured. Checking it again when the refresh is asked for would take the player's last view of
// the day and give nothing back.
TEST_F(QuestsTest, AVideoThatUsesUpItsPlacementsCapStillPaysForItsRefresh) {
    ProcessAt(kSeasonStart.AddDays(2.5));
    const Shared<QuestSectionInstanceData> daily = Model().QuestInstances.At("daily");
    // The season's data has video refreshes off, so the instance is switched over for this test.
    daily->RefreshCost->AdWatch = true;
    for (const Shared<QuestObjectiveEntry>& entry : daily->ActiveQuestSet->QuestObjectives) {
        entry->CurrentProgress = entry->Goal;
        Quests().ClaimQuestEntry(entry);
    }
    const DateTime now = kSeasonStart.AddDays(2.6);
    ASSERT_TRUE(daily->IsRefreshAllowed(now, PaidRefreshType::Ads));
    // The view is counted when the video closes, before the refresh is asked for: the day's one view is spent.
    AdPlacementsManager& ads = AppManagers::AdPlacements();
    ads.NotifyRewardedAdShown(*ads.GetAdPlacementByPlacementId("RefreshSetDaily"));
    // With the view counted the section no longer offers a video, yet the refresh on the next line
    // must still go through. This check makes sure the cap is truly used up at that point.
    EXPECT_FALSE(daily->HasRefreshCostWithAds());
    EXPECT_TRUE(Quests().TryAdRefreshQuestSet(daily, now));
    EXPECT_EQ(daily->NumRefresh, 1);
    EXPECT_EQ(daily->ActiveQuestSet->StartTime, now);
}

// Day 0.5 is well inside the season, so the access requirement, a base multiplier of at least 2,
// is the one thing that keeps the sections from being built.
TEST_F(QuestsTest, WithoutAccessNothingIsBuiltUntilTheMultiplierGrantsIt) {
    GameData().Quests->GlobalData->AccessRequirement = Read<RequirementsCollection>(
        R"({ "Operator": "And", "Data": [{ "Type": "BaseMultiplier", "Operation": "GreaterEqual", "Value": "2" }] })");
    ProcessAt(kSeasonStart.AddDays(0.5));
    EXPECT_FALSE(Quests().HasAccess());
    EXPECT_EQ(Quests().GetAccessRequiredMultiplier(), 2);
    EXPECT_TRUE(Model().QuestInstances.empty());

    // The first story set's multiplier builds it at once.
    AppManagers::Missions().Model()->CurrentMissionSet = 1;
    // No processing of the game data follows this line: the recalculated multiplier alone has to
    // make the quests look again and build both sections.
    AppManagers::ScoreMultiplier().ForceMultiplierRecalculate();
    EXPECT_TRUE(Quests().HasAccess());
    EXPECT_EQ(Model().GlobalTimeSlotId, "test_season");
    EXPECT_EQ(Model().QuestInstances.size(), 2u);

    // Exactly at the season's start nothing is built; a tick later it is.
    Model().Cleanup();
    Quests().ProcessQuests(kSeasonStart);
    EXPECT_TRUE(Model().QuestInstances.empty());
    // One tick is the smallest step of the clock, so this pair of calls shows that the build
    // treats the season's start as outside the season.
    Quests().ProcessQuests(kSeasonStart.AddTicks(1));
    EXPECT_EQ(Model().QuestInstances.size(), 2u);
}

// An old season is not dropped while the player has something left in it. The model stays on it
// during its sunset, claims the finished objectives itself, and moves to the next season once the
// rewards it unlocked are claimed.
TEST_F(QuestsTest, ANewSeasonClaimsTheOldOnesObjectivesAndWaitsForItsRewards) {
    // A jump of the clock ends the token of a mail fetch that is under way, and the backend refuses it: the mailbox
    // logs the failed fetch.
    const Testing::ExpectError expiredToken("The token is unknown or has expired");
    // By day 48.5 the three weekly sets are out, so position 2 is the coin objective with goal 50
    // and 20 points. That passes the rung at 10 and stays below the one at 30.
    ProcessAt(kSeasonStart.AddDays(48.5));
    Objectives("weekly")[2]->CurrentProgress = 50;  // 20 points, one rung's worth
    auto next = MakeShared<TimeSlotData>();
    next->ID = "next_season";
    next->StartTime = kSeasonStart.AddDays(49);
    next->DurationInSeconds = 49 * kDay;
    GameData().Scheduler->TimeSlots.Set(next->ID, next);
    // From here the data names the next season while the model still holds the old id. The pass
    // has to tell the two apart by that id.
    GameData().Quests->GlobalData->TimeSlotId = "next_season";

    // In the old season's sunset its objective is claimed for the player, and the rung it reached keeps it.
    ProcessAt(kSeasonStart.AddDays(49.5));
    EXPECT_EQ(Model().GlobalTimeSlotId, "test_season");
    EXPECT_EQ(Model().ProgressPoints, 20);
    EXPECT_EQ(Model().ProgressRewards[0]->State, RewardState::Unclaimed);

    // Clears the last thing that held the old season. At day 49.6 its one-day sunset is still
    // running, so it is the claimed rewards and not the time that let the next season in.
    Quests().MarkProgressRewardsAsClaimed();
    ProcessAt(kSeasonStart.AddDays(49.6));
    EXPECT_EQ(Model().GlobalTimeSlotId, "next_season");
    EXPECT_EQ(Model().ProgressPoints, 0);
    // The new season's first weekly set is due a day after its start, on day 50, so at day 49.6
    // the section is there with no set out.
    EXPECT_EQ(Section("weekly").CurrentSetIndex, -1);
}

// A saved model can name a season that the data no longer has. Such a season is neither active nor
// ended, even in the year 2100, so code that asks one of the two questions must not take a false
// as the answer to the other.
TEST_F(QuestsTest, AModelOfAVanishedSeasonBehavesAsNever) {
    Model().GlobalTimeSlotId = "gone";
    EXPECT_FALSE(Model().IsActive(kSeasonStart));
    EXPECT_FALSE(Model().HasEnded(DateTime::Utc(2100, 1, 1)));
    EXPECT_FALSE(Data().IsWithinGlobalTime(kSeasonStart)) << "the season's start is outside";
    Model().GlobalTimeSlotId = "test_season";
    // The model counts the season's first instant as active, while the data's own check just above
    // leaves it out. The two boundaries differ, so one check cannot simply replace the other.
    EXPECT_TRUE(Model().IsActive(kSeasonStart));
}

// Adds the screens to the season of the base class. The tests set up the model first and open the
// board after that, then read the widgets that are found in the world, as the player would see
// them.
class QuestBoardTest : public QuestsTest {
protected:
    // Navigation is queued and not immediate, so two seconds are run to let the view load and
    // settle before a test looks for its widgets.
    void OpenBoard() {
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiQuestsView);
        RunSeconds(2);
    }

    static Ref<QuestsOverview> Board() { return World::FindFirst<QuestsOverview>(); }

    // Leaves out widgets that exist in the world but sit under a hidden parent, since those are
    // not on the screen. The order is that of the search and not of the screen, so a test that
    // cares about the order sorts by sibling index.
    template <class T>
    static std::vector<Ref<T>> Shown() {
        std::vector<Ref<T>> shown;
        for (const Ref<T>& widget : World::FindAll<T>()) {
            if (widget->GetObject().IsActiveInHierarchy()) shown.push_back(widget);
        }
        return shown;
    }

    static Ref<SceneObject> Named(std::string_view name) { return World::FindObject(name); }

    /// The opt-in events that reached the backend, as their stored bodies.
    std::vector<nlohmann::json> ReceivedOptins() {
        // The order matters: an event that is still being appended to the log would miss the
        // flush, and the database may be read only when the log has emptied. Without these steps
        // an empty result could mean late as well as not sent.
        Analytics::AnalyticsManager::Service()->WaitForAppends();
        Analytics::AnalyticsManager::FlushEventsToServer();
        EXPECT_TRUE(RunUntil([] { return !Analytics::AnalyticsManager::Service()->EventLog()->HasData(); }, 1200));
        std::vector<nlohmann::json> bodies;
        Backend().WithDatabase([&](Server::Database& database) {
            // Ordered by rowid, so the bodies come back in the order in which the backend stored
            // them.
            for (const Server::Row& row : database.Query(
                     "SELECT body FROM analytics_events WHERE event_name = 'feature_optin' ORDER BY rowid")) {
                bodies.push_back(nlohmann::json::parse(row[0].Text()));
            }
        });
        return bodies;
    }
};

// The season's rungs claimed at its end reach the disk with their rewards: written apart, a kill between them kept
// the claims and lost the rewards.
TEST_F(QuestBoardTest, TheSeasonsLastClaimReachesTheDiskWithItsRewards) {
    // On day 2.5 the daily set is worth 18 points, which is enough to unlock the rung at 10. The
    // claim at the season's end therefore has a reward to pay.
    ProcessAt(kSeasonStart.AddDays(2.5));
    for (const Shared<QuestObjectiveEntry>& entry : Objectives("daily"))
        entry->CurrentProgress = entry->Goal;
    Quests().ClaimQuestSection(Model().QuestInstances.At("daily"));
    ASSERT_FALSE(Quests().GetClaimableProgressRewards().empty());
    OpenBoard();
    ASSERT_TRUE(Board());
    // Names the two parts of the profile that change in this one tap, the wallet that gets the
    // reward and the quests that record the claim, and performs the tap inside the check so that
    // its writes are the ones watched.
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().Quests.Get()},
                          [&] { Board()->OnClaimGlobalSunsetClick(); });
    EXPECT_TRUE(Quests().GetClaimableProgressRewards().empty());
}

TEST_F(QuestBoardTest, AClaimFliesItsSeasonPointsWithAPlusCounterAndTheGoButtonTellsAnalytics) {
    // On day 9.5 two weekly sets are out, so the open tab has exactly two rows, and the loop below
    // can tell them apart by testing for the first objective alone.
    ProcessAt(kSeasonStart.AddDays(9.5));
    std::vector<Shared<QuestObjectiveEntry>>& weekly = Objectives("weekly");
    weekly[0]->CurrentProgress = 5;               // the jump: claimable, 10 points
    weekly[1]->CurrentProgress = 1;               // the roll: below its goal
    Section("weekly").SeenLatestChanges = false;  // so that the board opens on it
    OpenBoard();
    Ref<QuestObjectiveWidget> claimable, open;
    for (const Ref<QuestObjectiveWidget>& row : Shown<QuestObjectiveWidget>()) {
        (row->Entry() == weekly[0] ? claimable : open) = row;
    }
    ASSERT_TRUE(claimable && open);
    const auto progress = [](const QuestObjectiveWidget& row) {
        return row.GetObject().Find("texts/progressBar/label")->GetComponent<TextLabel>()->Text();
    };
    EXPECT_EQ(progress(*claimable), "5/5");
    EXPECT_EQ(progress(*open), "1/5");
    {
        // Large numbers are put into the live entry for one check and then put back. The later
        // steps use the same row and need it below its goal with its real values, and the last
        // opt-in checks the goal of 5 by name.
        const Shared<QuestObjectiveEntry> entry = open->Entry();
        const auto [goal, progressBefore] = std::pair(entry->Goal, entry->CurrentProgress);
        entry->Goal = 12500;
        entry->CurrentProgress = 1250;
        open->SetData(entry);
        EXPECT_EQ(progress(*open), "1250/12500") << "plain digits, as the format gives them";
        entry->Goal = goal;
        entry->CurrentProgress = progressBefore;
        open->SetData(entry);
    }

    // Both counters are read before the tap. A claim raises the points at once, but what the meter
    // has shown may follow only when the flying points arrive, or the bar would fill before them.
    const int points = Model().ProgressPoints;
    const int seen = Model().LastSeenProgressPoints;
    claimable->OnClaimClicked();
    EXPECT_EQ(Model().ProgressPoints, points + 10);
    EXPECT_EQ(Model().LastSeenProgressPoints, seen) << "the meter fills once the first point lands, not at the tap";
    std::vector<Ref<FlyingSpriteCurrencyCounterHolder>> rising;
    for (const auto& panel : World::FindAll<FlyingSpriteCurrencyCounterHolder>()) {
        // The holders stay in the world when they are idle, so the ones in use have to be picked
        // out before counting.
        if (panel->InUse()) rising.push_back(panel);
    }
    ASSERT_EQ(rising.size(), 1u) << "one plus-counter panel rises from the row";
    EXPECT_EQ(rising[0]->CounterCount(), 1) << "with the season points as its one line";
    claimable->OnClaimClicked();
    EXPECT_EQ(Model().ProgressPoints, points + 10) << "a second tap claims nothing";
    // Long enough for the points to fly to the meter, which is when the seen value catches up with
    // the real one.
    RunSeconds(3);
    EXPECT_EQ(Model().LastSeenProgressPoints, points + 10) << "the points have landed on the meter";

    // An event-coin objective shows the event coin's own icon over the loader's, and a row used again for another
    // objective drops it.
    const Ref<Image> icon = open->GetObject().Find("iconRoot")->GetComponent<Image>();
    open->Entry()->Icon = QuestObjectiveWidget::IconHelper_EventCoin;
    open->SetData(open->Entry());
    // The override is a sprite laid over the one from the loader. The second half of this step
    // matters as much: a row is used for one objective after another, and an override left in
    // place would show the event coin on the wrong one.
    ASSERT_TRUE(icon->OverrideSprite());
    EXPECT_EQ(icon->OverrideSprite(), GetSystem<UIItemVisualsSystem>()->GetCurrencyIcon(CurrencyType::EventCoins));
    open->Entry()->Icon = "icon_quest_barrier";
    open->SetData(open->Entry());
    EXPECT_FALSE(icon->OverrideSprite());

    // Below its goal the go button is there even with no shortcut.
    open->Entry()->Shortcut = {};
    open->SetData(open->Entry());
    EXPECT_TRUE(open->GetObject().FindDescendant("goButton")->IsActiveSelf());

    // The go button logs the shared opt-in, and posts the feature opt-in while its toggle is on.
    std::vector<std::string> shared;
    // Collects the names of the events as they pass through the game's own analytics. The list
    // runs on through both taps below, so its count goes to 1 and then to 2, while the backend
    // gets a feature opt-in for the second tap alone.
    AppManagers::Analytics().OnEvent.Add(&_listener,
                                         [&shared](AnalyticsDataEvent* event) { shared.push_back(event->Name); });
    GameData().General->FeatureToggles.Set(FeatureToggleIds::AnalyticsFeatureEvents,
                                           FeatureToggleEntry{.Enabled = false});
    open->OnGoClicked();
    RunSeconds(1);
    EXPECT_EQ(std::ranges::count(shared, "feature_optin"), 1);
    EXPECT_TRUE(ReceivedOptins().empty()) << "the toggle is off";

    GameData().General->FeatureToggles.Set(FeatureToggleIds::AnalyticsFeatureEvents,
                                           FeatureToggleEntry{.Enabled = true});
    OpenBoard();
    // Reset before the search, so that the assertion below fails if the reopened board has no such
    // row, and does not pass on the widget found earlier.
    open = nullptr;
    for (const Ref<QuestObjectiveWidget>& row : Shown<QuestObjectiveWidget>()) {
        if (row->Entry() == weekly[1]) open = row;
    }
    ASSERT_TRUE(open);
    open->OnGoClicked();
    RunSeconds(1);
    EXPECT_EQ(std::ranges::count(shared, "feature_optin"), 2);
    const std::vector<nlohmann::json> optins = ReceivedOptins();
    ASSERT_EQ(optins.size(), 1u);
    const nlohmann::json& custom = optins[0]["custom"];
    EXPECT_EQ(custom["feature_id"], "SeasonObjectives");
    // Put together from the section's completionKey, the target and the goal: season, Roll and 5.
    // A change to any of these in the data changes the id that analytics groups by.
    EXPECT_EQ(custom["feature_sub_id"], "season_Roll_5");
    EXPECT_EQ(custom["location"], AnalyticsValues::Location());
    ASSERT_TRUE(AnalyticsValues::SeasonId().has_value());
    EXPECT_EQ(custom["season_id"], *AnalyticsValues::SeasonId());
    EXPECT_EQ(custom["tiers"], -1) << "no tiers: the index of the last is one below zero";
    EXPECT_EQ(custom["level"], AppManagers::ScoreMultiplier().PermanentBaseMultiplier());
}

TEST_F(QuestBoardTest, TheMetersGiftsStandWholeInsideTheCutThatHidesTheRungsSlidingAway) {
    ProcessAt(kSeasonStart.AddDays(9.5));
    OpenBoard();
    const Ref<SceneObject> bars = Named("bars");
    ASSERT_TRUE(bars);
    const Ref<RectMask> mask = bars->GetComponent<RectMask>();
    ASSERT_TRUE(mask);
    // The cut lies at the top of the bar's rectangle less the mask's padding on that side. A
    // negative padding therefore lifts it above the bar: a top at 50 with a padding of -20 puts
    // the cut at 70.
    const float cutTop = bars->GetComponent<RectTransform>()->LocalRect().Max().y - mask->Padding().w;
    int gifts = 0;
    for (const Ref<SeasonMeterRewardWidget>& rung : Shown<SeasonMeterRewardWidget>()) {
        const Ref<SceneObject> gift = rung->GetObject().Find("closed");
        // A rung without a closed gift, or with one that is hidden, has nothing to be cut off and
        // is passed over.
        if (!gift || !gift->IsActiveInHierarchy()) continue;
        ++gifts;
        // The gift is measured in the space of the bars object, the same space as the cut. In its
        // own space the two heights could not be compared.
        EXPECT_LE(gift->GetComponent<RectTransform>()->RectIn(bars->GetTransform()).Max().y, cutTop)
            << "a gift's bow is cut off";
    }
    // Guards the loop: if no gift were shown, the check inside it would never run and the test
    // would pass without having looked at anything.
    EXPECT_GT(gifts, 0);
}

// The jump is claimed and the roll is complete but unclaimed, so the row order must be the reverse
// of the release order. The countdown is there because the third weekly set is still to come.
TEST_F(QuestBoardTest, TheTabWithNewsOpensWithItsRowsClaimableFirstAndTheCountdownBeforeTheClaimedOnes) {
    ProcessAt(kSeasonStart.AddDays(9.5));  // weekly: two sets out, the third a week off
    std::vector<Shared<QuestObjectiveEntry>>& weekly = Objectives("weekly");
    weekly[0]->CurrentProgress = 5;
    weekly[0]->Claimed = true;
    weekly[1]->CurrentProgress = 5;
    Section("weekly").SeenLatestChanges = false;
    OpenBoard();
    ASSERT_TRUE(Board());
    // News in the weekly section makes the board open there and not on the daily tab. Opening it
    // clears the mark, so the same news does not pull the player back the next time.
    EXPECT_EQ(Board()->SelectedSection(), Model().QuestInstances.At("weekly"));
    EXPECT_TRUE(Section("weekly").SeenLatestChanges) << "opening the tab marks it seen";

    std::vector<Ref<QuestObjectiveWidget>> rows = Shown<QuestObjectiveWidget>();
    // The sibling index is the place in the list as it is laid out, and the search does not
    // promise to return rows in that order.
    std::ranges::sort(rows, {}, [](const Ref<QuestObjectiveWidget>& row) { return row->GetObject().SiblingIndex(); });
    std::vector<std::string> order;
    for (const Ref<QuestObjectiveWidget>& row : rows)
        order.push_back(fmt::format("{}", static_cast<int>(row->Entry()->Target)));
    EXPECT_EQ(order, (std::vector<std::string>{"26", "13"})) << "the claimable roll, then the claimed jump";
    const std::vector<Ref<QuestCountdownWidget>> countdown = Shown<QuestCountdownWidget>();
    ASSERT_EQ(countdown.size(), 1u);
    // The countdown sits directly above the claimed row: rows[1] is the claimed jump after the
    // sort, so one index less is the place right before it and right after the claimable roll.
    EXPECT_EQ(countdown[0]->GetObject().SiblingIndex(), rows[1]->GetObject().SiblingIndex() - 1);
}

// The board keeps widgets made for the old season's sections. When a pass replaces the season
// underneath it, the tabs, the selected section and the rows must all come from the new model and
// not from those it was opened with.
TEST_F(QuestBoardTest, ASeasonRebuiltWhileTheBoardIsOpenBringsItsOwnTabs) {
    ProcessAt(kSeasonStart.AddDays(2.5));
    OpenBoard();
    ASSERT_EQ(Shown<QuestSectionButton>().size(), 2u);

    // The next season has only the daily section; it starts while the board is open.
    auto next = MakeShared<TimeSlotData>();
    next->ID = "next_season";
    // The start lies on day 1 and the clock stands at 2.5, so the next season is already running
    // when the data is processed.
    next->StartTime = kSeasonStart.AddDays(1);
    next->DurationInSeconds = 49 * kDay;
    GameData().Scheduler->TimeSlots.Set(next->ID, next);
    GameData().Quests->GlobalData->TimeSlotId = "next_season";
    // Removed before the notification, so the rebuilt model has one section where the open board
    // still shows two tabs.
    GameData().Quests->QuestSections.Remove("weekly");
    GameDataManager::Instance().NotifyGameDataProcessed();
    // Gives the open board some frames to follow the change before its widgets are counted.
    RunFrames(3);
    EXPECT_EQ(Model().GlobalTimeSlotId, "next_season");
    EXPECT_EQ(Shown<QuestSectionButton>().size(), 1u);
    EXPECT_EQ(Board()->SelectedSection(), Model().QuestInstances.At("daily"));
    EXPECT_EQ(Shown<QuestObjectiveWidget>().size(), Objectives("daily").size());
}

TEST_F(QuestBoardTest, ABoardRedrawnWhileOpenStaysOnItsTabWhereThePlayerScrolled) {
    ProcessAt(kSeasonStart.AddDays(2.5));
    // Both sections are made long, so the test holds whichever tab the board opens on. With 12
    // copies added the daily list has 15 rows and the weekly one 13.
    for (const std::string id : {"daily", "weekly"}) {
        std::vector<Shared<QuestObjectiveEntry>>& objectives = Objectives(id);
        const QuestObjectiveEntry first = *objectives.front();
        // Each row gets an entry of its own, copied from the first. Adding the same shared entry
        // 12 times would put one object behind many rows.
        for (int copy = 0; copy < 12; ++copy)
            objectives.push_back(MakeShared<QuestObjectiveEntry>(first));
    }
    OpenBoard();
    const Shared<QuestSectionInstanceData> open = Board()->SelectedSection();
    ScrollView& list = *Board()->GetObject().Find("activeView/panel/list")->GetComponent<ScrollView>();
    list.SetNormalizedPosition(kAxisY, 0.3f);
    RunFrames(2);
    // Reads back the position that the list settled on and compares with that later, since it may
    // not be exactly the 0.3 that was asked for. The check that follows rules out a list that
    // stayed at its top.
    const float scrolled = list.NormalizedPosition().y;
    ASSERT_LT(scrolled, 0.9f) << "the list is long enough to scroll";

    // Raises the reset event by hand, which makes the open board redraw without any change to the
    // season or its sections.
    AppManagers::Quests().OnQuestReset();
    RunFrames(3);
    EXPECT_EQ(Board()->SelectedSection(), open);
    EXPECT_NEAR(list.NormalizedPosition().y, scrolled, 0.01f);
}

TEST_F(QuestBoardTest, TheSeasonMeterPaysAReachedRungOnceAndWhatWasSeenOnlyMovesUp) {
    ProcessAt(kSeasonStart.AddDays(2.5));
    // Writing the points directly goes around the claim that would unlock a rung, so the first
    // rung is set to unclaimed by hand below. 12 points reach the rung at 10 and not the one at
    // 30.
    Model().ProgressPoints = 12;
    Model().LastSeenProgressPoints = 11;
    Model().SetRewardState(0, RewardState::Unclaimed);
    OpenBoard();
    const Ref<SeasonMeterWidget> meter = World::FindFirst<SeasonMeterWidget>();
    ASSERT_TRUE(meter);
    ASSERT_TRUE(meter->ShownBar());
    // The meter shows one group of rungs at a time. The rung at 30 has groupId 1 in the data, so
    // the first bar holds a single slot.
    const std::vector<Ref<RewardedMeterReward>>& slots = meter->ShownBar()->Slots();
    ASSERT_EQ(slots.size(), 1u) << "the first group holds the rung at 10";
    EXPECT_GE(Model().LastSeenProgressPoints, 11) << "what was seen never moves back";

    const int coins = Coins();
    // The rung's reward reaches the disk with its claim: written apart, a kill between them paid the rung again.
    ExpectWrittenTogether({Profile().Wallet.Get(), Profile().Quests.Get()}, [&] { slots[0]->OnRewardClicked(); });
    RunSeconds(1);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Model().ProgressRewards[0]->State, RewardState::Claimed);
    // A second tap, or one on a rung that the points do not reach, pays nothing.
    if (meter->ShownBar() && !meter->ShownBar()->Slots().empty()) meter->ShownBar()->Slots()[0]->OnRewardClicked();
    // Time is run after the second tap too, so that a reward paid late would be seen in the coins.
    // The tap itself depends on a bar with slots still being there, as the meter may have changed
    // once its rung was paid.
    RunSeconds(1);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_NE(Model().ProgressRewards[1]->State, RewardState::Claimed);
}

// The requirement goes into the sentence as the number itself, as the amounts of the reward lists do.
TEST_F(QuestBoardTest, AMeterRungOutOfReachNamesItsRequirementInPlainDigits) {
    ProcessAt(kSeasonStart.AddDays(2.5));
    Model().ProgressPoints = 0;
    // Changed in the model before the board opens, so that the widget is built with a requirement
    // of four digits. That is the shortest number in which a thousands separator would show.
    Model().ProgressRewards[0]->PointsToUnlock = 1500;
    OpenBoard();
    const Ref<SeasonMeterWidget> meter = World::FindFirst<SeasonMeterWidget>();
    ASSERT_TRUE(meter && meter->ShownBar() && !meter->ShownBar()->Slots().empty());
    const Ref<SeasonMeterRewardWidget> rung = meter->ShownBar()->Slots()[0].As<SeasonMeterRewardWidget>();
    ASSERT_TRUE(rung);
    EXPECT_EQ(rung->GetTooltipText(), "Reach 1500 season points for this prize.");
}

// Turning quests off in the data has to stop both sides: the lookup that run events use finds no
// objectives, and the board shows the maintenance overlay in place of its active view.
TEST_F(QuestBoardTest, WithQuestsOffTheBoardShowsMaintenanceAndItsUpdateButtonWorks) {
    GameData().Quests->GlobalData->Enabled = false;
    // The flag alone does not reach a season that is already running. The profile-loaded event is
    // raised so that the quests take the new setting in.
    AppManagers::Profiles().OnProfileLoaded(AppManagers::Profiles().Current());
    EXPECT_FALSE(Quests().Enabled());
    EXPECT_TRUE(Quests().GetObjectivesFor(MissionTarget::CollectCoins).empty());
    OpenBoard();
    const Ref<SceneObject> maintenance = Named("maintenanceOverlay");
    ASSERT_TRUE(maintenance);
    EXPECT_TRUE(maintenance->IsActiveInHierarchy());
    EXPECT_FALSE(Named("activeView")->IsActiveInHierarchy());
    const Ref<ButtonBase> update = Named("updateButton")->GetComponent<ButtonBase>();
    update->OnClick();
    EXPECT_NE(ExternalLinks::LastOpened(), "");
}

// Builds the two sides of a merge by hand, so that each test decides exactly where they differ.
// The season's slot from the base class is still needed, because a merge of two seasons compares
// when they started.
class QuestMergeTest : public QuestsTest {
protected:
    static Shared<QuestObjectiveEntry> Objective(MissionTarget target, int goal, int progress, bool claimed) {
        auto entry = MakeShared<QuestObjectiveEntry>();
        entry->Target = target;
        entry->Goal = goal;
        entry->CurrentProgress = progress;
        entry->Claimed = claimed;
        return entry;
    }

    // Both sides get the same id, type and season, which makes them two states of one section. The
    // objectives are taken by value and moved in, so the entries stay the caller's own objects and
    // can be compared by identity after the merge.
    static Shared<QuestSectionInstanceData> Appending(std::vector<Shared<QuestObjectiveEntry>> objectives) {
        auto state = MakeShared<QuestSectionInstanceData>();
        state->Id = "weekly";
        state->Type = QuestSectionType::Appendable;
        state->GlobalTimeslotId = "test_season";
        state->ActiveQuestSet->QuestObjectives = std::move(objectives);
        return state;
    }
};

// Within one season nothing the player earned on either device may be lost, so each value is
// settled by itself: the larger points (45 over 30), the further state of each rung, and for each
// objective a claim from either side with the larger progress.
TEST_F(QuestMergeTest, OneSeasonUnitesClaimsAndKeepsTheLargerProgress) {
    QuestModel local;
    QuestModel cloud;
    local.GlobalTimeSlotId = cloud.GlobalTimeSlotId = "test_season";
    local.ProgressPoints = 30;
    cloud.ProgressPoints = 45;
    for (QuestModel* model : {&local, &cloud}) {
        for (int i = 0; i < 2; ++i)
            model->ProgressRewards.push_back(MakeShared<ProgressRewardInstanceData>());
    }
    local.ProgressRewards[0]->State = RewardState::Claimed;
    cloud.ProgressRewards[1]->State = RewardState::Unclaimed;
    local.QuestInstances.Set(
        "weekly", Appending({Objective(MissionTarget::Jump, 5, 5, true), Objective(MissionTarget::Roll, 5, 1, false)}));
    // The jump is claimed here by the local side and the roll by the cloud, so keeping either side
    // whole would lose a claim. The third objective exists in the cloud alone, as on a device that
    // has not yet seen the latest release.
    cloud.QuestInstances.Set(
        "weekly", Appending({Objective(MissionTarget::Jump, 5, 2, false), Objective(MissionTarget::Roll, 5, 5, true),
                             Objective(MissionTarget::CollectCoins, 50, 9, false)}));

    // The result goes into the first argument, and the second is the side that is read from.
    MergeQuests(local, cloud);
    EXPECT_EQ(local.ProgressPoints, 45);
    EXPECT_EQ(local.ProgressRewards[0]->State, RewardState::Claimed);
    EXPECT_EQ(local.ProgressRewards[1]->State, RewardState::Unclaimed);
    const auto& merged = local.QuestInstances.At("weekly")->ActiveQuestSet->QuestObjectives;
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_TRUE(merged[0]->Claimed);
    EXPECT_EQ(merged[0]->CurrentProgress, 5);
    EXPECT_TRUE(merged[1]->Claimed);
    EXPECT_EQ(merged[1]->CurrentProgress, 5);
    EXPECT_EQ(merged[2]->CurrentProgress, 9);
    // Compares the pointers: the entry that was missing is taken over as the same object and not
    // copied, so the two models share it afterwards.
    EXPECT_EQ(merged[2], cloud.QuestInstances.At("weekly")->ActiveQuestSet->QuestObjectives[2]) << "moved over";
}

TEST_F(QuestMergeTest, RotatingSectionsKeepTheLaterSetThenTheMoreRefreshedOne) {
    // Progress is the mark by which the test knows which side won, so the two sides of each case
    // are given different values.
    auto make = [](DateTime start, int refreshes, int progress) {
        auto state = MakeShared<QuestSectionInstanceData>();
        state->Id = "daily";
        state->Type = QuestSectionType::Rotating;
        state->GlobalTimeslotId = "test_season";
        state->ActiveQuestSet->StartTime = start;
        state->NumRefresh = refreshes;
        state->ActiveQuestSet->QuestObjectives.push_back(Objective(MissionTarget::Jump, 9, progress, false));
        return state;
    };
    struct Case {
        Shared<QuestSectionInstanceData> local, cloud;
        int progress;
    };
    const DateTime day = kSeasonStart.AddDays(3);
    // In the first case the cloud's set starts a day later and wins with 2. In the second the
    // starts are equal and the local side has one refresh more, so its 1 stays although the cloud
    // has 2. In the third both are equal, so it is the same set and the larger progress, 4, is
    // kept.
    for (const Case& c : {Case{make(day, 0, 1), make(day.AddDays(1), 0, 2), 2},
                          Case{make(day, 1, 1), make(day, 0, 2), 1}, Case{make(day, 1, 1), make(day, 1, 4), 4}}) {
        QuestModel local;
        QuestModel cloud;
        local.GlobalTimeSlotId = cloud.GlobalTimeSlotId = "test_season";
        local.QuestInstances.Set("daily", c.local);
        cloud.QuestInstances.Set("daily", c.cloud);
        MergeQuests(local, cloud);
        EXPECT_EQ(local.QuestInstances.At("daily")->ActiveQuestSet->QuestObjectives[0]->CurrentProgress, c.progress);
    }
}

// Points of different seasons cannot be compared or added. The later season keeps its 5 points
// against the 500 of the earlier one, because those belong to a ladder that is over.
TEST_F(QuestMergeTest, TwoSeasonsKeepTheOneThatStartedLaterWhole) {
    auto later = MakeShared<TimeSlotData>();
    later->ID = "later_season";
    later->StartTime = kSeasonStart.AddDays(49);
    GameData().Scheduler->TimeSlots.Set(later->ID, later);
    QuestModel local;
    QuestModel cloud;
    local.GlobalTimeSlotId = "later_season";
    local.ProgressPoints = 5;
    cloud.GlobalTimeSlotId = "test_season";
    cloud.ProgressPoints = 500;
    MergeQuests(local, cloud);
    EXPECT_EQ(local.ProgressPoints, 5);

    // The same pair the other way round: now the side being merged into is the older one, and it
    // must take over the later season with its points, so the outcome does not depend on which
    // device merges.
    MergeQuests(cloud, local);
    EXPECT_EQ(cloud.GlobalTimeSlotId, "later_season");
    EXPECT_EQ(cloud.ProgressPoints, 5);
}

TEST_F(QuestMergeTest, ADeviceWithNoSeasonTakesThePlayedOneAndNeverWipesIt) {
    // "never" starts at the end of time; compared by its start, a fresh device would keep its empty model.
    QuestModel fresh;
    QuestModel played;
    played.GlobalTimeSlotId = "test_season";
    played.ProgressPoints = 40;
    played.QuestInstances.Set("weekly", Appending({Objective(MissionTarget::Jump, 5, 5, true)}));
    MergeQuests(fresh, played);
    EXPECT_EQ(fresh.GlobalTimeSlotId, "test_season");
    EXPECT_EQ(fresh.ProgressPoints, 40);
    ASSERT_TRUE(fresh.QuestInstances.Contains("weekly"));

    // The reverse of the case above: a model without a season comes in from the other side and
    // must leave the played one as it was.
    QuestModel empty;
    MergeQuests(played, empty);
    EXPECT_EQ(played.GlobalTimeSlotId, "test_season");
    EXPECT_EQ(played.ProgressPoints, 40);
}

// The rule is checked on the schema generated from the type itself, so it holds for the data files
// without a second, handwritten schema to keep in step.
TEST(QuestData, ALadderRungMustGiveAtLeastOneReward) {
    const auto violations = [](std::string_view json) {
        std::vector<std::string> found;
        for (const JsonSchemaViolation& violation : JsonSchemaValidator::Validate(
                 *JsonSchemaGenerator::Generate(TypeOf<QuestRewardData>()), JsonApi::DeserializeDom(json))) {
            // The path is put in front of the message, so that a violation can be matched by the
            // field it concerns. The last check looks for "rewards" and does not depend on the
            // exact wording.
            found.push_back(violation.Path + ": " + violation.Message);
        }
        return found;
    };
    EXPECT_THAT(
        violations(R"({"targetPoints": 10, "rewards": [{"reward": {"type": "Currency", "id": "Coins", "value": 5}}]})"),
        testing::IsEmpty());
    // An empty list is the case to catch: the field is present and has the right type, so a check
    // for presence alone would let through a rung that pays nothing.
    EXPECT_THAT(violations(R"({"targetPoints": 10, "rewards": []})"), testing::Contains(testing::HasSubstr("rewards")));
}

}  // namespace
}  // namespace Brantel::Vovezur
