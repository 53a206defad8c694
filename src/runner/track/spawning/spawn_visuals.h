#pragma once

#include <vector>

#include "core/data_assets/data_asset_with_name.h"
#include "core/random/brantel_random.h"
#include "platform/base/described.h"
#include "platform/base/ordered_map.h"
#include "platform/base/ref.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Vovezur {

/// What an item looks like and is; `SpawnVisualsData` has the templates.
enum class SpawnerVisual {
    None = 0,
    Coin = 1,
    Key = 2,
    DoubleScore = 101,
    Magnet = 102,
    SuperSneakers = 103,
    TimeBooster = 201,
    Letter = 301,
    CharacterLetter = 302,
    Jetpack = 401,
    JetpackCoin = 402,
    MysteryBox = 501,
    SuperMysteryBox = 502,
    MysteryPowerup = 503,
    Pogostick = 601,
    PogostickCoin = 602,
    SeasonToken = 701,
};

struct WeightedPrefab {
    int Weight() const { return SpawnWeight; }

    Ref<SceneObject> Prefab;
    int SpawnWeight = 1;
};

struct SpawnVisualEntry {
    SpawnerVisual Visuals = SpawnerVisual::None;
    std::vector<WeightedPrefab> Prefabs;
};

struct SpawnVisualOverrideEntry : SpawnVisualEntry {
    /// Puts its templates ahead of those in force instead of replacing them.
    bool Append = false;
    /// When appending, the new weight of the first template in force.
    int OriginalVisualWeightOverride = 1;
};

class SpawnVisualsOverride : public DataAssetWithName {
public:
    std::vector<SpawnVisualOverrideEntry> Entries;
};

/// The templates for each kind of item, with a game mode's overrides laid over them.
class SpawnVisualsData {
public:
    /// Puts the configured entries in force.
    void Process();
    /// A kind with no template gets an empty object, so that the run goes on.
    Ref<SceneObject> GetSpawnPrefab(SpawnerVisual visual);
    void AddSpawnOverrides(const SpawnVisualsOverride& overrides);

private:
    DESCRIBED(SpawnVisualsData);

    std::vector<SpawnVisualEntry> _entries;
    OrderedMap<SpawnerVisual, std::vector<WeightedPrefab>> _cachedEntries;
    BrantelRandom _random;
};

}  // namespace Brantel::Vovezur
