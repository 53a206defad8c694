#include "app/services/app_memory.h"

#include "app/services/app_life_cycle.h"
#include "app/services/crash_reporter.h"
#include "platform/assets/asset.h"
#include "platform/device/app_status.h"

namespace Brantel::Vovezur {

void AppMemory::Initialize(Ref<AppLifeCycle> lifeCycle) {
    _lifeCycle = lifeCycle;
    AppStatus::LowMemory().Add(this, &AppMemory::OnLowMemory);
    if (_lifeCycle) _lifeCycle->OnApplicationQuitEvent.Add(this, &AppMemory::OnApplicationQuit);
}

Task<> AppMemory::OnLowMemory() {
    CrashReporter::Log("Application::LowMemoryEvent");
    co_await Yield();
    if (_memoryCleanUpInProgress) {
        co_await Yield();
        co_return;
    }
    _memoryCleanUpInProgress = true;
    Assets::UnloadUnused();
    // The unloading is done at once here, where a device's takes frames. Cleared a frame after it, the flag would be
    // down before the check of a warning from the next frame, which the system sends for the same shortage, and that
    // warning would unload everything a second time.
    co_await Yield();
    co_await Yield();
    _memoryCleanUpInProgress = false;
}

void AppMemory::OnApplicationQuit() {
    AppStatus::LowMemory().RemoveAll(this);
    if (_lifeCycle) _lifeCycle->OnApplicationQuitEvent.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
