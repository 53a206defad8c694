#include "server/local_backend.h"

#include <httplib.h>

#include "platform/base/clock.h"

namespace Brantel::Server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// Far more than the game keeps connections open, so that clients that send nothing cannot hold every worker. Handlers
/// run one at a time anyway; the workers mostly wait on their sockets.
constexpr size_t kThreadCount = 32;
/// How long a worker waits for the next bytes of a request, and for a kept connection's next request.
constexpr time_t kReadTimeoutSeconds = 1;
constexpr time_t kKeepAliveSeconds = 1;
constexpr size_t kMaxBodyBytes = 16 << 20;
constexpr size_t kMaxPathBytes = 1024;

std::filesystem::path PrepareDatabaseFile(const std::filesystem::path& folder) {
    if (create_directories(folder)) permissions(folder, std::filesystem::perms::owner_all);
    return folder / "backend.sqlite";
}

HttpRequest Translate(const httplib::Request& incoming) {
    HttpRequest request{.method = incoming.method, .url = incoming.target, .body = incoming.body};
    for (const auto& [name, value] : incoming.headers) {
        request.headers.Add(name, value);
    }
    return request;
}

void SendHalf(std::string body, const std::string& contentType, httplib::Response& outgoing) {
    const size_t length = body.size();
    outgoing.set_content_provider(length, contentType,
                                  [body = std::move(body)](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

}  // namespace

LocalBackend::LocalBackend(const BackendOptions& options)
    : _router(PrepareDatabaseFile(options.dataFolder), options.contentFolder),
      _server(std::make_unique<httplib::Server>()) {
    Configure();
    if (options.port == 0) {
        _port = _server->bind_to_any_port(kLoopback);
    } else if (_server->bind_to_port(kLoopback, options.port)) {
        _port = options.port;
    }
    if (_port <= 0) throw IOException(fmt::format("Cannot listen on port {}", options.port));

    _listener = std::thread([this] { _server->listen_after_bind(); });
    // A server that is not running yet would miss the request to stop.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

LocalBackend::~LocalBackend() {
    _faults.Clear();
    _server->stop();
    _listener.join();
}

void LocalBackend::Configure() {
    _server->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    _server->set_payload_max_length(kMaxBodyBytes);
    _server->set_keep_alive_max_count(1);
    _server->set_keep_alive_timeout(kKeepAliveSeconds);
    _server->set_read_timeout(kReadTimeoutSeconds, 0);
    _server->set_tcp_nodelay(true);
    // The library's default would let a second server share the port.
    _server->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });
    // The library's pattern matching recurses for each character of the path.
    _server->set_pre_routing_handler([](const httplib::Request& incoming, httplib::Response& outgoing) {
        if (incoming.path.size() <= kMaxPathBytes) return httplib::Server::HandlerResponse::Unhandled;
        outgoing.status = 414;
        return httplib::Server::HandlerResponse::Handled;
    });

    const httplib::Server::Handler answer = std::bind_front(&LocalBackend::Answer, this);
    _server->Get(".*", answer).Post(".*", answer).Put(".*", answer).Patch(".*", answer).Delete(".*", answer);
}

void LocalBackend::Answer(const httplib::Request& incoming, httplib::Response& outgoing) {
    const HttpRequest request = Translate(incoming);
    const Fault fault = _faults.Strike(request);
    HttpResponse response = fault.status || fault.body
                                ? HttpResponse{.status = fault.status.value_or(200), .body = fault.body.value_or("")}
                                : _router.Handle(request);

    const std::string contentType = response.headers.Find("Content-Type").value_or("application/octet-stream");
    response.headers.Remove("Content-Type");
    response.headers.Set("Date", Clock::UtcNow().ToString("r"));
    outgoing.status = response.status;
    for (const auto& [name, value] : response.headers) {
        outgoing.set_header(name, value);
    }
    if (response.body.empty()) return;
    if (fault.cut) return SendHalf(std::move(response.body), contentType, outgoing);
    outgoing.set_content(response.body, contentType);
}

}  // namespace Brantel::Server
