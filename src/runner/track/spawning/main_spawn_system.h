/*
 * Declares the system that matches waiting track locations with items from the active spawn
 * groups. Settings and visuals sit in the data component, while the state of a run sits in the
 * system itself. Setup has to supply the normal logic and a reset has to build the active groups
 * before UpdateSpawns can fill anything from them; locations registered in between wait in a queue
 * for that call.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/systems/scene_systems.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "runner/track/spawning/spawn_data.h"
#include "runner/track/spawning/spawn_location.h"
#include "runner/track/spawning/spawn_logic.h"
#include "runner/track/spawning/spawn_system.h"
#include "runner/track/spawning/spawn_visuals.h"
#include "runner/track/spawning/spawner.h"

namespace Brantel::Vovezur {

class MainSpawnSystemData : public Component {
public:
    bool ShowDebugLogs = false;
    Shared<SpawnIDCollection> SpawnIds;
    SpawnVisualsData SpawnVisuals;
};

/// A group with the entries of all its active sets.
struct GeneratedSpawnSet : SpawnGroupData {
    SpawnEntryList SpawnEntries;
};

class MainSpawnSystem final : public DataThemeSystem<MainSpawnSystemData, ISpawnSystem>, public ISpawnSystem {
public:
    void InitializeData(Ref<SystemDataContainer> data) override;
    void Setup() override;

    const Shared<SpawnIDCollection>& SpawnIDs() const override { return _data->SpawnIds; }
    void ResetSpawnController() override;
    void WorldReposition(float amount) override;
    // Only queues the location. If it is switched off before the next UpdateSpawns, it is dropped
    // unfilled.
    void RegisterSpawnLocation(Ref<SpawnLocation> location) override { _pendingLocations.push_back(location); }
    void NotifySpawnIDUsed(const SpawnID& id, float z) override;
    void ForceNextSpawn(Shared<SpawnID> id) override;
    void UpdateSpawns() override;
    Shared<SpawnID> PickSpawnIDFromEntries(const SpawnEntryList& entries) const override;

    // Takes effect at the next ResetSpawnController. The id is not checked here; an unknown one is
    // skipped when the groups are built.
    void AddCustomSpawnSet(std::string id) override { _extraSpawnSets.push_back(std::move(id)); }
    void RemoveCustomSpawnSet(std::string_view id) override;
    void AddSpawnLogic(SpawnLogicKind kind, Shared<SpawnLogic> logic) override { _spawnLogics.Set(kind, logic); }
    // Entries of a removed kind fall back to the normal logic. Normal itself must stay or be
    // replaced, as nothing stands behind it.
    void RemoveSpawnLogic(SpawnLogicKind kind) override { _spawnLogics.Remove(kind); }

    Ref<SceneObject> GetSpawnPrefab(SpawnerVisual visual) override {
        return _data->SpawnVisuals.GetSpawnPrefab(visual);
    }
    void AddSpawnOverrides(const SpawnVisualsOverride& overrides) override {
        _data->SpawnVisuals.AddSpawnOverrides(overrides);
    }

private:
    void UpdateActiveSpawnSets();
    void ActivateSet(std::string_view setId);
    void PurgeInvalidBlockingSets();
    // Expects the queue to hold only live, active locations, which UpdateSpawns sees to first.
    void FillAllSpawnLocations();
    bool TryForceSpawn();
    // True when at least one location was filled, which decides whether a blocking group ends the
    // pass.
    bool TryActivateSpawnSet(const GeneratedSpawnSet& set);
    bool TryFillSpawnLocation(const GeneratedSpawnSet& set, SpawnLocation& location);
    /// Without a location, distance and group are not looked at. The list lasts until the next call.
    const SpawnEntryList& GetValidEntries(const GeneratedSpawnSet& set, const SpawnLocation* location);
    bool ValidateEntry(const SpawnEntryData& entry, const SpawnLocation* location) const;
    const SpawnLogic& LogicOf(const SpawnEntryData& entry) const;
    float LastSpawnZ(std::string_view id) const;

    /// By group id, and by the name of a spawn id.
    CaseBlindMap<float> _lastSpawnZ;
    std::vector<Ref<SpawnLocation>> _pendingLocations;
    /// By falling priority.
    std::vector<GeneratedSpawnSet> _activeSpawnSets;
    std::vector<std::string> _extraSpawnSets;
    // Holds one item at most: a later valid request replaces it, and it waits through passes in
    // flight or without a free location.
    Shared<SpawnID> _forcedSpawn;
    OrderedMap<SpawnLogicKind, Shared<SpawnLogic>> _spawnLogics;
    // The buffer behind GetValidEntries, so that call must not be repeated while its earlier
    // result is still being read.
    SpawnEntryList _spawnEntryDatasHelper;
};

}  // namespace Brantel::Vovezur
