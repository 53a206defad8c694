#include "app/boot/bootstraps_loader.h"

#include "analytics/analytics_manager.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/assets/asset_manager.h"
#include "app/boot/main_sequence.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/scene_manager.h"
#include "app/screens/native_splash_screen.h"
#include "app/services/app_life_cycle.h"
#include "app/services/app_network.h"
#include "app/services/app_time.h"
#include "app/services/crash_reporter.h"
#include "app/services/mobile_sdk_init_helper.h"
#include "app/services/session_manager.h"
#include "backend/content/daraver_data_manager.h"
#include "backend/rest/app_services.h"
#include "core/pooling/pool_manager.h"
#include "libs/analytics/generated/project_common_group_parameters.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/frame_loop.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"

namespace Brantel::Vovezur {
namespace {

/// The splash screen is on the display before any heavy work starts.
constexpr int kFramesBeforeBoot = 3;

bool isDone = false;
bool hasFailed = false;
Ref<IBootstrapReporter> reporter;

const ResetStep kReset([] {
    isDone = hasFailed = false;
    reporter = nullptr;
});

}  // namespace

DESCRIBE(BootstrapsLoader) {
    FIELD(InitialScene);
    FIELD(_loadingScreen);
}

bool BootstrapsLoader::BootstrapDone() {
    return isDone;
}

bool BootstrapsLoader::BootstrapFailed() {
    return hasFailed;
}

Shared<SceneData> BootstrapsLoader::GetSceneData() {
    return MakeDefaultSceneData();
}

void BootstrapsLoader::SetReporter(Ref<IBootstrapReporter> value) {
    reporter = std::move(value);
}

Task<> BootstrapsLoader::BeginBootstrap() {
    for (int frame = 0; frame < kFramesBeforeBoot; ++frame) {
        co_await EndOfFrame();
    }
    const Bootstrapper bootstrapper(Log::Null(), this, reporter, /*analyticsLogEnabled=*/true);
    try {
        PrepareServices();
        co_await bootstrapper.Execute(BuildMainSequence(InitialScene, &BootstrapsLoader::GetSceneData, _cancellation),
                                      _cancellation.Token());
        OnFirstBootStrapComplete();
    } catch (const std::exception&) {
        // A step may be cancelled, or time out, for reasons of its own; only a quit makes that no failure. Taking
        // every cancellation for a quit would log a boot that is stuck behind the splash screen as the app closing,
        // and the failure would never reach the crash reports.
        if (_cancellation.IsCancellationRequested()) {
            Diagnostics::Warning("Bootstrap Cancelled since app got closed");
            co_return;
        }
        hasFailed = true;
        CrashReporter::LogVovezurException("Bootstrap Failed", std::current_exception());
    }
}

void BootstrapsLoader::PrepareServices() {
    // The loading priority stays normal for the boot. Raised, the queued loads take the frames beneath the splash in
    // which the menu's pictures go to the card ahead, so the menu's first frame takes longer, and the boot's peak
    // memory rises past its limit (docs/performance.md, "Tried and not kept").
    AppCore::Instance().LifeCycle()->OnApplicationQuitEvent.Add(this, &BootstrapsLoader::OnAppQuit);
    MobileSdkInitHelper::Initialize();
    AppCore::Network().SetupForBootstrap();
    AppServices::Instance().Initialize(AppCore::Network().HttpRequester());
    AppManagers::Analytics().Initialize();
    Analytics::Generated::ProjectCommonGroupParameters common;
    common.SetGameDataVersion(AppCore::Version());
    Analytics::Generated::AnalyticsPostEventHelper::SetEventsCommonParams(common);
    PoolManager::SetBalancingEnabled(false);
}

void BootstrapsLoader::OnFirstBootStrapComplete() {
    AppCore::Network().SetupForSession();
    const DateTime bootedAt = AppCore::Time().UTCTime();
    AppManagers::Session().StartSession();
    AppManagers::Profiles().Current()->Stats->RegisterBootstrapTime(bootedAt);
    AppManagers::Daraver().StartRecoveryListener();
    AssetManager::Instance().ClearCache();
    _loadingScreen->Hide({this, &BootstrapsLoader::OnLoadingScreenHidden});
    isDone = true;
}

void BootstrapsLoader::OnLoadingScreenHidden() {
    AppManagers::Scenes().UnloadScene(Scene::Bootstrap);
}

void BootstrapsLoader::OnBootstrapProgress(const BootstrapProgress& progress) {
    _loadingScreen->OnBootstrapProgress(progress);
}

void BootstrapsLoader::OnBootstrapFailure(const BootstrapFailure& failure) {
    _loadingScreen->OnBootstrapFailure(failure);
}

}  // namespace Brantel::Vovezur
