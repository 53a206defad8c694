#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/base/clock.h"
#include "server/service.h"
#include "tests/support/game/test_backend.h"

namespace Brantel::Testing {
namespace {

using namespace Server;
using Json = nlohmann::json;

/// Every table of the backend that names a player, and whether a deletion clears it. The jobs stay.
const std::map<std::string, bool> kTablesByDeletion = {
    {"profiles", true},          {"links", true},
    {"metrics", true},           {"refresh_tokens", true},
    {"data_reports", true},      {"promo_redemptions", true},
    {"challenge_members", true}, {"challenge_scores", true},
    {"top_run_members", true},   {"tokens", true},
    {"data_jobs", false},        {"mail_reads", true},
    {"mail_claims", true},       {"analytics_events", true},
    {"mail_claim_ids", true},    {"promo_claim_ids", true},
    {"mail_arrivals", true},     {"analytics_usage", true},
};

class DataProtectionService : public ::testing::Test {
protected:
    Json Call(std::string_view method, std::string_view path, int expected = 200) {
        const HttpResponse response = TestBackend::Send(std::string(method), std::string(path), "{}", _token);
        EXPECT_EQ(response.status, expected) << path << ": " << response.body;
        return Json::parse(response.body, nullptr, false);
    }
    int Count(Sql query) {
        int count = 0;
        _backend.WithDatabase(
            [&](Database& database) { count = static_cast<int>(database.Query(query, {"ada"}).size()); });
        return count;
    }
    void SeedPlayer() {
        _backend.WithDatabase([](Database& database) {
            database.Execute("INSERT INTO profiles VALUES ('ada', '{\"coins\":7}', 3, 'today')");
            database.Execute("INSERT INTO links VALUES ('facebook', 'pella', 'ada')");
            database.Execute("INSERT INTO metrics VALUES ('ada', 1, 4200)");
            database.Execute("INSERT INTO challenge_scores VALUES ('ada', 'daily_DE', 2, 900, '[]', 0)");
            database.Execute("INSERT INTO challenge_members VALUES (1, 'ada', 2, 900, '[]')");
            database.Execute("INSERT INTO top_run_groups VALUES (1, 'cz', 0, 0, '')");
            database.Execute("INSERT INTO top_run_members VALUES (1, 'ada', 7300, '[]')");
            database.Execute("INSERT INTO profiles VALUES ('bob', '{}', 1, 'today')");
        });
    }

