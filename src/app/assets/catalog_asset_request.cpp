#include "app/assets/catalog_asset_request.h"

#include "platform/assets/addressable_content.h"

namespace Brantel::Vovezur {

Task<Shared<Asset>> CatalogAssetRequest::GetResult() {
    _loadAssetTask = AddressableContent::Load<Asset>(AssetId());
    if (!co_await _loadAssetTask.GetTask()) co_return nullptr;
    // The file is loaded by now. This picks the part of it that has the type, such as a sprite's texture.
    co_return Assets::FindMatching(AssetId(), GetAssetType().Matches);
}

}  // namespace Brantel::Vovezur
