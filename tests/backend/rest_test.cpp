/*
 * Checks what the REST services send and what they make of the replies. The test backend stands at
 * the other end: its switches give the planned answers and record the requests. A reply planned
 * with a count is used up, and one without it goes on answering. Failures come back as status
 * codes in the response rather than as exceptions, so the tests read the outcome from there.
 */
#include "backend/rest/app_services.h"
#include "backend/rest/challenges_service.h"
#include "backend/rest/data_protection_service.h"
#include "backend/rest/friend_metrics.h"
#include "backend/rest/friends_service.h"
#include "backend/rest/game_data_service.h"
#include "backend/rest/profile_service.h"
#include "backend/rest/promo_code_service.h"
#include "backend/rest/top_run_service.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/test_backend.h"
#include "tests/support/pump.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

class Rest : public testing::Test {
protected:
    Rest() { _backend.ConnectAppServices("ada"); }

    void Reply(int status, std::string body = {}) {
        _backend.Switches().Add({.status = status, .body = std::move(body), .times = 1});
    }

    /// The request that a call sends, as "METHOD path body".
    std::string Sent(const Task<>& call) {
        Await(call);
        const HttpRequest request = _backend.Switches().Recorded().back();
        // The recorded url has no scheme, so its first slash begins the path. The space before the
        // body stays even when the body is empty, which is why the GET texts below end in one.
        return fmt::format("{} {} {}", request.method, request.url.substr(request.url.find('/')), request.body);
    }

    /// Made before the registry is set up; the tests' own services come after.
    ProfileService _profile;
    TestBackend _backend;
};

TEST_F(Rest, EachCallHasItsPathVersionAndBody) {
    _backend.Switches().Add({.status = 200});
    FriendsService friends;
    ChallengesService challenges;
    TopRunService topRun;
    PromoCodeService promoCodes;
    DataProtectionService dataProtection;
    PostMetricsRequest metrics;
    metrics.AddMetric(Metric::NumOfRuns, 9);

    EXPECT_EQ(Sent(_profile.StoreProfile({"text", 2})), R"(POST /v1.0/profile {"profile":"text","version":2})");
    EXPECT_EQ(Sent(friends.GetFriends()), "GET /v2.0/friends ");
    EXPECT_EQ(Sent(friends.PostMetrics(metrics)), R"(POST /v1.0/metrics {"metrics":{"1":{"id":1,"value":9}}})");
    // The id is escaped into a single path segment: the slash becomes %2F and the space %20.
    EXPECT_EQ(Sent(challenges.GetChallengeGroup("../a b")), "GET /v2.0/challenge/..%2Fa%20b/group ");
    // Two dots alone have nothing to escape and would climb a level in the path. The backend is
    // set to answer 200 here, so the 400 comes from the service itself.
    EXPECT_EQ(Await(challenges.GetChallengeGroup("..")).StatusCode, 400);
    EXPECT_EQ(Sent(topRun.GetTournamentGroup()), "GET /v3.0/tournament/group ");
    EXPECT_EQ(Sent(promoCodes.RedeemPromoCode("HELLO")),
              R"(POST /v1.0/promocode/redeem {"code":"HELLO","platform":1})");
    EXPECT_EQ(Sent(dataProtection.RequestDownload()), R"(POST /v1.0/gdpr/assemble "")");
}

