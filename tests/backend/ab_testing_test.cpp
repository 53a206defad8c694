/*
 * Drives the A/B assignment service with a scripted endpoint and a token source that counts
 * refreshes, then compares the experiment it answers with the cache file it leaves. Each fetch
 * builds a new service over the same folder, so only that file carries an assignment from one
 * fetch to the next. The fakes belong to the fixture and keep their expiry, counts and requests
 * across fetches.
 */
#include <gtest/gtest.h>

#include <deque>

#include "backend/abtesting/ab_resolvers.h"
#include "backend/abtesting/ab_service.h"
#include "identity/auth/auth_contracts.h"
#include "libs/core/storage/file_storage.h"
#include "platform/base/date_time.h"
#include "tests/support/expect_log.h"
#include "tests/support/pump.h"
#include "tests/support/temp_folder.h"

namespace Brantel::Testing {
namespace {

using namespace ABTesting;

/// Answers each request with the next of its replies, and fails like a device off the network once they run out.
class ScriptedEndpoint final : public IHttpRequester {
public:
    Task<HttpResponse> Request(HttpRequest request, CancellationToken) override {
        // Recorded before the check for replies, so an attempt that fails counts as well. The
        // exception leaves the call itself, not a returned task.
        Requests.push_back(std::move(request));
        if (Replies.empty()) throw NetworkException("The network is unreachable");
        HttpResponse reply = std::move(Replies.front());
        Replies.pop_front();
        return TaskFromResult(std::move(reply));
    }

    std::deque<HttpResponse> Replies;
    std::vector<HttpRequest> Requests;
};

class CountingTokens final : public Auth::IAuthIdentityTokenProvider {
public:
    Task<Auth::AuthIdentityToken> ProvideIdentityToken(CancellationToken) override {
        return TaskFromResult(Auth::AuthIdentityToken{"token", Expiry});
    }
    Task<Auth::AuthIdentityToken> RefreshIdentityToken(CancellationToken) override {
        ++Refreshes;
        // With the expiry moved to the far end, an expired token costs one refresh; later ones can
        // only come from refusals.
        Expiry = DateTime::MaxValue();
        return TaskFromResult(Auth::AuthIdentityToken{"token", Expiry});
    }

    DateTime Expiry = DateTime::MaxValue();
    int Refreshes = 0;
};

class AbTesting : public ::testing::Test {
protected:
    UserExperiment Fetch(std::vector<HttpResponse> replies) {
        // Replaces what an earlier fetch left unread. The recorded requests are not cleared and
        // add up over a test.
        _endpoint->Replies.assign(replies.begin(), replies.end());
        const DefaultAbServiceSettings settings{.BaseUrl = "https://services.localhost"};
        const Shared<IAbService> service =
            DefaultAbServiceBuilder::FromSettings(settings, _tokens, _endpoint, Log(), _folder.Path().string());
        return Await(service->GetUserExperiment({}));
    }

    std::string Cached() const {
        // The error code keeps a missing folder from throwing; no file and an empty file both read
        // as "".
        std::error_code missing;
        return exists(_folder / "abtesting/brantel_ab_testing.tmp", missing)
                   ? _folder.Read("abtesting/brantel_ab_testing.tmp")
                   : "";
    }

