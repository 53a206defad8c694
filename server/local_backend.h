#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

#include "server/faults.h"
#include "server/router.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace Brantel::Server {

class WholeRequestServer;

struct BackendOptions {
    /// Holds the database. It is created if need be.
    std::filesystem::path dataFolder;
    /// The baked content to publish.
    std::filesystem::path contentFolder;
    /// 0 takes a free one.
    int port = 0;
    SignInRole signIn = SignInRole::Hosted;
    /// Where the sign-in side publishes its key, for `SignInRole::Elsewhere`.
    std::string signInKeyUrl;
    /// The backend's time as it starts, from which it runs on at the machine's pace; the machine's time if left out.
    /// A test that gives the game a clock of its own gives the backend the same.
    std::optional<DateTime> clock;
};

/// The game's backend, which answers HTTP on the loopback address from its own threads for as long as it lives.
class LocalBackend {
public:
    /// Throws if the database cannot be opened or the port is taken.
    explicit LocalBackend(const BackendOptions& options);
    ~LocalBackend();

    int Port() const { return _port; }
    Faults& Switches() { return _faults; }
    void WithDatabase(const std::function<void(Database&)>& work) { _router.WithDatabase(work); }

private:
    LocalBackend(const BackendOptions& options, TimeSpan clockShift);
    void Configure();
    void Answer(const httplib::Request& incoming, httplib::Response& outgoing);
    /// Between requests, finishes what has fallen due, such as a deletion that nobody asks about.
    void SweepUntilStopped(std::stop_token stop);

    Router _router;
    Faults _faults;
    std::unique_ptr<WholeRequestServer> _server;
    int _port = 0;
    std::thread _listener;
    /// Last, so that it ends before anything that it uses.
    std::jthread _sweeper;
};

}  // namespace Brantel::Server
