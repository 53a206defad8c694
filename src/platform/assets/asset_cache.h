#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/assets/asset.h"
#include "platform/assets/catalog.h"

namespace Brantel {

/// The loaded assets, behind `Assets`. For the platform's own use.
class AssetCache {
public:
    static AssetCache& Instance();

    /// The asset, or the part of it, that `key` means and `filter` accepts; else null. Throws if its file is broken.
    Shared<Asset> Select(std::string_view key, const Assets::Filter& filter);
    bool Contains(std::string_view key) const;
    /// Makes an asset known. A loader calls it before it is done when what the asset refers to may refer back to it.
    void Publish(std::string_view key, const Shared<Asset>& asset);
    /// Keeps an asset loaded for the sake of a weak reference to it.
    void Pin(const Shared<Asset>& asset) { _pinned.insert(asset); }
    void UnloadUnused();
    void Clear();

    /// "key#name" without "#name".
    static std::string_view FileKey(std::string_view key) { return key.substr(0, key.find('#')); }

private:
    Shared<Asset> Get(const std::string& key);
    Shared<Asset> Load(const CatalogEntry& entry);
    void Complete(Asset& asset);
    bool IsUnused(const Shared<Asset>& asset, long allowedHolds) const;
    void RecordOwnerHolds(const Asset& owner);
    void ForgetOwnerHolds(const Asset& owner);

    /// By lower-case key. Null while an asset is being loaded and is not yet published.
    std::map<std::string, Shared<Asset>, std::less<>> _assets;
    std::unordered_set<Shared<Asset>> _pinned;
    /// For each part of a loaded asset, the holds on it that its owner keeps: its list of parts, and the fields that
    /// the loader filled with it, such as a sprite's texture. Only holds beyond these are someone else's.
    std::unordered_map<const Asset*, long> _ownerHolds;
};

}  // namespace Brantel
