/*
 * Owns the one core object of the app, its services and the cached folder paths. The first
 * `Instance` call creates the services and describes the device; `Initialize` later attaches the
 * life cycle to a scene object and starts analytics, network, memory and time in that order. Until
 * then the global routines have no host. `Shutdown` destroys the core and forgets the paths, so a
 * later `Instance` call starts afresh.
 */
#include "app/app_core.h"

#include <mutex>

#include "analytics/app_user_attribution.h"
#include "app/services/app_life_cycle.h"
#include "app/services/app_memory.h"
#include "app/services/app_native_dialog.h"
#include "app/services/app_native_store_manager.h"
#include "app/services/app_network.h"
#include "app/services/app_permissions.h"
#include "app/services/app_storage_space.h"
#include "app/services/app_time.h"
#include "app/services/crash_reporter.h"
#include "core/systems/provided.h"
#include "core/time/game_clock.h"
#include "libs/analytics/analytics_manager.h"
#include "libs/analytics/audience/audience_manager.h"
#include "libs/analytics/wrapper/analytics_wrapper.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/assets/app_folders.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "platform/device/device_info.h"
#include "platform/device/screen.h"
#include "platform/scene/routine.h"
#include "privacy/localization/app_language.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kDefaultFrameRate = 60;

AppCore* instance = nullptr;

/// The folders as first read. Workers read them too, hence the lock.
struct CachedPaths {
    std::mutex mutex;
    std::string persistent;
    std::string packaged;
    std::string tempCache;
    std::string data;
};

CachedPaths& Paths() {
    static CachedPaths paths;
    return paths;
}

// The lock is held during the read, so two threads cannot both fill the field, and `read` must not
// ask for a cached path itself. The result is a copy, which stays valid when `Shutdown` clears the
// cache. Empty means not yet read, so a reader that returns an empty text is asked again next
// time.
std::string ReadOnce(std::string CachedPaths::* field, std::string (*read)()) {
    CachedPaths& paths = Paths();
    const std::scoped_lock lock(paths.mutex);
    std::string& cached = paths.*field;
    if (cached.empty()) cached = read();
    return cached;
}

// The layers below the game read the game's clocks and the attribution that reaches it.
class Clocks final : public GameClock {
    DateTime UTCTime() override { return AppCore::Time().UTCTime(); }
    DateTime ClientLocalTime() override { return AppCore::Time().ClientLocalTime(); }
};
const Provided<GameClock>::Source kClock([]() -> GameClock& {
    static Clocks clocks;
    return clocks;
});
// Asking for the attribution creates the core if there is none yet.
const Provided<AttributionData>::Source kAttribution([]() -> AttributionData& {
    return AppCore::Instance().UserAttribution();
});

}  // namespace

// The pointer has no lock, so the first call has to finish before other threads ask for the core.
AppCore& AppCore::Instance() {
    if (instance == nullptr) {
        // Set first, so that a service can reach those made before it.
        instance = new AppCore;
        CrashReporter::Install();
        instance->SetAndStoreScreenSettings();
        Diagnostics::Info(DeviceModel());
        // Called to fill the cache at the start; the returned texts are not needed here.
        PersistentPath();
        DataPath();
        // Has to precede `DescribeDevice`, which reads `_language`.
        instance->CreateServices();
        instance->DescribeDevice();
    }
    return *instance;
}

void AppCore::Shutdown() {
    // The pointer is null before the destructor runs, so a service must not call `Instance` while
    // it is destroyed: that would create a second core.
    delete std::exchange(instance, nullptr);
    // The next start may choose other folders.
    CachedPaths& paths = Paths();
    const std::scoped_lock lock(paths.mutex);
    paths.persistent.clear();
    paths.packaged.clear();
    paths.tempCache.clear();
    paths.data.clear();
}

