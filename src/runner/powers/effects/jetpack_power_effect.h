#pragma once

#include <memory>
#include <vector>

#include "runner/character/abilities/motor_abilities.h"
#include "runner/powers/power_effect.h"
#include "runner/track/spawning/spawner.h"

namespace Brantel {
class BrantelRandom;
class SpawnPool;
}  // namespace Brantel

namespace Brantel::Vovezur {

class MainCharacterSystem;
class RouteGenerationSystem;

class EventDespawner;
struct RouteLandingInfo;

/// Lays the line of coins that a jetpack flies over, one coin a frame, changing lanes now and then.
class JetpackCoinSpawner : public Spawner {
public:
    static constexpr std::string_view MenuName = "JetpackCoinSpawner";

    ~JetpackCoinSpawner() override;

    /// Forgets what it spawned before; nothing is spawned until `SetTarget`.
    void Spawn(Vector3 position, ObjectArgument runner, Ref<CharacterMotor> motor) override;
    /// Starts the line on the runner's component, up to the world z `target`, below `parent`.
    void SetTarget(float target, ObjectArgument parent);
    void Reset();
    void WorldReposition(float amount);
    /// The coins of the line that are still out.
    const std::vector<Ref<Transform>>& SpawnedTransforms() const { return _spawnedTransforms; }
    /// The next lane: the same or a neighbour.
    int TrackTransition(int track);
    void SpawnCoin(float track, float zPos, ObjectArgument parent);

    /// Above which the coins hang.
    float FlightHeight = 0;
    float Target = 0;
    BrantelRandom* Random = nullptr;

private:
    DESCRIBED(JetpackCoinSpawner);

    Routine SpawnLine();
    void SubscribeToPool();
    void OnCoinDespawned(const Ref<SceneObject>& coin);

    Shared<SingleSpawner> _spawner;
    float _coinYOffset = 6;
    float _distanceBetweenCoins = 30;
    int _coinsBetweenPathNodes = 2;
    bool _debug = false;
    std::vector<Ref<Transform>> _spawnedTransforms;
    Ref<SceneObject> _coinParent;
    Ref<Component> _runner;
    float _position = 0;
    int _track = 0;
    RoutineHandle _spawning;
    /// The stream made for a line that was given none.
    std::unique_ptr<BrantelRandom> _ownRandom;
    /// Found on first use; a coin that goes back to it is no longer the line's, though the track may reuse it.
    Ref<SpawnPool> _coinSpawnPool;
};

/// Flies the runner high over a line of coins until a landing that the route places.
class JetpackPowerEffect : public PowerEffect {
public:
    void OnInitialized() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnExpired() override;

    float FlightSpeed() const;

private:
    DESCRIBED(JetpackPowerEffect);

    void OnLandingPlaced(const RouteLandingInfo& landing);
    void DespawnCoins();

    Shared<JetpackCoinSpawner> _coinSpawner;
    Ref<EventDespawner> _eventDespawnerPrefab;
    /// May be null.
    Shared<LaneChangeAbility> _flyingLaneChanging;
    float _targetHeight = 0;
    float _flightSpeedMultiplier = 2;
    /// In seconds.
    float _heightAdjustmentTime = 0.1f;
    float _coinZStartOffset = 200;
    Shared<LaneChangeAbilityInstance> _laneChangeAbilityInstance;
    Ref<EventDespawner> _despawner;
    Ref<MainCharacterSystem> _characterSystem;
    Ref<RouteGenerationSystem> _routeGenerationSystem;
};

}  // namespace Brantel::Vovezur
