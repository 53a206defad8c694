#include <map>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/base/clock.h"
#include "server/service.h"
#include "tests/support/game/test_backend.h"

namespace Brantel::Testing {
namespace {

using namespace Server;
using Json = nlohmann::json;

class MailService : public ::testing::Test {
protected:
    Json Call(std::string_view path, std::string body, int expected, const std::string& token) {
        const HttpResponse response = TestBackend::Send("POST", std::string(path), std::move(body), token);
        EXPECT_EQ(response.status, expected) << path << ": " << response.body;
        return Json::parse(response.body, nullptr, false);
    }
    std::vector<std::string> MailIds(const std::string& token) {
        std::vector<std::string> ids;
        const Json answer = Call("/v2.0/mail", R"({"language":"en-us"})", 200, token);
        for (const Json& mail : answer["mail"]) {
            ids.push_back(mail["id"]);
        }
        return ids;
    }

    ManualClock _clock{DateTime::Utc(2025, 1, 15, 12)};
    TestBackend _backend;
    std::string _ada = _backend.IssueToken("ada");
    std::string _bob = _backend.IssueToken("bob");
};

TEST_F(MailService, AClaimPaysOncePerPlayerAndTheClaimedMailIsNotSentAgain) {
    EXPECT_THAT(MailIds(_ada), ::testing::ElementsAre("welcome_parcel", "depot_news", "lost_and_found"));
    Call("/v2.0/mail/claim", R"({"id":"welcome_parcel"})", 200, _ada);
    EXPECT_EQ(Call("/v2.0/mail/claim", R"({"id":"welcome_parcel"})", 409, _ada)["error"],
              "The mail is claimed already");
    EXPECT_THAT(MailIds(_ada), ::testing::Not(::testing::Contains("welcome_parcel")));
    // Another player's claim is their own.
    EXPECT_THAT(MailIds(_bob), ::testing::Contains("welcome_parcel"));
    Call("/v2.0/mail/claim", R"({"id":"welcome_parcel"})", 200, _bob);
}

TEST_F(MailService, AClaimAskedAgainByItsIdGetsTheSameAnswerAndNoOtherClaimDoes) {
    const Json first = Call("/v2.0/mail/claim", R"({"id":"welcome_parcel","claimId":"c-1"})", 200, _ada);
    EXPECT_EQ(first["attachments"], Json::parse(R"([{"id":"Coins","type":"Currency","value":750},
                                                  {"id":"Keys","type":"Currency","value":3}])"));
    // Its answer lost, or the game killed before it saved the grant: the same claim is answered the same way.
    EXPECT_EQ(Call("/v2.0/mail/claim", R"({"id":"welcome_parcel","claimId":"c-1"})", 200, _ada), first);
    for (const char* other : {R"({"id":"welcome_parcel","claimId":"c-2"})", R"({"id":"welcome_parcel"})"})
        Call("/v2.0/mail/claim", other, 409, _ada);
    // Another player's claim is their own, whatever its id; and theirs is refused to the first.
    Call("/v2.0/mail/claim", R"({"id":"welcome_parcel","claimId":"c-9"})", 200, _bob);
    Call("/v2.0/mail/claim", R"({"id":"welcome_parcel","claimId":"c-9"})", 409, _ada);
    // Asked again after the mail's end, the claim made before it still stands.
    Call("/v2.0/mail/claim", R"({"id":"lost_and_found","claimId":"c-3"})", 200, _ada);
    _clock.SetUtcNow(DateTime::Utc(2025, 3, 1));
    _ada = _backend.IssueToken("ada");
    EXPECT_EQ(
        Call("/v2.0/mail/claim", R"({"id":"lost_and_found","claimId":"c-3"})", 200, _ada)["attachments"][0]["value"],
        300);
}

TEST_F(MailService, AReadMailComesBackReadUnlessItHasAttachmentsStillToClaim) {
    Call("/v2.0/mail/read", R"({"id":"depot_news"})", 200, _ada);
    Call("/v2.0/mail/read", R"({"id":"lost_and_found"})", 200, _ada);
    const Json forAda = Call("/v2.0/mail", "{}", 200, _ada);
    ASSERT_EQ(forAda["mail"].size(), 3u);
    for (const Json& mail : forAda["mail"]) {
        EXPECT_EQ(mail.contains("read"), mail["id"] == "depot_news") << mail.dump();
        EXPECT_FALSE(mail["sent"].is_null());
    }
    const Json forBob = Call("/v2.0/mail", "{}", 200, _bob);
    for (const Json& mail : forBob["mail"])
        EXPECT_FALSE(mail.contains("read"));
}

TEST_F(MailService, AMailForOnePlayerIsNeitherShownNorPaidToAnother) {
    _backend.WithDatabase([](Database& database) {
        database.Execute(R"(INSERT INTO mails (id, receiver, mail, sent) VALUES
            ('ada_only', 'ada', '{"attachments":[{"id":"Keys","type":"Currency","value":9}]}', '2025-01-15T10:00:00Z'))");
    });
    EXPECT_THAT(MailIds(_ada), ::testing::Contains("ada_only"));
    EXPECT_THAT(MailIds(_bob), ::testing::Not(::testing::Contains("ada_only")));
    Call("/v2.0/mail/claim", R"({"id":"ada_only"})", 404, _bob);
    Call("/v2.0/mail/read", R"({"id":"ada_only"})", 404, _bob);
    Call("/v2.0/mail/claim", R"({"id":"ada_only"})", 200, _ada);
}

TEST_F(MailService, RefusesRequestsWithoutATokenOrWithAMalformedBody) {
    Call("/v2.0/mail", "{}", 401, "");
    Call("/v2.0/mail/claim", R"({"id":"welcome_parcel"})", 401, "not-a-token");
    for (const char* body : {"", "[1]", "{\"id\":7}", "{}", "{\"id\":\"\"}", "{\"id\":"}) {
        Call("/v2.0/mail/claim", body, 400, _ada);
    }
    Call("/v2.0/mail/claim", R"({"id":"no_such_mail"})", 404, _ada);
    // Every claim keeps its id as long as the account lasts, so an id longer than any that the game makes is refused
    // with nothing kept, and the mail stays to be claimed.
    Call("/v2.0/mail/claim", Json{{"id", "welcome_parcel"}, {"claimId", std::string(1 << 20, 'c')}}.dump(), 400, _ada);
    _backend.WithDatabase([](Database& database) {
        EXPECT_TRUE(database.Query("SELECT 1 FROM mail_claim_ids").empty());
        EXPECT_TRUE(database.Query("SELECT 1 FROM mail_claims").empty());
    });
    Call("/v2.0/mail/claim", R"({"id":"welcome_parcel","claimId":"0f8fad5b-d9cb-469f-a165-70867728950e"})", 200, _ada);
}

TEST_F(MailService, AnExpiredMailIsGone) {
    // The find waits a month from the day the database was made.
    _clock.SetUtcNow(DateTime::Utc(2025, 2, 14, 11, 59));
    _ada = _backend.IssueToken("ada");
    EXPECT_THAT(MailIds(_ada), ::testing::Contains("lost_and_found"));
    _clock.SetUtcNow(DateTime::Utc(2025, 2, 14, 12));
    _ada = _backend.IssueToken("ada");
    EXPECT_THAT(MailIds(_ada), ::testing::Not(::testing::Contains("lost_and_found")));
    Call("/v2.0/mail/claim", R"({"id":"lost_and_found"})", 404, _ada);
}

TEST(MailDates, AMailSentBeforeThePlayerArrivedIsDatedOnTheirArrivalAndKeepsThatDate) {
    ManualClock clock{DateTime::Utc(2027, 6, 20, 8)};
    TestBackend backend;
    const auto sentById = [&](const std::string& player) {
        const HttpResponse response = TestBackend::Send("POST", "/v2.0/mail", "{}", backend.IssueToken(player));
        EXPECT_EQ(response.status, 200) << response.body;
        std::map<std::string, Json> byId;
        const Json answer = Json::parse(response.body);
        for (const Json& mail : answer["mail"])
            byId[mail["id"].get<std::string>()] = mail;
        return byId;
    };
    // The depot's mails were written days before the database was made; the first player comes the same day.
    std::map<std::string, Json> ada = sentById("ada");
    for (const char* id : {"welcome_parcel", "depot_news", "lost_and_found"})
        EXPECT_EQ(ada.at(id)["sent"], "2027-06-20T08:00:00Z") << id;
    EXPECT_EQ(ada.at("lost_and_found")["expires"], "2027-07-20T08:00:00Z");
    EXPECT_FALSE(ada.at("welcome_parcel").contains("expires"));

    // Three days on, the first player's mail keeps its date and a newcomer's is dated on their own day.
    clock.SetUtcNow(DateTime::Utc(2027, 6, 23, 9, 30));
    EXPECT_EQ(sentById("ada").at("welcome_parcel")["sent"], "2027-06-20T08:00:00Z");
    EXPECT_EQ(sentById("bob").at("welcome_parcel")["sent"], "2027-06-23T09:30:00Z");

    // A mail sent after the player arrived keeps its own date.
    backend.WithDatabase([](Database& database) {
        database.Execute(R"(INSERT INTO mails (id, mail, sent) VALUES ('later', '{}', '2027-06-22T10:00:00Z'))");
    });
    EXPECT_EQ(sentById("ada").at("later")["sent"], "2027-06-22T10:00:00Z");
}

}  // namespace
}  // namespace Brantel::Testing
