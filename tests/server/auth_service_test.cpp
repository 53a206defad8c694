#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "libs/core/crypt/base64.h"
#include "platform/base/clock.h"
#include "platform/sdk/sign_in_service.h"
#include "tests/support/game/test_backend.h"

namespace Brantel::Server {
namespace {

using Testing::TestBackend;

HttpResponse Post(const std::string& action, const nlohmann::json& body = {}, const std::string& token = {}) {
    return TestBackend::Send("POST", "/v2.0/auth/" + action, body.dump(), token);
}

TEST(AuthService, AnswersEachRefusalWithItsOwnStatus) {
    const ManualClock clock;
    TestBackend backend;
    const auto Code = [&](std::string_view accountId, std::string serial, std::string service = "play",
                          int minutes = 5) {
        return nlohmann::json{{"authcode", backend.SignedTicket({service, *SignInAccounts::Find(accountId),
                                                                 Clock::UtcNow().AddMinutes(minutes), serial})}};
    };
    const std::string token = nlohmann::json::parse(Post("register").body).at("idToken");
    const struct {
        std::string action;
        nlohmann::json body;
        int status;
    } steps[] = {
        {"refresh", {{"refreshToken", token}}, 400},
        {"play/disconnect", {}, 400},
        {"play/login", Code("pella", "a"), 404},
        {"play/connect", {{"authcode", "nonsense"}}, 400},
        {"play/connect", Code("pella", "b", "apple"), 400},
        {"play/connect", Code("pella", "c", "play", -1), 400},
        {"play/connect", Code("odrin", "d"), 409},
        {"play/login", Code("odrin", "d"), 400},
        {"play/connect", Code("pella", "e"), 200},
        {"play/connect", Code("yevi", "f"), 412},
        {"play/login", Code("pella", "g"), 200},
        {"play/disconnect", {}, 200},
    };
    for (const auto& [action, body, status] : steps) {
        EXPECT_EQ(Post(action, body, token).status, status) << action << body.dump();
    }
    EXPECT_EQ(Post("whoami", {}, backend.IssueToken("nobody")).status, 404);
}

HttpResponse AskProvider(const std::string& path, const nlohmann::json& body) {
    return TestBackend::Send("POST", std::string(SignInService::kProviderUrl) + path, body.dump());
}

// Only the services' own side signs: the consent opens a session there, the session gives codes, and the backend takes
// the codes alone.
TEST(AuthService, TheProviderSignsOnItsOwnSideAndTheBackendTakesOnlyItsCodes) {
    TestBackend backend;
    const std::string token = nlohmann::json::parse(Post("register").body).at("idToken");
    const HttpResponse session = AskProvider("consent", {{"service", "play"}, {"account", "pella"}});
    ASSERT_EQ(session.status, 200);
    EXPECT_EQ(Post("play/connect", {{"authcode", session.body}}, token).status, 400) << "The session is no code.";

    const HttpResponse code = AskProvider("codes", {{"session", session.body}});
    ASSERT_EQ(code.status, 200);
    EXPECT_LE(SignInTicket::Parse(code.body).value().expiresAt, Clock::UtcNow() + SignInTicket::kLongestLifetime);
    EXPECT_EQ(Post("play/connect", {{"authcode", code.body}}, token).status, 200);

    SignInTicket forged = SignInTicket::Parse(session.body).value();
    forged.account = SignInAccounts::kVeteran;
    EXPECT_EQ(AskProvider("codes", {{"session", forged.ToString()}}).status, 401);
    EXPECT_EQ(AskProvider("consent", {{"service", "play."}, {"account", "pella"}}).status, 400);
    EXPECT_EQ(AskProvider("consent", {{"service", "play"}, {"account", "nobody"}}).status, 404);

    // The consent asks for the account's secret, as a real service asks for a password: the first consent made one,
    // and a bare client can claim neither that account nor any seeded player's.
    const std::optional<std::string> secret = session.headers.Find("Account-Secret");
    ASSERT_TRUE(secret);
    EXPECT_EQ(AskProvider("consent", {{"service", "play"}, {"account", "pella"}}).status, 403);
    EXPECT_EQ(AskProvider("consent", {{"service", "play"}, {"account", "pella"}, {"secret", "x"}}).status, 403);
    const HttpResponse again = AskProvider("consent", {{"service", "play"}, {"account", "pella"}, {"secret", *secret}});
    EXPECT_EQ(again.status, 200);
    EXPECT_FALSE(again.headers.Find("Account-Secret")) << "a secret is given out once, when it is made";
    for (const SignInAccount& account : SignInAccounts::All()) {
        if (account.id == SignInAccounts::kNewcomer.id) continue;
        for (const char* service : {"play", "facebook", "apple"}) {
            for (const std::string_view guess : {std::string_view(), account.id, account.name}) {
                const nlohmann::json consent{
                    {"service", service}, {"account", account.id}, {"secret", std::string(guess)}};
                EXPECT_EQ(AskProvider("consent", consent).status, 403) << consent.dump();
            }
        }
    }

    const HttpResponse key = TestBackend::Send("GET", "https://signin.brantel.localhost/key");
    EXPECT_EQ(Base64::Decode(nlohmann::json::parse(key.body).at("key").get<std::string>()).size(), 32U);
}

// A client that tries one secret after another for an account is made to wait, longer with each wrong secret; a player
// who mistypes a few times is not, and the right secret is taken however many wrong ones another client sent, since
// every device here reaches the service from one machine.
TEST(AuthService, AGuesserOfAnAccountsSecretWaitsLongerEachTimeAndTheOwnerNever) {
    ManualClock clock;
    TestBackend backend;
    const HttpResponse first =
        AskProvider("consent", {{"service", "facebook"}, {"account", "pella"}, {"secret", "sesame-417"}});
    ASSERT_EQ(first.status, 200);
    const auto consent = [](std::string_view secret) {
        return AskProvider("consent", {{"service", "facebook"}, {"account", "pella"}, {"secret", std::string(secret)}});
    };
    const auto retryAfter = [](const HttpResponse& response) { return response.headers.Find("Retry-After"); };
    for (const char* typo : {"sesame-41", "Sesame-417"})
        EXPECT_EQ(consent(typo).status, 403) << typo;
    EXPECT_EQ(consent("sesame-417").status, 200) << "a right secret forgives the mistakes before it";

    std::map<int, int> answers;
    std::vector<std::optional<std::string>> waits;
    for (int guess = 0; guess < 10; ++guess) {
        const HttpResponse answer = consent(fmt::format("guess-{:04}", guess));
        ++answers[answer.status];
        if (answer.status == 429) waits.push_back(retryAfter(answer));
    }
    EXPECT_EQ(answers, (std::map<int, int>{{403, 6}, {429, 4}}));
    EXPECT_EQ(waits, (std::vector<std::optional<std::string>>{"4", "8", "16", "32"})) << "each doubles the wait";

    // A guesser at one secret a second, and the owner's other device between its guesses.
    int ownerIn = 0;
    for (int second = 0; second < 40; ++second) {
        EXPECT_EQ(consent(fmt::format("again-{:04}", second)).status, 429);
        ownerIn += consent("sesame-417").status == 200;
        clock.AdvanceSeconds(1);
    }
    EXPECT_EQ(ownerIn, 40) << "the right secret is never refused for another's wrong ones";
    EXPECT_EQ(retryAfter(consent("guess-more")), "900") << "the wait grows to a quarter of an hour";
    EXPECT_EQ(AskProvider("consent", {{"service", "play"}, {"account", "pella"}, {"secret", "other"}}).status, 200)
        << "another service's account is its own";

    const HttpResponse bySession =
        AskProvider("consent", {{"service", "facebook"}, {"account", "pella"}, {"session", first.body}});
    EXPECT_EQ(bySession.status, 200);
    const std::string newSecret = bySession.headers.Find("Account-Secret").value_or("");
    ASSERT_FALSE(newSecret.empty());
    EXPECT_EQ(consent(newSecret).status, 200);
    EXPECT_EQ(consent("sesame-417").status, 429) << "the secret that it replaced is wrong now";

    clock.AdvanceSeconds(24 * 3600);
    EXPECT_EQ(consent("guess-tomorrow").status, 403) << "a day without a wrong secret starts the count anew";
}

// Every consent opens a session, which proves its device later; an account keeps only its latest few, so that a client
// that consents again and again cannot fill the disk.
TEST(AuthService, AnAccountKeepsItsLatestSessionsAndNoMore) {
    TestBackend backend;
    const HttpResponse first = AskProvider("consent", {{"service", "play"}, {"account", "pella"}});
    const std::string secret = first.headers.Find("Account-Secret").value_or("");
    ASSERT_FALSE(secret.empty());
    HttpResponse latest;
    for (int consent = 0; consent < 80; ++consent) {
        latest = AskProvider("consent", {{"service", "play"}, {"account", "pella"}, {"secret", secret}});
        ASSERT_EQ(latest.status, 200);
    }
    backend.WithDatabase(
        [](Database& database) { EXPECT_EQ(database.Query("SELECT 1 FROM consent_sessions").size(), 64u); });
    EXPECT_EQ(AskProvider("consent", {{"service", "play"}, {"account", "pella"}, {"session", latest.body}}).status,
              200);
    EXPECT_EQ(AskProvider("consent", {{"service", "play"}, {"account", "pella"}, {"session", first.body}}).status, 403);
}

// A game registers once, and again only when its account is refused or deleted; a machine that registers more is
// made to wait, and the sign-in side keeps secrets only for the services that the game signs in with.
TEST(AuthService, OneMachineRegistersAFewAccountsAtOnceAndThenOneAMinute) {
    ManualClock clock;
    TestBackend backend;
    for (int account = 0; account < 10; ++account) {
        ASSERT_EQ(Post("register").status, 200) << account;
    }
    const HttpResponse refused = Post("register");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.headers.Find("Retry-After"), "60");
    clock.AdvanceSeconds(60);
    EXPECT_EQ(Post("register").status, 200);
    EXPECT_EQ(Post("register").status, 429);
    clock.AdvanceSeconds(600);
    EXPECT_EQ(Post("register").status, 200);

