#include <nlohmann/json.hpp>

#include "platform/base/clock.h"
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
}

}  // namespace
}  // namespace Brantel::Testing
