// The backend against a client that means harm: it stays up, answers each request as it should, and changes nothing
// that it refused.

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <limits>
#include <thread>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "libs/core/crypt/base64.h"
#include "libs/core/gzip.h"
#include "platform/assets/app_folders.h"
#include "platform/base/clock.h"
#include "platform/base/hold.h"
#include "platform/base/text.h"
#include "platform/sdk/sign_in_accounts.h"
#include "server/local_backend.h"
#include "server/sign_in_provider.h"
#include "server/tokens.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Server {
namespace {

constexpr int kNoAnswer = 0;

/// One connection that is written to byte by byte as the test likes.
class RawConnection {
public:
    explicit RawConnection(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            throw IOException("Cannot connect to the backend");
        }
    }
    ~RawConnection() { close(_socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    /// Stops early, without an error, once the server has closed the connection.
    void Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            bytes.remove_prefix(static_cast<size_t>(sent));
        }
    }
    /// The status of the answer; `kNoAnswer` if the server closed the connection without one or said nothing in time.
    int Status(int timeoutMilliseconds = 5000) {
        std::string answer;
        while (answer.find("\r\n") == std::string::npos) {
            pollfd waiting{.fd = _socket, .events = POLLIN};
            if (poll(&waiting, 1, timeoutMilliseconds) <= 0) return kNoAnswer;
            char chunk[4096];
            const ssize_t received = recv(_socket, chunk, sizeof(chunk), 0);
            if (received <= 0) break;
            answer.append(chunk, static_cast<size_t>(received));
        }
        if (!answer.starts_with("HTTP/1.1 ")) return kNoAnswer;
        return std::stoi(answer.substr(9, 3));
    }
    /// Whether the server has neither answered nor closed the connection yet.
    bool IsWaiting() {
        pollfd waiting{.fd = _socket, .events = POLLIN};
        return poll(&waiting, 1, 0) == 0;
    }
    /// Whether the server has closed the connection within the time, with an answer or without.
    bool IsClosedWithin(int timeoutMilliseconds) {
        for (;;) {
            pollfd waiting{.fd = _socket, .events = POLLIN};
            if (poll(&waiting, 1, timeoutMilliseconds) <= 0) return false;
            char chunk[4096];
            if (recv(_socket, chunk, sizeof(chunk), 0) <= 0) return true;
        }
    }

private:
    int _socket;
};

std::string RequestText(std::string_view method, std::string_view path, std::string_view body,
                        std::string_view token = {}, std::string_view extraHeaders = {}) {
    std::string text =
        fmt::format("{} {} HTTP/1.1\r\nHost: api.brantel.localhost\r\nConnection: close\r\n", method, path);
    if (!token.empty()) text += fmt::format("Authorization: Bearer {}\r\n", token);
    text += fmt::format("Content-Length: {}\r\n{}\r\n", body.size(), extraHeaders);
    return text + std::string(body);
}

std::string Nested(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

/// Who signs a ticket.
enum class Signer {
    TheProvider,
    Nobody,
    /// Another provider's key, in a valid signature.
    AStranger,
    /// The key that the game's content once shipped, as earlier builds signed with it.
    TheShippedKey,
};

std::string ShippedKeySignature(std::string_view text) {
    const std::string key = Base64::Decode("5pGLE+lUrNSaz0VcVW84fwJAgcly5zAQbeTc7njMGVs=");
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), digest, &length);
    return Strings::ToHex({reinterpret_cast<const char*>(digest), length});
}

class HostileClient : public ::testing::Test {
protected:
    int Answer(std::string_view method, std::string_view path, std::string_view body, std::string_view token = {},
               std::string_view extraHeaders = {}) {
        RawConnection connection(backend.Port());
        connection.Send(RequestText(method, path, body, token, extraHeaders));
        return connection.Status();
    }
    int Ping() { return Answer("GET", "/ping", ""); }

