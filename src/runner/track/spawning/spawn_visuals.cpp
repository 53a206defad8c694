#include "runner/track/spawning/spawn_visuals.h"

#include <fmt/core.h>

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(SpawnerVisual, None, Coin, Key, DoubleScore, Magnet, SuperSneakers, TimeBooster, Letter, CharacterLetter,
              Jetpack, JetpackCoin, MysteryBox, SuperMysteryBox, MysteryPowerup, Pogostick, PogostickCoin, SeasonToken);

DESCRIBE(WeightedPrefab) {
    FIELD(Prefab);
    FIELD(SpawnWeight);
}

DESCRIBE(SpawnVisualEntry) {
    FIELD(Visuals);
    FIELD(Prefabs);
}

DESCRIBE(SpawnVisualOverrideEntry) {
    FIELD(Append);
    FIELD(OriginalVisualWeightOverride);
}

DESCRIBE(SpawnVisualsOverride) {
    FIELD(Entries);
}

DESCRIBE(SpawnVisualsData) {
    FIELD(_entries);
}

void SpawnVisualsData::Process() {
    for (const SpawnVisualEntry& entry : _entries) {
        _cachedEntries.Set(entry.Visuals, entry.Prefabs);
    }
}

Ref<SceneObject> SpawnVisualsData::GetSpawnPrefab(SpawnerVisual visual) {
    std::vector<WeightedPrefab>& prefabs = _cachedEntries[visual];
    if (const Ref<SceneObject> prefab = _random.WeightedElement(prefabs).Prefab) return prefab;
    const Ref<SceneObject> placeholder = SceneObject::Create(fmt::format("MissingSpawnVisual: {}", EnumName(visual)));
    prefabs = {{placeholder}};
    return placeholder;
}

void SpawnVisualsData::AddSpawnOverrides(const SpawnVisualsOverride& overrides) {
    for (const SpawnVisualOverrideEntry& entry : overrides.Entries) {
        std::vector<WeightedPrefab>& prefabs = _cachedEntries[entry.Visuals];
        if (!entry.Append) prefabs.clear();
        // The new weight goes on the copy in force, never on the configured template: written there, one mode's
        // override would stay for every later run of the session, down to a kind that no longer spawns at weight 0.
        if (!prefabs.empty()) prefabs.front().SpawnWeight = entry.OriginalVisualWeightOverride;
        prefabs.insert(prefabs.begin(), entry.Prefabs.begin(), entry.Prefabs.end());
    }
}

}  // namespace Brantel::Vovezur
