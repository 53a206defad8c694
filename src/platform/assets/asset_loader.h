#pragma once

#include <string_view>

#include "platform/assets/asset.h"
#include "platform/assets/catalog.h"

namespace Brantel {

/// Says how files of one catalog kind become assets. The module that owns the kind declares one at namespace scope:
///
///     const AssetLoader kSoundLoader("sound", &LoadSound);
///     const AssetLoader kMaterialLoader("material", &LoadDescribed<Material>);
///
/// The function runs on the main thread, may load other assets, and throws if the file is damaged.
class AssetLoader {
public:
    using Function = Shared<Asset> (*)(const CatalogEntry& entry);

    AssetLoader(std::string_view kind, Function load);

    /// Null for a kind that nobody has claimed.
    static Function ForKind(std::string_view kind);
};

/// Fills an asset's described fields from the entry's JSON, following "extends". What it refers to may refer back.
void ReadDescribedAsset(const CatalogEntry& entry, const Shared<Asset>& asset);

template <class T>
Shared<Asset> LoadDescribed(const CatalogEntry& entry) {
    const Shared<Asset> asset = MakeShared<T>();
    ReadDescribedAsset(entry, asset);
    return asset;
}

}  // namespace Brantel
