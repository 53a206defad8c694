/*
 * Drives the challenge endpoints over HTTP against a TestBackend under a clock that moves only
 * when a test advances it, and checks the groups and scores they answer with. Create, Fetch and
 * Submit build the requests and pass through Call, which adds the user's token and checks the
 * status, while Find, ScoreOf and RivalScores read the returned group. A score may be sent before
 * its group exists, and a group has to be created before it can be fetched. Refusals are checked
 * by comparing a Snapshot of the stored rows from before and after the request. The game data's
 * score bound is tested apart from the fixture, on a backend with its own content folder.
 */
#include <limits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/assets/app_folders.h"
#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "server/service.h"
#include "tests/support/game/test_backend.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Testing {
namespace {

using namespace Server;
using Json = nlohmann::json;

class ChallengeService : public ::testing::Test {
protected:
    // The status is checked with EXPECT, so a mismatch is reported and the test goes on. A null
    // body is sent as an empty string rather than as the text "null", which is how Fetch makes its
    // GET.
    Json Call(std::string_view method, std::string_view path, const Json& body, std::string_view user,
              int expected = 200) {
        const HttpResponse response =
            TestBackend::Send(std::string(method), std::string(path), body.is_null() ? "" : body.dump(), Token(user));
        EXPECT_EQ(response.status, expected) << method << " " << path << ": " << response.body;
        // With exceptions turned off, a body that is not JSON gives a discarded value instead of
        // throwing here.
        return Json::parse(response.body, nullptr, false);
    }
    // A user keeps one token for the whole test. Its seven days outlast the longest move of the
    // clock in these tests, 25 hours, so a 401 never comes from a token that merely ran out.
    std::string Token(std::string_view user) {
        if (!_tokens.contains(std::string(user)))
            _tokens[std::string(user)] = _backend.IssueToken(user, TimeSpan::FromDays(7));
        return _tokens[std::string(user)];
    }
    Json Create(std::string_view user, std::string_view challenge, int multiplier, std::string_view kind = "daily") {
        return Call("POST", "/v2.0/challenge/group",
                    {{"challengeID", challenge},
                     {"matchmakingStartValue", multiplier},
                     {"matchmakingId", kind},
                     {"gamedataHash", "f00d"}},
                    user)["group"];
    }
    // Encoding keeps an id that holds a slash, a question mark or a hash within one path segment.
    // When an answer is an object without "group", as an error may be, operator[] gives null.
    Json Fetch(std::string_view user, std::string_view challenge, int expected = 200) {
        return Call("GET", "/v2.0/challenge/" + Strings::PercentEncode(challenge) + "/group", nullptr, user,
                    expected)["group"];
    }
    // The value is sent as a string because the service refuses a number there with 400. The extra
    // braces make the metadata a list holding one key and value object.
    static Json Score(std::string_view challenge, int64_t score, int multiplier = 3) {
        return {{"tournamentId", challenge},
                {"matchmakingValue", multiplier},
                {"metadata", {{{"key", "score"}, {"value", std::to_string(score)}}}}};
    }
    // The scores must be a JSON array, so callers wrap even a single one in Json::array.
    void Submit(std::string_view user, const Json& scores, int expected = 200) {
        Call("POST", "/v2.0/challenge/score", {{"scores", scores}}, user, expected);
    }
    // Returns -1 when the entry is missing. The service refuses negative scores, so this cannot be
    // mistaken for a stored one, not even for 0.
    static int64_t ScoreOf(const Json& player) {
        for (const Json& entry : player["metadata"]) {
            if (entry["key"] == "score") return std::stoll(entry["value"].get<std::string>());
        }
        return -1;
    }
    // The pointer leads into the given group and dies with it. With a temporary group it may be
    // used only within the same full expression, or the player must be copied out. Null means that
    // the uid is not in the group.
    static const Json* Find(const Json& group, std::string_view uid) {
        for (const Json& player : group["players"]) {
            if (player["uid"] == uid) return &player;
        }
        return nullptr;
    }
    // Scores come in the order of the list, which is by rank, so two results compare rank by rank
    // and not rival by rival.
    static std::vector<int64_t> RivalScores(const Json& group) {
        std::vector<int64_t> scores;
        for (const Json& player : group["players"]) {
            if (player["uid"].get<std::string>().starts_with("rival-")) scores.push_back(ScoreOf(player));
        }
        return scores;
    }
    /// Every row that the service keeps, to show that a refused request changed nothing.
    std::string Snapshot() {
        std::string rows;
        _backend.WithDatabase([&](Database& database) {
            // The fixed order makes two snapshots comparable as plain strings.
            for (const Row& row : database.Query("SELECT group_id || user_id || score || metadata FROM "
                                                 "challenge_members ORDER BY group_id, user_id")) {
                rows += row[0].Text() + "\n";
            }
            for (const Row& row : database.Query("SELECT user_id || tournament_id || score || metadata FROM "
                                                 "challenge_scores ORDER BY user_id, tournament_id")) {
                rows += row[0].Text() + "\n";
            }
            // Groups are only counted, which is enough to show that a refused request has made
            // none.
            rows += std::to_string(database.QueryOne("SELECT COUNT(*) FROM challenge_groups")->front().Integer());
        });
        return rows;
    }

