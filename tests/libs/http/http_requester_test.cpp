/*
 * Drives the requesters over real connections and checks how an error status, a refused
 * connection, a cancellation and a time-out reach the caller. The server runs on its own thread
 * and shares two atomics with the test: a held request counts itself in `arrived`, then blocks
 * until `released` is set. Tests wait for such a sign before they cancel or advance the clock,
 * which keeps the steps in order.
 */
#include "libs/http/http_requester.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "libs/http/http_extensions.h"
#include "libs/http/http_secrets.h"
#include "libs/http/request_monitor_http_requester.h"
#include "platform/base/clock.h"
#include "tests/support/expect_log.h"
#include "tests/support/pump.h"

namespace Brantel::Testing {
namespace {

/// A real server on loopback. Time stands still, so only the test makes a request time out.
class HttpRequesterTest : public testing::Test {
protected:
    HttpRequesterTest() {
        _server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 503;
            response.set_content(request.get_header_value("Authorization") + request.body, "text/plain");
        });
        _server.Get("/held", [this](const httplib::Request&, httplib::Response&) {
            ++arrived;
            // Blocks while the flag is false. Once released, later requests pass straight through.
            released.wait(false);
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Neither a request nor a stop may come before the server is running.
        PumpUntil([this] { return _server.is_running(); });
    }
    ~HttpRequesterTest() override { StopServer(); }

    void Release() {
        released = true;
        released.notify_all();
    }

    void StopServer() {
        // Makes a second call harmless: the destructor stops the server again after a test has
        // already done so.
        if (!_thread.joinable()) return;
        // Comes before the stop, because a handler still blocked would keep the server's thread
        // from ending and the join would wait forever.
        Release();
        _server.stop();
        _thread.join();
    }

    HttpRequest To(std::string_view path) const { return {.url = fmt::format("http://127.0.0.1:{}{}", _port, path)}; }

    ManualClock clock;
    std::atomic<int> arrived = 0;
    std::atomic<bool> released = false;

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

TEST_F(HttpRequesterTest, AnyStatusIsASuccessfulRequest) {
    HttpRequest request = To("/echo");
    // The default method takes no body, so the JSON is refused until the method is POST.
    EXPECT_THROW(HttpRequestMessageExtensions::WriteJson(request, "{}"), InvalidOperationException);
    request.method = "POST";
    HttpRequestMessageExtensions::WriteJson(request, "{}");
    HttpRequestMessageExtensions::Bearer(request, "token");

    RequestMonitorHttpRequester requester;
    int reports = 0;
    RequestMonitorHttpRequester::RequestSucceeded = {&requester, [&] { ++reports; }};
    const HttpResponse response = Await(requester.Request(request));
    EXPECT_EQ(response.status, 503);
    EXPECT_EQ(response.body, "Bearer token{}");
    EXPECT_EQ(reports, 1);
}

TEST_F(HttpRequesterTest, ARefusalIsOfflineAndShowsNoSecret) {
    // The port number stays in `_port`, so the request goes to a port where nobody listens any
    // more.
    StopServer();
    HttpSecrets::Register("s3cret");
    const LogCapture log;
    HttpRequester requester(Log(LogChannels::Engine("Http", LogLevel::All)));
    const Task<HttpResponse> request = requester.Request(To("/v1/s3cret/manifest.json"));
    EXPECT_THROW(Await(request), OfflineException);

    const std::string description = DescribeException(request.Error());
    EXPECT_NE(description.find("/v1/***/manifest.json, status: ConnectFailure"), std::string::npos) << description;
    EXPECT_TRUE(log.Contains("/v1/***/manifest.json"));
    EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(HttpRequesterTest, RequestsQueueForASlotAndTimeOutFromGettingIt) {
    // Two slots for four requests: the first two reach the server, the other two wait.
    HttpRequester requester({}, nullptr, {.Concurrency = 2});
    const CancellationTokenSource impatient;
    const auto first = requester.Request(To("/held"));
    const auto second = requester.Request(To("/held"));
    const auto canceled = requester.Request(To("/held"), impatient.Token());
    const auto queued = requester.Request(To("/held"));
    PumpUntil([&] { return arrived >= 2; });
    impatient.Cancel();
    EXPECT_THROW(Await(canceled), TimeoutException);
    // The cancelled request gave up while waiting and never reached the server.
    EXPECT_EQ(arrived, 2);

    clock.AdvanceSeconds(5);
    EXPECT_THROW(Await(first), TimeoutException);
    EXPECT_THROW(Await(second), TimeoutException);
    PumpUntil([&] { return arrived == 3; });
    // The queued request is now 9.9 seconds old but has held its slot for only 4.9, short of the 5
    // that ended the first two.
    clock.AdvanceSeconds(4.9);
    Release();
    EXPECT_EQ(Await(queued).status, 200);
}

}  // namespace
}  // namespace Brantel::Testing