TEST_F(Rest, EveryOutcomeIsAResult) {
    struct Case {
        int status;
        const char* body;
        bool isSuccess;
        int version;
        bool isUnreadable = false;
    };
    // The status and the success come from HTTP, whatever the body says of them. The 404 body is
    // still read, giving version 2, while the 503 one isn't and leaves the default of 1. A "null"
    // body is a failure but, unlike the unreadable ones, logs no error.
    const Case cases[] = {
        {200, R"({"version":2,"StatusCode":7})", true, 2},
        {200, "", true, 1},
        {404, R"({"version":2,"IsSuccess":true})", false, 2},
        {503, R"({"version":2})", false, 1},
        {200, "<html>", false, 1, true},
        {200, "[1]", false, 1, true},
        {200, "null", false, 1},
    };
    for (const Case& expected : cases) {
        std::optional<ExpectError> logged;
        if (expected.isUnreadable) logged.emplace();
        Reply(expected.status, expected.body);
        const GetProfileResponse response = Await(_profile.GetProfile());
        EXPECT_EQ(std::tie(response.StatusCode, response.RawResponse, response.IsSuccess, response.Version),
                  std::tie(expected.status, expected.body, expected.isSuccess, expected.version));
    }

    const ExpectError failed("Failed\n");
    const CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_EQ(Await(_profile.StoreProfile({}, cancelled.Token())).StatusCode, 502);
    _backend.SetDown(true);
    EXPECT_EQ(Await(_profile.GetProfile()).StatusCode, 502);
    // The backend is still down, so 503 instead of 502 shows that the identity is checked before
    // the backend is tried.
    AppServices::Instance().SetIdentity({});
    EXPECT_EQ(Await(_profile.GetProfile()).StatusCode, 503);
}

TEST_F(Rest, ARefusedTokenIsRefreshedOnce) {
    int refreshes = 0;
    // The token is the number of refreshes so far, so "Bearer 1" proves that the second request
    // asked for a new one.
    AppServices::Instance().SetIdentity({[&](CancellationToken) { return TaskFromResult(std::to_string(refreshes)); },
                                         [&] {
                                             ++refreshes;
                                             return Yield();
                                         }});
    Reply(401);
    Reply(200);
    EXPECT_TRUE(Await(_profile.StoreProfile({"text", 2})).IsSuccess);
    const std::vector<HttpRequest> requests = _backend.Switches().Recorded();
    EXPECT_EQ(requests.at(1).headers.Find("Authorization"), "Bearer 1");
    EXPECT_EQ(requests.at(1).body, requests.at(0).body);

    // This refusal doesn't run out. One more refresh is tried, then the 401 is handed back, which
    // makes 2 refreshes in all.
    _backend.Switches().Add({.status = 401});
    EXPECT_EQ(Await(_profile.GetProfile()).StatusCode, 401);
    EXPECT_EQ(refreshes, 2);
}

TEST_F(Rest, TheReferenceListingIsGroupedByBranchAndSentWithoutTheToken) {
    GameDataService service;
    EXPECT_EQ(Await(service.GetLatestGamedataReferences()).ReferenceCollection.at(0).Branch, "master");
    EXPECT_FALSE(_backend.Switches().Recorded().back().headers.Find("Authorization"));

    // Branch a comes out first although the reply starts with b, and version 2 is left out because
    // it belongs to an experiment.
    Reply(200, R"([{"branch":"b","version":"1"}, {"branch":"a","version":"2","experiment":"x"},
                   {"branch":"a","version":"4"}, {"branch":"a","version":"3"}])");
    const std::vector<GameDataReferenceGroup> groups = Await(service.GetLatestGamedataReferences()).ReferenceCollection;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_THAT(groups[0].Versions, testing::ElementsAre("4", "3"));
    GamedataReferenceResponse reply;
    reply.ReferenceCollection = {{"a", {"4"}}};
    EXPECT_THAT(JsonApi::Serialize(reply),
                testing::HasSubstr(R"("referenceCollection":[{"Branch":"a","Versions":["4"]}])"));
}

TEST(FriendMetricsRequests, AreCutToSize) {
    // An empty list makes no request at all, and three ids cut by 2 make {a, b} and {c}.
    EXPECT_TRUE(GetFriendMetricsRequest::GenerateRequests({}, 2).empty());
    const auto requests = GetFriendMetricsRequest::GenerateRequests({"a", "b", "c"}, 2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[1].uids, testing::ElementsAre("c"));
}

}  // namespace
}  // namespace Brantel::Testing
