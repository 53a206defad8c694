/*
 * Carries the runner through a timed flight above a line of coins. Activation announces where the
 * flight would like to land, and the flight itself begins only when the placed landing comes back
 * as an event; that handler starts the motor's flight, the coin line and the despawner, and fits
 * the power's duration to the distance. The spawner lays its line in a routine on the runner's
 * component, and its position, target and live coins must move together when the world is shifted.
 * The despawner serves as the coins' parent and removes them when the power is deactivated.
 */
#include "runner/powers/effects/jetpack_power_effect.h"

#include <algorithm>

#include "core/events/event_provider.h"
#include "core/pooling/pool_manager.h"
#include "core/pooling/spawn_pool.h"
#include "core/random/brantel_random.h"
#include "core/systems/system_provider.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "runner/character/abilities/character_motor_abilities.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/powers/pickups/despawners.h"
#include "runner/powers/power.h"
#include "runner/powers/power_config.h"
#include "runner/track/route/route_generation_system.h"
#include "runner/track/route/route_landing_info.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {

DESCRIBE(JetpackCoinSpawner) {
    FIELD(_spawner, RequiredInContent());
    FIELD(_coinYOffset);
    FIELD(_distanceBetweenCoins);
    FIELD(_coinsBetweenPathNodes);
    FIELD(_debug);
}

DESCRIBE(JetpackPowerEffect) {
    FIELD(_coinSpawner, RequiredInContent());
    FIELD(_eventDespawnerPrefab);
    FIELD(_flyingLaneChanging);
    FIELD(_targetHeight);
    FIELD(_flightSpeedMultiplier);
    FIELD(_heightAdjustmentTime);
    FIELD(_coinZStartOffset);
}

void JetpackCoinSpawner::Spawn(Vector3 position, ObjectArgument runner, Ref<CharacterMotor> /*motor*/) {
    // Only the z of the given position is used later: the sideways place comes from the lane and
    // the height from FlightHeight.
    if (_debug) Diagnostics::Info("JetpackCoinSpawner.Spawn");
    Reset();
    const Ref<SceneObject> object = runner.Get();
    _runner = object ? object->GetComponent<Component>() : nullptr;
    // A stream handed in from outside is kept and not owned, so it has to outlive the line.
    if (!Random) {
        _ownRandom = std::make_unique<BrantelRandom>();
        Random = _ownRandom.get();
    }
    _position = position.z;
    _track = 0;
}

void JetpackCoinSpawner::SetTarget(float target, ObjectArgument parent) {
    if (_debug) Diagnostics::Info(fmt::format("Jetpack coin spawner - SetTarget (spawning coins), target {0}", target));
    _coinParent = parent.Get();
    Target = target;
    // Two routines at once would both advance the same position and lane.
    _spawning.Stop();
    if (_runner) _spawning = _runner->StartRoutine(SpawnLine());
}

JetpackCoinSpawner::~JetpackCoinSpawner() {
    // The routine runs on the runner's component and the pool holds a callback, so both could
    // reach this object after it is gone.
    _spawning.Stop();
    if (_coinSpawnPool) _coinSpawnPool->OnDespawned.RemoveAll(this);
}

void JetpackCoinSpawner::Reset() {
    _spawning.Stop();
    SubscribeToPool();
    // Only forgets the coins; taking them off the track is the despawner's work.
    _spawnedTransforms.clear();
}

void JetpackCoinSpawner::SubscribeToPool() {
    // A pool made anew for a later scene is looked up again.
    if (_coinSpawnPool || !_spawner) return;
    _coinSpawnPool = PoolManager::Pools().Find(_spawner->PoolName());
    if (_coinSpawnPool) _coinSpawnPool->OnDespawned.Add(this, &JetpackCoinSpawner::OnCoinDespawned);
}

void JetpackCoinSpawner::OnCoinDespawned(const Ref<SceneObject>& coin) {
    const auto found = std::ranges::find_if(_spawnedTransforms, [&coin](const Ref<Transform>& spawned) {
        return spawned && coin && &spawned->GetObject() == coin.Get();
    });
    // The pool may report a coin that this line did not place or has already forgotten.
    if (found == _spawnedTransforms.end()) return;
    _spawnedTransforms.erase(found);
    if (_debug) Diagnostics::Info(fmt::format("Removing spawned coin, {0} left", _spawnedTransforms.size()));
}

// With a spacing of 30 and two coins per node, a line from z 0 has coins at 0 and 30. If the lane
// then changes, a coin between the lanes follows at 60 and the new lane starts at 90; if it stays,
// the next coin is at 60.
Routine JetpackCoinSpawner::SpawnLine() {
    int nodeCounter = _coinsBetweenPathNodes;
    // Position and target are read anew after each frame's wait, so a shift of the world in
    // between does not upset the line.
    while (_position < Target) {
        if (_debug) Diagnostics::Info(fmt::format("Spawn internal _position {0} target {1}", _position, Target));
        SpawnCoin(static_cast<float>(_track), _position, _coinParent);
        if (--nodeCounter <= 0) {
            _track = TrackTransition(_track);
            nodeCounter = _coinsBetweenPathNodes;
        }
        _position += _distanceBetweenCoins;
        co_await Wait::Frame();
    }
}

int JetpackCoinSpawner::TrackTransition(int track) {
    const int step = Random ? Random->Range(-1, 2) : 0;
    // Lanes run from -1 to 1. A step of 1 from lane 1 is clamped back to 1, which counts as no
    // change and adds no coin.
    const int lane = std::clamp(track + step, -1, 1);
    if (lane != track) {
        _position += _distanceBetweenCoins;
        // Half a step lies between the two lanes: from lane 0 with a step of 1 the coin hangs at
        // 0.5.
        SpawnCoin(static_cast<float>(track) + static_cast<float>(step) * 0.5f, _position, _coinParent);
    }
    return lane;
}

