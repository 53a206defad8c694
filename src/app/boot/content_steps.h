#pragma once

#include "app/boot/background_step.h"
#include "core/assets/asset_loaders.h"

namespace Brantel::Vovezur {

/// Warns the player of a disk that is nearly full.
class BootstrapStorageWarningCheck final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "StorageCheck"; }

private:
    Task<> DoExecute() override;
};

class BootstrapAssetManagerInitialize final : public BootstrapBackgroundStep {
public:
    std::string Name() const override { return "AssetManagerInitialize"; }

private:
    Task<> DoWork() override;
};

/// Brings the catalogs up to date, then loads the common sprites, the shaders, the fonts and the texts.
class BootstrapContentCatalogInitialize final : public BootstrapBackgroundStep {
public:
    std::string Name() const override { return "ContentCatalogInitialize"; }

private:
    Task<> DoWork() override;
    /// A failure is logged, and the game goes on with the catalogs that it has.
    Task<> UpdateCatalogs();
    void StartPreloads();
    void OnPreloaded(Ref<AssetRequest> request);
    void OnPreloadFailed(Ref<AssetRequest> request);

    AbstractAssetLoaderGroup _preloads{this};
    TaskCompletionSource<> _fontsLoaded;
};

class BootstrapAssetsSyncPoint final : public BootstrapAssetsWaitStep {
public:
    using BootstrapAssetsWaitStep::BootstrapAssetsWaitStep;
    std::string Name() const override { return "AssetsSyncPoint"; }

private:
    Task<> DoExecute() override;
};

}  // namespace Brantel::Vovezur
