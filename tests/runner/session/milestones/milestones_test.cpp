/*
 * Checks how a run's goals are ordered, reached, announced and described. A Milestone record is
 * wrapped by the factory in a provider that follows one RunSessionData, and a MilestoneDictionary
 * hands out the nearest open goal, overall or by group. Adding points or coins to the session
 * moves the goals along: a reached one leaves the dictionary and is announced through
 * EventProvider::MilestoneCompleted, which the fixture records. The last test works on plain lists
 * of records and needs neither session nor dictionary.
 */
#include <string>
#include <vector>

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/leaderboards/leaderboards_manager.h"
#include "meta/progress/meta_players.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/progress/top_run/tournament_meta_player.h"
#include "profile/stats/user_stats_model.h"
#include "runner/session/milestones/milestone.h"
#include "runner/session/milestones/milestone_dictionary.h"
#include "runner/session/milestones/milestone_provider.h"
#include "runner/session/run_controller_progress_entries.h"
#include "runner/session/run_session_data.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/translate.h"
#include "ui/widgets/colors/color_schemas.h"

namespace Brantel::Vovezur {
namespace {

// Holds one session, one dictionary and the targets announced so far, in order, so that a test can
// check both what was announced and how often.
class Milestones : public Testing::EconomyFixture {
protected:
    // The base fixture goes first, since the session is set up inside the booted game. The
    // listener is in place before a test can add a goal, so no announcement is missed.
    void SetUp() override {
        EconomyFixture::SetUp();
        _session.Initialize();
        EventProvider::MilestoneCompleted.AddListener(
            &_listener, [this](const Shared<Milestone>& milestone) { _completed.push_back(milestone->Target); });
    }
    // The reverse order of SetUp. The callback captures this fixture and the event outlives it, so
    // the listener has to be removed before the fixture is gone.
    void TearDown() override {
        _dictionary.CleanupMilestones();
        EventProvider::MilestoneCompleted.RemoveListeners(&_listener);
        EconomyFixture::TearDown();
    }

    // Builds a score goal that has display data. With no group given the id stays empty, and the
    // dictionary then files the goal under "default".
    static Shared<Milestone> Score(int64_t target, std::string group = {}) {
        auto milestone = MakeShared<Milestone>();
        milestone->Target = target;
        milestone->MilestoneType = MilestoneType::ScoreMilestone;
        milestone->DisplayData = MakeShared<MilestoneDisplayData>();
        milestone->DisplayData->GroupId = std::move(group);
        return milestone;
    }

    // Takes the same path for each goal, factory and then dictionary, and returns the provider so
    // that a test can question it directly.
    Shared<RunVariableMilestoneProvider> Add(Shared<Milestone> milestone) {
        auto provider = MilestoneProviderFactory::GetProvider(std::move(milestone), _session);
        _dictionary.AddMilestone(provider);
        return provider;
    }

    // Gives the record's own target, not the converted one, or -1 when no goal is open; the
    // targets used here are positive, so the two cannot be confused.
    int64_t Next() {
        const Shared<MilestoneProvider> next = _dictionary.GetNextProvider();
        return next ? next->Data()->Target : -1;
    }