    for (const char* service : {"playx", "aaaa", "facebookk"}) {
        EXPECT_EQ(AskProvider("consent", {{"service", service}, {"account", "pella"}}).status, 400) << service;
    }
    backend.WithDatabase([](Database& database) {
        EXPECT_TRUE(database.Query("SELECT 1 FROM account_secrets WHERE account = 'pella'").empty());
    });
}

// A refresh issues a token and a sign-in starts a session each time; a player keeps only their latest few of each, so
// that a client that asks again and again cannot fill the disk, and the one in use stays good.
TEST(AuthService, APlayerKeepsTheirLatestTokensAndSessionsAndNoMore) {
    const ManualClock clock;
    TestBackend backend;
    const nlohmann::json registered = nlohmann::json::parse(Post("register").body);
    const std::string firstToken = registered.at("idToken");
    const std::string firstSession = registered.at("refreshToken");
    const auto code = [&](int serial) {
        return nlohmann::json{
            {"authcode", backend.SignedTicket({"play", *SignInAccounts::Find("pella"), Clock::UtcNow().AddMinutes(5),
                                               fmt::format("code-{}", serial)})}};
    };
    ASSERT_EQ(Post("play/connect", code(0), firstToken).status, 200);
    std::string latestToken;
    std::string latestSession;
    for (int ask = 1; ask <= 40; ++ask) {
        const nlohmann::json state = nlohmann::json::parse(Post("play/login", code(ask)).body);
        latestToken = state.at("idToken");
        latestSession = state.at("refreshToken");
    }
    backend.WithDatabase([](Database& database) {
        EXPECT_EQ(database.Query("SELECT 1 FROM tokens").size(), 32u);
        EXPECT_EQ(database.Query("SELECT 1 FROM refresh_tokens").size(), 32u);
    });
    EXPECT_EQ(Post("whoami", {}, latestToken).status, 200);
    EXPECT_EQ(Post("whoami", {}, firstToken).status, 401);
    EXPECT_EQ(Post("refresh", {{"refreshToken", latestSession}}).status, 200);
    EXPECT_EQ(Post("refresh", {{"refreshToken", firstSession}}).status, 400);
}

TEST(AuthService, TokensExpireAndAreStoredHashed) {
    ManualClock clock;
    TestBackend backend;
    const nlohmann::json state = nlohmann::json::parse(Post("register").body);
    const nlohmann::json refresh{{"refreshToken", state.at("refreshToken")}};
    backend.WithDatabase([&](Database& database) {
        EXPECT_NE(database.QueryOne("SELECT hash FROM refresh_tokens").value()[0].Text(),
                  state.at("refreshToken").get<std::string>());
    });

    clock.AdvanceSeconds(state.at("idTokenTtl").get<int>() + 1);
    EXPECT_EQ(Post("whoami", {}, state.at("idToken")).status, 401);
    EXPECT_EQ(Post("refresh", refresh).status, 200);
    clock.Advance(TimeSpan::FromDays(1000));
    EXPECT_EQ(Post("refresh", refresh).status, 400);
}

}  // namespace
}  // namespace Brantel::Server
