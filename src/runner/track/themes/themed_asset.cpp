/*
 * Places theme models under their parents and varies them through the chunk randomizers below
 * them. `PlaceAssetAtParent` ends by raising `OnAssetSpawned`, on which a controller varies its
 * object from the default generator, while `ApplyRandomizers` draws from the generator it is
 * given.
 */
#include "runner/track/themes/themed_asset.h"

#include "core/random/brantel_random.h"
#include "core/random/random_gen.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/transform.h"
#include "runner/track/randomizers/chunk_randomizer.h"

namespace Brantel::Vovezur {

DESCRIBE(ThemedAsset) {}
DESCRIBE(ThemedAssetRandomizerController) {}

void ThemedAsset::PlaceAssetAtParent(ObjectArgument parent, Vector3 localPosition) {
    if (GetObject().ParentPointer() != parent.Get()) GetObject().SetParent(parent, Keep::LocalPose);
    // Set even when the parent stays the same, so a pooled instance does not keep the pose of its
    // last use.
    GetTransform().SetLocalPose(localPosition, Math::kNoRotation, Math::kOne);
    OnAssetSpawned();
}

void ThemedAsset::ApplyRandomizers(BrantelRandom& random) {
    // Gathered at the first call and then kept, so randomizers added to the instance later are not
    // seen.
    if (!_nestedRandomizers) _nestedRandomizers = GetComponentsInChildren<ChunkRandomizer>(Inactive::Include);
    for (const Ref<ChunkRandomizer>& randomizer : *_nestedRandomizers) {
        randomizer->Initialize();
        randomizer->ApplyRandomizer(random);
    }
}

Ref<ThemedAsset> ThemedAssetExtensions::Variant(const ThemedAssetList& assets, int variant, BrantelRandom* random) {
    if (assets.empty()) {
        Diagnostics::Error("Invalid asset array. Possible AssetBundle issue.");
        return nullptr;
    }
    // With three models, 0 to 2 choose directly, while -1 or 3 falls through to the random draw.
    if (variant >= 0 && variant < std::ssize(assets)) return assets[variant];
    return (random != nullptr ? *random : EngineRandomGen::DefaultRandom()).RandomElement(assets);
}

void ThemedAssetRandomizerController::OnCreated() {
    _randomizers = GetComponentsInChildren<ChunkRandomizer>(Inactive::Include);
    GetComponent<ThemedAsset>()->OnAssetSpawned.Add(this, &ThemedAssetRandomizerController::Randomize);
    for (const Ref<ChunkRandomizer>& randomizer : _randomizers) {
        randomizer->Initialize();
    }
}

void ThemedAssetRandomizerController::Randomize() {
    for (const Ref<ChunkRandomizer>& randomizer : _randomizers) {
        randomizer->ApplyRandomizer(EngineRandomGen::DefaultRandom());
    }
}

}  // namespace Brantel::Vovezur
