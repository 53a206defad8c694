/*
 * Checks the weekly tournament: how scores and limited places sort players into brackets, and how
 * a player's own run data is kept and merged. The group tests set bounds and limits before
 * Initialize, evaluate the brackets, then read the results from the shared player objects. The
 * model tests follow an unsubmitted score, the choice of country and MergeTopRun, which writes its
 * result into the local model. The rest cover player metadata, the storage key of a picture and
 * the separate bracket definitions for this week and the last.
 */
#include <gtest/gtest.h>

#include "app/assets/external_asset_request.h"
#include "meta/progress/top_run/top_run_data.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/top_run_model.h"
#include "meta/progress/top_run/top_run_tournament_definition.h"
#include "meta/progress/top_run/tournament_meta_player.h"

namespace Brantel::Vovezur {
namespace {

// SortingOrder decides which bracket is lowest, not the place in a list.
Shared<TopRunBracketData> Bracket(std::string id, int order) {
    auto bracket = MakeShared<TopRunBracketData>();
    bracket->Bracket = std::move(id);
    bracket->Name = "ui.toprun.bracket_" + bracket->Bracket;
    bracket->SortingOrder = order;
    return bracket;
}

// The current week's score comes first and the past week's second; the evaluations read them by
// that position.
Shared<TournamentMetaPlayer> Player(std::string uid, int64_t current, int64_t past = 0) {
    auto player = MakeShared<TournamentMetaPlayer>();
    player->uid = std::move(uid);
    player->scores = {current, past};
    return player;
}

/// Four brackets as the service sends them: each bound is the entry score of the bracket above.
TopRunGroup GroupOf(std::vector<Shared<TournamentMetaPlayer>> players, OrderedMap<std::string, int> limits) {
    TopRunGroup group;
    // So gold needs 4000, diamond 9000 and champion 16000. Champion's own bound of 1 is nobody's
    // entry score, as no bracket lies above it.
    group.brackets.current.bounds = {{"none", 4000}, {"gold", 9000}, {"diamond", 16000}, {"champion", 1}};
    group.brackets.current.matchmaking.bracketMaxUsers = limits;
    // Last week gets the same bounds and limits, so past scores meet the same thresholds. The copy
    // comes before Initialize, so that both weeks are filled in when it runs.
    group.brackets.past = group.brackets.current;
    group.players = std::move(players);
    // The list is out of order, so the group has to sort it by SortingOrder.
    std::vector<Shared<TopRunBracketData>> data = {Bracket("diamond", 2), Bracket("none", 0), Bracket("champion", 3),
                                                   Bracket("gold", 1)};
    group.Initialize(data);
    return group;
}

// Follows the order of the players, so a comparison checks the sorting as well as the brackets. A
// player without a bracket leaves nothing after the colon.
std::string BracketsOf(const TopRunGroup& group) {
    std::string text;
    for (const Shared<TournamentMetaPlayer>& player : group.players)
        text += player->uid + ":" + player->CurrentBracket + " ";
    return text;
}

TEST(TopRunGroupTest, BracketsSortLowestFirstAndEntryScoresComeFromTheBracketBelow) {
    TopRunGroup group = GroupOf({}, {});
    EXPECT_EQ(group.SortedBracketIds(), (std::vector<std::string>{"none", "gold", "diamond", "champion"}));
    // The lowest bracket has none below it and needs 0. An unknown id gives 0 too, so a 0 doesn't
    // prove that the bracket exists.
    EXPECT_EQ(group.GetCurrentBracketEntryCondition("none"), 0);
    EXPECT_EQ(group.GetCurrentBracketEntryCondition("gold"), 4000);
    EXPECT_EQ(group.GetCurrentBracketEntryCondition("champion"), 16000);
    EXPECT_EQ(group.GetCurrentBracketEntryCondition("unknown"), 0);

    // A bracket that only the limits name joins with a bound of 0, which lets anybody in.
    TopRunTournamentDefinition definition;
    definition.bounds = {{"none", 100}};
    definition.matchmaking.bracketMaxUsers = {{"gold", 2}};
    definition.Initialize();
    EXPECT_TRUE(definition.IsBracketInTournament("gold"));
    // The bracket below has a bound of 100, but gold's own bound of 0 takes precedence.
    EXPECT_EQ(definition.GetBracketEntryCondition("gold", {"none", "gold"}), 0);
}

// Players are taken best first. Each enters the highest bracket whose entry score it reaches and
// that still has a place, or else tries the next one down. A bracket without a listed limit takes
// any number.
TEST(TopRunGroupTest, PlayersFillTheHighestBracketsUpToTheirLimitsBestFirst) {
    struct Case {
        const char* Name;
        std::vector<int64_t> Scores;
        OrderedMap<std::string, int> Limits;
        const char* Expected;
    };
    // In the second case all five scores reach 16000: a fills champion, b and c fill diamond, and
    // d and e land in gold, which has no limit. In the last case the players arrive as b, a with
    // equal scores and keep that order.
    const std::vector<Case> cases = {
        {"by score alone", {20000, 10000, 5000, 100}, {}, "a:champion b:diamond c:gold d:none "},
        {"limits push the rest down",
         {30000, 29000, 28000, 27000, 26000},
         {{"champion", 1}, {"diamond", 2}},
         "a:champion b:diamond c:diamond d:gold e:gold "},
        {"a full bracket below",
         {30000, 29000, 28000},
         {{"champion", 1}, {"diamond", 1}, {"gold", 1}},
         "a:champion b:diamond c:gold "},
        // A player that a full lowest bracket turns away keeps the bracket it had (none here); the count starts
        // again, so the next one gets in.
        {"the lowest overflows",
         {30000, 20000, 10000, 3000, 2000, 1000, 500},
         {{"champion", 1}, {"diamond", 1}, {"gold", 1}, {"none", 2}},
         "a:champion b:diamond c:gold d:none e:none f: g:none "},
        {"a score of 0 only enters the lowest", {0, 0}, {}, "b:none a:none "},
    };
    for (const Case& test : cases) {
        // Every case needs new players: the evaluation writes into the shared objects, and a
        // player who is turned away keeps the earlier bracket.
        std::vector<Shared<TournamentMetaPlayer>> players;
        // One letter per score, so a case can hold seven players at most.
        const std::string names = "abcdefg";
        for (size_t i = 0; i < test.Scores.size(); ++i)
            players.push_back(Player(std::string(1, names[i]), test.Scores[i]));
        // Given in reverse, so that the evaluation must sort.
        std::ranges::reverse(players);
        TopRunGroup group = GroupOf(players, test.Limits);
        group.ReevaluateBrackets();
        EXPECT_EQ(BracketsOf(group), test.Expected) << test.Name;
    }
}

TEST(TopRunGroupTest, LastWeeksBracketsLeaveTheOrderAndAnEmptyWeekKeepsWhatPlayersHad) {
    TopRunGroup group = GroupOf({Player("a", 100, 2000), Player("b", 50, 20000)}, {});
    // Judges the second score: 2000 is below gold's 4000 and gives none, while 20000 passes 16000
    // and gives champion. Although b scored more, a stays first.
    group.EvaluatePastBrackets();
    EXPECT_EQ(group.players[0]->uid, "a");
    EXPECT_EQ(group.players[0]->PastBracket, "none");
    EXPECT_EQ(group.players[1]->PastBracket, "champion");

    // With neither bounds nor limits, the week has no brackets after Initialize, so the evaluation
    // leaves the players as they are: a keeps gold, which a score of 100 would not earn, and b
    // stays without a bracket.
    group.brackets.current.bounds = {};
    std::vector<Shared<TopRunBracketData>> data = {Bracket("none", 0)};
    group.players[0]->CurrentBracket = "gold";
    group.Initialize(data);
    group.ReevaluateBrackets();
    EXPECT_EQ(group.players[0]->uid, "a");
    EXPECT_EQ(group.players[0]->CurrentBracket, "gold");
    EXPECT_EQ(group.players[1]->CurrentBracket, "");
}

// Letters are compared without their case first; case only breaks a tie, small letter first, so b1
// comes before B1 and both stand between a2 and c3.
TEST(TopRunGroupTest, PlayersSortByUidCultureAwareAndCaseSensitive) {
    TopRunGroup group = GroupOf({Player("c3", 0), Player("B1", 0), Player("a2", 0), Player("b1", 0)}, {});
    group.SortPlayersByUid();
    EXPECT_EQ(BracketsOf(group), "a2: b1: B1: c3: ") << "a byte order gives B1 c3 a2 b1";
}

TEST(TopRunGroupTest, TheNextRivalIsTheLowestScoreAboveTheRunAndTimesAreHalfOpen) {
    auto me = Player("me", 900);
    me->IsMe = true;
    TopRunGroup group = GroupOf({Player("a", 50), Player("b", 300), Player("c", 150), me}, {});
    // 150, 300 and 900 lie above 100, and the lowest of them belongs to c. The comparison is
    // strict, so at 300 player b no longer counts.
    EXPECT_EQ(group.GetNextMilestone(100)->uid, "c");
    EXPECT_EQ(group.GetNextMilestone(300), nullptr) << "only the local player is above";

    group.Start = DateTime::Utc(2025, 1, 13);
    group.End = DateTime::Utc(2025, 1, 20);
    EXPECT_TRUE(group.IsDateWithinTournament(group.Start));
    EXPECT_FALSE(group.IsDateWithinTournament(group.End));
    // Expiry starts after End, not at it: at that very instant the group is neither running nor
    // expired.
    EXPECT_FALSE(group.HasExpired(group.End));
    EXPECT_TRUE(group.HasExpired(group.End.AddSeconds(1)));
}

TEST(TopRunGroupTest, ScoreMetadataIsWrittenInOrderAndReadLeniently) {
    TournamentMetaPlayer player;
    player.SetData(MetaPlayer::BoardKey, "classic");
    // Fills in only the keys that are missing, so the board set before stays classic while
    // character and multiplier are taken over.
    player.SetIfNotExist({.Multiplier = 4, .Board = "rocket", .Character = "orlo"});
    EXPECT_EQ(player.GetBoardId(), "classic");
    EXPECT_EQ(player.GetCharacterId(), "orlo");
    EXPECT_EQ(player.GetMultiplier(), 4);
    // SetData, by contrast, replaces a value. Text that isn't a number reads as a multiplier of 0
    // instead of failing.
    player.SetData(MetaPlayer::MultiplierKey, "x3");
    EXPECT_EQ(player.GetMultiplier(), 0);
    const auto array = TournamentMetaPlayer::ConvertToMetadataArray({.Multiplier = 2, .Board = "b", .Character = "c"});
    ASSERT_EQ(array.size(), 3u);
    EXPECT_EQ(array[0].key + array[1].key + array[2].key, "multipliercharacterboard");
}

TEST(TopRunGroupTest, APlayersPictureIsCachedUnderAFileNameOfItsOwn) {
    const auto keyOf = [](std::string uid) {
        MetaPlayer player;
        player.uid = std::move(uid);
        // An EXPECT works in a lambda that returns a value; an ASSERT would not compile here,
        // since it returns without one.
        EXPECT_EQ(player.GetProfilePictureId(), player.uid + "_profile_picture");
        return ExternalAssetRequest::StorageKeyOf(player.GetProfilePictureId());
    };
    EXPECT_EQ(keyOf("abc"), "abc_profile_picture");
    // An id from outside can name no folder, and two ids never share a file.
    for (const std::string uid : {"../../settings/x", "a/b", "..", "a\\b", "a%2Fb", "C:x"}) {
        const std::string key = keyOf(uid);
        EXPECT_EQ(key.find_first_of("/\\.:"), std::string::npos) << uid;
    }
    // Replacing the slash with an underscore would make the first pair collide. The second pair
    // would collide if the slash were percent-encoded but the percent sign itself left alone.
    EXPECT_NE(keyOf("a/b"), keyOf("a_b"));
    EXPECT_NE(keyOf("a/b"), keyOf("a%2Fb"));
}

// The stored score is 800 and the new one 500 in each case. Within one week the higher score
// stays; a later week replaces the stored score even with a lower one, and an earlier week changes
// nothing.
TEST(TopRunModelTest, AnUnsubmittedScoreKeepsTheBestOfTheLatestWeekAcrossTheYear) {
    struct Case {
        const char* Name;
        DateTime Stored;
        DateTime Given;
        int64_t Expected;
    };
    // A Wednesday, so adding one day stays within the week and adding or taking seven reaches the
    // next or the previous one.
    const DateTime week10 = DateTime::Utc(2025, 3, 5);
    const std::vector<Case> cases = {
        {"same week, lower", week10, week10.AddDays(1), 800},
        {"earlier week stored", week10.AddDays(-7), week10, 500},
        {"later week stored", week10.AddDays(7), week10, 800},
        // Week 52 of one year is older than week 1 of the next.
        {"the new year's first week", DateTime::Utc(2024, 12, 25), DateTime::Utc(2025, 1, 1), 500},
    };
    for (const Case& test : cases) {
        TopRunModel model;
        model.SetUnsubmittedScore(800, test.Stored, std::nullopt);
        model.TrySetUnsubmittedScore(500, test.Given, std::nullopt);
        EXPECT_EQ(model.Unsubmitted->Score, test.Expected) << test.Name;
    }
    TopRunModel model;
    model.TrySetUnsubmittedScore(0, week10, std::nullopt);
    EXPECT_EQ(model.Unsubmitted->Score, 0);
    // Choosing the waiting country again cancels the choice, while a different one replaces it.
    // SwapCountry then makes the waiting country current and empties the choice.
    model.SetNextCountry("de");
    model.SetNextCountry("de");
    EXPECT_EQ(model.NextCountry, "");
    model.SetNextCountry("de");
    model.SetNextCountry("fr");
    model.SwapCountry();
    EXPECT_EQ(model.CurrentCountry, "fr");
    EXPECT_EQ(model.NextCountry, "");
}

// The first argument is the local model and receives the result; the second is the cloud's. A
// start date of MinValue stands for an unknown week.
TEST(TopRunModelTest, TheMergeTakesTheLaterWeekAndKeepsAnOlderLocalScoreAsUnsubmitted) {
    const DateTime week = DateTime::Utc(2025, 1, 13);
    const DateTime now = DateTime::Utc(2025, 1, 21, 9);
    auto make = [](DateTime start, int64_t score, std::string country) {
        TopRunModel model;
        model.StartDate = start;
        model.CurrentScore = score;
        model.CurrentCountry = std::move(country);
        return model;
    };
    {
        TopRunModel local = make(week, 300, "cz");
        local.FriendRuns.Set("f", 4);
        // The cloud's 900 is higher, but without a week it doesn't win, and the local friend runs
        // stay too.
        MergeTopRun(local, make(DateTime::MinValue(), 900, "de"), now);
        EXPECT_EQ(local.CurrentCountry, "cz") << "only the local week is known";
        EXPECT_EQ(local.FriendRuns.GetOrDefault("f", 0), 4);
    }
    {
        TopRunModel local = make(DateTime::MinValue(), 1000, "cz");
        MergeTopRun(local, make(DateTime::MinValue(), 1000, "de"), now);
        EXPECT_EQ(local.CurrentCountry, "de") << "equal scores take the cloud";
    }
    {
        TopRunModel local = make(week, 700, "cz");
        local.CurrentTopScoreMetadata = TournamentMetaPlayer::ConvertToMetadataArray({.Multiplier = 3});
        // The cloud's week is the earlier one here, yet its score and country are taken. The local
        // 700 isn't lost: it moves to Unsubmitted with its metadata, dated with the time of the
        // merge.
        MergeTopRun(local, make(week.AddDays(-7), 200, "de"), now);
        EXPECT_EQ(local.CurrentScore, 200);
        EXPECT_EQ(local.CurrentCountry, "de");
        EXPECT_EQ(local.Unsubmitted->Score, 700);
        EXPECT_EQ(local.Unsubmitted->ScoreDate, now);
        // Metadata is optional, so the test must stop here when it is absent, before the next line
        // reads through it.
        ASSERT_TRUE(local.Unsubmitted->Metadata);
        EXPECT_EQ(local.Unsubmitted->Metadata->front().value, "3");
    }
    {
        TopRunModel local = make(week, 700, "cz");
        // Here the cloud is a week ahead: its 50 stands although it is lower, and the local 700 is
        // not kept as unsubmitted.
        MergeTopRun(local, make(week.AddDays(7), 50, "de"), now);
        EXPECT_EQ(local.CurrentScore, 50);
        EXPECT_EQ(local.Unsubmitted->Score, 0);
    }
}

// Each question names its week: last week's brackets are not this week's.
TEST(TopRunGroupTest, TheBracketDefinitionsAnswerForTheWeekAsked) {
    TopRunBracketDefinitions brackets;
    brackets.current.bounds = {{"none", 4000}, {"gold", 9000}};
    // Diamond appears here but not in the bounds, so the count of three is none, gold and diamond.
    brackets.current.matchmaking.bracketMaxUsers = {{"gold", 5}, {"diamond", 2}};
    brackets.past.bounds = {{"none", 100}};
    brackets.past.matchmaking.bracketMaxUsers = {{"none", 30}};
    brackets.Initialize();
    EXPECT_EQ(brackets.CurrentCount(), 3) << "a limit alone adds its bracket with a bound of 0";
    EXPECT_EQ(brackets.PastCount(), 1);
    EXPECT_TRUE(brackets.IsBracketInCurrentTournament("diamond"));
    EXPECT_FALSE(brackets.IsBracketInPastTournament("diamond"));
    EXPECT_EQ(brackets.GetCurrentBracketMaxUsers("gold"), 5);
    // A bracket that the week asked about doesn't have gives 0, although this week's gold allows
    // 5.
    EXPECT_EQ(brackets.GetPastBracketMaxUsers("gold"), 0);
    EXPECT_EQ(brackets.GetPastBracketMaxUsers("none"), 30);
    const std::vector<std::string> sorted = {"none", "gold"};
    // Compared with the week's own definition instead of a fixed number, which ties each answer to
    // the right week.
    EXPECT_EQ(brackets.GetCurrentBracketEntryCondition("gold", sorted),
              brackets.current.GetBracketEntryCondition("gold", sorted));
    EXPECT_EQ(brackets.GetPastBracketEntryCondition("gold", sorted),
              brackets.past.GetBracketEntryCondition("gold", sorted));
}

}  // namespace
}  // namespace Brantel::Vovezur
