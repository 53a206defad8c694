/*
 * Brings the app up from the bottom, the core services before the managers, then ticks the
 * managers each frame; teardown takes the same layers in reverse and ends with the settings.
 */
#include "app/app_core_loader.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/assets/asset_manager.h"
#include "core/pooling/pool_manager.h"
#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"
#include "platform/scene/frame_loop.h"

namespace Brantel::Vovezur {
namespace {

/// In one step, since each of these relies on the next.
const ResetStep kShutdown([] {
    AppManagers::Shutdown();
    AssetManager::Shutdown();
    AppCore::Shutdown();
    Settings::Reset();
});

}  // namespace

DESCRIBE(AppCoreLoader) {}

void AppCoreLoader::OnCreated() {
    // The managers' tick comes from this object's `OnUpdate`, so it has to outlive the scene.
    GetObject().KeepAcrossScenes();
    PoolManager::SetBalancingEnabled(false);
    PoolManager::PoolBalancingBehaviour = this;
    AppCore::Instance().Initialize(GetObject());
    AppManagers::Instance();
}

void AppCoreLoader::OnUpdate() {
    AppManagers::Instance().Update();
}

}  // namespace Brantel::Vovezur
