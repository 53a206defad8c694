/*
 * Sends requests through HttpClient to small servers on the loopback interface and checks answers,
 * failures and cancellation, then checks how Url resolves and splits addresses. StartBackend puts
 * the fixture's server on a free port and tells Network about it, after which localhost names lead
 * there. Handlers have to be added before that call.
 */
#include "platform/device/http_client.h"

#include <future>
#include <thread>

#include <httplib.h>
#include <openssl/x509.h>

#include "platform/base/workers.h"
#include "platform/device/network.h"
#include "platform/device/url.h"
#include "tests/support/pump.h"

namespace Brantel {
namespace {

using Testing::Await;

/// Serves on a free loopback port for as long as it lives.
class Serving {
public:
    // The port is bound before the thread starts, so it is known at once. The wait ensures that
    // the server is listening before a request or the destructor's stop can reach it.
    explicit Serving(httplib::Server& server)
        : _server(server), _port(server.bind_to_any_port("127.0.0.1")), _thread([&] { server.listen_after_bind(); }) {
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }
    // Stopping makes the listening call return; the jthread member then joins by itself.
    ~Serving() { _server.stop(); }

    int Port() const { return _port; }

private:
    httplib::Server& _server;
    int _port;
    std::jthread _thread;
};

class HttpClientTest : public testing::Test {
protected:
    // The network settings are global and would otherwise carry over into the next test.
    void TearDown() override {
        Network::SetOffline(false);
        Network::SetLocalBackendPort(std::nullopt);
    }

    void StartBackend() { Network::SetLocalBackendPort(_serving.emplace(_backend).Port()); }

    // Only transport errors are turned into a name; any other exception passes through to the
    // test.
    std::string_view FailureOf(std::string url) {
        try {
            Await(_client.Send({.url = std::move(url)}));
        } catch (const HttpTransportError& error) {
            return TransportStatusName(error.Status());
        }
        return "no failure";
    }

    HttpClient _client;
    httplib::Server _backend;
    // Declared after the backend, so that its thread has ended before the server it uses is
    // destroyed.
    std::optional<Serving> _serving;
};

TEST_F(HttpClientTest, CarriesARequestToTheLocalBackendAndItsAnswerBack) {
    _backend.Post("/v1/a b", [](const httplib::Request& request, httplib::Response& response) {
        response.status = 409;
        response.set_header("Seen", request.get_header_value("Host") + ' ' + request.get_header_value("Version"));
        response.set_content(request.body, "application/octet-stream");
    });
    StartBackend();
    _client.DefaultHeaders.Set("Version", "7");
    // The length is given because the body contains a null byte, at which a plain literal would
    // end.
    const std::string body("a\0b", 3);

    const HttpResponse response = Await(_client.Send({"POST", "https://api.localhost/v1/a b", {}, body}));

    EXPECT_EQ(HttpStatusName(response.status), "Conflict");
    EXPECT_EQ(response.reasonPhrase, "Conflict");
    // The host stays the one in the URL although the connection goes to a loopback port, and
    // header names are found whatever their case.
    EXPECT_EQ(response.headers.Find("seen"), "api.localhost 7");
    EXPECT_EQ(response.body, body);
}

TEST_F(HttpClientTest, AnswersInTheNextFrameWhenWorkersAreDeterministic) {
    StartBackend();
    Workers::SetDeterministic(true);
    const Task<HttpResponse> task = _client.Send({.url = "https://api.localhost/"});
    Testing::PumpFrames();
    // The backend has no handlers, so a 404 shows that the request reached it and came back
    // without an Await.
    EXPECT_EQ(task.Result().status, 404);
}

TEST_F(HttpClientTest, TellsFailuresApart) {
    EXPECT_EQ(FailureOf("https://api.localhost/"), "ConnectFailure");
    EXPECT_EQ(FailureOf("http://127.0.0.1:1/"), "ConnectFailure");
    EXPECT_EQ(FailureOf("file:///etc/passwd"), "UnknownError");
    EXPECT_EQ(FailureOf("nonsense"), "UnknownError");
    StartBackend();
    // A line break in a header value would start a second header. It is refused with a
    // FormatException, which FailureOf does not catch.
    EXPECT_THROW(Await(_client.Send({.url = "http://a.localhost", .headers = {{"A", "1\r\nB: 2"}}})), FormatException);
    // The backend is still running, so the failure comes from the offline switch alone.
    Network::SetOffline(true);
    EXPECT_EQ(FailureOf("https://api.localhost/"), "NameResolutionFailure");
}

TEST_F(HttpClientTest, CancellingEndsARequestThatGetsNoAnswer) {
    std::promise<void> arrived;
    std::promise<void> release;
    _backend.Get("/", [&](const httplib::Request&, httplib::Response&) {
        arrived.set_value();
        release.get_future().wait();
    });
    StartBackend();
    const CancellationTokenSource source;
    const Task<HttpResponse> task = _client.Send({.url = "http://api.localhost/"}, source.Token());
    // Makes sure that the server is already holding the request, so that the cancellation meets
    // one under way.
    arrived.get_future().wait();

    source.Cancel();

    EXPECT_THROW(Await(task), OperationCanceledException);
    // The handler is still blocked here, so the workers can become idle only if the client gave up
    // without an answer.
    Workers::WaitUntilIdle();
    release.set_value();
    // The handler refers to the promises on this stack, so the server thread must be joined before
    // they go.
    _serving.reset();
}

TEST_F(HttpClientTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed with its own key and valid for an hour from now, so the dates are not what the client
    // objects to.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    const Serving serving(impostor);

    EXPECT_EQ(FailureOf(fmt::format("https://127.0.0.1:{}/", serving.Port())), "TrustFailure");
}

TEST(UrlTest, ResolvesReferences) {
    const Url base = Url::Parse("http://a/b/c/d?q");
    const std::pair<const char*, const char*> cases[] = {
        {"g", "http://a/b/c/g"},      {"/g", "http://a/g"},  {"//g", "http://g"},      {"?y", "http://a/b/c/d?y"},
        {"#s", "http://a/b/c/d?q#s"}, {"..", "http://a/b/"}, {"mailto:x", "mailto:x"}, {"../../../g", "http://a/g"},
    };
    for (const auto& [reference, expected] : cases) {
        // The last segment, "d", is replaced and the folder /b/c/ kept. Going up stops at the
        // root, so three steps up from there still give /g.
        EXPECT_EQ(base.Resolve(reference).ToString(), expected);
    }
}

TEST(UrlTest, ReadsHostAndQuery) {
    const Url url = Url::Parse("HTTPS://good.example:x@Evil.Example:8/p?a=1%202&&b#c=3");
    EXPECT_EQ(url.scheme, "https");
    // What stands before the @ is user information and not the host. Scheme and host come out in
    // lower case, without the port.
    EXPECT_EQ(url.Host(), "evil.example");
    // The empty piece between the two ampersands is skipped, "b" without a value counts as empty,
    // and the fragment is no parameter.
    EXPECT_THAT(url.QueryParameters(), testing::ElementsAre(testing::Pair("a", "1 2"), testing::Pair("b", "")));
    // A colon after a slash belongs to the path and does not mark a scheme, and an address without
    // a scheme is not a full URL.
    EXPECT_FALSE(Url::TryParse("/only/a:path"));
}

}  // namespace
}  // namespace Brantel