    /// Every row of every table that a request could change, as text.
    std::string Everything() {
        static constexpr Sql kTables[] = {
            "SELECT * FROM users ORDER BY 1",    "SELECT * FROM refresh_tokens ORDER BY 1",
            "SELECT * FROM links ORDER BY 1, 2", "SELECT * FROM used_codes ORDER BY 1",
            "SELECT * FROM profiles ORDER BY 1", "SELECT * FROM analytics_events ORDER BY 1",
            "SELECT * FROM tokens ORDER BY 1",
        };
        std::string text;
        backend.WithDatabase([&](Database& database) {
            for (const Sql& table : kTables) {
                for (const Row& row : database.Query(table)) {
                    for (const SqlValue& value : row) {
                        text += value.IsNull()   ? "null"
                                : value.IsText() ? value.Text()
                                                 : std::to_string(value.Integer());
                        text += '|';
                    }
                    text += '\n';
                }
                text += "--\n";
            }
        });
        return text;
    }
    std::string IssueToken(std::string_view userId) {
        std::string token;
        backend.WithDatabase([&](Database& database) {
            database.Execute("INSERT OR IGNORE INTO users VALUES (?)", {userId});
            token = Tokens::Issue(database, userId, Clock::UtcNow().AddHours(1));
        });
        return token;
    }

    /// A ticket for the simulated service, which the provider signs unless told otherwise.
    std::string Ticket(std::string_view service, std::string_view accountId, TimeSpan lifetime,
                       Signer signer = Signer::TheProvider) {
        SignInTicket ticket{std::string(service), *SignInAccounts::Find(accountId), Clock::UtcNow() + lifetime,
                            std::to_string(Clock::UtcNow().Ticks())};
        if (signer == Signer::TheProvider) SignInProvider(folder.Path()).Sign(ticket);
        if (signer == Signer::AStranger) SignInProvider(stranger.Path()).Sign(ticket);
        if (signer == Signer::TheShippedKey) ticket.signature = ShippedKeySignature(ticket.SignedText());
        return ticket.ToString();
    }

    Testing::TempFolder folder;
    Testing::TempFolder stranger;
    LocalBackend backend{{.dataFolder = folder.Path(), .contentFolder = AppFolders::Packaged()}};
};

