#include "app/boot/background_step.h"

#include "app/app_managers.h"
#include "app/assets/asset_manager.h"
#include "privacy/localization/localization_manager.h"

namespace Brantel::Vovezur {

Task<> BootstrapBackgroundStep::DoExecute() {
    _work = DoWork();
    _work.IgnoreFailure();
    co_return;
}

void BootstrapBackgroundStep::ThrowIfFailed() const {
    if (_work && _work.IsCompleted()) _work.Result();
}

Task<> WaitForAssetManager() {
    while (!AssetManager::Instance().Initialized) {
        AssetManager::Instance().ThrowExceptionIfCriticalFailure();
        co_await Yield();
    }
}

Task<> BootstrapAssetsWaitStep::WaitForLocalizationAndAssets() {
    while (!AppManagers::Localization().IsFullyLoaded() || !AssetManager::Instance().IsFullyInitialized()) {
        AppManagers::Localization().NotifyIfCriticalFailure();
        AssetManager::Instance().ThrowExceptionIfCriticalFailure();
        // A failed content load never brings the texts and assets to fully loaded: without raising it here the
        // boot would wait on this screen for ever instead of failing.
        _contentLoad->ThrowIfFailed();
        co_await Yield();
    }
}

}  // namespace Brantel::Vovezur
