#pragma once

#include "platform/base/described.h"
#include "platform/base/shared.h"
#include "runner/character/motor/motor_types.h"
#include "runner/track/entities/vovezur_entity.h"
#include "runner/track/spawning/spawn_data.h"

namespace Brantel::Vovezur {

class Spawner;

/// A place for items, which become its children. Its spawner is either authored or chosen by the spawn system.
class SpawnLocation : public VovezurEntity {
public:
    SpawnLocationGroup SpawnGroup() const { return _spawnGroup; }
    /// Whether the choice has been made; it may have been nothing.
    bool HasBeenFilled() const { return _hasBeenFilled; }
    const Shared<Vovezur::Spawner>& Spawner() const { return _spawner; }
    void FillSpawnLocation(Shared<Vovezur::Spawner> spawner);
    float WorldZ() const;
    /// Below 0 when this location lies nearer along z than `other`: a sort puts them in track order.
    int CompareTo(const SpawnLocation& other) const;

    void Spawn() override;
    void Despawn() override;
    void Disable() override;
    void RespawnAll();
    void DespawnAll();

    bool IsWithinPreserveRange() const;
    bool IsPlayerGonnaFlyOver() const;

private:
    DESCRIBED(SpawnLocation);

    void OnEnabled() override;
    void OnFlightStarted(FlightMode mode);
    void SetListening(bool listen);

    Shared<Vovezur::Spawner> _spawnerOverride;
    SpawnLocationGroup _spawnGroup = SpawnLocationGroup::None;
    bool _debug = false;
    bool _alwaysDisableWhenFlyingOver = false;
    /// Items nearer than this stay when a flight starts.
    float _preserveWhenFlyoverDistance = 200;
    bool _hasBeenFilled = false;
    Shared<Vovezur::Spawner> _spawner;
    bool _listening = false;
};

}  // namespace Brantel::Vovezur
