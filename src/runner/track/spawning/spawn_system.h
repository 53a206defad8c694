#pragma once

#include <string>
#include <string_view>

#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "platform/scene/scene_object.h"
#include "runner/track/spawning/spawn_data.h"
#include "runner/track/spawning/spawn_visuals.h"

namespace Brantel::Vovezur {

class SpawnID;
class SpawnIDCollection;
class SpawnLocation;
class SpawnLogic;

/// Decides what lies at each spawn location that has no spawner of its own, by the game mode's spawn sets.
class ISpawnSystem {
public:
    virtual ~ISpawnSystem() = default;

    virtual const Shared<SpawnIDCollection>& SpawnIDs() const = 0;
    /// Forgets the distances and the waiting locations, and reads the game mode's sets again.
    virtual void ResetSpawnController() = 0;
    virtual void WorldReposition(float amount) = 0;
    virtual void RegisterSpawnLocation(Ref<SpawnLocation> location) = 0;
    /// For an item that was placed by other means, so that the next one keeps its distance.
    virtual void NotifySpawnIDUsed(const SpawnID& id, float z) = 0;
    virtual void ForceNextSpawn(Shared<SpawnID> id) = 0;
    /// Each frame of a run, after the route: fills the waiting locations, or leaves them empty for good.
    virtual void UpdateSpawns() = 0;
    /// By weight; null for no entries.
    virtual Shared<SpawnID> PickSpawnIDFromEntries(const SpawnEntryList& entries) const = 0;

    /// These two count from the next reset.
    virtual void AddCustomSpawnSet(std::string id) = 0;
    virtual void RemoveCustomSpawnSet(std::string_view id) = 0;
    virtual void AddSpawnLogic(SpawnLogicKind kind, Shared<SpawnLogic> logic) = 0;
    virtual void RemoveSpawnLogic(SpawnLogicKind kind) = 0;

    virtual Ref<SceneObject> GetSpawnPrefab(SpawnerVisual visual) = 0;
    virtual void AddSpawnOverrides(const SpawnVisualsOverride& overrides) = 0;
};

}  // namespace Brantel::Vovezur
