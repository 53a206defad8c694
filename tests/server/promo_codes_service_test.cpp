#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "server/service.h"
#include "tests/support/game/test_backend.h"

namespace Brantel::Testing {
namespace {

using namespace Server;
using Json = nlohmann::json;

class PromoCodesService : public ::testing::Test {
protected:
    Json Redeem(std::string body, int expected, const std::string& token) {
        const HttpResponse response = TestBackend::Send("POST", "/v1.0/promocode/redeem", std::move(body), token);
        EXPECT_EQ(response.status, expected) << body << ": " << response.body;
        return Json::parse(response.body, nullptr, false);
    }

    ManualClock _clock{DateTime::Utc(2025, 1, 15, 12)};
    TestBackend _backend;
    std::string _ada = _backend.IssueToken("ada");
    std::string _bob = _backend.IssueToken("bob");
};

TEST_F(PromoCodesService, ARedeemAskedAgainByItsIdGetsTheSameAttachmentsAndNoOtherRedeemDoes) {
    const Json first = Redeem(R"({"code":"WELCOMERUN","platform":1,"claimId":"r-1"})", 200, _ada);
    ASSERT_EQ(first["attachments"].size(), 2u);
    EXPECT_EQ(first["attachments"][0]["value"], 2500);
    EXPECT_EQ(Redeem(R"({"code":"welcomerun","platform":1,"claimId":"r-1"})", 200, _ada), first);
    for (const char* other : {R"({"code":"WELCOMERUN","claimId":"r-2"})", R"({"code":"WELCOMERUN"})"})
        Redeem(other, 409, _ada);
    Redeem(R"({"code":"WELCOMERUN","claimId":"r-1"})", 200, _bob);
    Redeem(R"({"code":"WELCOMERUN","claimId":"r-1"})", 200, _bob);
    // A redeem id says nothing of a code never redeemed with it.
    Redeem(R"({"code":"SPRING2019","claimId":"r-1"})", 429, _ada);
    Redeem(R"({"code":"NOSUCHCODE","claimId":"r-1"})", 404, _ada);
    // Every redeem keeps its id as long as the account lasts, so an id longer than any that the game makes is refused
    // with nothing kept, and the code stays to be redeemed.
    Redeem(Json{{"code", "MYSTERYMAIL"}, {"claimId", std::string(1 << 20, 'r')}}.dump(), 400, _ada);
    _backend.WithDatabase([](Database& database) {
        EXPECT_TRUE(database.Query("SELECT 1 FROM promo_redemptions WHERE code = 'MYSTERYMAIL'").empty());
        EXPECT_EQ(database.Query("SELECT 1 FROM promo_claim_ids").size(), 2u);
    });
    Redeem(R"({"code":"MYSTERYMAIL","claimId":"0f8fad5b-d9cb-469f-a165-70867728950e"})", 200, _ada);
}

// Whoever guesses codes is made to wait, longer each time, and is refused every code meanwhile, the real one too, with
// the status that the game tells as a code that could not be checked just now.
TEST_F(PromoCodesService, AGuesserWaitsLongerEachTimeAndAPlayerWhoMistypesDoesNot) {
    Redeem(R"({"code":"WELCOMRUN"})", 404, _bob);
    Redeem(R"({"code":"WELCOMERUM"})", 404, _bob);
    Redeem(R"({"code":"WELCOMERUN","claimId":"b-1"})", 200, _bob);

    std::map<int, int> answers;
    for (int guess = 0; guess < 200; ++guess) {
        const HttpResponse response =
            TestBackend::Send("POST", "/v1.0/promocode/redeem", fmt::format(R"({{"code":"GUESS{:04}"}})", guess), _ada);
        ++answers[response.status];
    }
    EXPECT_EQ(answers, (std::map<int, int>{{404, 6}, {503, 194}}));
    const auto retryAfter = [&](std::string body, const std::string& token) {
        const HttpResponse response = TestBackend::Send("POST", "/v1.0/promocode/redeem", std::move(body), token);
        EXPECT_EQ(response.status, 503) << response.body;
        return Strings::ParseInt(response.headers.Find("Retry-After").value_or("")).value_or(-1);
    };
    EXPECT_EQ(retryAfter(R"({"code":"WELCOMERUN"})", _ada), 2) << "the real code waits too";
    Redeem(R"({"code":"MYSTERYMAIL"})", 200, _bob);  // Another player does not wait.

    _clock.AdvanceSeconds(2);
    Redeem(R"({"code":"GUESSAGAIN"})", 404, _ada);
    EXPECT_EQ(retryAfter(R"({"code":"WELCOMERUN"})", _ada), 4);
    _clock.AdvanceSeconds(4);
    Redeem(R"({"code":"WELCOMERUN","claimId":"a-1"})", 200, _ada);
    Redeem(R"({"code":"ANOTHERGUESS"})", 404, _ada);
    // A redeem asked again by its id guesses nothing, and is answered while the player waits.
    Redeem(R"({"code":"WELCOMERUN","claimId":"a-1"})", 200, _ada);
    EXPECT_EQ(retryAfter(R"({"code":"MYSTERYMAIL"})", _ada), 8);

    // A day without a guess starts the count anew.
    _clock.AdvanceSeconds(24 * 3600);
    const std::string token = _backend.IssueToken("ada");
    for (int guess = 0; guess < 5; ++guess) {
        Redeem(fmt::format(R"({{"code":"LATER{}"}})", guess), 404, token);
    }
    Redeem(R"({"code":"MYSTERYMAIL"})", 200, token);
}

// Anybody can register an account at once, so the machine that guesses has a budget of its own. Every device here is
// on that machine, so its wait holds only the players who guessed: another player's code is still taken.
TEST_F(PromoCodesService, GuessesFromManyAccountsOfOneMachineMakeTheGuessersWaitAndNoOtherPlayer) {
    int unknown = 0;
    std::vector<std::string> guessers;
    for (int account = 0; account < 10; ++account) {
        guessers.push_back(_backend.IssueToken(fmt::format("guesser-{}", account)));
        for (int guess = 0; guess < 3; ++guess) {
            const HttpResponse response =
                TestBackend::Send("POST", "/v1.0/promocode/redeem",
                                  fmt::format(R"({{"code":"G{}-{}"}})", account, guess), guessers.back());
            unknown += response.status == 404;
        }
    }
    EXPECT_EQ(unknown, 21 + 3 * 2) << "once the machine waits, each new account is answered twice";
    Redeem(R"({"code":"WELCOMERUN"})", 503, guessers.back());

    const std::string newcomer = _backend.IssueToken("newcomer");
    Redeem(R"({"code":"WELCOMERUN","claimId":"n-1"})", 200, newcomer);
    const std::string typist = _backend.IssueToken("typist");
    Redeem(R"({"code":"WELCOMRUN"})", 404, typist);
    Redeem(R"({"code":"MYSTERYMAIL"})", 200, typist);  // A player who mistyped once is answered.
    Redeem(R"({"code":"MYSTERYMAL"})", 404, typist);
    Redeem(R"({"code":"MYSTRYMAIL"})", 503, typist);
}

}  // namespace
}  // namespace Brantel::Testing
