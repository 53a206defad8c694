/*
 * Turns a theme's model lists into a table keyed by type name and answers lookups from it.
 * `BuildCache` merges the theme's own entries with the overrides, then adds the types found only
 * in overrides. `RunnerCoreThemeAdapter` builds its table once, on construction, so overrides must
 * be applied to the theme before that. For authoring, `GetOverridenParentGroups` lays this theme's
 * models out in the ancestors' groups, and `SaveParentOverrideList` flattens such groups back into
 * the list.
 */
#include "runner/track/themes/theme.h"

#include <fmt/core.h>

#include "core/collections/list_extensions.h"
#include "core/pooling/spawn_pool.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/ref.h"
#include "runner/track/themes/themed_asset_overrides.h"
#include "runner/track/themes/themed_asset_type.h"

namespace Brantel::Vovezur {
namespace {

// Stops the walk when a parent chain loops back on itself. The count is tested after an ancestor's
// groups are added, so the eleventh is still included.
constexpr int kMaxAncestors = 10;

}  // namespace

DESCRIBE(Theme::Entry) {
    FIELD(Type);
    FIELD(Prefabs);
}

DESCRIBE(Theme::Group) {
    FIELD(Name);
    FIELD(Entries);
}

DESCRIBE(Theme) {
    FIELD(_parent);
    FIELD(_parentOverride);
    FIELD(_groups);
}

std::string Theme::ToAddressableId(std::string_view themeId) {
    // The suffix is added at most once: "harbour" becomes "harbour_config", and "harbour_config"
    // stays as it is.
    return fmt::format("{}{}", themeId, themeId.ends_with(AddressableSuffix) ? "" : AddressableSuffix);
}

Theme::Cache Theme::BuildCache() const {
    Cache cache;
    for (const Entry& entry : _parentOverride) {
        if (entry.Type)
            cache.Set(entry.Type->Name(), {entry.Type, VerifyAssets(*entry.Type, GetCombinedAssets(entry))});
    }
    for (const Shared<ThemedAssetOverrides>& overrides : _overrides) {
        for (const Shared<ThemedAssetType>& type : overrides->Types()) {
            // Types of the theme itself were already merged with their overrides above, and must
            // not be replaced by the bare override. Among several overrides for a new type, the
            // earliest wins.
            if (cache.Contains(type->Name())) continue;
            cache.Set(type->Name(), {type, VerifyAssets(*type, overrides->GetFrom(*type)->Assets)});
        }
    }
    return cache;
}

ThemedAssetList Theme::GetCombinedAssets(const Entry& entry) const {
    // The first override that has the type settles it, and later ones are not consulted. If it
    // holds A and the entry holds B and C, `Append` gives A, B, C; otherwise the result is A
    // alone.
    for (const Shared<ThemedAssetOverrides>& overrides : _overrides) {
        const AssetOverrideEntry* found = overrides->GetFrom(*entry.Type);
        if (found == nullptr) continue;
        ThemedAssetList assets = found->Assets;
        if (found->OverrideType == ThemedAssetOverridesType::Append) {
            assets.insert(assets.end(), entry.Prefabs.begin(), entry.Prefabs.end());
        }
        return assets;
    }
    return entry.Prefabs;
}

ThemedAssetList Theme::VerifyAssets(const ThemedAssetType& type, ThemedAssetList assets) const {
    // Works on a copy passed by value, so the configured lists keep their null slots and each new
    // table reports them again.
    if (std::erase(assets, nullptr) > 0) {
        Diagnostics::Error(fmt::format("The theme {0} has NULL ThemeAsset found for type {1}", Name(), type.Name()));
    }
    return assets;
}

ThemedAssetList Theme::OwnModels(const Shared<ThemedAssetType>& type) const {
    return Lists::FirstOrDefault(_parentOverride, [&](const Entry& own) { return SameName(own.Type, type); }).Prefabs;
}

std::vector<Theme::Group> Theme::GetOverridenParentGroups() const {
    std::vector<Group> groups;
    int visited = 0;
    for (const Theme* ancestor = _parent.Get(); ancestor != nullptr; ancestor = ancestor->_parent.Get()) {
        for (const Group& group : ancestor->_groups) {
            for (Entry& entry : groups.emplace_back(group).Entries) {
                // The group is a copy, so the ancestor keeps its models. A type for which this
                // theme has none ends up with an empty list.
                entry.Prefabs = OwnModels(entry.Type);
            }
        }
        if (++visited > kMaxAncestors) {
            Diagnostics::Error(fmt::format(
                "More than 10 parents in Theme {0}. This is most likely an infinite loop. Breaking out", Name()));
            break;
        }
    }
    return groups;
}

void Theme::SaveParentOverrideList(const std::vector<Group>& groups) {
    // The list is replaced as a whole: a type that is absent from the given groups, or empty in
    // them, loses its entry.
    _parentOverride.clear();
    for (const Group& group : groups) {
        for (const Entry& entry : group.Entries) {
            if (!entry.Prefabs.empty()) _parentOverride.push_back(entry);
        }
    }
}

void RunnerCoreThemeAdapter::SetThemeAssetsPreloadAmounts(SpawnPool& pool) const {
    for (const auto& [name, entry] : _themeCacheData) {
        for (const Ref<ThemedAsset>& model : entry.Prefabs) {
            // Each model gets the type's full amount, not a share of it: three models of a type
            // set to 4 preload 4 apiece.
            pool.GetPrefabPool(model)->preloadAmount = entry.Type->PreloadAmount();
        }
    }
}

const ThemedAssetList& RunnerCoreThemeAdapter::RequestAssets(const ThemedAssetType* type) const {
    // Static because a reference is returned, which must stay valid after the call. A list that is
    // found belongs to the adapter and lives no longer than it does.
    static const ThemedAssetList kNone;
    const Theme::Entry* entry = type != nullptr ? _themeCacheData.Find(type->Name()) : nullptr;
    return entry != nullptr ? entry->Prefabs : kNone;
}

}  // namespace Brantel::Vovezur
