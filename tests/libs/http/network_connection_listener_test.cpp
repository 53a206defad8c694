/*
 * Checks how the listener turns pings into an online or offline state, first over a fake host that
 * fails on demand, then over real HTTP to a loopback backend. Both fixtures use the one shared
 * listener: they add a handler that records each reported change, initialize the listener, and
 * reset it at the end so that the next test can initialize it again. The tests let time pass with
 * RunSeconds or RunFrames and then compare the recorded changes, the pings and the results of
 * checks they asked for.
 */
#include "libs/http/connection/network_connection_listener.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

#include "libs/http/connection/nc_listener_settings.h"
#include "libs/http/http_requester.h"
#include "platform/base/workers.h"
#include "platform/device/network.h"
#include "platform/scene/frame_loop.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

#include "bench/allocation_count.h"

namespace Brantel::Testing {
namespace {

using testing::Each;
using testing::ElementsAre;

struct FakePingHost : IHttpRequester {
    Task<HttpResponse> Request(HttpRequest, CancellationToken) override {
        // Recorded before the failure below, so failed pings are counted as well.
        pingTimes.push_back(Clock::MonotonicSeconds());
        if (failures > 0) {
            --failures;
            throw OfflineException("down");
        }
        co_return HttpResponse{.headers = {{"Date", "Mon, 02 Mar 2026 12:00:00 GMT"}}};
    }

    // How many of the next pings fail; each failure takes one off, after which pings succeed
    // again.
    int failures = 0;
    std::vector<double> pingTimes;
};

class ConnectionListenerTest : public SceneFixture {
protected:
    ConnectionListenerTest() {
        Network::SetLoopbackOnly(true);
        // Added before the listener is initialized, so that the first change is recorded too.
        listener.InternetAvailabilityChanged.Add([this](bool online) { changes.push_back(online); });
        listener.Initialize(host, Log(LogChannels::Engine("Network", LogLevel::Error)));
    }
    ~ConnectionListenerTest() override {
        listener.Reset();
        // A test's sink is a local of its body, so the pointer must not outlive the test.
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
        // The pauses grow by 3 seconds up to 30: 3, 6, ... 27, 30, 30. They add up to 195 seconds
        // for 12 pings, and the 13th would be due only at about 225.
        EXPECT_NEAR(host->pingTimes[i] - host->pingTimes[i - 1], std::min(3 * i, 30), 0.6) << i;
    }
    EXPECT_THAT(changes, ElementsAre(true));
    // Every answer carries the same date, so the server's time is noon plus whatever has passed
    // since the last ping.
    EXPECT_NEAR((listener.ServerTime() - DateTime::Utc(2026, 3, 2, 12)).TotalSeconds(),
                Clock::MonotonicSeconds() - host->pingTimes.back(), 0.01);
    // The listener is already initialized, and only a reset allows it again.
    EXPECT_THROW(listener.Initialize(host, {}), Exception);
}

TEST_F(ConnectionListenerTest, GoesOfflineOnlyAfterASecondFailure) {
    RunSeconds(1);
    // A check pings a second time after a failure. One failure is thus made good within the check
    // and reports no change, while two end it as offline.
    for (const int failures : {1, 2}) {
        host->failures = failures;
        const Task<bool> check = listener.ScheduleInternetConnectionCheck();
        RunSeconds(1);
        EXPECT_EQ(check.Result(), failures == 1);
    }
    EXPECT_EQ(listener.LastInternetCheckTimeMS(), -1);
    // No check is asked for here: the listener's own polling finds the host answering again.
    RunSeconds(4);
    EXPECT_THAT(changes, ElementsAre(true, false, true));
}

TEST_F(ConnectionListenerTest, SendsNothingWhilePausedOrWithoutAConnection) {
    RunSeconds(1);
    FrameLoop::NotifyPause(true);
    // Long enough for the next ping, due 3 seconds after the first, had the pause not held it
    // back.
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
    // Two errors mean that the first throw did not end the loop: a second ping followed and
    // reached the sink too.
    EXPECT_EQ(logged.Count(), 2);
}

TEST_F(ConnectionListenerTest, DropsAHandlersFailureQuietly) {
    listener.InternetAvailabilityChanged.Add([](bool) { throw IOException("handler"); });
    const LogCapture log;
    RunSeconds(1);
    // The fixture's own handler still gets the change, although another one throws.
    EXPECT_THAT(changes, ElementsAre(true));
    EXPECT_FALSE(log.Contains("handler"));
}

/// The backend's ping on a free loopback port, where `Network` sends the default ping host.
class PingBackend {
public:
    PingBackend() {
        _server.Get("/ping", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(_mutex);
            _versions.push_back(request.get_header_value("Client-Version"));
            // Read once as the ping comes in, so switching `_hangs` off later does not free the
            // pings already waiting.
            if (_hangs) {
                // The wait gives up the mutex, so other pings and the test's calls go on while
                // this one hangs.
                _closing.wait(lock, [this] { return _closed; });
                return;
            }
            response.status = _status;
            response.set_header("Date", "Mon, 02 Mar 2026 12:00:00 GMT");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        Reopen();
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~PingBackend() {
        {
            const std::lock_guard lock(_mutex);
            // Set under the mutex, so that a handler about to wait cannot miss the notification.
            // Hanging handlers have to return before the server's thread can end.
            _closed = true;
        }
        _closing.notify_all();
        _server.stop();
        Network::SetLocalBackendPort(std::nullopt);
    }

    void Reopen() { Network::SetLocalBackendPort(_port); }
    void Answer(int status) {
        const std::lock_guard lock(_mutex);
        _status = status;
    }
    /// The pings that come meanwhile get no answer for as long as the backend lives.
    void Hang(bool hangs) {
        const std::lock_guard lock(_mutex);
        _hangs = hangs;
    }
    std::vector<std::string> Versions() const {
        const std::lock_guard lock(_mutex);
        return _versions;
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _closing;
    int _status = 200;
    bool _hangs = false;
    bool _closed = false;
    int _port = 0;
    std::vector<std::string> _versions;
    httplib::Server _server;
    // Declared last and so destroyed first: it joins the server's thread while the server, the
    // mutex and the condition still exist.
    std::jthread _thread;
};

/// The listener over the game's own requester and client, against a real backend.
class ConnectionListenerOverHttpTest : public SceneFixture {
protected:
    ConnectionListenerOverHttpTest() {
        Network::SetLoopbackOnly(true);
        client->DefaultHeaders.Set("Client-Version", "7.1");
        listener.InternetAvailabilityChanged.Add([this](bool online) { changes.push_back(online); });
        listener.Initialize(MakeShared<HttpRequester>(Log(), client),
                            Log(LogChannels::Engine("Network", LogLevel::Error)));
    }
    ~ConnectionListenerOverHttpTest() override {
        listener.Reset();
        // The setting is global, so it is put back for the tests that follow.
        Workers::SetPeersMayHang(false);
    }

    // Members are built before the constructor's body runs, so the port is known to `Network`
    // before the listener starts.
    PingBackend backend;
    Shared<HttpClient> client = MakeShared<HttpClient>();
    NetworkConnectionListener& listener = NetworkConnectionListener::Instance();
    std::vector<bool> changes;
};

TEST_F(ConnectionListenerOverHttpTest, ASteadyCheckAllocatesNothing) {
    // Lets the pauses grow first. Pings go out at about 0, 3, 9, 18, 30, 45, 63 and 84 seconds;
    // the next 65 seconds then hold those at 108 and 135, and the one after falls just outside.
    RunSeconds(100);
    const size_t pingsBefore = backend.Versions().size();
    const std::int64_t before = allocationCount;
    RunSeconds(65);
    // Taken before `Versions` is called again, since that copies a vector and would be counted.
    const std::int64_t allocations = allocationCount - before;

    EXPECT_EQ(backend.Versions().size(), pingsBefore + 2);
    EXPECT_EQ(allocations, 0);
    EXPECT_TRUE(listener.IsInternetAvailable());
    EXPECT_THAT(changes, ElementsAre(true));
    EXPECT_THAT(backend.Versions(), Each(std::string("7.1")));
    EXPECT_TRUE(listener.HasFetchedServerTime());
    // One frame: with deterministic workers a ping is answered in the frame after it went out, on every run.
    EXPECT_EQ(listener.LastInternetCheckTimeMS(), 16);
}

TEST_F(ConnectionListenerOverHttpTest, GoesOfflineWhenTheBackendFailsOrIsGoneAndBackOnlineAfter) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        int pingMS;
    };
    const Case cases[] = {
        {"failing", [&] { backend.Answer(503); }, 16},
        {"gone", [] { Network::SetLocalBackendPort(std::nullopt); }, -1},
    };
    RunSeconds(1);
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.name);
        broken.breakIt();
        const Task<bool> failed = listener.ScheduleInternetConnectionCheck();
        RunSeconds(1);
        EXPECT_FALSE(failed.Result());
        EXPECT_EQ(listener.LastInternetCheckTimeMS(), broken.pingMS);

