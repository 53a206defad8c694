/*
 * Brings up the backend that the game talks to and points the network's local ports at it. A port
 * from the settings is used as it is; with 0 a backend is built in this process and, if asked for,
 * the sign-in program beside it, taken from an earlier SpawnSignInSide where there was one. The
 * parts live in this file's variables until the hold that StartBackend returns is released.
 */
#include "app/start_backend.h"

#include <memory>
#include <optional>

#include "app/sign_in_process.h"
#include "libs/core/settings/settings.h"
#include "platform/assets/app_folders.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/device/network.h"
#include "server/local_backend.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::string_view kSignInLabel = "signin";
constexpr std::string_view kSignInKeyUrl = "https://signin.brantel.localhost/key";

std::unique_ptr<Server::LocalBackend> inProcessBackend;
std::unique_ptr<SignInProcess> signInProcess;
// Kept apart from `inProcessBackend`, which is also null when the backend runs by itself or failed
// to start.
bool backendStarted = false;
/// Of `SpawnSignInSide`, until a backend starts: null inside if it could not be spawned.
std::optional<std::unique_ptr<SignInProcess>> spawnedEarly;

// An early spawn that failed counts as the answer and is not tried again, so there is one warning.
// The reset is needed because moving the pointer out leaves the optional filled with null, which a
// later start would take for a failed spawn.
std::unique_ptr<SignInProcess> SpawnedSignInSide() {
    std::unique_ptr<SignInProcess> spawned =
        spawnedEarly ? std::move(*spawnedEarly) : SignInProcess::Spawn(AppFolders::Persistent() / "signin");
    spawnedEarly.reset();
    return spawned;
}

std::optional<int> StartInProcess(SignInSide signIn) {
    Server::BackendOptions options{.dataFolder = AppFolders::Persistent() / "backend",
                                   .contentFolder = AppFolders::Packaged()};
    // The sign-in side's program starts while this backend does, which asks it for nothing until a ticket comes.
    std::unique_ptr<SignInProcess> spawned;
    if (signIn == SignInSide::OwnProcess) {
        spawned = SpawnedSignInSide();
        options.signIn = Server::SignInRole::Elsewhere;
        options.signInKeyUrl = kSignInKeyUrl;
    }
    // Stays empty if the backend throws. The sign-in program is still waited for below, and its
    // port set.
    std::optional<int> port;
    try {
        inProcessBackend = std::make_unique<Server::LocalBackend>(options);
        port = inProcessBackend->Port();
    } catch (const std::exception& error) {
        Diagnostics::Warning("The local backend cannot start: " + DescribeException(error));
    }
    if (signIn == SignInSide::OwnProcess) {
        signInProcess = SignInProcess::Listening(std::move(spawned));
        Network::SetLocalHostPort(kSignInLabel, signInProcess ? std::optional(signInProcess->Port()) : std::nullopt);
    }
    return port;
}

}  // namespace

DESCRIBE(LocalBackendSettings) {
    ATTRIBUTE(SettingsAttribute("local_backend"));
    FIELD(Port);
}

void SpawnSignInSide() {
    // Tests the optional, not the pointer in it, so a second call does nothing even after a failed
    // spawn.
    if (!spawnedEarly) spawnedEarly = SignInProcess::Spawn(AppFolders::Persistent() / "signin");
}

Hold StartBackend(SignInSide signIn) {
    const int port = Settings::Fetch<LocalBackendSettings>()->Port;
    Network::SetLocalBackendPort(port != 0 ? port : StartInProcess(signIn));
    // A backend that runs by itself hosts the sign-in side, and one in this process may host it too.
    spawnedEarly.reset();
    backendStarted = true;
    return Hold([] {
        backendStarted = false;
        // The ports are withdrawn before the servers behind them are destroyed. Ending the sign-in
        // process may block for about two seconds, until it is killed.
        Network::SetLocalBackendPort(std::nullopt);
        Network::ForgetLocalHostPort(kSignInLabel);
        inProcessBackend.reset();
        signInProcess.reset();
    });
}

bool IsBackendStarted() {
    return backendStarted;
}

Server::LocalBackend* InProcessBackend() {
    return inProcessBackend.get();
}

const SignInProcess* RunningSignInProcess() {
    return signInProcess.get();
}

}  // namespace Brantel::Vovezur
