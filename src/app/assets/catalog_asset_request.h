/*
 * Ties a request to a content handle, which the load fills, the progress reads and the unload
 * releases.
 */
#pragma once

#include "core/assets/asset_request.h"
#include "platform/assets/content_handle.h"

namespace Brantel::Vovezur {

/// Loads an asset of the game's content by its key.
class CatalogAssetRequest final : public AssetRequest {
public:
    CatalogAssetRequest(AssetType type, std::string assetId, AssetRequestServices services)
        : AssetRequest(type, std::move(assetId), std::move(services)) {}

    // Zero until `GetResult` has started a load.
    float GetProgress() const override { return _loadAssetTask.IsValid() ? _loadAssetTask.Progress() : 0.0f; }

private:
    Task<Shared<Asset>> GetResult() override;
    void OnUnload() override { _loadAssetTask.Release(); }

    // A member, not a local of `GetResult`, so that the content stays held until `OnUnload`.
    ContentHandle<Shared<Asset>> _loadAssetTask;
};

}  // namespace Brantel::Vovezur