void JetpackCoinSpawner::SpawnCoin(float track, float zPos, ObjectArgument parent) {
    if (!_spawner) return;
    // Cleared first, so that a spawn which yields nothing is not taken for the previous coin.
    _spawner->SpawnedTransform = nullptr;
    _spawner->Spawn({track * WorldConstants::CellWidth, FlightHeight + _coinYOffset, zPos}, parent, nullptr);
    // A coin listed twice would be moved twice by WorldReposition.
    if (_spawner->SpawnedTransform &&
        std::ranges::find(_spawnedTransforms, _spawner->SpawnedTransform) == _spawnedTransforms.end()) {
        _spawnedTransforms.push_back(_spawner->SpawnedTransform);
    }
    // The pool may have been made by this very spawn.
    SubscribeToPool();
}

void JetpackCoinSpawner::WorldReposition(float amount) {
    // Coins that went back to the pool left the set as they went; a destroyed one reads as null.
    std::erase_if(_spawnedTransforms, [](const Ref<Transform>& coin) { return !coin; });
    if (_debug) {
        Diagnostics::Info(fmt::format("Jetpack coin spawner world repositions. Number of controlled transforms: {0}",
                                      _spawnedTransforms.size()));
    }
    // Moving both by the same amount leaves the rest of the line as long as it was: position 500
    // and target 2000, shifted by 300, become 200 and 1700.
    _position -= amount;
    Target -= amount;
    for (const Ref<Transform>& coin : _spawnedTransforms) {
        coin->Translate({0, 0, -amount});
    }
}

float JetpackPowerEffect::FlightSpeed() const {
    return Motor().ForwardSpeedTarget() * _flightSpeedMultiplier;
}

void JetpackPowerEffect::OnInitialized() {
    _characterSystem = GetSystem<MainCharacterSystem>();
    _routeGenerationSystem = GetSystem<RouteGenerationSystem>();
}

void JetpackPowerEffect::OnActivated() {
    // Added before the dispatch below, so that a landing placed during that very call is not
    // missed.
    EventProvider::Route_LandingPlaced.AddListener(this, &JetpackPowerEffect::OnLandingPlaced);
    const Ref<RouteGenerationSystem> route = _routeGenerationSystem;
    const float startZ = route ? route->StartPos().z : 0;
    // The wanted landing is measured from the route's start. For a runner at z 100, a route start
    // of 50, a duration of 5 and a speed of 200, it is 100 + 1000 - 50 = 1050.
    const float landing = Motor().WorldPlacerPosition().z + Owner()->Config()->BaseDuration * FlightSpeed() - startZ;
    EventProvider::Route_LandingScheduled.DispatchEvent(RouteLandingInfo::Jetpack(landing));
    if (_flyingLaneChanging) {
        _laneChangeAbilityInstance =
            Motor().Abilities()->AddAbility(MakeShared<LaneChangeAbilityInstance>(*_flyingLaneChanging));
        _laneChangeAbilityInstance->RegisterUser(this);
    }
    Character().Stumble()->AddInvincibilityOwner(this);
}

void JetpackPowerEffect::OnLandingPlaced(const RouteLandingInfo& landing) {
    // One landing is enough for a flight; a later one must not start it again.
    EventProvider::Route_LandingPlaced.RemoveListeners(this);
    CharacterMotor& motor = Motor();
    const float speed = FlightSpeed();
    const float groundZ = motor.WorldPlacerPosition().z;
    // A runner standing still would divide by zero, and an infinite flight never lands.
    const float flightTime = speed > 0 ? (landing.Position - groundZ) / speed : 0;
    motor.Fly(_targetHeight, flightTime, speed, _heightAdjustmentTime, landing.Mode);

    // A second landing for one flight would otherwise orphan the first line's coins, which nothing then removes.
    if (_despawner) DespawnCoins();
    _despawner = Instantiate(_eventDespawnerPrefab);
    _coinSpawner->FlightHeight = _targetHeight;
    _coinSpawner->Random = &BrantelRandomContainer::Instance().Random;
    // Leaves room for the climb: at a speed of 200, with the default offset of 200 and climb time
    // of 0.1, the first coin is 220 ahead of the runner.
    const Vector3 start =
        motor.WorldPlacerPosition() + Vector3{0, 0, _coinZStartOffset + speed * _heightAdjustmentTime};
    // Spawn has to come before SetTarget, because it stops any old line and sets the runner and
    // the start that the new routine needs. Height and random stream are set before both.
    _coinSpawner->Spawn(start, *this, Ref<CharacterMotor>(&motor));
    _coinSpawner->SetTarget(landing.Position, _despawner);
    _despawner->Init();
    // The power ends as the runner lands, whatever its configured time.
    Owner()->AdjustDuration(flightTime);
}

void JetpackPowerEffect::OnDeactivated() {
    EventProvider::Route_LandingPlaced.RemoveListeners(this);
    if (_laneChangeAbilityInstance) _laneChangeAbilityInstance->UnregisterUser(this);
    Character().Stumble()->RemoveInvincibilityOwner(this);
    // The line is stopped before its coins are removed, or the routine could go on laying coins
    // after the despawner has been let go.
    _coinSpawner->Reset();
    DespawnCoins();
}

void JetpackPowerEffect::OnExpired() {
    EventProvider::Route_LandingPlaced.RemoveListeners(this);
}

void JetpackPowerEffect::DespawnCoins() {
    if (_despawner) _despawner->DespawnAll();
    _despawner = nullptr;
}

}  // namespace Brantel::Vovezur
