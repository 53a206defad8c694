#pragma once

#include "platform/base/event.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class BrantelRandom;
}

namespace Brantel::Vovezur {

class RunnerCoreThemeAdapter;
class ThemedAsset;
class ThemedAssetType;

/// Marks the place, in a chunk or in a themed asset, for one of the theme's models of a kind.
class ChunkAssetPlacer : public Component {
public:
    const Shared<ThemedAssetType>& AssetType() const { return _assetType; }
    /// An index into the theme's models; -1 is any.
    int VisualVariant() const { return _visualVariant; }
    void SetVisualVariant(int variant) { _visualVariant = variant; }
    Bounds WorldBounds() const;

    /// Null, with an error, if the theme has no model of its kind.
    Ref<ThemedAsset> ChooseAsset(const RunnerCoreThemeAdapter& theme, BrantelRandom& random) const;
    void AlertOnAssetSpawned() const { OnAssetSpawned(); }

    Event<> OnAssetSpawned;

private:
    DESCRIBED(ChunkAssetPlacer);

    Shared<ThemedAssetType> _assetType;
    int _visualVariant = -1;
};

}  // namespace Brantel::Vovezur
