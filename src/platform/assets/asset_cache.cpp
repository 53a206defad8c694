#include "platform/assets/asset_cache.h"

#include <malloc.h>

#include <algorithm>

#include <fmt/core.h>

#include "platform/assets/asset_loader.h"
#include "platform/base/hold.h"
#include "platform/base/text.h"
#include "platform/base/type.h"

namespace Brantel {
namespace {

/// Lets go of everything that the described fields of a value share.
void ReleaseShared(const TypeInfo& type, void* value) {
    switch (type.Kind()) {
        case TypeKind::Shared:
        case TypeKind::Optional:
        case TypeKind::List:
        case TypeKind::Map:
            return type.Reset(value);
        case TypeKind::Class:
            for (const FieldInfo& field : type.Fields()) {
                ReleaseShared(*field.type, field.Address(value));
            }
            return;
        default:
            return;
    }
}

}  // namespace

AssetCache& AssetCache::Instance() {
    static auto* const cache = new AssetCache;  // Never destroyed: assets must not outlive the modules they belong to.
    return *cache;
}

Shared<Asset> AssetCache::Select(std::string_view key, const Assets::Filter& filter) {
    const std::string_view fileKey = FileKey(key);
    const Shared<Asset> asset = Get(Strings::ToLower(fileKey));
    if (!asset) return nullptr;

    const bool namesPart = fileKey.size() < key.size();
    if (!namesPart && filter(*asset)) return asset;
    for (const Shared<Asset>& part : asset->SubAssets()) {
        if (namesPart && !Strings::EqualsIgnoreCase(part->Name(), key.substr(fileKey.size() + 1))) continue;
        if (filter(*part)) return part;
    }
    return nullptr;
}

bool AssetCache::Contains(std::string_view key) const {
    return _assets.contains(Strings::ToLower(FileKey(key)));
}

Shared<Asset> AssetCache::Get(const std::string& key) {
    if (const auto found = _assets.find(key); found != _assets.end()) {
        if (!found->second) throw ContentException(fmt::format("the asset \"{}\" needs itself to load", key));
        return found->second;
    }
    const CatalogEntry* entry = Catalog::Find(key);
    return entry ? Load(*entry) : nullptr;
}

Shared<Asset> AssetCache::Load(const CatalogEntry& entry) {
    const AssetLoader::Function load = AssetLoader::ForKind(entry.Kind);
    if (!load) throw ContentException(fmt::format("{}: nothing loads the kind \"{}\"", entry.Source, entry.Kind));

    _assets.emplace(entry.Key, nullptr);
    ScopeExit forget([&] { _assets.erase(entry.Key); });
    try {
        const Shared<Asset> asset = load(entry);
        Publish(entry.Key, asset);
        Complete(*asset);
        forget.Dismiss();
        return asset;
    } catch (const ContentException&) {
        throw;
    } catch (const std::exception& error) {
        throw ContentException(fmt::format("{}: {}", entry.Source, error.what()), std::current_exception());
    }
}

void AssetCache::Publish(std::string_view key, const Shared<Asset>& asset) {
    asset->_key.text = Strings::ToLower(key);
    if (asset->_name.empty()) asset->_name = key;
    Shared<Asset>& entry = _assets[asset->_key.text];
    if (entry && entry != asset) ForgetOwnerHolds(*entry);
    entry = asset;
}

void AssetCache::Complete(Asset& asset) {
    for (const Shared<Asset>& part : asset._subAssets) {
        if (part->IsFromContent()) continue;
        part->_key.text = asset._key.text + "#" + part->_name;
        part->OnLoaded();
    }
    asset.OnLoaded();
    RecordOwnerHolds(asset);
}

void AssetCache::RecordOwnerHolds(const Asset& owner) {
    for (const Shared<Asset>& part : owner._subAssets) {
        _ownerHolds[part.Get()] = part.Pointer().use_count();
        RecordOwnerHolds(*part);
    }
}

void AssetCache::ForgetOwnerHolds(const Asset& owner) {
    for (const Shared<Asset>& part : owner._subAssets) {
        _ownerHolds.erase(part.Get());
        ForgetOwnerHolds(*part);
    }
}

/// Unused when nobody holds it beyond `allowedHolds`, nor any of its parts beyond what their owner holds itself.
bool AssetCache::IsUnused(const Shared<Asset>& asset, long allowedHolds) const {
    if (!asset || asset.Pointer().use_count() > allowedHolds || asset->StaysLoaded()) return false;
    return std::ranges::all_of(asset->_subAssets, [&](const Shared<Asset>& part) {
        const auto holds = _ownerHolds.find(part.Get());
        return IsUnused(part, holds == _ownerHolds.end() ? 1 : holds->second);
    });
}

void AssetCache::UnloadUnused() {
    const auto canGo = [this](const auto& entry) {
        // The cache's own entry is the one hold allowed.
        if (!IsUnused(entry.second, 1) || !Catalog::Find(entry.first)) return false;
        ForgetOwnerHolds(*entry.second);
        return true;
    };
    // Freeing one asset may let go of the last hold on another.
    std::size_t freed = 0;
    for (std::size_t round; (round = std::erase_if(_assets, canGo)) > 0;) {
        freed += round;
    }
    // Pictures and sounds are large blocks amid small ones that stay, so the allocator would keep their pages for
    // itself; they go back to the system.
    if (freed > 0) malloc_trim(0);
}

void AssetCache::Clear() {
    _pinned.clear();
    _ownerHolds.clear();
    for (const auto& [key, asset] : std::exchange(_assets, {})) {
        // Config assets may hold each other in a ring, which would never be freed.
        if (!asset.As<ConfigAsset>()) continue;
        const TypedPointer config = Reflect(*asset);
        ReleaseShared(*config.type, config.address);
    }
}

}  // namespace Brantel