    RunSessionData _session;
    MilestoneDictionary _dictionary;
    std::vector<int64_t> _completed;
    // Serves only as the identity under which callbacks are added and removed.
    Object _listener;
};

TEST_F(Milestones, ASummedChallengeCountsItsBaseAndAnnouncesItselfOnce) {
    auto milestone = Score(1000);
    milestone->Base = 800;
    milestone->SuccessBehaviour = ChallengeSuccessBehaviour::Sum;
    const auto provider = Add(milestone);

    // The base counts toward the target: 800 + 150 = 950, which leaves 50 to go.
    _session.AddPoints(150);
    EXPECT_EQ(provider->GetDifference(), 50);
    EXPECT_FALSE(provider->IsReached());
    _session.AddPoints(50);
    EXPECT_TRUE(provider->IsReached());
    // The total is now 800 + 700 = 1500. Passing the target further must neither announce it again
    // nor turn the difference into -500.
    _session.AddPoints(500);
    EXPECT_EQ(_completed, std::vector<int64_t>{1000});
    EXPECT_EQ(provider->GetDifference(), 0) << "never below nothing";
}

TEST_F(Milestones, TheNearestGoalOfAllGroupsComesNextAndReachedOnesDrop) {
    Add(Score(100, "a"));
    Add(Score(300, "a"));
    Add(Score(200, "b"));
    EXPECT_EQ(Next(), 100);
    // Meeting the target exactly is enough. The next goal, 200, comes from group b, while group a
    // on its own moves on to 300.
    _session.AddPoints(100);
    EXPECT_EQ(Next(), 200);
    EXPECT_EQ(_dictionary.GetNextProvider("a")->Data()->Target, 300);
    _session.AddPoints(100);
    EXPECT_EQ(Next(), 300);
    // A group whose goals are all reached gives null, not a goal from another group.
    EXPECT_EQ(_dictionary.GetNextProvider("b"), nullptr);
    _session.AddPoints(100);
    EXPECT_EQ(Next(), -1);
    EXPECT_EQ(_completed, (std::vector<int64_t>{100, 200, 300}));
}

TEST_F(Milestones, AGoalReachedBeforeItWasAddedDropsAtOnceAndAnnouncesAtTheNextChange) {
    _session.AddPoints(500);
    // With 500 points on the session, 400 is already met when it is added, so it never becomes the
    // next goal.
    Add(Score(400));
    Add(Score(900));
    EXPECT_EQ(_dictionary.GetNextProvider("default")->Data()->Target, 900);
    EXPECT_TRUE(_completed.empty());
    // Adding a goal announces nothing by itself; this single point is the change that makes the
    // provider look again and announce 400. The goal of 900 stays open.
    _session.AddPoints(1);
    EXPECT_EQ(_completed, std::vector<int64_t>{400});
}

TEST_F(Milestones, AMilestoneWithoutDisplayDataOrGroupIsShownInTheDefaultGroup) {
    auto bare = MakeShared<Milestone>();
    bare->Target = 50;
    bare->ChallengeID = "city_sprint";
    bare->SuccessParameter = ChallengeSuccessParameter::Coins;
    bare->SetTypeFromParameter();
    // Adding fills in the missing display data on the record itself, which is why the checks below
    // can read it from bare.
    Add(bare);
    Add(Score(70, ""));
    ASSERT_NE(bare->DisplayData, nullptr);
    EXPECT_EQ(bare->DisplayData->GroupId, "default");
    // An empty group name looks up the default group too, where 50 comes before 70.
    EXPECT_EQ(_dictionary.GetNextProvider("")->Data(), bare);
    EXPECT_EQ(_dictionary.GetNextProvider()->GetLocalizedTitle(), "");
    // A goal with no title key has an empty title, but its revive hint still has text.
    EXPECT_FALSE(_dictionary.GetNextProvider()->GetLocalizedReviveHintDescription().empty());
}

TEST_F(Milestones, AGoalsColourSchemaIsTheOneOfTheIdAndTypeItsDisplayDataNames) {
    struct Case {
        const char* id;
        const char* type;
        bool found;
    };
    // Both names have to match: a right type with no id finds nothing, and neither does a right id
    // with an unknown type.
    for (const Case& c :
         {Case{"schema_challenge_daily", "ChallengeWidgetColorSchema", true},
          Case{"", "ChallengeWidgetColorSchema", false}, Case{"schema_challenge_daily", "NoSuchSchemaType", false}}) {
        const Shared<Milestone> goal = Score(10);
        goal->DisplayData->SchemaId = c.id;
        goal->DisplayData->SchemaType = c.type;
        // The provider is asked directly; looking up a schema does not need the goal to be in the
        // dictionary.
        const Shared<UIColorSchema> schema = MilestoneProviderFactory::GetProvider(goal, _session)->GetSchema();
        EXPECT_EQ(static_cast<bool>(schema), c.found) << c.id << " " << c.type;
        if (schema) EXPECT_EQ(schema->ID, c.id);
    }
}

// A goal's title is its record's own: the board's rivals and the player's own entry all carry the board's title, a
// tournament rival the tournament's and a challenge's goal its own; the ticker's picture tells whose goal it is.
TEST_F(Milestones, EachGoalShowsItsRecordsTitle) {
    Profile().Stats->SetDefaultHighScore(2000);
    std::vector<Shared<Milestone>> records;
    AppManagers::Leaderboards().GetRunMilestones(records, 0);
    ASSERT_EQ(records.size(), 7u);
    // The copy still shares its player and display data with the first record, so both are
    // replaced by new objects before they are changed; editing them in place would alter the
    // board's record too.
    auto rival = MakeShared<Milestone>(*records.front());
    rival->MilestoneType = MilestoneType::TopRun;
    rival->Player = MakeShared<TournamentMetaPlayer>();
    rival->Player->Name = "Rosa";
    rival->DisplayData = MakeShared<MilestoneDisplayData>();
    rival->DisplayData->TitleTextKey = "ui.toprun.title";
    records.push_back(rival);
    auto goal = Score(5000);
    goal->DisplayData->TitleTextKey = "ui.challenge.totalScore";
    records.push_back(goal);

    std::vector<std::string> titles;
    for (const Shared<Milestone>& record : records) {
        titles.push_back(MilestoneProviderFactory::GetProvider(record, _session)->GetLocalizedTitle());
    }
    // Seven titles from the board, then the two records appended above, in the order they were
    // added.
    std::vector<std::string> expected(7, "High score");
    expected.insert(expected.end(), {"Top Run", "Total score"});
    EXPECT_EQ(titles, expected);
}

TEST_F(Milestones, CoinGoalsAreOrderedOnThePointsScaleButReachedInCoins) {
    // Coins are worth 5 points in the run configuration; three upgrades make the base multiplier 4.
    for (const char* id : {"m1", "m2", "m3"}) {
        Profile().Upgrades->SetPermanentModifier({id, ModifierType::RunAdder, ModifierSubType::ScoreMultiplier, 1});
    }
    // The modifiers were written straight into the upgrades model, so the sums are worked out
    // again before they are read: 1 + 3 upgrades of 1 each = 4.
    AppManagers::ScoreMultiplier().CalculateAddedMultipliers();
    ASSERT_EQ(AppManagers::ScoreMultiplier().BaseMultiplierSum(), 4);

    auto coins = MakeShared<Milestone>();
    coins->Target = 50;
    coins->SuccessParameter = ChallengeSuccessParameter::Coins;
    coins->SetTypeFromParameter();
    // 50 coins at 5 points each, times the multiplier of 4, are worth 1000 points.
    EXPECT_EQ(coins->ConvertedTarget(), 1000);
    auto board = MakeShared<Milestone>(*coins);
    board->SuccessParameter = ChallengeSuccessParameter::CoinsOnBoard;
    EXPECT_EQ(board->ConvertedTarget(), 50) << "only plain coins convert";

    Add(coins);
    Add(Score(1500, "rivals"));
    // The coin goal takes its place by its 1000 points, ahead of 1500, but its record still says
    // 50.
    EXPECT_EQ(Next(), 50);
    // Fifty coins reach it. Progress is counted in coins, so the converted 1000 plays no part
    // here.
    _session.AddCoins(50);
    EXPECT_EQ(_completed, std::vector<int64_t>{50});
    EXPECT_EQ(Next(), 1500);
}

TEST_F(Milestones, ABoardGoalCountsOnlyWhatIsEarnedOnABoardAndDimsOnFoot) {
    auto milestone = Score(100);
    milestone->SuccessParameter = ChallengeSuccessParameter::ScoreOnBoard;
    const auto provider = Add(milestone);
    std::vector<bool> toggles;
    // The listener is added before Initialize so that the first state is caught as well: dimmed on
    // foot, lit on the board, dimmed again after it.
    provider->OnToggle.Add(&_listener, [&](bool active) { toggles.push_back(active); });
    provider->Initialize();
    _session.AddPoints(80);
    _session.SetHoverboardActive(true);
    _session.AddPoints(60);
    // The 80 points earned on foot are left out; only the 60 from the board count.
    EXPECT_EQ(provider->GetCurrent(), 60);
    _session.SetHoverboardActive(false);
    EXPECT_EQ(toggles, (std::vector<bool>{false, true, false}));
}

// The elite part names its revive text by the last part of the key, as every other revive text is named.
TEST_F(Milestones, PastTheLastTierTheReviveHintPointsToTheElitePartUntilItIsUnlocked) {
    // This is the manager's own instance, which the provider finds by the goal's ChallengeID, so
    // the changes made to it below show in the provider's next answer.
    const Shared<ChallengeInstanceData> daily =
        AppManagers::Challenges().GetChallenge(ChallengeManager::DailyChallengeId);
    ASSERT_NE(daily, nullptr);
    daily->EliteChallenge = MakeShared<EliteChallengeInstanceData>();
    daily->EliteChallenge->ReviveHint = "elite";
    // 500 above the highest requirement, so the goal lies past the last tier, where the elite part
    // can be hinted at.
    auto goal = Score(daily->GetHighestRequirement() + 500);
    goal->ChallengeID = daily->ChallengeID;
    const auto provider = Add(goal);
    const std::string elite = Translate("ui.reviveCommunication.elite");

    daily->CurrentScore = 0;
    EXPECT_NE(provider->GetLocalizedReviveHintDescription(), elite) << "tiers are still ahead";
    // Meeting the highest requirement exactly completes the tiers, and the hint turns to the elite
    // part. Unlocking that part then ends the hint, since there is nothing left to point to.
    daily->CurrentScore = daily->GetHighestRequirement();
    EXPECT_EQ(provider->GetLocalizedReviveHintDescription(), elite);
    daily->EliteChallenge->Unlocked = true;
    EXPECT_NE(provider->GetLocalizedReviveHintDescription(), elite);
}

TEST_F(Milestones, AnUnknownSuccessParameterIsRefused) {
    Milestone milestone;
    // The cast yields a value that has no milestone type; it must throw and not leave the record
    // with a wrong type.
    milestone.SuccessParameter = static_cast<ChallengeSuccessParameter>(6);
    EXPECT_THROW(milestone.SetTypeFromParameter(), ArgumentOutOfRangeException);
}

// A record with a player, as tournaments and leaderboards have; isMe marks the player's own entry.
Shared<Milestone> Rival(int64_t target, bool isMe, MilestoneType type = MilestoneType::TopRun) {
    auto milestone = MakeShared<Milestone>();
    milestone->Target = target;
    milestone->MilestoneType = type;
    milestone->Player = MakeShared<MetaPlayer>();
    milestone->Player->IsMe = isMe;
    return milestone;
}

// Keeps the order of the records, since the order is what the test compares.
std::vector<int64_t> Targets(const std::vector<Shared<Milestone>>& milestones) {
    std::vector<int64_t> targets;
    for (const auto& milestone : milestones)
        targets.push_back(milestone->Target);
    return targets;
}

// Score goals come first whatever their target, so 2000 goes ahead of 100 and 900; within each
// kind the lower target leads. The player's own 300 is dropped under a rival's 500, but when the
// player leads with 500, their lower entry of 100 stays as well.
TEST_F(Milestones, TheRunSortsScoreGoalsFirstAndDropsThePlayersOwnEntryUnlessItLeads) {
    struct Case {
        std::vector<Shared<Milestone>> input;
        std::vector<int64_t> expected;
    };
    auto challenge = Score(250);
    challenge->Priority = 1;
    auto tie = Score(250);
    std::vector<Case> cases = {
        {{Rival(500, false), Rival(300, true), Rival(100, false)}, {100, 500}},
        {{Rival(500, true), Rival(300, false), Rival(100, true)}, {100, 300, 500}},
        {{Rival(400, false), challenge, tie}, {250, 250, 400}},
        {{Rival(100, false, MilestoneType::Leaderboard), Rival(900, false), Score(2000)}, {2000, 100, 900}},
    };
    // Taken by non-const reference because SortAndFilter reorders and shortens the list in place.
    for (Case& test : cases) {
        RunControllerMilestonesEntry::SortAndFilter(test.input);
        EXPECT_EQ(Targets(test.input), test.expected);
    }
    // Both goals have the target 250, so the list of targets cannot tell them apart. This compares
    // the records themselves: tie keeps its default priority and comes before challenge with its
    // 1, although it went in second.
    std::vector<Shared<Milestone>> ties = {challenge, tie};
    RunControllerMilestonesEntry::SortAndFilter(ties);
    EXPECT_EQ(ties.front(), tie) << "the lower priority first";
}

}  // namespace
}  // namespace Brantel::Vovezur
