/*
 * Turns lookups by key into calls on the one `AssetCache`, which does the loading and keeps the
 * results. The lookups differ in how they answer failure: one throws, one gives null, and one only
 * asks whether the key is known.
 */
#include "platform/assets/asset.h"

#include <fmt/core.h>

#include "platform/assets/asset_cache.h"
#include "platform/assets/content_reader.h"
#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(Asset) {}
DESCRIBE(ConfigAsset) {}
DESCRIBE(TextAsset) {}

void Asset::AddSubAsset(std::string name, Shared<Asset> part) {
    // The name must be set before the owner is completed, as the cache then builds the part's
    // "key#name" from it.
    part->SetName(std::move(name));
    _subAssets.push_back(std::move(part));
}

Shared<Asset> Assets::LoadMatching(std::string_view key, const Filter& filter, const std::type_info& wanted) {
    if (Shared<Asset> asset = AssetCache::Instance().Select(key, filter)) return asset;
    throw ContentException(fmt::format("there is no {} with the key \"{}\"", ShortTypeName(wanted), key));
}

Shared<Asset> Assets::FindMatching(std::string_view key, const Filter& filter) {
    Shared<Asset> asset;
    // If `Select` throws, the assignment never happens and `asset` stays null.
    ReportFaults([&] { asset = AssetCache::Instance().Select(key, filter); });
    return asset;
}

bool Assets::Exists(std::string_view key) {
    // Registered assets may be in the cache alone, and files not yet loaded in the catalog alone,
    // so both are asked.
    return AssetCache::Instance().Contains(key) || Catalog::Find(AssetCache::FileKey(key));
}

void Assets::Register(std::string_view key, Shared<Asset> asset) {
    AssetCache::Instance().Publish(key, asset);
}

void Assets::UnloadUnused() {
    AssetCache::Instance().UnloadUnused();
}

}  // namespace Brantel
