#include "app/start_game.h"

#include "app/start_backend.h"
#include "platform/assets/catalog.h"
#include "platform/base/diagnostics.h"
#include "platform/device/application.h"
#include "platform/scene/world.h"

namespace Brantel::Vovezur {

void StartGame(Application& application, std::string_view firstScene) {
    application.KeepUntilExit(StartBackend());
    if (firstScene == kBootScene && !Catalog::Find(kBootScene)) {
        Diagnostics::Warning("The content has no boot scene");
        return;
    }
    World::LoadScene(firstScene);
}

}  // namespace Brantel::Vovezur
