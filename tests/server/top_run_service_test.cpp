/*
 * Runs the weekly tournament group requests and the score upload against a `TestBackend`, with the
 * time set by a manual clock. The helpers send requests under a token of the named user and return
 * the `group` part of the reply, which `Find` and `Rivals` pick apart. Scores go to an endpoint of
 * their own, so a test sees their effect by creating or fetching a group afterwards.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/base/clock.h"
#include "server/service.h"
#include "tests/support/game/test_backend.h"

namespace Brantel::Testing {
namespace {

using namespace Server;
using Json = nlohmann::json;

class TopRunService : public ::testing::Test {
protected:
    // Checks the status without ending the test, so a wrong one is reported with the reply's body.
    // A null `body` is sent as an empty one. Bad JSON does not throw here but gives a discarded
    // value.
    Json Call(std::string_view method, const Json& body, std::string_view user, int expected = 200) {
        const HttpResponse response = TestBackend::Send(std::string(method), "/v3.0/tournament/group",
                                                        body.is_null() ? "" : body.dump(), Token(user));
        EXPECT_EQ(response.status, expected) << method << ": " << response.body;
        return Json::parse(response.body, nullptr, false);
    }
    std::string Token(std::string_view user) {
        // A user keeps one token through a test. Its 30 days outlast the seven at most by which
        // the tests advance the clock.
        if (!_tokens.contains(std::string(user)))
            _tokens[std::string(user)] = _backend.IssueToken(user, TimeSpan::FromDays(30));
        return _tokens[std::string(user)];
    }
    // `country` is a `Json`, not a string, so that a test can also send a wrong type such as the
    // number 7.
    Json Create(std::string_view user, const Json& country = "cz", int expected = 200) {
        return Call("POST", {{"tournamentId", country}, {"gamedataHash", "f00d"}}, user, expected)["group"];
    }
    Json Fetch(std::string_view user, int expected = 200) { return Call("GET", nullptr, user, expected)["group"]; }
    void Submit(std::string_view user, std::string_view country, int64_t score) {
        // The inner pairs make an object, and the extra braces around it a list of one. No `uid`
        // is sent, so the token alone tells whose score it is.
        const Json body = {{"scores",
                            {{{"tournamentId", country},
                              {"matchmakingValue", score},
                              {"metadata", {{{"key", "score"}, {"value", std::to_string(score)}}}}}}}};
        const HttpResponse response = TestBackend::Send("POST", "/v2.0/challenge/score", body.dump(), Token(user));
        EXPECT_EQ(response.status, 200) << response.body;
    }
    // The pointer leads into `group`, so a temporary group may be searched only within the same
    // full expression. Null means that no row has the `uid`.
    static const Json* Find(const Json& group, std::string_view uid) {
        for (const Json& player : group["players"]) {
            if (player["uid"] == uid) return &player;
        }
        return nullptr;
    }
    // Keyed by `uid`, so two groups compare equal whatever the order of their rows. The prefix
    // leaves real players out.
    static std::map<std::string, int64_t> Rivals(const Json& group, std::string_view which) {
        std::map<std::string, int64_t> scores;
        for (const Json& player : group["players"]) {
            const std::string uid = player["uid"];
            if (uid.starts_with("rival-")) scores[uid] = player["scores"][std::string(which)];
        }
        return scores;
    }
    // Counts the rows returned, so the query must select one row per record: a `COUNT(*)` would
    // give 1 whatever the table holds.
    int RowCount(Sql query) {
        int count = 0;
        _backend.WithDatabase([&](Database& database) { count = static_cast<int>(database.Query(query).size()); });
        return count;
    }

    // A Wednesday.
    ManualClock _clock{DateTime::Utc(2025, 1, 15, 12)};
    TestBackend _backend;
    std::map<std::string, std::string> _tokens;
};

TEST_F(TopRunService, AWeeksGroupHasRivalsWhoseBestGrowsAndTheWeeksSubmittedBest) {
    Fetch("ada", 404);
    Submit("ada", "cz", 5200);
    const Json group = Create("ada");
    // The clock stands at Wednesday 15 January, so the week runs from Monday the 13th to Monday
    // the 20th, which is ISO week 3.
    EXPECT_EQ(group["start"], "2025-01-13T00:00:00.0000000Z");
    EXPECT_EQ(group["end"], "2025-01-20T00:00:00.0000000Z");
    EXPECT_EQ(group["week"], 3);
    EXPECT_EQ(group["tournamentId"], "cz");
    EXPECT_EQ(group["brackets"]["current"]["bounds"].size(), 4u);
    ASSERT_NE(Find(group, "ada"), nullptr);
    EXPECT_EQ((*Find(group, "ada"))["scores"]["current"], 5200);
    const auto early = Rivals(group, "current");
    EXPECT_EQ(early.size(), 14u);

    // A better run later in the week shows at the next fetch; a worse one changes nothing.
    _clock.AdvanceSeconds(2 * 24 * 3600);
    Submit("ada", "cz", 7700);
    Json later = Fetch("ada");
    EXPECT_EQ((*Find(later, "ada"))["scores"]["current"], 7700);
    Submit("ada", "cz", 100);
    later = Fetch("ada");
    EXPECT_EQ((*Find(later, "ada"))["scores"]["current"], 7700);
    const auto late = Rivals(later, "current");
    bool someoneGrew = false;
    for (const auto& [uid, score] : late) {
        // `at` throws for a rival that was not in the earlier group, so a newcomer fails the test
        // too.
        EXPECT_GE(score, early.at(uid)) << uid;
        someoneGrew = someoneGrew || score > early.at(uid);
    }
    EXPECT_TRUE(someoneGrew);
    // Another player of the country meets the same rivals with the same scores.
    EXPECT_EQ(Rivals(Create("bob"), "current"), late);
}

TEST_F(TopRunService, AFinishedWeekStaysUntilANewGroupIsAskedForAndCarriesIntoThePast) {
    Submit("ada", "cz", 6100);
    Create("ada");
    _clock.AdvanceSeconds(7 * 24 * 3600);
    // The ended week is what a fetch gives, with the final scores, until the game asks for the next.
    const Json ended = Fetch("ada");
    EXPECT_EQ(ended["end"], "2025-01-20T00:00:00.0000000Z");
    EXPECT_EQ((*Find(ended, "ada"))["scores"]["current"], 6100);

    // Another country counts from the new week on; last week's best is the past score.
    const Json next = Create("ada", "de");
    EXPECT_EQ(next["start"], "2025-01-20T00:00:00.0000000Z");
    EXPECT_EQ(next["tournamentId"], "de");
    EXPECT_EQ((*Find(next, "ada"))["scores"]["current"], 0);
    EXPECT_EQ((*Find(next, "ada"))["scores"]["past"], 6100);
    // Asking again within the week keeps that group, whatever country is named.
    EXPECT_EQ(Create("ada", "fr")["tournamentId"], "de");
    // One row for the `cz` week and one for the `de` week; the request for `fr` added none.
    EXPECT_EQ(RowCount("SELECT 1 FROM top_run_members WHERE user_id = 'ada'"), 2);
}

TEST_F(TopRunService, GroupsFillUpAndAreByCountry) {
    // The size with one real player, whatever the number of rivals. Further players come on top:
    // with 14 rivals the sizes run from 15 to 20.
    const int64_t first = Create("p0")["players"].size();
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(Create("p" + std::to_string(i))["players"].size(), first + i);
    // The seventh real player opens a new group, and so does another country.
    EXPECT_EQ(Create("p6")["players"].size(), first);
    EXPECT_EQ(Create("q0", "de")["players"].size(), first);
    // p0 to p5 share the first group, p6 has the second, and q0 the one for `de`.
    EXPECT_EQ(RowCount("SELECT 1 FROM top_run_groups"), 3);
}

TEST_F(TopRunService, ARefusedRequestChangesNothingAndAScoreCountsOnlyForItsSender) {
    Create("ada");
    for (const Json& country :
         {Json("../cz"), Json("CZ"), Json(""), Json(7), Json(std::string(40, 'a')), Json("c z")}) {
        Create("bob", country, 400);
    }
    EXPECT_EQ(TestBackend::Send("GET", "/v3.0/tournament/group", "", "").status, 401);
    EXPECT_EQ(TestBackend::Send("POST", "/v3.0/tournament/group", R"({"tournamentId":"cz"})", "stale").status, 401);
    // The one row is ada's, so none of bob's refused requests made him a member.
    EXPECT_EQ(RowCount("SELECT 1 FROM top_run_members"), 1);

    // A score sent with bob's token names ada: refused, so ada's entry keeps what ada made.
    const Json forged = {
        {"scores", {{{"uid", "ada"}, {"tournamentId", "cz"}, {"metadata", {{{"key", "score"}, {"value", "99999"}}}}}}}};
    EXPECT_EQ(TestBackend::Send("POST", "/v2.0/challenge/score", forged.dump(), Token("bob")).status, 403);
    EXPECT_EQ((*Find(Fetch("ada"), "ada"))["scores"]["current"], 0);
    // Bob's own score reaches only bob's entry.
    Create("bob");
    Submit("bob", "cz", 8000);
    // Bob was put in ada's group, so her fetch shows both rows. As the best score is kept, his
    // 8000 also shows that the refused 99999 did not land on him.
    const Json group = Fetch("ada");
    EXPECT_EQ((*Find(group, "ada"))["scores"]["current"], 0);
    EXPECT_EQ((*Find(group, "bob"))["scores"]["current"], 8000);
}

}  // namespace
}  // namespace Brantel::Testing
