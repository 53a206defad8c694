#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/ordered_map.h"

namespace Brantel {

/// Assets of one type, looked up by name in any case; of two with one name the first wins. `Handle` is `Shared<T>` for
/// assets, or `Ref<T>` for templates. A subclass describes `_loadedAssets` and `DefaultAsset`, which content fills.
template <class T, class Handle = Shared<T>>
class EngineCollection : public ConfigAsset {
public:
    const std::vector<Handle>& LoadedAssets() const { return _loadedAssets; }
    int Count() const { return static_cast<int>(_loadedAssets.size()); }
    /// The type of the assets held.
    static const std::type_info& GetAssetType() { return typeid(T); }

    /// `DefaultAsset` for an empty or unknown name.
    virtual Handle GetAsset(std::string_view name) const { return Cache().GetOrDefault(name, DefaultAsset); }

    /// An empty name is a success that gives null; an unknown one is a failure that gives `DefaultAsset`.
    virtual bool TryGetAsset(std::string_view name, Handle& asset) const {
        asset = name.empty() ? Handle() : Cache().GetOrDefault(name, DefaultAsset);
        return name.empty() || Cache().Contains(name);
    }

    Handle DefaultAsset;

protected:
    std::vector<Handle> _loadedAssets;

private:
    static std::string_view NameOf(const T& asset) {
        if constexpr (requires { asset.ObjectName(); }) {
            return asset.ObjectName();
        } else {
            return asset.Name();
        }
    }

    const CaseBlindMap<Handle>& Cache() const {
        if (!_cacheLoadedAssets.empty()) return _cacheLoadedAssets;
        for (const Handle& asset : _loadedAssets) {
            if (asset && !NameOf(*asset).empty()) _cacheLoadedAssets.TryAdd(NameOf(*asset), asset);
        }
        return _cacheLoadedAssets;
    }

    mutable CaseBlindMap<Handle> _cacheLoadedAssets;
};

}  // namespace Brantel