    // Half past midnight leaves 23 hours and 30 minutes of the UTC day, on which the tests' time
    // steps rely. Being declared before _backend, the clock is constructed first and destroyed
    // last.
    ManualClock _clock{DateTime::Utc(2026, 3, 10, 0, 30)};
    TestBackend _backend;
    std::map<std::string, std::string> _tokens;
};

TEST_F(ChallengeService, AGroupLastsTheDayAndItsRivalsScoreAsItGoesBy) {
    Submit("ada", Json::array({Score("daily_DE", 1500)}));
    const Json morning = Create("ada", "daily_DE", 3);
    EXPECT_EQ(morning["start"], "2026-03-10T00:00:00.0000000Z");
    EXPECT_EQ(morning["end"], "2026-03-11T00:00:00.0000000Z");
    ASSERT_EQ(morning["players"].size(), 10u);
    ASSERT_NE(Find(morning, "ada"), nullptr);
    // What the player sent earlier in the day is the score in the group.
    EXPECT_EQ(ScoreOf(*Find(morning, "ada")), 1500);
    // The clock has not moved since the group was made, so even the rivals' scores must be equal.
    EXPECT_EQ(Fetch("ada", "daily_DE"), morning);

    // This reaches 23:30 of the same day, so the group is still running.
    _clock.Advance(TimeSpan::FromHours(23));
    const Json evening = Fetch("ada", "daily_DE");
    const std::vector<int64_t> early = RivalScores(morning), late = RivalScores(evening);
    int64_t earlyTotal = 0, lateTotal = 0;
    for (int64_t score : early)
        earlyTotal += score;
    for (int64_t score : late)
        lateTotal += score;
    EXPECT_GT(lateTotal, earlyTotal);
    // The rivals keep their names and never lose points; the list is ranked.
    for (const Json& rival : morning["players"]) {
        // Players are matched by uid, since their ranks may have changed by the evening. The loop
        // takes in ada too, whose score simply stays the same.
        if (const Json* later = Find(evening, rival["uid"].get<std::string>())) {
            EXPECT_GE(ScoreOf(*later), ScoreOf(rival));
        } else {
            ADD_FAILURE() << rival["uid"] << " left the group";
        }
    }
    for (size_t i = 1; i < evening["players"].size(); ++i) {
        EXPECT_GE(ScoreOf(evening["players"][i - 1]), ScoreOf(evening["players"][i]));
    }

    // The next day the old group is ended: the game makes a new one, without yesterday's score.
    _clock.Advance(TimeSpan::FromHours(2));
    // It is now 01:30 on the 11th. Fetching still answers with the ended group, and it takes a new
    // Create to replace it.
    EXPECT_EQ(Fetch("ada", "daily_DE")["end"], "2026-03-11T00:00:00.0000000Z");
    const Json tomorrow = Create("ada", "daily_DE", 3);
    EXPECT_EQ(tomorrow["start"], "2026-03-11T00:00:00.0000000Z");
    EXPECT_EQ(ScoreOf(*Find(tomorrow, "ada")), 0);
    EXPECT_NE(RivalScores(tomorrow), RivalScores(evening));
}

TEST_F(ChallengeService, PlayersMeetByChallengeCountryKindAndMultiplier) {
    // Tells groups apart by their rivals' uids, cut at the last dash: "rival-abc-4" would give
    // "rival-abc". This needs the rivals of one group to share that prefix. A group without rivals
    // gives an empty string.
    const auto groupOf = [](const Json& group) {
        std::string rival;
        for (const Json& player : group["players"]) {
            const std::string uid = player["uid"];
            if (uid.starts_with("rival-")) rival = uid.substr(0, uid.rfind('-'));
        }
        return rival;
    };
    const std::string first = groupOf(Create("ada", "daily_DE", 3));
    EXPECT_EQ(groupOf(Create("bob", "daily_DE", 2)), first);
    EXPECT_NE(groupOf(Create("cara", "daily_DE", 8)), first) << "a multiplier far apart";
    EXPECT_NE(groupOf(Create("dan", "daily_FR", 3)), first) << "another country";
    EXPECT_NE(groupOf(Create("eve", "daily_DE", 3, "elite")), first) << "another kind";
    // Asking again keeps the player in the group of the day.
    EXPECT_EQ(groupOf(Create("ada", "daily_DE", 9)), first);

    // Ada and bob are already in, so fay, gus and hal bring the group to five players, which fills
    // it. Ivo asks with the same values and lands elsewhere.
    const Json full = Create("fay", "daily_DE", 3);
    Create("gus", "daily_DE", 3);
    Create("hal", "daily_DE", 3);
    EXPECT_EQ(groupOf(full), first);
    const Json group = Fetch("ada", "daily_DE");
    for (std::string_view user : {"ada", "bob", "fay", "gus", "hal"})
        EXPECT_NE(Find(group, user), nullptr) << user;
    EXPECT_NE(groupOf(Create("ivo", "daily_DE", 3)), first) << "a full group takes nobody more";
    EXPECT_EQ(Fetch("ivo", "daily_DE")["players"].size(), 10u);
}

TEST_F(ChallengeService, ScoresCountForTheSenderAloneAndNeverGoDown) {
    Create("ada", "daily_DE", 3);
    Create("bob", "daily_DE", 3);
    // Ada has no group for "DE", yet a score for it is accepted in the same request.
    Submit("ada", Json::array({Score("daily_DE", 2400), Score("DE", 700)}));
    Submit("bob", Json::array({Score("daily_DE", 5100)}));
    // A lower score is answered with 200 and has no effect: 2400 stays.
    Submit("ada", Json::array({Score("daily_DE", 900)}));

    const Json group = Fetch("bob", "daily_DE");
    EXPECT_EQ(ScoreOf(*Find(group, "ada")), 2400);
    EXPECT_EQ(ScoreOf(*Find(group, "bob")), 5100);
    // Entries besides the score are kept as sent.
    Json withLevel = Score("daily_DE", 2600);
    withLevel["metadata"].push_back({{"key", "level"}, {"value", "12"}});
    // 2600 beats the stored 2400, so this entry's metadata takes the place of the old.
    Submit("ada", Json::array({withLevel}));
    const Json ada = *Find(Fetch("ada", "daily_DE"), "ada");
    EXPECT_EQ(ada["metadata"], withLevel["metadata"]);
}

TEST_F(ChallengeService, ARefusedRequestChangesNothing) {
    Create("ada", "daily_DE", 3);
    Submit("ada", Json::array({Score("daily_DE", 1000)}));
    const std::string before = Snapshot();

    // An entry that names another user's uid is refused with 403, even though the sender's token
    // is good.
    Json othersScore = Score("daily_DE", 99'999);
    othersScore["uid"] = "bob";
    Json badEntry = Score("daily_DE", 10);
    badEntry["metadata"][0]["value"] = 12;
    struct Case {
        std::string body;
        int status;
    };
    // Many cases put a valid 5000 before the bad entry. It would beat the stored 1000, so a
    // request applied in part would show in the snapshot. 100'000'001 is one above the bound in
    // the packaged game data.
    const Case cases[] = {
        {Json{{"scores", {Score("daily_DE", 5000), othersScore}}}.dump(), 403},
        {"not json", 400},
        {"[]", 400},
        {R"({"scores": {}})", 400},
        {R"({"score": []})", 400},
        {Json{{"scores", {Score("daily_DE", 5000), Score("daily_DE", -1)}}}.dump(), 400},
        {Json{{"scores", {Score("daily_DE", 5000), Score("daily_DE", std::numeric_limits<int64_t>::max())}}}.dump(),
         400},
        {Json{{"scores", {Score("daily_DE", 100'000'001)}}}.dump(), 400},
        {Json{{"scores", {Score("daily_DE", 5000), badEntry}}}.dump(), 400},
        {Json{{"scores", {Score("", 5000)}}}.dump(), 400},
        {Json{{"scores", {Score(std::string(200, 'x'), 5000)}}}.dump(), 400},
        {Json{{"scores", {{{"matchmakingValue", 3}}}}}.dump(), 400},
        {Json{{"scores", {Score("daily_DE", 5000)}}}.dump(), 401},
    };
    for (const Case& c : cases) {
        // The 401 case has a valid body, so the token alone is the reason for its refusal.
        const std::string token = c.status == 401 ? "stale" : Token("ada");
        EXPECT_EQ(TestBackend::Send("POST", "/v2.0/challenge/score", c.body, token).status, c.status) << c.body;
        EXPECT_EQ(Snapshot(), before) << c.body;
    }

    // In turn: an empty id, no kind, a control character in the id, a negative multiplier, and an
    // id that is a number.
    for (const Json& body :
         {Json{{"challengeID", ""}, {"matchmakingId", "daily"}}, Json{{"challengeID", "daily_DE"}},
          Json{{"challengeID", "x\x01_DE"}, {"matchmakingId", "daily"}},
          Json{{"challengeID", "daily_FR"}, {"matchmakingId", "daily"}, {"matchmakingStartValue", -4}},
          Json{{"challengeID", 7}, {"matchmakingId", "daily"}}}) {
        EXPECT_EQ(TestBackend::Send("POST", "/v2.0/challenge/group", body.dump(), Token("ada")).status, 400) << body;
        EXPECT_EQ(Snapshot(), before) << body;
    }
    EXPECT_EQ(TestBackend::Send("POST", "/v2.0/challenge/group", "{", Token("ada")).status, 400);
    EXPECT_EQ(TestBackend::Send("GET", "/v2.0/challenge//group", "", Token("ada")).status, 400);
    EXPECT_EQ(TestBackend::Send("GET", "/v2.0/challenge/a%00b/group", "", Token("ada")).status, 400);
    EXPECT_EQ(TestBackend::Send("GET", "/v2.0/challenge/daily_DE/group", "", "stale").status, 401);
    Fetch("ada", "daily_FR", 404);
    // The group exists, but bob has not joined it, so for him there is none.
    Fetch("bob", "daily_DE", 404);
    EXPECT_EQ(Snapshot(), before);
}

// Each id that a player names keeps rows of its own, so a player may name a few dozen new ones a day, and no more till
// the next: a refused request keeps nothing of itself, and the ids already named take scores as before.
TEST_F(ChallengeService, APlayerNamesABoundedNumberOfNewTournamentsADay) {
    const auto scores = [](int from, int count) {
        Json list = Json::array();
        for (int id = from; id < from + count; ++id)
            list.push_back(Score("made_up_" + std::to_string(id), 100));
        return list;
    };
    Submit("ada", scores(0, 50));
    const std::string before = Snapshot();
    // Ids 45 to 64 are five known ones and fifteen new, which would make 65 for the day. The limit
    // is 64, so the whole request is refused, known ids included.
    const HttpResponse refused =
        TestBackend::Send("POST", "/v2.0/challenge/score", Json{{"scores", scores(45, 20)}}.dump(), Token("ada"));
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.headers.Find("Retry-After"), std::to_string(23 * 3600 + 30 * 60)) << "until the day is over";
    EXPECT_EQ(Snapshot(), before);
    // Ids 45 to 63 add fourteen new ones and reach exactly 64.
    Submit("ada", scores(45, 19));
    Submit("ada", Json::array({Score("made_up_3", 900)}));
    // Bob's fifty are counted apart from ada's, though the ids are the same.
    Submit("bob", scores(0, 50));
    Submit("ada", scores(64, 1), 429);

    for (int id = 0; id < 64; ++id)
        Create("ada", "made_up_" + std::to_string(id), 2);
    const std::string joined = Snapshot();
    // Goes through Call because Create expects 200.
    Call("POST", "/v2.0/challenge/group", {{"challengeID", "made_up_64"}, {"matchmakingId", "daily"}}, "ada", 429);
    EXPECT_EQ(Snapshot(), joined);
    EXPECT_NE(Find(Create("ada", "made_up_5", 2), "ada"), nullptr) << "a group already joined is still answered";

    // The clock now stands at 00:30 of the next day, and fifty new ids are taken again.
    _clock.AdvanceSeconds(24 * 3600);
    Submit("ada", scores(64, 50));
    Create("ada", "made_up_64", 2);
}

TEST(ChallengeScores, AreBoundByTheGameData) {
    const TempFolder content;
    // The bound is edited in a copy, so the packaged files stay as they are for other tests. The
    // unqualified copy is found in std::filesystem through its arguments.
    copy(AppFolders::Packaged() / "daraver", content / "daraver", std::filesystem::copy_options::recursive);
    const std::string file =
        Json::parse(content.Read("daraver/gamedata/manifest.json"))["objects"]["challenges"]["filename"];
    Json section = Json::parse(content.Read("daraver/gamedata/" + file));
    // The case with 100'000'001 in ARefusedRequestChangesNothing depends on this value.
    EXPECT_EQ(section["common"]["maxSubmittedScore"], 100'000'000) << "The bound that the packaged game data sets";
    section["common"]["maxSubmittedScore"] = 5000;
    content.Write("daraver/gamedata/" + file, section.dump());

    // The backend is created after the edited section is written, so that it starts with the
    // lowered bound.
    TestBackend backend(content.Path());
    const std::string token = backend.IssueToken("ada");
    const auto submit = [&](int64_t score) {
        const Json body{
            {"scores",
             {{{"tournamentId", "daily_DE"}, {"metadata", {{{"key", "score"}, {"value", std::to_string(score)}}}}}}}};
        return TestBackend::Send("POST", "/v2.0/challenge/score", body.dump(), token).status;
    };
    // The bound itself is still allowed: 5001 is refused and 5000 is taken.
    EXPECT_EQ(submit(5001), 400);
    EXPECT_EQ(submit(5000), 200);
}

TEST_F(ChallengeService, AnIdIsOneSegmentWhateverItHolds) {
    const std::string odd = "city/../run?x=1&y#2_DE";
    Create("ada", odd, 2);
    // A second group with a similar id shows that the odd one is not shortened to it: the 4321
    // must not turn up here.
    Create("ada", "city_DE", 2);
    Submit("ada", Json::array({Score(odd, 4321, 2)}));
    EXPECT_EQ(ScoreOf(*Find(Fetch("ada", odd), "ada")), 4321);
    EXPECT_EQ(ScoreOf(*Find(Fetch("ada", "city_DE"), "ada")), 0);
    // Sent without encoding, the slashes split the id into several segments, and the path leads to
    // no group.
    EXPECT_EQ(TestBackend::Send("GET", "/v2.0/challenge/city/../run/group", "", Token("ada")).status, 404);
}

}  // namespace
}  // namespace Brantel::Testing
