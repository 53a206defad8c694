#pragma once

#include "app/boot/boot_step.h"
#include "core/assets/asset_loaders.h"

namespace Brantel::Vovezur {

/// Loads a scene's assets and holds them until `Destroy`. A required step waits for them and fails with them; a lazy
/// one does neither.
class BootstrapPreloadAsset final : public LoggedBootstrapExecuteable {
public:
    /// `onLoadingDone` runs once all are loaded; not if there are none.
    BootstrapPreloadAsset(bool lazy, std::string id, Listener<> onLoadingDone = nullptr);

    std::string Name() const override;

    /// An empty id is ignored.
    template <class T>
    void AddRequest(std::string_view id) {
        AddRequest(AssetType::Of<T>(), id);
    }
    template <class T>
    void RegisterFallback(std::string_view id, std::string_view fallbackId) {
        RegisterFallback(AssetType::Of<T>(), id, fallbackId);
    }
    void AddRequest(AssetType type, std::string_view id);
    void RegisterFallback(AssetType type, std::string_view id, std::string_view fallbackId);

    /// Lets go of the assets, and cancels a boot that still waits for them.
    void Destroy();

private:
    Task<> DoExecute() override;
    void OnRequestDone();
    void OnRequestFailed();

    bool _lazy;
    std::string _id;
    Listener<> _onLoadingDone;
    AbstractAssetLoaderGroup _loaderGroup{this};
    int _loaderCount = 0;
    TaskCompletionSource<> _loadingTask;
};

}  // namespace Brantel::Vovezur
