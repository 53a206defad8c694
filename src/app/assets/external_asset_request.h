#pragma once

#include <optional>
#include "core/assets/asset_request.h"

namespace Brantel {
class IHttpRequester;
class IStorage;
class Texture;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Downloads a texture, a sprite or a text, and keeps the bytes under the asset's id for the rest of the session.
class ExternalAssetRequest final : public AssetRequest {
public:
    /// The requester is read at each download, so it may be set later.
    ExternalAssetRequest(AssetType type, std::string assetId, std::string url, AssetRequestServices services,
                         const Shared<IHttpRequester>& httpRequester, IStorage& tempStorage);

    float GetProgress() const override { return 1; }
    /// The name of the cached file: the id with every byte but letters, digits, "_" and "-" escaped.
    static std::string StorageKeyOf(std::string_view assetId);

private:
    Task<Shared<Asset>> GetResult() override;
    /// Cancels what this load still has under way, and gives the next load a source of its own.
    void OnUnload() override;
    std::string GetIdentifier() const override { return _url; }
    /// Nothing if the server refuses.
    Task<std::optional<std::string>> ReadBytes();
    /// Null for what is no picture, or too small to be one.
    Task<Shared<Texture>> GetTextureFromBytes(std::string bytes);

    std::string _url;
    const Shared<IHttpRequester>& _httpRequester;
    IStorage& _tempStorage;
    /// For the download and the cache's read and write.
    CancellationTokenSource _cancellationToken;
};

}  // namespace Brantel::Vovezur
