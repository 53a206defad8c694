#include "tests/support/game/game_fixture.h"

#include <algorithm>

#include "app/app_managers.h"
#include "app/boot/boot_step.h"
#include "app/boot/bootstraps_loader.h"
#include "app/start_backend.h"
#include "app/start_game.h"
#include "libs/core/storage/file_storage.h"
#include "platform/assets/app_folders.h"
#include "platform/assets/preferences.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "platform/device/app_status.h"
#include "platform/device/network.h"
#include "platform/device/system_alerts.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/world.h"
#include "platform/sdk/sign_in_service.h"
#include "privacy/consent/consent_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "server/local_backend.h"
#include "tests/support/game/first_run.h"

namespace Brantel::Testing {

using namespace Vovezur;

namespace {

constexpr int kAdultAge = 30;

void StoreAdultConsent() {
    FileStorage storage(AppFolders::Persistent().string());
    if (storage.Exists(Consent::ConsentManager::kStorageId)) return;
    Consent::ConsentData record;
    record.age = kAdultAge;
    record.registrationDate = Clock::UtcNow();
    record.gdprConsent = true;
    storage.WriteTransactional(Consent::ConsentManager::kStorageId, record.ToString());
}

}  // namespace

GameFixture::GameFixture() {
    Network::SetLoopbackOnly(true);
    SeedGlobalRandom(1);
    _backend = StartBackend(SignInSide::ThisProcess);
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
    if (AnswersConsent) StoreAdultConsent();
    LaunchScene(kBootScene);
    if (!SkipsTutorial) return;
    // Before the runner scene starts the tutorial, so that the player meets the regular menu from the first.
    EXPECT_TRUE(RunUntil([] { return AppManagers::HasInstance(); }, kMaxBootFrames));
    AppManagers::Profiles().OnProfileLoaded.Add(&_tutorialSkipper, [](const Shared<ProfileModel>& profile) {
        if (profile) SkipFirstRunTutorial(*profile);
    });
}

void GameFixture::WaitForMainMenu() {
    const auto isOver = [] {
        // From the tenth session the boot asks whether the game may send notifications; the player allows it.
        if (const SystemAlert* alert = SystemAlerts::Current(); alert && alert->title == "Permission") {
            const auto allow = std::ranges::find(alert->buttons, "Allow");
            if (allow != alert->buttons.end()) SystemAlerts::Answer(static_cast<int>(allow - alert->buttons.begin()));
        }
        return BootstrapsLoader::BootstrapFailed() || !World::FindScene(kBootScene);
    };
    if (!RunUntil(isOver, kMaxBootFrames) || !BootstrapsLoader::BootstrapDone()) {
        throw Exception("The game did not boot. Waiting: " +
                        Strings::Join(LoggedBootstrapExecuteable::RunningSteps(), ", "));
    }
    // The game asks the player to pick a sign-in account in a window of its own; a test signs in with the default one,
    // or sets a dialog of its own.
    SignInService::SetDialog(nullptr);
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
