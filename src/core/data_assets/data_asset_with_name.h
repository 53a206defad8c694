#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/assets/asset.h"
#include "platform/base/text.h"

namespace Brantel {

/// A config asset that is known by its name. Compare the assets (`*a == *b`), or use `SameName` where one may be null:
/// `==` on the handles compares identity.
class DataAssetWithName : public ConfigAsset {
public:
    /// The name, read at the first use and kept.
    const std::string& CachedName() const {
        if (_cacheName.empty()) _cacheName = Name();
        return _cacheName;
    }

    friend bool operator==(const DataAssetWithName& a, const DataAssetWithName& b) {
        return a.CachedName() == b.CachedName();
    }
    /// False for no asset and for an asset that is not a named one.
    bool Equals(const Asset* other) const {
        const auto* named = dynamic_cast<const DataAssetWithName*>(other);
        return named != nullptr && *this == *named;
    }
    /// Agrees with `==`: the hash of the name, case and all.
    std::size_t GetHashCode() const { return std::hash<std::string>{}(CachedName()); }

private:
    mutable std::string _cacheName;
};

/// Both null, or equal names.
inline bool SameName(const Shared<DataAssetWithName>& a, const Shared<DataAssetWithName>& b) {
    return a && b ? *a == *b : a == b;
}

/// A named asset that serves as a typed key, such as a kind of entity.
class KeyDataAsset : public DataAssetWithName {};

/// Key rules for an `OrderedMap` of named assets of class `T`, ignoring the case of their names.
template <class T>
struct DataAssetWithNameComparer {
    using Lookup = const Shared<T>&;
    static std::size_t Hash(Lookup asset) { return Strings::HashIgnoreCase(asset->CachedName()); }
    static bool Equal(Lookup a, Lookup b) { return Strings::EqualsIgnoreCase(a->CachedName(), b->CachedName()); }
};

/// A config asset that is started and stopped like a system. Once loaded it stays, as every config asset does
/// (`ConfigAsset::StaysLoaded`), so that unloading the unused assets never takes a running system away.
class DataAssetSystem : public ConfigAsset {
public:
    virtual void Initialize() {}
    virtual void Cleanup() {}
};

}  // namespace Brantel
