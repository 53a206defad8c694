#pragma once

#include <vector>

#include "app/assets/asset_manager.h"
#include "runner/powers/mutators/mutator.h"

namespace Brantel::Vovezur {

/// Has its assets, all of one type, loaded with the theme.
class ThemedAssetMutator : public Mutator, public IThemedAssetMutator {
public:
    static constexpr std::string_view AddressableIdKeys = "addressableIds";

    void Prepare(SceneContext& scene) override;

protected:
    ThemedAssetMutator(MutatorKind kind, AssetType assetType) : Mutator(kind), _assetType(assetType) {}

    /// In the order of their ids.
    template <class T>
    std::vector<Shared<T>> LoadedAssets() const;

private:
    void OnInitialize(const JsonDict& settings) override;

    AssetType _assetType;
    std::vector<std::string> _addressableIds;
};

/// Changes the theme's models.
class AssetOverrideMutator final : public ThemedAssetMutator {
public:
    AssetOverrideMutator();

    void EnableForTheme() override;
};

/// Changes what the items on the track look like.
class SpawnVisualsOverrideMutator final : public ThemedAssetMutator {
public:
    SpawnVisualsOverrideMutator();

    void EnableForTheme() override;
};

}  // namespace Brantel::Vovezur
