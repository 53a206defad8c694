// The backend against a client that means harm: it stays up, answers each request as it should, and changes nothing
// that it refused.

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <mutex>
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
#include "server/whole_request_server.h"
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

TEST_F(HostileClient, IdleAndTricklingConnectionsHoldUpNobodyAndAreDropped) {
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
    // One that never stops sending a header, a byte at a time, is dropped as late as the idle ones.
    RawConnection trickling(backend.Port());
    trickling.Send("GET /ping HTTP/1.1\r\nX-Endless: ");
    std::atomic<bool> trickle = true;
    std::thread trickler([&] {
        while (trickle) {
            trickling.Send("a");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const Hold stopTrickling([&] {
        trickle = false;
        trickler.join();
    });
    // Time to take them all in.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Ping(), 200);
    EXPECT_EQ(Answer("POST", "/v1.0/profile", R"({"profile":"saved","version":2})", ada), 204);
    for (size_t client = 0; client < idle.size(); ++client) {
        EXPECT_TRUE(idle[client]->IsWaiting()) << client << " was let go before the others were answered";
    }
    // The whole request is due within a few seconds of connecting, however it trickles in.
    EXPECT_EQ(trickling.Status(10'000), 408);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(7));
    for (size_t client = 0; client < idle.size(); ++client) {
        EXPECT_TRUE(idle[client]->IsClosedWithin(3'000)) << client;
    }
    backend.WithDatabase([](Database& database) {
        EXPECT_EQ(database.QueryOne("SELECT profile FROM profiles WHERE user_id = 'ada'")->at(0).Text(), "saved");
    });
}

/// The body in the chunks of the transfer coding, `size` bytes each.
std::string Chunked(std::string_view body, size_t size) {
    std::string text;
    for (size_t at = 0; at < body.size(); at += size) {
        const std::string_view part = body.substr(at, size);
        text += fmt::format("{:x}\r\n", part.size()).append(part) + "\r\n";
    }
    return text + "0\r\n\r\n";
}

TEST_F(HostileClient, BodiesAreBoundAfterDecodingAndHeadsAreCapped) {
    const std::string ada = IssueToken("ada");
    const auto raw = [&](std::string_view head, std::string_view body) {
        RawConnection connection(backend.Port());
        connection.Send(
            fmt::format("POST /v1.0/profile HTTP/1.1\r\nHost: api.brantel.localhost\r\n"
                        "Authorization: Bearer {}\r\n{}\r\n",
                        ada, head));
        connection.Send(body);
        return connection.Status(10'000);
    };
    const std::string save = R"({"profile":"joined","version":2})";
    const std::string beyond(17 << 20, ' ');
    const std::string bomb = Gzip::Compress(R"({"version":2,"profile":")" + std::string(20 << 20, 'x') + "\"}");
    ASSERT_LT(bomb.size(), 1u << 20);
    const std::string manyHeaders = [] {
        std::string lines;
        for (int header = 0; header < 100; ++header)
            lines += fmt::format("X-Many-{}: {}\r\n", header, header);
        return lines;
    }();

    struct Case {
        const char* what;
        std::string head, body;
        int status;
    };
    const Case cases[] = {
        {"a gzip body that inflates beyond the limit",
         fmt::format("Content-Encoding: gzip\r\nContent-Length: {}\r\n", bomb.size()), bomb, 413},
        {"a chunked body beyond the limit", "Transfer-Encoding: chunked\r\n", Chunked(beyond, 1 << 20), 413},
        {"a chunked gzip body that inflates beyond the limit",
         "Transfer-Encoding: chunked\r\nContent-Encoding: gzip\r\n", Chunked(bomb, 4096), 413},
        {"a chunk that says it is beyond the limit", "Transfer-Encoding: chunked\r\n", "ffffffffffff\r\n", 413},
        {"damaged chunks", "Transfer-Encoding: chunked\r\n", "4\r\nabcdef\r\n0\r\n\r\n", 400},
        {"damaged gzip", "Content-Encoding: gzip\r\nContent-Length: 4\r\n", "abcd", 400},
        {"a coding that is not read", "Content-Encoding: br\r\nContent-Length: 2\r\n", "{}", 415},
        {"two framings at once", "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n", "0\r\n\r\n", 400},
        {"two lengths that differ", "Content-Length: 2\r\nContent-Length: 3\r\n", "{}", 400},
        {"too many headers", manyHeaders, "", 431},
        {"a header too long", "X-Long: " + std::string(20 << 10, 'a') + "\r\n", "", 431},
    };
    const std::string before = Everything();
    for (const Case& test : cases) {
        EXPECT_EQ(raw(test.head, test.body), test.status) << test.what;
    }
    EXPECT_EQ(Everything(), before);

    // What fits is read whole, however it is framed and coded.
    const std::string zipped = Gzip::Compress(save);
    EXPECT_EQ(raw("Transfer-Encoding: chunked\r\nContent-Encoding: gzip\r\n", Chunked(zipped, 7)), 204);
    backend.WithDatabase([](Database& database) {
        EXPECT_EQ(database.QueryOne("SELECT profile FROM profiles WHERE user_id = 'ada'")->at(0).Text(), "joined");
    });
    EXPECT_EQ(raw("Transfer-Encoding: chunked\r\n", Chunked(R"({"profile":"in parts","version":3})", 5)), 204);
    EXPECT_EQ(Ping(), 200);
}

// More slow senders than there are places for arriving requests, each back at once when cut: the ordinary calls beside
// them are answered all the same, since each is whole a moment after it connects.
TEST(WholeRequestServer, SlowSendersBeyondTheCapCrowdOutNoOrdinaryCall) {
    WholeRequestServer server({.maxArrivingConnections = 16});
    server.Get("/ping", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("pong", "text/plain");
    });
    const int port = server.BindToAnyPort("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread listener([&] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::yield();
    }
    const Hold stopServing([&] {
        server.stop();
        listener.join();
    });

    constexpr int kSenders = 24;
    const auto slowSender = [port] {
        auto connection = std::make_unique<RawConnection>(port);
        connection->Send("GET /ping HTTP/1.1\r\nHost: api.brantel.localhost\r\nX-Slow: ");
        return connection;
    };
    std::vector<std::unique_ptr<RawConnection>> senders;
    for (int index = 0; index < kSenders; ++index) {
        senders.push_back(slowSender());
    }
    std::atomic<bool> sending = true;
    std::atomic<int> cuts = 0;
    std::thread trickler([&] {
        while (sending) {
            for (std::unique_ptr<RawConnection>& sender : senders) {
                if (sender->IsWaiting()) {
                    sender->Send("a");
                } else {
                    sender = slowSender();
                    ++cuts;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const Hold stopSending([&] {
        sending = false;
        trickler.join();
    });

    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    constexpr int kCalls = 40;
    int answered = 0;
    for (int call = 0; call < kCalls; ++call) {
        RawConnection ping(port);
        ping.Send(RequestText("GET", "/ping", ""));
        answered += ping.Status(3000) == 200;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(answered, kCalls);
    EXPECT_GT(cuts, 0) << "the slow senders were cut to make room";
}

class SlowHostileClient : public HostileClient {};

TEST_F(SlowHostileClient, ManySlowSendersHoldUpNobody) {
    const std::string ada = IssueToken("ada");
    constexpr int kSenders = 40;
    // Each starts a request and sends the rest of it a byte a second: in the request line, in the headers or in the
    // body. One that the server drops is followed by another, so that there are always as many.
    const std::string starts[] = {
        "GET /pi",
        "GET /ping HTTP/1.1\r\nHost: api.brantel.localhost\r\nX-Slow: ",
        fmt::format("POST /v1.0/profile HTTP/1.1\r\nHost: api.brantel.localhost\r\nAuthorization: Bearer {}\r\n"
                    "Content-Length: 1000\r\n\r\n{{",
                    ada),
    };
    struct Sender {
        std::unique_ptr<RawConnection> connection;
        std::chrono::steady_clock::time_point connected;
    };
    std::vector<Sender> senders;
    std::mutex lock;
    const auto connect = [&](int index) {
        Sender sender{std::make_unique<RawConnection>(backend.Port()), std::chrono::steady_clock::now()};
        sender.connection->Send(starts[index % std::size(starts)]);
        return sender;
    };
    for (int index = 0; index < kSenders; ++index) {
        senders.push_back(connect(index));
    }
    std::atomic<bool> sending = true;
    std::vector<double> heldSeconds;
    std::thread trickler([&] {
        while (sending) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            for (int index = 0; index < kSenders; ++index) {
                Sender& sender = senders[index];
                if (!sender.connection->IsWaiting()) {
                    const std::lock_guard guard(lock);
                    heldSeconds.push_back(
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - sender.connected).count());
                    sender = connect(index);
                }
                sender.connection->Send("a");
            }
        }
    });
    const Hold stopSending([&] {
        sending = false;
        trickler.join();
    });

    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::chrono::duration<double> slowest{};
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(12);
         std::chrono::steady_clock::now() < end;) {
        const auto asked = std::chrono::steady_clock::now();
        RawConnection ping(backend.Port());
        ping.Send(RequestText("GET", "/ping", ""));
        EXPECT_EQ(ping.Status(3000), 200);
        slowest = std::max<std::chrono::duration<double>>(slowest, std::chrono::steady_clock::now() - asked);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_LT(slowest.count(), 1.0);
    RecordProperty("slowest_ping_ms", static_cast<int>(slowest.count() * 1000));

    const std::lock_guard guard(lock);
    EXPECT_GE(heldSeconds.size(), size_t{kSenders}) << "Every sender was dropped at its deadline and came back";
    for (const double held : heldSeconds) {
        EXPECT_LT(held, 7.5) << "A connection was held past the deadline of its request";
    }
}

}  // namespace
}  // namespace Brantel::Server
