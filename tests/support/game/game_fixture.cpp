#include "tests/support/game/game_fixture.h"

#include "app/boot/boot_step.h"
#include "app/boot/bootstraps_loader.h"
#include "app/start_backend.h"
#include "app/start_game.h"
#include "platform/assets/preferences.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/device/app_status.h"
#include "platform/device/network.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/world.h"
#include "server/local_backend.h"

namespace Brantel::Testing {

using namespace Vovezur;

GameFixture::GameFixture() {
    Network::SetLoopbackOnly(true);
    SeedGlobalRandom(1);
    _backend = StartBackend();
}

GameFixture::~GameFixture() = default;

void GameFixture::TearDown() {
    if (InProcessBackend() != nullptr) Backend().Switches().Clear();
    Quit();
}

void GameFixture::Boot() {
    Launch();
    WaitForMainMenu();
}

void GameFixture::Launch() {
    // TODO(DataProtectionManager): store an age and a consent first, unless the test asks for a first launch.
    LaunchScene(kBootScene);
}

void GameFixture::WaitForMainMenu() {
    const auto isOver = [] { return BootstrapsLoader::BootstrapFailed() || !World::FindScene(kBootScene); };
    if (!RunUntil(isOver, kMaxBootFrames) || !BootstrapsLoader::BootstrapDone()) {
        throw Exception("The game did not boot. Waiting: " +
                        Strings::Join(LoggedBootstrapExecuteable::RunningSteps(), ", "));
    }
}

void GameFixture::Quit() {
    AppStatus::AnnounceQuit();
    FrameLoop::Reset();
    Preferences::Forget();
}

void GameFixture::Restart() {
    Quit();
    Boot();
}

Server::LocalBackend& GameFixture::Backend() {
    if (InProcessBackend() == nullptr) throw InvalidOperationException("The backend is not running.");
    return *InProcessBackend();
}

}  // namespace Brantel::Testing
