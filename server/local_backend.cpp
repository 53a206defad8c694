#include "server/local_backend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include <httplib.h>

#include "platform/base/clock.h"
#include "platform/base/diagnostics.h"
#include "server/whole_request_server.h"

namespace Brantel::Server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
/// A game whose thread is busy may connect and send a moment later, or send its request in parts; anything slower is
/// a client that holds a connection for nothing. Idle and slow clients wait in the gatherer and hold no worker.
constexpr std::chrono::seconds kRequestDeadline{5};
constexpr size_t kMaxBodyBytes = 16 << 20;
constexpr size_t kMaxPathBytes = 1024;
/// How often the backend looks, between requests, for what has fallen due. Every request looks first as well.
constexpr std::chrono::seconds kSweepInterval{1};

constexpr const char* kDatabaseName = "backend.sqlite";
/// The sign-in side's own, which keeps the accounts' secrets.
constexpr const char* kSignInDatabaseName = "sign_in.sqlite";
/// The files beside the database that SQLite writes; they hold what the database holds.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    return file.parent_path() / (file.filename().string() + std::string(suffix));
}

/// Moves a damaged database and its companions out of the way, under a name that says when.
void SetAside(const std::filesystem::path& file, DateTime now) {
    const std::string stamp = now.ToString("yyyyMMdd'-'HHmmss");
    std::filesystem::path aside = WithSuffix(file, ".damaged-" + stamp);
    for (int attempt = 2; exists(aside); ++attempt) {
        aside = WithSuffix(file, fmt::format(".damaged-{}-{}", stamp, attempt));
    }
    rename(file, aside);
    for (const char* suffix : kCompanionSuffixes) {
        std::error_code absent;
        std::filesystem::rename(WithSuffix(file, suffix), WithSuffix(aside, suffix), absent);
    }
    Diagnostics::Warning(fmt::format("The backend's database was damaged; it was set aside as {} and a new one begun",
                                     aside.filename().string()));
}

/// The database file, intact or new, readable by its owner alone: it holds the players' profiles, or on the sign-in
/// side alone the accounts' secrets. SQLite gives its companion files the mode of the database.
std::filesystem::path PrepareDatabaseFile(const std::filesystem::path& folder, SignInRole signIn, DateTime now) {
    if (create_directories(folder)) permissions(folder, std::filesystem::perms::owner_all);
    const std::filesystem::path file = folder / (signIn == SignInRole::Only ? kSignInDatabaseName : kDatabaseName);
    if (!Database::IsIntact(file)) SetAside(file, now);
    if (!exists(file)) {
        const int created = open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        if (created < 0) throw IOException(fmt::format("Cannot create the database: {}", std::strerror(errno)));
        close(created);
    }
    constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    permissions(file, kOwnerOnly);
    for (const char* suffix : kCompanionSuffixes) {
        std::error_code absent;
        permissions(WithSuffix(file, suffix), kOwnerOnly, absent);
    }
    return file;
}

HttpRequest Translate(const httplib::Request& incoming) {
    HttpRequest request{.method = incoming.method, .url = incoming.target, .body = incoming.body};
    for (const auto& [name, value] : incoming.headers) {
        request.headers.Add(name, value);
    }
    return request;
}

/// The status that refuses a request from its head alone, or 0. The length and coding of the body were checked as it
/// arrived.
int RefusalOfHead(const httplib::Request& incoming) {
    // The library's pattern matching recurses for each character of the path.
    if (incoming.path.size() > kMaxPathBytes) return 414;
    return 0;
}

void SendHalf(std::string body, const std::string& contentType, httplib::Response& outgoing) {
    const size_t length = body.size();
    outgoing.set_content_provider(length, contentType,
                                  [body = std::move(body)](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

TimeSpan ShiftTo(const std::optional<DateTime>& clock) {
    return clock ? clock->WithKind(DateTimeKind::Utc) - Clock::UtcNow() : TimeSpan::Zero();
}

}  // namespace

LocalBackend::LocalBackend(const BackendOptions& options) : LocalBackend(options, ShiftTo(options.clock)) {}

LocalBackend::LocalBackend(const BackendOptions& options, TimeSpan clockShift)
    : _router(PrepareDatabaseFile(options.dataFolder, options.signIn, Clock::UtcNow() + clockShift),
              options.contentFolder, options.signIn, options.signInKeyUrl, clockShift),
      _server(std::make_unique<WholeRequestServer>(
          WholeRequestLimits{.deadline = kRequestDeadline, .maxBodyBytes = kMaxBodyBytes})) {
    Configure();
    if (options.port == 0) {
        _port = _server->BindToAnyPort(kLoopback);
    } else if (_server->BindToPort(kLoopback, options.port)) {
        _port = options.port;
    }
    if (_port <= 0) throw IOException(fmt::format("Cannot listen on port {}", options.port));

    _listener = std::thread([this] { _server->listen_after_bind(); });
    // A server that is not running yet would miss the request to stop.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
    _sweeper = std::jthread([this](std::stop_token stop) { SweepUntilStopped(std::move(stop)); });
}

LocalBackend::~LocalBackend() {
    _sweeper.request_stop();
    if (_sweeper.joinable()) _sweeper.join();
    _faults.Clear();
    _server->stop();
    _listener.join();
}

void LocalBackend::Configure() {
    _server->set_tcp_nodelay(true);
    // The library's default would let a second server share the port.
    _server->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });
    _server->set_pre_routing_handler([](const httplib::Request& incoming, httplib::Response& outgoing) {
        const int refusal = RefusalOfHead(incoming);
        if (refusal == 0) return httplib::Server::HandlerResponse::Unhandled;
        outgoing.status = refusal;
        return httplib::Server::HandlerResponse::Handled;
    });

    const httplib::Server::Handler answer = std::bind_front(&LocalBackend::Answer, this);
    _server->Get(".*", answer).Post(".*", answer).Put(".*", answer).Patch(".*", answer).Delete(".*", answer);
}

void LocalBackend::SweepUntilStopped(std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // Nothing wakes it but the request to stop, which the wait hears of by itself.
    while (!wake.wait_for(lock, stop, kSweepInterval, [&stop] { return stop.stop_requested(); })) {
        try {
            _router.Sweep();
        } catch (const std::exception& error) {
            Diagnostics::Error("The backend failed to finish what was due: " + DescribeException(error));
        }
    }
}

void LocalBackend::Answer(const httplib::Request& incoming, httplib::Response& outgoing) {
    const HttpRequest request = Translate(incoming);
    const Fault fault = _faults.Strike(request);
    HttpResponse response = fault.status || fault.body
                                ? HttpResponse{.status = fault.status.value_or(200), .body = fault.body.value_or("")}
                                : _router.Handle(request, incoming.remote_addr);

    const std::string contentType = response.headers.Find("Content-Type").value_or("application/octet-stream");
    response.headers.Remove("Content-Type");
    response.headers.Set("Date", _router.Now().ToString("r"));
    outgoing.status = response.status;
    for (const auto& [name, value] : response.headers) {
        outgoing.set_header(name, value);
    }
    if (response.body.empty()) return;
    if (fault.cut) return SendHalf(std::move(response.body), contentType, outgoing);
    outgoing.set_content(response.body, contentType);
}

}  // namespace Brantel::Server
