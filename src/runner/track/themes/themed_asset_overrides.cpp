/*
 * Indexes the override entries by the name of their asset type, so that `GetFrom` is a lookup in
 * what `Process` built.
 */
#include "runner/track/themes/themed_asset_overrides.h"

#include "platform/base/describe.h"
#include "runner/track/themes/themed_asset_type.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ThemedAssetOverridesType, Override, Append);

DESCRIBE(AssetOverrideEntry) {
    FIELD(OverrideType);
    FIELD(Type);
    FIELD(Assets);
}

DESCRIBE(ThemedAssetOverrides) {
    FIELD(_entries);
}

void ThemedAssetOverrides::Process() {
    _cache.Clear();
    _assetTypes.clear();
    for (const AssetOverrideEntry& entry : _entries) {
        // Entries without a type are skipped, and of several with one type name the first wins.
        if (entry.Type && _cache.TryAdd(entry.Type->Name(), entry)) _assetTypes.push_back(entry.Type);
    }
}

const AssetOverrideEntry* ThemedAssetOverrides::GetFrom(const ThemedAssetType& type) const {
    return _cache.Find(type.Name());
}

}  // namespace Brantel::Vovezur
