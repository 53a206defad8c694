#include "app/start_backend.h"

#include <memory>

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

std::optional<int> StartInProcess(SignInSide signIn) {
    Server::BackendOptions options{.dataFolder = AppFolders::Persistent() / "backend",
                                   .contentFolder = AppFolders::Packaged()};
    // The sign-in side's program starts while this backend does, which asks it for nothing until a ticket comes.
    std::unique_ptr<SignInProcess> spawned;
    if (signIn == SignInSide::OwnProcess) {
        spawned = SignInProcess::Spawn(AppFolders::Persistent() / "signin");
        options.signIn = Server::SignInRole::Elsewhere;
        options.signInKeyUrl = kSignInKeyUrl;
    }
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

Hold StartBackend(SignInSide signIn) {
    const int port = Settings::Fetch<LocalBackendSettings>()->Port;
    Network::SetLocalBackendPort(port != 0 ? port : StartInProcess(signIn));
    return Hold([] {
        Network::SetLocalBackendPort(std::nullopt);
        Network::ForgetLocalHostPort(kSignInLabel);
        inProcessBackend.reset();
        signInProcess.reset();
    });
}

Server::LocalBackend* InProcessBackend() {
    return inProcessBackend.get();
}

const SignInProcess* RunningSignInProcess() {
    return signInProcess.get();
}

}  // namespace Brantel::Vovezur
