#include "app/start_game.h"

#include "platform/assets/catalog.h"
#include "platform/base/diagnostics.h"
#include "platform/device/application.h"
#include "platform/scene/world.h"

namespace Brantel::Vovezur {

void StartGame([[maybe_unused]] Application& application, std::string_view firstScene) {
    // TODO(LocalBackend): start it, pass its port to Network::SetLocalBackendPort, and stop it through
    // application.KeepUntilExit.
    if (firstScene == kBootScene && !Catalog::Find(kBootScene)) {
        Diagnostics::Warning("The content has no boot scene");
        return;
    }
    World::LoadScene(firstScene);
}

}  // namespace Brantel::Vovezur