TEST_F(HostileClient, RefusesWhatItShouldAndChangesNothingThatItRefused) {
    const std::string ada = IssueToken("ada");
    const std::string bob = IssueToken("bob");
    ASSERT_EQ(Answer("POST", "/v1.0/profile", R"({"profile":"ada's","version":2})", ada), 204);
    const std::string deep = R"({"events":)" + Nested(100'000) + "}";
    const std::string before = Everything();

    struct Case {
        const char* what;
        std::string method, path, body, token, headers;
        int status;
    };
    const Case cases[] = {
        {"deep analytics, no token", "POST", "/v1.0/analytics/send", deep, "", "", 401},
        {"deep analytics", "POST", "/v1.0/analytics/send", deep, ada, "", 400},
        {"deep gzipped analytics", "POST", "/v1.0/analytics/blob", Gzip::Compress(deep), ada,
         "Content-Encoding: gzip\r\n", 400},
        {"deep profile", "POST", "/v1.0/profile", R"({"profile":)" + Nested(100'000) + "}", ada, "", 400},
        {"deep sign-in", "POST", "/v2.0/auth/play/connect", "{\"authcode\":" + Nested(100'000) + "}", ada, "", 400},
        {"analytics from an unknown token", "POST", "/v1.0/analytics/send", R"({"events":[]})", "forged", "", 401},
        {"a huge profile", "POST", "/v1.0/profile", R"({"version":2,"profile":")" + std::string(2 << 20, 'x') + "\"}",
         bob, "", 400},
        {"a version too large", "POST", "/v1.0/profile", R"({"profile":"x","version":18446744073709551615})", bob, "",
         400},
        {"a version beyond 32 bits", "POST", "/v1.0/profile", R"({"profile":"x","version":4294967296})", bob, "", 400},
        {"a negative version", "POST", "/v1.0/profile", R"({"profile":"x","version":-1})", bob, "", 400},
        {"an unsigned ticket", "POST", "/v2.0/auth/play/login",
         nlohmann::json{{"authcode", Ticket("play", "odrin", TimeSpan::FromMinutes(5), Signer::Nobody)}}.dump(), "", "",
         400},
        {"a ticket signed with another key", "POST", "/v2.0/auth/facebook/login",
         nlohmann::json{{"token", Ticket("facebook", "odrin", TimeSpan::FromMinutes(5), Signer::AStranger)}}.dump(), "",
         "", 400},
        {"a ticket signed with the key that the game once shipped", "POST", "/v2.0/auth/play/login",
         nlohmann::json{{"authcode", Ticket("play", "odrin", TimeSpan::FromMinutes(5), Signer::TheShippedKey)}}.dump(),
         "", "", 400},
        {"a ticket for long", "POST", "/v2.0/auth/facebook/login",
         nlohmann::json{{"token", Ticket("facebook", "odrin", TimeSpan::FromDays(60))}}.dump(), "", "", 400},
        {"an expired ticket", "POST", "/v2.0/auth/apple/connect",
         nlohmann::json{{"token", Ticket("apple", "pella", TimeSpan::FromMinutes(-1))}}.dump(), bob, "", 400},
        {"another service's ticket", "POST", "/v2.0/auth/amazon/connect",
         nlohmann::json{{"token", Ticket("apple", "pella", TimeSpan::FromMinutes(5))}}.dump(), bob, "", 400},
        {"a token that is no bearer", "GET", "/v1.0/profile", "", "", "Authorization: Basic YWRhOmFkYQ==\r\n", 401},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Answer(test.method, test.path, test.body, test.token, test.headers), test.status) << test.what;
    }
    EXPECT_EQ(Everything(), before);

    // Another player's token reads and writes only that player's own copy.
    EXPECT_EQ(Answer("POST", "/v1.0/profile", R"({"profile":"bob's","version":2})", bob), 204);
    RawConnection reading(backend.Port());
    reading.Send(RequestText("GET", "/v1.0/profile", "", bob));
    EXPECT_EQ(reading.Status(), 200);
    backend.WithDatabase([](Database& database) {
        EXPECT_EQ(database.QueryOne("SELECT profile FROM profiles WHERE user_id = 'ada'")->at(0).Text(), "ada's");
    });
    EXPECT_EQ(Ping(), 200);
}

TEST_F(HostileClient, TheSignInKeyIsKeptForTheBackendAlone) {
    const std::filesystem::path key = folder.Path() / SignInProvider::kKeyFile;
    EXPECT_EQ(std::filesystem::status(key).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The same folder signs alike after a restart, so that the sessions that it opened go on.
    const std::string ticket = Ticket("apple", "pella", TimeSpan::FromMinutes(5));
    EXPECT_EQ(Answer("POST", "/v2.0/auth/apple/connect", nlohmann::json{{"token", ticket}}.dump(), IssueToken("bob")),
              200);
}

TEST_F(HostileClient, ATicketSignsInOnceAndThenNoMore) {
    const std::string bob = IssueToken("bob");
    const std::string code = nlohmann::json{{"token", Ticket("apple", "pella", TimeSpan::FromMinutes(5))}}.dump();
    EXPECT_EQ(Answer("POST", "/v2.0/auth/apple/connect", code, bob), 200);
    const std::string linked = Everything();
    EXPECT_EQ(Answer("POST", "/v2.0/auth/apple/login", code), 400) << "A replay.";
    EXPECT_EQ(Everything(), linked);
    const std::string fresh = nlohmann::json{{"token", Ticket("apple", "pella", TimeSpan::FromMinutes(5))}}.dump();
    EXPECT_EQ(Answer("POST", "/v2.0/auth/apple/login", fresh), 200);
}

TEST_F(HostileClient, MalformedRequestsAreAnsweredOrDroppedAndTheServerStaysUp) {
    const std::string ada = IssueToken("ada");
    const std::string before = Everything();
    struct Case {
        const char* text;
        int status;
    };
    // What can be read as a request is answered at once; the rest waits for a line that never ends.
    const Case garbage[] = {
        {"HELLO\r\n\r\n", 400},
        {"GET\r\n\r\n", 400},
        {"GET /ping HTTP/9.9\r\n\r\n", 400},
        {"POST /v1.0/profile HTTP/1.1\r\nHost: api.brantel.localhost\r\nContent-Length: -5\r\n\r\n", 400},
        {"POST /v1.0/profile HTTP/1.1\r\nHost: api.brantel.localhost\r\nContent-Length: 5x\r\n\r\n", 400},
        {"POST /v1.0/profile HTTP/1.1\r\nHost: api.brantel.localhost\r\nContent-Length: 99999999999999999999\r\n\r\n",
         413},
        {"POST /v1.0/profile HTTP/1.1\r\nHost: api.brantel.localhost\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
        {"\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", kNoAnswer},
    };
    for (const Case& test : garbage) {
        RawConnection connection(backend.Port());
        connection.Send(test.text);
        EXPECT_EQ(connection.Status(3000), test.status) << test.text;
    }
    // A body beyond the limit is refused from its length alone: the server throws away what comes of it, and answers
    // once it has come.
    constexpr size_t kChunk = 1 << 20;
    constexpr size_t kChunks = 17;
    RawConnection huge(backend.Port());
    huge.Send(
        fmt::format("POST /v1.0/profile HTTP/1.1\r\nHost: api.brantel.localhost\r\nAuthorization: Bearer {}\r\n"
                    "Content-Length: {}\r\n\r\n",
                    ada, kChunks * kChunk));
    const std::string chunk(kChunk, 'x');
    for (size_t sent = 0; sent < kChunks; ++sent) {
        huge.Send(chunk);
    }
    EXPECT_EQ(huge.Status(), 413);

    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(Ping(), 200);
}

TEST_F(HostileClient, ASlowClientIsWaitedFor) {
    const std::string ada = IssueToken("ada");
    const std::string save = RequestText("POST", "/v1.0/profile", R"({"profile":"slow","version":2})", ada);
    const std::string ping = RequestText("GET", "/ping", "");
    struct Case {
        const char* what;
        std::string before, after;
        int status;
    };
    // A busy game can leave a second or more between connecting and sending, or between the parts of a request.
    const Case cases[] = {
        {"a pause before the request", "", ping, 200},
        {"a pause inside the request line", ping.substr(0, 6), ping.substr(6), 200},
        {"a pause before the body", save.substr(0, save.find("\r\n\r\n") + 4), save.substr(save.find("\r\n\r\n") + 4),
         204},
    };
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (const Case& test : cases) {
        connections.push_back(std::make_unique<RawConnection>(backend.Port()));
        connections.back()->Send(test.before);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (size_t index = 0; index < std::size(cases); ++index) {
        connections[index]->Send(cases[index].after);
        EXPECT_EQ(connections[index]->Status(), cases[index].status) << cases[index].what;
    }
    backend.WithDatabase([](Database& database) {
        EXPECT_EQ(database.QueryOne("SELECT profile FROM profiles WHERE user_id = 'ada'")->at(0).Text(), "slow");
    });
}

TEST_F(HostileClient, IdleConnectionsHoldUpNobodyAndAreDropped) {
    const std::string ada = IssueToken("ada");
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int client = 0; client < 12; ++client) {
        idle.push_back(std::make_unique<RawConnection>(backend.Port()));
        // Half send nothing at all, half promise a body that never comes.
        if (client % 2 == 1) {
            idle.back()->Send(
                fmt::format("POST /v1.0/profile HTTP/1.1\r\nHost: api.brantel.localhost\r\n"
                            "Authorization: Bearer {}\r\nContent-Length: 100\r\n\r\n{{",
                            ada));
        }
    }
    // Time to take them all in: a burst of connections that overflows the queue of the listening socket costs the
    // next client a second for its repeated handshake, however many workers wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Ping(), 200);
    EXPECT_EQ(Answer("POST", "/v1.0/profile", R"({"profile":"saved","version":2})", ada), 204);
    // Had the answers waited for a worker that an idle client holds, that client would have been dropped first.
    for (size_t client = 0; client < idle.size(); ++client) {
        EXPECT_TRUE(idle[client]->IsWaiting()) << client << " was let go before the others were answered";
    }
    for (size_t client = 0; client < idle.size(); ++client) {
        EXPECT_TRUE(idle[client]->IsClosedWithin(30'000)) << client;
    }
    backend.WithDatabase([](Database& database) {
        EXPECT_EQ(database.QueryOne("SELECT profile FROM profiles WHERE user_id = 'ada'")->at(0).Text(), "saved");
    });
}

}  // namespace
}  // namespace Brantel::Server