// A refresh rate below 1 counts as unknown and gives 60; a 120 Hz screen keeps 120. Both settings
// are stored so that `ApplyStoredScreenSettings` can bring them back after a change.
void AppCore::SetAndStoreScreenSettings() {
    _frameRate = Screen::RefreshRate() >= 1 ? Screen::RefreshRate() : kDefaultFrameRate;
    _isVSyncEnabled = Screen::IsVSyncEnabled();
    Screen::SetTargetFrameRate(_frameRate);
}

void AppCore::ApplyStoredScreenSettings() {
    Screen::SetTargetFrameRate(Instance()._frameRate);
    Screen::SetVSyncEnabled(Instance()._isVSyncEnabled);
}

// The order matters to a service that uses another in its constructor: it finds only those made
// above it.
void AppCore::CreateServices() {
    _storageSpace = MakeShared<AppStorageSpace>();
    _language = MakeShared<AppLanguage>();

    _nativeDialog = MakeShared<AppNativeDialog>();
    _nativeStoreManager = MakeShared<AppNativeStoreManager>();
    _nativeSettingsMenu = MakeShared<AppNativeSettingsMenu>();
    _userAttribution = MakeShared<AppUserAttribution>();

    _permissions = MakeShared<AppPermissions>();
    _time = MakeShared<AppTime>();
    _network = MakeShared<AppNetwork>();
    _memory = MakeShared<AppMemory>();
    AppLegacyLoggers::Instance();
}

void AppCore::DescribeDevice() const {
    CrashReporter::SetPlatform(Platform());
    CrashReporter::SetRegion(_language->DeviceRegion);
    CrashReporter::SetLanguage(AppLanguage::CodeOf(_language->DeviceCultureInfo));

    Audience::AudienceManager::SetGameVersion(Version());
    // Sent in lower case, so a culture named "en-US" arrives as "en-us".
    Audience::AudienceManager::SetUserLanguage(Strings::ToLower(_language->DeviceCultureInfo.Name()));
}

// The life cycle comes first because the memory service takes it, and the time service comes last
// because it takes the network, which is started by then. The network's HTTP requester is handed
// to analytics before `_network->Initialize()`, so it has to be available earlier than that.
void AppCore::Initialize(SceneObject& host) {
    _lifeCycle = host.AddComponent<AppLifeCycle>();
    // Before anything reports: an event that the connection listener below or the boot posted to a front that has not
    // started would be lost.
    Analytics::AnalyticsManager::Init({Identifier(), Version(), "VovezurSkelvers", _network->HttpRequester()});
    Analytics::Wrapper::AnalyticsWrapper::Init();
    _network->Initialize();
    _memory->Initialize(_lifeCycle);
    _time->Initialize(*_network);
}

std::string AppCore::DeviceName() {
    // The machine's own name often holds its owner's, and this one goes into the profile.
    return DeviceModel();
}

std::string AppCore::DeviceModel() {
    return DeviceInfo::Facts().model;
}

std::string AppCore::PersistentPath() {
    return ReadOnce(&CachedPaths::persistent, [] { return AppFolders::Persistent().string(); });
}

std::string AppCore::StreamingAssetsPath() {
    return ReadOnce(&CachedPaths::packaged, [] { return AppFolders::Packaged().string(); });
}

std::string AppCore::TempCachePath() {
    return ReadOnce(&CachedPaths::tempCache, [] { return AppFolders::Cache().string(); });
}

// The folder that contains the packaged one: "/game/assets" gives "/game".
std::string AppCore::DataPath() {
    return ReadOnce(&CachedPaths::data, [] { return AppFolders::Packaged().parent_path().string(); });
}

// Without a life cycle the routine is dropped, not queued, and the caller gets an empty handle.
RoutineHandle AppCore::StartGlobalRoutine(Routine routine) {
    const Ref<AppLifeCycle> host = Instance()._lifeCycle;
    return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

void AppCore::StopGlobalRoutine(RoutineHandle routine) {
    if (Instance()._lifeCycle) routine.Stop();
}

}  // namespace Brantel::Vovezur