    TempFolder _folder;
    Shared<ScriptedEndpoint> _endpoint = MakeShared<ScriptedEndpoint>();
    Shared<CountingTokens> _tokens = MakeShared<CountingTokens>();
};

HttpResponse Reply(int status, std::string body = {}) {
    return {.status = status, .reasonPhrase = HttpReasonPhrase(status), .body = std::move(body)};
}

TEST_F(AbTesting, TheCacheIsWrittenBeforeItsTaskIsReturned) {
    CachedResolver cache(Log(), MakeShared<FileStorage>((_folder / "abtesting").string()));
    const Task<> written = cache.Cache({"summer", "blue"});
    // Checked with no Await in between: the write must be complete when Cache returns.
    EXPECT_TRUE(written.IsSucceeded());
    EXPECT_EQ(Cached(), R"({"experimentId":"summer","variantId":"blue"})");
}

TEST_F(AbTesting, TheEndpointsAnswerIsCachedAndAnsweredInItsPlaceWhenItCannotBeReached) {
    const UserExperiment summer{"summer", "blue"};
    // The reply has its keys in the other order and an extra field, so the cached text below shows
    // that the assignment is written anew and not copied from the body.
    EXPECT_EQ(Fetch({Reply(200, R"({"variantId":"blue","extra":[1,{}],"experimentId":"summer"})")}), summer);
    EXPECT_EQ(_endpoint->Requests.at(0).url, "https://services.localhost/v1.0/abtesting/match");
    EXPECT_EQ(_endpoint->Requests.at(0).method, "POST");
    EXPECT_EQ(Cached(), R"({"experimentId":"summer","variantId":"blue"})");

    // 500 is an answer from the server, while 0 only marks a fetch without replies, whose first
    // request throws. Both must fall back to the file of the first fetch and leave it as it was.
    for (const int failure : {500, 0}) {
        SCOPED_TRACE(failure);
        EXPECT_EQ(Fetch(failure == 0 ? std::vector<HttpResponse>() : std::vector{Reply(failure)}), summer);
        EXPECT_EQ(Cached(), R"({"experimentId":"summer","variantId":"blue"})");
    }
}

TEST_F(AbTesting, NoAssignmentAndTwoRefusedTokensBothCacheTheDefault) {
    struct Case {
        const char* what;
        std::vector<HttpResponse> replies;
        int refreshes;
    };
    // Refused twice means a 401, a refresh, a second 401 and a second refresh. The third reply is
    // bait: another try would bring "late" instead of the default.
    const std::vector<Case> cases = {
        {"no content", {Reply(204)}, 0},
        {"refused twice", {Reply(401), Reply(401), Reply(200, R"({"experimentId":"late","variantId":"x"})")}, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        _tokens->Refreshes = 0;
        EXPECT_EQ(Fetch(test.replies), UserExperiment::Default());
        EXPECT_EQ(_tokens->Refreshes, test.refreshes);
        EXPECT_EQ(Cached(), R"({"experimentId":"default","variantId":"default"})");
    }
}

TEST_F(AbTesting, AnAnswerWithoutAVariantIsCachedAsNullAndReadBackAbsent) {
    // A missing variant stays distinct from the default. The second fetch has no replies, so its
    // absent variant comes from the null in the file.
    EXPECT_EQ(Fetch({Reply(200, R"({"experimentId":"summer"})")}), (UserExperiment{"summer", std::nullopt}));
    EXPECT_EQ(Cached(), R"({"experimentId":"summer","variantId":null})");
    EXPECT_EQ(Fetch({}), (UserExperiment{"summer", std::nullopt}));
}

TEST_F(AbTesting, WithNothingCachedAFailingEndpointGivesTheDefaultAndCachesNothing) {
    // The empty body stands for a 503, "null" for a 200 whose JSON holds no assignment. Unlike the
    // 204 above, neither writes a file, so the second round starts with nothing cached too.
    for (const std::string body : {"", "null"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(Fetch({body.empty() ? Reply(503) : Reply(200, body)}), UserExperiment::Default());
        EXPECT_EQ(Cached(), "");
    }
}

TEST_F(AbTesting, AnExpiredTokenIsRefreshedBeforeTheFirstRequest) {
    _tokens->Expiry = DateTime::MinValue();
    Fetch({Reply(204)});
    // The only reply is a 204, so this refresh was caused by the expiry and not by a refusal.
    EXPECT_EQ(_tokens->Refreshes, 1);
    EXPECT_EQ(_endpoint->Requests.size(), 1u);
}

}  // namespace
}  // namespace Brantel::Testing