    ManualClock _clock{DateTime::Utc(2025, 1, 15, 12)};
    TestBackend _backend;
    std::string _token = _backend.IssueToken("ada");
};

TEST_F(DataProtectionService, ACopyHoldsThePlayersDataOnceItIsDone) {
    SeedPlayer();
    EXPECT_EQ(Call("GET", "/v1.0/gdpr/status")["kind"], 5);
    EXPECT_EQ(Call("POST", "/v1.0/gdpr/assemble")["job"]["state"], 0);
    EXPECT_EQ(Call("POST", "/v1.0/gdpr/delete", 409)["error"], "A data request is already running");
    EXPECT_EQ(Call("GET", "/v1.0/gdpr/status")["job"]["state"], 0);

    _clock.AdvanceSeconds(31);
    const Json job = Call("GET", "/v1.0/gdpr/status")["job"];
    EXPECT_EQ(job["kind"], 0);
    EXPECT_EQ(job["state"], 1);
    const std::string url = job["url"];
    ASSERT_TRUE(url.starts_with(TestBackend::kApiUrl));

    const HttpResponse report = TestBackend::Send("GET", url);
    ASSERT_EQ(report.status, 200);
    const Json data = Json::parse(report.body);
    EXPECT_EQ(data["userId"], "ada");
    EXPECT_EQ(data["profile"]["data"], "{\"coins\":7}");
    EXPECT_EQ(data["links"][0]["account"], "pella");
    EXPECT_EQ(data["metrics"][0]["value"], 4200);
    EXPECT_EQ(data["challengeScores"][0]["score"], 900);
    EXPECT_EQ(data["topRunScores"][0]["score"], 7300);
    EXPECT_EQ(TestBackend::Send("GET", url + "x").status, 404);
}

TEST_F(DataProtectionService, ANewCopyReplacesThePlayersEarlierOne) {
    SeedPlayer();
    std::vector<std::string> links;
    for (int copy = 0; copy < 3; ++copy) {
        Call("POST", "/v1.0/gdpr/assemble");
        _clock.AdvanceSeconds(31);
        links.push_back(Call("GET", "/v1.0/gdpr/status")["job"]["url"]);
    }
    EXPECT_EQ(Count("SELECT 1 FROM data_reports WHERE user_id = ?"), 1);
    EXPECT_EQ(TestBackend::Send("GET", links[0]).status, 404);
    EXPECT_EQ(TestBackend::Send("GET", links[2]).status, 200);
}

TEST_F(DataProtectionService, ADeletionRemovesThePlayersRowsAndNoOthers) {
    SeedPlayer();
    const std::string bob = _backend.IssueToken("bob");
    for (const auto& [player, token] : {std::pair{"ada", _token}, {"bob", bob}}) {
        const Json chunk = {{"events", {{{"event_id", std::string(player) + "-1"}, {"event_name", "run_end"}}}}};
        ASSERT_EQ(TestBackend::Send("POST", "/v1.0/analytics/send", chunk.dump(), token).status, 200);
    }
    Call("POST", "/v1.0/gdpr/delete");
    EXPECT_EQ(Count("SELECT 1 FROM profiles WHERE user_id = ?"), 1);
    _clock.AdvanceSeconds(31);
    // Any player's request finishes what is due before it is answered.
    EXPECT_EQ(TestBackend::Send("GET", "/v1.0/gdpr/status", "", bob).status, 200);

    EXPECT_EQ(Count("SELECT 1 FROM profiles WHERE user_id = ?"), 0);
    EXPECT_EQ(Count("SELECT 1 FROM links WHERE user_id = ?"), 0);
    EXPECT_EQ(Count("SELECT 1 FROM metrics WHERE user_id = ?"), 0);
    EXPECT_EQ(Count("SELECT 1 FROM challenge_scores WHERE user_id = ?"), 0);
    EXPECT_EQ(Count("SELECT 1 FROM challenge_members WHERE user_id = ?"), 0);
    EXPECT_EQ(Count("SELECT 1 FROM top_run_members WHERE user_id = ?"), 0);
    EXPECT_EQ(Count("SELECT 1 FROM analytics_events WHERE user_id = ?"), 0);
    // Dated by when it fell due, not by when it was found.
    EXPECT_EQ(
        Count("SELECT 1 FROM data_jobs WHERE user_id = ? AND state = 1 AND ended = '2025-01-15T12:00:30.0000000Z'"), 1);
    _backend.WithDatabase([](Database& database) {
        EXPECT_EQ(database.Query("SELECT 1 FROM profiles WHERE user_id = 'bob'").size(), 1u);
        EXPECT_EQ(database.Query("SELECT body FROM analytics_events WHERE user_id = 'bob'").size(), 1u);
    });
}

// A deletion takes 30 s. Until then the job is pending and the account works as before; from then on the session is
// over, whatever the old token asks first and whether or not its status was asked: the emptied account can neither
// claim its one-off rewards again nor start another job, and its refresh token is refused too.
TEST_F(DataProtectionService, TheOldTokenIsRefusedFromTheMomentTheDeletionIsDue) {
    const struct {
        std::string_view method, path;
    } firstAfterwards[] = {
        {"GET", "/v1.0/gdpr/status"},
        {"POST", "/v1.0/gdpr/assemble"},
        {"POST", "/v1.0/promocode/redeem"},
        {"GET", "/v1.0/profile"},
    };
    for (const auto& first : firstAfterwards) {
        SCOPED_TRACE(first.path);
        const Json session = Json::parse(TestBackend::Send("POST", "/v2.0/auth/register", "{}").body);
        _token = session["idToken"];
        const std::string refresh = Json{{"refreshToken", session["refreshToken"]}, {"fbAccessToken", nullptr}}.dump();
        Call("POST", "/v1.0/gdpr/delete");
        _clock.AdvanceSeconds(29);
        EXPECT_EQ(Call("GET", "/v1.0/gdpr/status")["job"]["state"], 0);
        EXPECT_EQ(TestBackend::Send("POST", "/v2.0/auth/refresh", refresh).status, 200);

        _clock.AdvanceSeconds(1);
        Call(first.method, first.path, 401);

        Call("GET", "/v1.0/gdpr/status", 401);
        EXPECT_EQ(TestBackend::Send("POST", "/v2.0/auth/refresh", refresh).status, 400);
    }
    _backend.WithDatabase([&](Database& database) {
        EXPECT_EQ(database.Query("SELECT 1 FROM data_jobs WHERE kind = 0").size(), 0u) << "A copy was started.";
        EXPECT_EQ(database.Query("SELECT 1 FROM data_jobs WHERE kind = 1 AND state = 1").size(), 4u);
    });
}

// Nobody needs to ask: the backend finishes a due deletion between requests, within about a second.
TEST_F(DataProtectionService, ADeletionThatNobodyAsksAboutIsFinishedAllTheSame) {
    SeedPlayer();
    Call("POST", "/v1.0/gdpr/delete");
    _clock.AdvanceSeconds(30);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Count("SELECT 1 FROM profiles WHERE user_id = ?") != 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(Count("SELECT 1 FROM profiles WHERE user_id = ?"), 0);
    EXPECT_EQ(Count("SELECT 1 FROM tokens WHERE user_id = ?"), 0);
    EXPECT_EQ(Count("SELECT 1 FROM data_jobs WHERE user_id = ? AND state = 1"), 1);
}

TEST_F(DataProtectionService, EveryTableThatNamesAPlayerIsKnownToTheDeletion) {
    _backend.WithDatabase([](Database& database) {
        for (const Row& row : database.Query("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            const std::string& table = row[0].Text();
            if (table.starts_with("test_")) continue;
            const bool namesPlayer =
                !database.Query("SELECT 1 FROM pragma_table_info(?) WHERE name = 'user_id'", {table}).empty();
            if (namesPlayer) EXPECT_TRUE(kTablesByDeletion.contains(table)) << table << " is left after a deletion";
        }
    });
}

}  // namespace
}  // namespace Brantel::Testing
