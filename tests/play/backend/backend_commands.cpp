// Makes the game's own backend go down, answer garbage or hang, from before the boot if need be.

#include "app/start_backend.h"
#include "platform/base/workers.h"
#include "platform/device/network.h"
#include "server/local_backend.h"
#include "tests/play/driver.h"

namespace Brantel::Testing {
namespace {

enum class BackendMode { Up, Down, Garbage, Hanging };

/// What the script asked for last. A restart starts a new process, and so with a healthy backend.
std::optional<BackendMode> wanted;

Server::LocalBackend& Backend() {
    Server::LocalBackend* backend = Vovezur::InProcessBackend();
    if (!backend) throw ScriptFailure("the game did not start a backend of its own");
    return *backend;
}

void Apply(BackendMode mode) {
    Server::LocalBackend& backend = Backend();
    backend.Switches().Clear();
    Network::SetLocalBackendPort(mode == BackendMode::Down ? std::nullopt : std::optional(backend.Port()));
    if (mode == BackendMode::Garbage) {
        backend.Switches().Add({.status = 200, .body = "<html>Sign in to the station's network</html>"});
    }
    // The time-outs run on the game's clock, which must go on while a request waits for its answer. Only the requests
    // leave the frames' pace, though: were every job to run free, a frame would no longer wait for the files and the
    // parsing of the boot, and a loaded machine would spend the script's game time on them.
    Workers::SetPeersMayHang(mode == BackendMode::Hanging);
    if (mode == BackendMode::Hanging) backend.Switches().Add({.delay = std::chrono::hours(1)});
}

void SetBackend(Driver& driver, CommandArguments& arguments) {
    static const std::map<std::string, BackendMode> kModes{{"up", BackendMode::Up},
                                                           {"down", BackendMode::Down},
                                                           {"garbage", BackendMode::Garbage},
                                                           {"hanging", BackendMode::Hanging}};
    const auto mode = kModes.find(arguments.Word());
    if (mode == kModes.end()) throw ScriptFailure("the backend is up, down, garbage or hanging");
    wanted = mode->second;
    // At once, since the game's first requests go out before the start hooks run.
    Workers::SetPeersMayHang(wanted == BackendMode::Hanging);
    if (driver.IsGameRunning()) Apply(*wanted);
}

const DriverCommand kBackend("backend up|down|garbage|hanging", &SetBackend, Needs::Nothing);
const GameStartHook kApplyAtStart([] {
    if (wanted) Apply(*wanted);
});

}  // namespace
}  // namespace Brantel::Testing
