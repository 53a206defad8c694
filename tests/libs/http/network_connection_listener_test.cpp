#include "libs/http/connection/network_connection_listener.h"

#include <gmock/gmock.h>

#include "libs/http/connection/nc_listener_settings.h"
#include "libs/http/http_requester.h"
#include "platform/device/network.h"
#include "platform/scene/frame_loop.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using testing::ElementsAre;

struct FakePingHost : IHttpRequester {
    Task<HttpResponse> Request(HttpRequest, CancellationToken) override {
        pingTimes.push_back(Clock::MonotonicSeconds());
        if (failures > 0) {
            --failures;
            throw OfflineException("down");
        }
        co_return HttpResponse{.headers = {{"Date", "Mon, 02 Mar 2026 12:00:00 GMT"}}};
    }

    int failures = 0;
    std::vector<double> pingTimes;
};

class ConnectionListenerTest : public SceneFixture {
protected:
    ConnectionListenerTest() {
        Network::SetLoopbackOnly(true);
        listener.InternetAvailabilityChanged.Add([this](bool online) { changes.push_back(online); });
        listener.Initialize(host, Log(LogChannels::Engine("Network", LogLevel::Error)));
    }
    ~ConnectionListenerTest() override {
        listener.Reset();
        NetworkConnectionListener::SetAnalyticsSink(nullptr);
        Network::SetOffline(false);
    }

    NetworkConnectionListener& listener = NetworkConnectionListener::Instance();
    Shared<FakePingHost> host = MakeShared<FakePingHost>();
    std::vector<bool> changes;
};

TEST_F(ConnectionListenerTest, BacksOffWhileOnlineAndKeepsTheServersTime) {
    EXPECT_FALSE(listener.HasFetchedServerTime());
    RunSeconds(210);
    ASSERT_EQ(host->pingTimes.size(), 12U);
    for (int i = 1; i < 12; ++i) {
        EXPECT_NEAR(host->pingTimes[i] - host->pingTimes[i - 1], std::min(3 * i, 30), 0.6) << i;
    }
    EXPECT_THAT(changes, ElementsAre(true));
    EXPECT_NEAR((listener.ServerTime() - DateTime::Utc(2026, 3, 2, 12)).TotalSeconds(),
                Clock::MonotonicSeconds() - host->pingTimes.back(), 0.01);
    EXPECT_THROW(listener.Initialize(host, {}), Exception);
}

TEST_F(ConnectionListenerTest, GoesOfflineOnlyAfterASecondFailure) {
    RunSeconds(1);
    for (const int failures : {1, 2}) {
        host->failures = failures;
        const Task<bool> check = listener.ScheduleInternetConnectionCheck();
        RunSeconds(1);
        EXPECT_EQ(check.Result(), failures == 1);
    }
    EXPECT_EQ(listener.LastInternetCheckTimeMS(), -1);
    RunSeconds(4);
    EXPECT_THAT(changes, ElementsAre(true, false, true));
}

TEST_F(ConnectionListenerTest, SendsNothingWhilePausedOrWithoutAConnection) {
    RunSeconds(1);
    FrameLoop::NotifyPause(true);
    RunSeconds(10);
    Network::SetOffline(true);
    RunSeconds(2);
    FrameLoop::NotifyPause(false);
    RunSeconds(10);
    EXPECT_EQ(host->pingTimes.size(), 1U);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(ConnectionListenerTest, KeepsPollingAfterAFailureInTheLoop) {
    struct BrokenAnalytics : INetworkAnalyticsSink {
        void UpdateNetworkStatus(const std::string&) override {}
        void UpdateNetworkPing(int) override { throw IOException("analytics"); }
    } analytics;
    NetworkConnectionListener::SetAnalyticsSink(&analytics);
    const ExpectError logged("analytics");
    RunSeconds(5);
    EXPECT_EQ(logged.Count(), 2);
}

TEST(NCListenerSettings, MergingKeepsDefaultsForBadValuesAndAddsAScheme) {
    NCListenerSettings file;
    file.PingHost = "example.org";
    file.PingTimeoutInSeconds = -1;
    NCListenerSettings merged;
    merged.MergeSettings(file);
    EXPECT_EQ(merged.PingHost, "https://example.org");
    EXPECT_EQ(merged.PingTimeoutInSeconds, 2);
}

}  // namespace
}  // namespace Brantel::Testing
