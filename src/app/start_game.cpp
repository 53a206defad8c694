#include "app/start_game.h"

#include "app/start_backend.h"
#include "platform/device/application.h"
#include "platform/scene/world.h"
#include "platform/sdk/mobile_sdk_application.h"

namespace Brantel::Vovezur {

void StartBeforeWindow() {
    SpawnSignInSide();
}

void StartGame(Application& application, std::string_view firstScene, SignInSide signIn) {
    application.KeepUntilExit(StartBackend(signIn));
    LaunchScene(firstScene);
}

void LaunchScene(std::string_view firstScene) {
    World::LoadScene(firstScene);
    MobileSdkApplication::Init();
}

}  // namespace Brantel::Vovezur
