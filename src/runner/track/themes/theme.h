#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/described.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "runner/track/themes/themed_asset.h"

namespace Brantel {
class SpawnPool;
}

namespace Brantel::Vovezur {

class ThemedAssetOverrides;
class ThemedAssetType;

/// A city's catalogue of art: the models for each kind.
class Theme : public ConfigAsset {
public:
    static constexpr std::string_view AddressableSuffix = "_config";

    struct Entry {
        Shared<ThemedAssetType> Type;
        ThemedAssetList Prefabs;
    };
    struct Group {
        std::string Name;
        std::vector<Entry> Entries;
    };
    /// By the names of the kinds.
    using Cache = OrderedMap<std::string, Entry>;

    static std::string ToAddressableId(std::string_view themeId);

    /// They count for the tables that are built from here on.
    void ApplyThemeOverrides(std::vector<Shared<ThemedAssetOverrides>> overrides) { _overrides = std::move(overrides); }
    Cache BuildCache() const;
    ThemedAssetList GetCombinedAssets(const Entry& entry) const;
    /// Drops missing models, with an error.
    ThemedAssetList VerifyAssets(const ThemedAssetType& type, ThemedAssetList assets) const;

    /// These four serve authoring; the game reads the flat list alone.
    const std::vector<Group>& Groups() const { return _groups; }
    const Shared<Theme>& Parent() const { return _parent; }
    /// The groups of all ancestors, holding this theme's models.
    std::vector<Group> GetOverridenParentGroups() const;
    void SaveParentOverrideList(const std::vector<Group>& groups);

private:
    DESCRIBED(Theme);

    ThemedAssetList OwnModels(const Shared<ThemedAssetType>& type) const;

    Shared<Theme> _parent;
    std::vector<Entry> _parentOverride;
    std::vector<Group> _groups;
    std::vector<Shared<ThemedAssetOverrides>> _overrides;
};

/// A theme with its overrides applied, as the table that chunks look their art up in.
class RunnerCoreThemeAdapter {
public:
    explicit RunnerCoreThemeAdapter(const Theme& theme) : _themeCacheData(theme.BuildCache()) {}

    void SetThemeAssetsPreloadAmounts(SpawnPool& pool) const;
    /// Empty for a kind that is null or not in the table.
    const ThemedAssetList& RequestAssets(const ThemedAssetType* type) const;

private:
    Theme::Cache _themeCacheData;
};

}  // namespace Brantel::Vovezur
