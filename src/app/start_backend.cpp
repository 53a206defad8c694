#include "app/start_backend.h"

#include <memory>

#include "libs/core/settings/settings.h"
#include "platform/assets/app_folders.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/device/network.h"
#include "server/local_backend.h"

namespace Brantel::Vovezur {
namespace {

std::unique_ptr<Server::LocalBackend> inProcessBackend;

std::optional<int> StartInProcess() {
    try {
        inProcessBackend = std::make_unique<Server::LocalBackend>(Server::BackendOptions{
            .dataFolder = AppFolders::Persistent() / "backend", .contentFolder = AppFolders::Packaged()});
        return inProcessBackend->Port();
    } catch (const std::exception& error) {
        Diagnostics::Warning("The local backend cannot start: " + DescribeException(error));
        return std::nullopt;
    }
}

}  // namespace

DESCRIBE(LocalBackendSettings) {
    ATTRIBUTE(SettingsAttribute("local_backend"));
    FIELD(Port);
}

Hold StartBackend() {
    const int port = Settings::Fetch<LocalBackendSettings>()->Port;
    Network::SetLocalBackendPort(port != 0 ? port : StartInProcess());
    return Hold([] {
        Network::SetLocalBackendPort(std::nullopt);
        inProcessBackend.reset();
    });
}

Server::LocalBackend* InProcessBackend() {
    return inProcessBackend.get();
}

}  // namespace Brantel::Vovezur
