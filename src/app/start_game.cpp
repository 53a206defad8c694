#include "app/start_game.h"

#include "app/start_backend.h"
#include "platform/assets/catalog.h"
#include "platform/base/type.h"
#include "platform/device/application.h"
#include "platform/scene/world.h"
#include "platform/sdk/mobile_sdk_application.h"

namespace Brantel::Vovezur {

Hold StartBeforeWindow() {
    SpawnSignInSide();
    // The boot scene needs both, and they take the time in which the sign-in side's program starts.
    AllTypes();
    Catalog::All();
    return StartBackend();
}

void StartGame(Application& application, std::string_view firstScene, SignInSide signIn) {
    if (!IsBackendStarted()) application.KeepUntilExit(StartBackend(signIn));
    LaunchScene(firstScene);
}

void LaunchScene(std::string_view firstScene) {
    World::LoadScene(firstScene);
    MobileSdkApplication::Init();
}

}  // namespace Brantel::Vovezur
