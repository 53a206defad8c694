#pragma once

#include <optional>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace Brantel {
class BrantelRandom;
}

namespace Brantel::Vovezur {

class ChunkRandomizer;

/// On the root of every model that a theme lists. Instances are pooled.
class ThemedAsset : public Component {
public:
    void PlaceAssetAtParent(ObjectArgument parent, Vector3 localPosition);
    void ApplyRandomizers(BrantelRandom& random);

    /// At the end of every placement.
    Event<> OnAssetSpawned;
    /// Just before its chunk returns it to the pool.
    Event<> OnAssetDespawned;

private:
    std::optional<std::vector<Ref<ChunkRandomizer>>> _nestedRandomizers;
};

using ThemedAssetList = std::vector<Ref<ThemedAsset>>;

namespace ThemedAssetExtensions {

/// The model of that index, or a random one for any other number. Null, with an error, for an empty list.
Ref<ThemedAsset> Variant(const ThemedAssetList& assets, int variant, BrantelRandom* random);

}  // namespace ThemedAssetExtensions

/// Varies the asset on its object at each placement, whatever the route's seed.
class ThemedAssetRandomizerController : public Component {
private:
    void OnCreated() override;
    void Randomize();

    std::vector<Ref<ChunkRandomizer>> _randomizers;
};

}  // namespace Brantel::Vovezur
