/*
 * Exercises the local backend over HTTP and through its SQLite database: what it answers, which
 * tokens it accepts, and what a start does with the files it finds. A small notes route gives the
 * token and rollback tests something to write. Where stored files are tested, a LocalBackend runs
 * on a temporary folder, the end of a scope stops it, the database file is read or altered, and
 * another start on the same folder shows the result. Tests that set the time create a ManualClock
 * before the backend.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "platform/base/clock.h"
#include "platform/device/network.h"
#include "server/local_backend.h"
#include "server/service.h"
#include "server/tokens.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/test_backend.h"
#include "tests/support/pump.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Testing {
namespace {

using namespace Server;

// The row goes in before the body is parsed, and that order matters: a body without an integer
// count throws after the insert, so the tests can see whether the insert is undone.
HttpResponse StoreNote(const Request& request) {
    request.database.Execute("INSERT INTO test_notes VALUES (?, ?)", {request.userId, request.arguments[0]});
    return JsonReply({{"count", request.Json().at("count").get<int>()}, {"user", request.userId}});
}

// Nothing hands this object to a backend; constructing it at namespace scope is what makes its
// table and route available. The UNIQUE title holds across users, so a second note with the same
// title fails in the database.
const Service kNotes("CREATE TABLE IF NOT EXISTS test_notes (user_id TEXT, title TEXT UNIQUE)",
                     {{"POST", "/test/notes/*", Access::Player, StoreNote}});

// Copies the first column of each row into strings while the callback still has the database.
std::vector<std::string> Column(TestBackend& backend, Sql query) {
    std::vector<std::string> texts;
    backend.WithDatabase([&](Database& database) {
        for (const Row& row : database.Query(query)) {
            texts.push_back(row[0].Text());
        }
    });
    return texts;
}

TEST(LocalBackend, PingTellsTheTime) {
    const ManualClock clock(DateTime::Utc(2025, 3, 4, 5, 6, 7));
    const TestBackend backend;
    const HttpResponse response = TestBackend::Send("GET", "/ping");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.headers.Find("Date"), "Tue, 04 Mar 2025 05:06:07 GMT");
    EXPECT_EQ(TestBackend::Send("GET", "/pong").status, 404);
    // The path is 5001 characters with its slash, and its length is refused before the question of
    // an unknown route, which would be 404.
    EXPECT_EQ(TestBackend::Send("GET", "/" + std::string(5000, 'a')).status, 414);
}

// A test that gives the game a clock of its own gives the backend in another process the same one.
TEST(LocalBackend, AClockOfItsOwnStartsWhereItIsSetRunsOnWithTheMachineAndJudgesTokensByIt) {
    // The machine's clock and the backend's are more than a year apart, so each check below shows
    // which of the two the backend goes by.
    ManualClock machine(DateTime::Utc(2026, 12, 31, 12));
    const TempFolder folder;
    LocalBackend backend({.dataFolder = folder.Path(), .clock = DateTime::Utc(2028, 2, 29, 23, 59, 30)});
    // No TestBackend exists here to direct requests to this backend, so the port is set by hand.
    Network::SetLocalBackendPort(backend.Port());
    std::string lapsed;
    std::string live;
    backend.WithDatabase([&](Database& database) {
        // This expiry is twelve hours ahead by the machine's clock but long past by the backend's,
        // so the 401 below proves that tokens are judged by the backend's. The other token has
        // just under an hour left when it is used.
        lapsed = Tokens::Issue(database, "ada", DateTime::Utc(2027, 1, 1));
        live = Tokens::Issue(database, "bea", DateTime::Utc(2028, 3, 1, 1));
    });

    EXPECT_EQ(TestBackend::Send("GET", "/ping").headers.Find("Date"), "Tue, 29 Feb 2028 23:59:30 GMT");
    machine.AdvanceSeconds(45);
    // 23:59:30 plus 45 seconds crosses midnight from the leap day: 00:00:15 on 1 March.
    EXPECT_EQ(TestBackend::Send("GET", "/ping").headers.Find("Date"), "Wed, 01 Mar 2028 00:00:15 GMT");
    EXPECT_EQ(TestBackend::Send("POST", "/test/notes/a", R"({"count":1})", lapsed).status, 401);
    EXPECT_EQ(TestBackend::Send("POST", "/test/notes/b", R"({"count":1})", live).status, 200);
    // The setting outlives the test, so it is cleared lest later requests go to the port of a
    // stopped backend.
    Network::SetLocalBackendPort(std::nullopt);
}

TEST(LocalBackend, OnlyALiveTokenOpensAPlayersRoute) {
    ManualClock clock;
    TestBackend backend;
    const std::string token = backend.IssueToken("ada", TimeSpan::FromMinutes(1));
    // The table holds a hash of the token. Sent as a bearer it must be refused, so reading the
    // database does not yield a usable token.
    const std::string hash = Column(backend, "SELECT hash FROM tokens").at(0);
    const auto post = [](std::string_view bearer) {
        return TestBackend::Send("POST", "/test/notes/a", R"({"count":1})", bearer);
    };

    EXPECT_EQ(post("").status, 401);
    EXPECT_EQ(post(hash).status, 401);
    // The title is unique, so this 200 body also shows that the two refused posts stored nothing.
    EXPECT_EQ(post(token).body, R"({"count":1,"user":"ada"})");
    clock.AdvanceSeconds(61);
    EXPECT_EQ(post(token).status, 401);
}

TEST(LocalBackend, AFailedRequestChangesNothing) {
    TestBackend backend;
    const std::string token = backend.IssueToken("ada");
    // This is well-formed JSON with a valid count, so its 400 can come only from the 500 levels of
    // nesting.
    const std::string nested = R"({"count":1,"x":)" + std::string(500, '[') + std::string(500, ']') + "}";
    // Each body is posted to the same title. A row left behind by one would make a later one break
    // the UNIQUE constraint and answer 500 instead of 400.
    for (const std::string& body : std::vector<std::string>{"", "{", "[]", "{}", R"({"count":"x"})", nested}) {
        EXPECT_EQ(TestBackend::Send("POST", "/test/notes/a", body, token).status, 400) << body;
    }

    // Decodes to x/');DROP TABLE tokens. The encoded slash must stay inside the one wildcard
    // argument, and the quote must reach the table as plain text.
    const std::string path = "/test/notes/x%2F'%29%3BDROP%20TABLE%20tokens";
    EXPECT_EQ(TestBackend::Send("POST", path, R"({"count":1})", token).status, 200);
    const ExpectError duplicate("UNIQUE");
    // Reaching the constraint needs the token to be accepted again, so the tokens table is still
    // there.
    EXPECT_EQ(TestBackend::Send("POST", path, R"({"count":1})", token).status, 500);
    EXPECT_THAT(Column(backend, "SELECT title FROM test_notes"), testing::ElementsAre("x/');DROP TABLE tokens"));
}

TEST(LocalBackend, CanBeMadeWrongSlowAndDown) {
    TestBackend backend;
    // The switches are used up in order: the first ping gets the 503, the second the cut body, and
    // the third meets the delay, which has no count and stays until cleared.
    backend.Switches().Add({.where = "/ping", .status = 503, .times = 1});
    backend.Switches().Add({.where = "/ping", .body = "half of this", .cut = true, .times = 1});
    backend.Switches().Add({.where = "/ping", .delay = std::chrono::hours(1)});
    EXPECT_EQ(TestBackend::Send("GET", "/ping").status, 503);
    EXPECT_THROW(TestBackend::Send("GET", "/ping"), HttpTransportError);

    const Task<HttpResponse> slow = HttpClient().Send({.url = "https://api.brantel.localhost/ping"});
    // Waits for the third ping to arrive. Clearing the switches earlier could let it through
    // without ever being held.
    PumpUntil([&] { return backend.Switches().Recorded("/ping").size() == 3; });
    EXPECT_FALSE(slow.IsCompleted());
    backend.Switches().Clear();
    // Clearing releases a request already held, so this returns without the hour passing.
    EXPECT_EQ(Await(slow).status, 200);

    backend.SetDown(true);
    EXPECT_THROW(TestBackend::Send("GET", "/ping"), HttpTransportError);
}

std::filesystem::perms ModeOf(const std::filesystem::path& file) {
    return status(file).permissions() & std::filesystem::perms::mask;
}

TEST(LocalBackend, KeepsItsDatabaseToItsOwner) {
    const TempFolder folder;
    constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    {
        const LocalBackend backend({.dataFolder = folder.Path()});
        EXPECT_EQ(ModeOf(folder / "backend.sqlite"), kOwnerOnly);
        // Checked while the backend runs, because SQLite removes the WAL file when the last
        // connection closes cleanly.
        EXPECT_EQ(ModeOf(folder / "backend.sqlite-wal"), kOwnerOnly);
    }
    // A database of an earlier build that anyone could read.
    permissions(folder / "backend.sqlite", std::filesystem::perms::others_read | std::filesystem::perms::group_read,
                std::filesystem::perm_options::add);
    const LocalBackend backend({.dataFolder = folder.Path()});
    EXPECT_EQ(ModeOf(folder / "backend.sqlite"), kOwnerOnly);
    // SQLite gives a new WAL file the mode of its database, so a start that narrowed the database
    // only after opening it would fail here.
    EXPECT_EQ(ModeOf(folder / "backend.sqlite-wal"), kOwnerOnly);
}

TEST(LocalBackend, SetsADamagedDatabaseAsideAndStartsAfresh) {
    struct Damage {
        const char* what;
        std::function<void(std::string&)> apply;
    };
    // The first case ruins SQLite's 100-byte header. The second leaves the first and last 4096
    // bytes alone, so the header still looks valid and the damage shows only when the pages are
    // checked.
    const Damage damages[] = {
        {"noise over the header", [](std::string& bytes) { std::fill_n(bytes.begin(), 100, '\xab'); }},
        {"noise over the pages",
         [](std::string& bytes) { std::fill(bytes.begin() + 4096, bytes.end() - 4096, '\x5a'); }},
        {"cut in half", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const ManualClock clock(DateTime::Utc(2025, 3, 4, 5, 6, 7));
        const TempFolder folder;
        {
            const LocalBackend backend({.dataFolder = folder.Path()});
        }
        std::string bytes = folder.Read("backend.sqlite");
        // Guarantees that the second case has more than 4096 bytes to overwrite between the two
        // ends it spares.
        ASSERT_GT(bytes.size(), 3 * 4096u);
        damage.apply(bytes);
        folder.Write("backend.sqlite", bytes);

        LocalBackend backend({.dataFolder = folder.Path()});
        // The suffix is the clock's time, 2025-03-04 05:06:07, and the damaged bytes are kept
        // unchanged.
        EXPECT_EQ(folder.Read("backend.sqlite.damaged-20250304-050607"), bytes);
        // The new one is whole: its players are seeded and it takes writes.
        backend.WithDatabase([](Database& database) {
            EXPECT_GT(database.QueryOne("SELECT COUNT(*) FROM users")->at(0).Integer(), 0);
            database.Execute("INSERT INTO users VALUES ('after')");
        });
        EXPECT_TRUE(Database::IsIntact(folder / "backend.sqlite"));
    }
}

TEST(LocalBackend, ADatabaseOfAnEarlierBuildGainsWhatThisOneNeeds) {
    const TempFolder folder;
    create_directories(folder.Path());
    {
        Database older(folder / "backend.sqlite");
        older.ExecuteScript(
            "CREATE TABLE analytics_events (event_id TEXT PRIMARY KEY, event_name TEXT NOT NULL, "
            "event_timestamp INTEGER NOT NULL, body TEXT NOT NULL, received INTEGER NOT NULL);"
            "INSERT INTO analytics_events VALUES ('old', 'run_end', 0, '{}', 0)");
    }
    LocalBackend backend({.dataFolder = folder.Path()});
    backend.WithDatabase([](Database& database) {
        // Its events move to this build's table, which keeps each id in the event's text alone, and count what they
        // take there.
        const std::vector<Row> moved = database.Query("SELECT body, user_id, stored_bytes FROM analytics_events");
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(moved[0][0].Text(), "{}");
        EXPECT_TRUE(moved[0][1].IsNull());
        EXPECT_EQ(database.QueryOne("SELECT stored_bytes FROM analytics_usage WHERE user_id = ''")->at(0).Integer(),
                  moved[0][2].Integer());
        EXPECT_TRUE(
            database.Query("SELECT 1 FROM pragma_table_info('analytics_events') WHERE name = 'event_id'").empty());
    });
}

// Each start seeds the secrets of the seeded accounts that the database lacks, and leaves the ones that it holds.
TEST(LocalBackend, AStartMakesOnlyTheSeededSecretsThatTheDatabaseLacks) {
    const TempFolder folder;
    // Each call is a whole start and stop: the backend is destroyed on return, which leaves the
    // file free to be edited between calls.
    const auto secrets = [&] {
        std::map<std::string, std::string> salts;
        LocalBackend backend({.dataFolder = folder.Path()});
        backend.WithDatabase([&](Database& database) {
            for (const Row& row : database.Query("SELECT account, salt FROM account_secrets WHERE service = ''")) {
                salts[row[0].Text()] = row[1].Text();
            }
        });
        return salts;
    };
    std::map<std::string, std::string> first = secrets();
    // One account is to lose its secret and at least one other must remain, or the last loop would
    // compare nothing.
    ASSERT_GE(first.size(), 2u);
    const std::string lost = first.begin()->first;
    {
        Database database(folder / "backend.sqlite");
        database.Execute("DELETE FROM account_secrets WHERE service = '' AND account = ?", {lost});
    }
    const std::map<std::string, std::string> again = secrets();
    ASSERT_EQ(again.size(), first.size());
    // The salt is made anew, not derived from the account, so the replacement differs from the
    // lost one.
    EXPECT_NE(again.at(lost), first.at(lost));
    first.erase(lost);
    for (const auto& [account, salt] : first) {
        EXPECT_EQ(again.at(account), salt) << account;
    }
}

TEST(LocalBackend, RefusesATakenPort) {
    const TempFolder folder;
    const LocalBackend first({.dataFolder = folder / "first"});
    // The folders differ, so the port is all that the two backends contend for.
    EXPECT_THROW(LocalBackend({.dataFolder = folder / "second", .port = first.Port()}), IOException);
}

}  // namespace
}  // namespace Brantel::Testing