        // Undoes both kinds of break, whichever case ran, so each case starts online.
        backend.Answer(200);
        backend.Reopen();
        const Task<bool> mended = listener.ScheduleInternetConnectionCheck();
        RunSeconds(1);
        EXPECT_TRUE(mended.Result());
    }
    EXPECT_THAT(changes, ElementsAre(true, false, true, false, true));
}

TEST_F(ConnectionListenerOverHttpTest, GivesUpOnAHangingPingAndPingsAgainLater) {
    // With peers that may hang the ping runs free, so each frame gives it some real time too.
    const auto runUntil = [this](const std::function<bool()>& condition) {
        // The cap turns a condition that never comes true into a failed assertion rather than an
        // endless test.
        for (int frame = 0; frame < 600 && !condition(); ++frame) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condition();
    };
    RunSeconds(1);
    Workers::SetPeersMayHang(true);
    backend.Hang(true);
    const double hangingFrom = Clock::MonotonicSeconds();
    const Task<bool> check = listener.ScheduleInternetConnectionCheck();
    ASSERT_TRUE(runUntil([&] { return check.IsCompleted(); }));
    EXPECT_FALSE(check.Result());
    EXPECT_EQ(listener.LastInternetCheckTimeMS(), -1);
    // Two pings, each given up after the ping time-out, with the pause between them.
    EXPECT_NEAR(Clock::MonotonicSeconds() - hangingFrom, 4.1, 0.1);

    // Both pings still hang on the backend; the next check is not held up behind them.
    backend.Hang(false);
    ASSERT_TRUE(runUntil([&] { return listener.IsInternetAvailable(); }));
    RunFrames();
    EXPECT_THAT(changes, ElementsAre(true, false, true));
    // One ping from the start, the two that hang, and the one that brought the listener back
    // online.
    EXPECT_EQ(backend.Versions().size(), 4U);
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
