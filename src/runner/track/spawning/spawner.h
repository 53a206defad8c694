#pragma once

#include <string>

#include "core/data_assets/data_asset_with_name.h"
#include "core/data_assets/engine_collection.h"
#include "platform/assets/asset.h"
#include "platform/base/described.h"
#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "runner/track/spawning/spawn_visuals.h"

namespace Brantel::Vovezur {

class CharacterMotor;

/// Puts pooled items on the track.
class Spawner : public ConfigAsset {
public:
    /// The motor may be null.
    virtual void Spawn(Vector3 position, ObjectArgument parent, Ref<CharacterMotor> motor) = 0;
    /// One item of its kind, at that world pose. Return it with `PoolManager::Despawn`.
    Ref<SceneObject> SpawnItem(Vector3 position, Quaternion rotation, ObjectArgument parent) const;

    SpawnerVisual Visual() const { return _visual; }
    /// The pool that its items come from.
    std::string_view PoolName() const;

protected:
    /// Spawns an item and tells its pickup where it is.
    Ref<SceneObject> SpawnPickup(Vector3 position, ObjectArgument parent, bool isInAir) const;

private:
    DESCRIBED(Spawner);

    SpawnerVisual _visual = SpawnerVisual::None;
    /// Empty for the default pool.
    std::string _poolName;
};

class SingleSpawner : public Spawner {
public:
    void Spawn(Vector3 position, ObjectArgument parent, Ref<CharacterMotor> motor) override;

    /// The item spawned last.
    Ref<Transform> SpawnedTransform;
};

/// The name by which the game data asks for a single item.
class SpawnID : public DataAssetWithName {
public:
    const Shared<SingleSpawner>& Spawner() const { return _spawner; }

private:
    DESCRIBED(SpawnID);

    Shared<SingleSpawner> _spawner;
};

class SpawnIDCollection : public EngineCollection<SpawnID> {
    DESCRIBED(SpawnIDCollection);
};

}  // namespace Brantel::Vovezur
