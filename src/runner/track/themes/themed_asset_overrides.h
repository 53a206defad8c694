#pragma once

#include <string>
#include <vector>

#include "core/data_assets/data_asset_with_name.h"
#include "platform/base/described.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "runner/track/themes/themed_asset.h"

namespace Brantel::Vovezur {

class ThemedAssetType;

enum class ThemedAssetOverridesType {
    Override,
    /// The entry's models come first, then the theme's.
    Append,
};

struct AssetOverrideEntry {
    ThemedAssetOverridesType OverrideType = ThemedAssetOverridesType::Override;
    Shared<ThemedAssetType> Type;
    ThemedAssetList Assets;
};

/// Models that a game mode puts in the place of a theme's, or beside them.
class ThemedAssetOverrides : public DataAssetWithName {
public:
    const std::vector<AssetOverrideEntry>& Entries() const { return _entries; }
    /// Must run before `GetFrom` and `Types`.
    void Process();
    /// Null if no entry names the kind.
    const AssetOverrideEntry* GetFrom(const ThemedAssetType& type) const;
    const std::vector<Shared<ThemedAssetType>>& Types() const { return _assetTypes; }

private:
    DESCRIBED(ThemedAssetOverrides);

    std::vector<AssetOverrideEntry> _entries;
    OrderedMap<std::string, AssetOverrideEntry> _cache;
    std::vector<Shared<ThemedAssetType>> _assetTypes;
};

}  // namespace Brantel::Vovezur
