#pragma once

#include <string_view>

#include "core/assets/asset_request.h"

namespace Brantel::Vovezur {

/// Hands the loaders the one request for each type and id. Found as `Provided<AssetRequests>::Current()`; the game's
/// asset manager derives from it. Main thread only.
class AssetRequests {
public:
    virtual ~AssetRequests() = default;

    /// The request is idle until a client loads it. Null, with a warning, for an empty id or address.
    virtual Ref<AssetRequest> GetRequest(AssetType type, std::string_view assetId) = 0;
    /// The first address given for an id stays.
    virtual Ref<AssetRequest> GetExternalRequest(AssetType type, std::string_view assetId, std::string_view url) = 0;
};

}  // namespace Brantel::Vovezur
