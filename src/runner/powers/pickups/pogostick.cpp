/*
 * Places the coins and the prize of one pogo jump, using the jump's length, height and curve from
 * the config. Spawn fixes the start and the parent, which the two steps after it read, then lays
 * the coin rows and finally the prize. Both steps append to the list of spawned transforms, so it
 * holds the coins first and the prize, if there is one, last.
 */
#include "runner/powers/pickups/pogostick.h"

#include "core/gamedata/game_data_manager.h"
#include "core/random/brantel_random.h"
#include "core/systems/system_provider.h"
#include "platform/base/describe.h"
#include "runner/modes/game_mode_info.h"
#include "runner/track/spawning/spawn_data.h"
#include "runner/track/spawning/spawn_system.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {

DESCRIBE(PogostickCoinSpawner) {
    FIELD(_coinSpawner);
    FIELD(_config);
    FIELD(_coinYOffset);
    FIELD(_coinZStartOffset);
    FIELD(_coinZEndOffset);
    FIELD(_coinRows);
    FIELD(_powerupZOffset);
}

DESCRIBE(PogostickPickupConfig) {
    FIELD(_jumpHeight);
    FIELD(_jumpDistance);
    FIELD(_jumpHeightCurve);
    FIELD(_jumpApexTime);
    FIELD(_coinSpawner);
    FIELD(_coinDespawnOffset);
}

void PogostickCoinSpawner::Spawn(Vector3 position, ObjectArgument parent, Ref<CharacterMotor> /*motor*/) {
    // The height of the given position is dropped: the arc is measured from y = 0, wherever the
    // pickup itself hung.
    _startPos = {position.x, 0, position.z};
    _parent = parent.Get();
    SpawnedTransforms.clear();
    SpawnCoinRows();
    SpawnPowerup();
}

void PogostickCoinSpawner::SpawnCoinRows() {
    const float distance = _config->JumpDistance();
    // A jump of no length would divide by zero in the rows' progress along it.
    if (_coinRows < 1 || distance <= 0) return;
    // With a distance of 100, offsets of 10 and 10 and 4 rows, the step is 20: rows lie at 10, 30,
    // 50 and 70, with progress 0.1, 0.3, 0.5 and 0.7. No row lies on the end mark at 90, because
    // the last row's share is 3/4, not 1.
    const float rowStep = (distance - _coinZStartOffset - _coinZEndOffset) / static_cast<float>(_coinRows);
    for (int row = 0; row < _coinRows; ++row) {
        const float progress = std::lerp(_coinZStartOffset / distance, (distance - _coinZEndOffset) / distance,
                                         static_cast<float>(row) / static_cast<float>(_coinRows));
        const float y =
            _startPos.y + _coinYOffset + _config->JumpHeightCurve().Evaluate(progress) * _config->JumpHeight();
        const float z = _startPos.z + _coinZStartOffset + static_cast<float>(row) * rowStep;
        for (int lane = -1; lane <= 1; ++lane) {
            _coinSpawner->Spawn({static_cast<float>(lane) * WorldConstants::CellWidth, y, z}, _parent, nullptr);
            SpawnedTransforms.push_back(_coinSpawner->SpawnedTransform);
        }
    }
}

void PogostickCoinSpawner::SpawnPowerup() {
    const Shared<GameModeInfo> mode = GameModeInfo::Current();
    if (!mode) return;
    const PogostickSpawnGroup* group =
        GameDataManager::Instance().SpawnData()->PogostickSpawnEntries.Find(mode->Entry->PogoSpawnId);
    const Ref<ISpawnSystem> spawnSystem = GetSystem<ISpawnSystem>();
    if (group == nullptr || !spawnSystem) return;
    const Shared<SpawnID> id = spawnSystem->PickSpawnIDFromEntries(group->Entries);
    if (!id || !id->Spawner()) return;
    const int lane = BrantelRandomContainer::Instance().RandomLaneNumber();
    // The curve's value at progress 1 puts the prize at the height where the jump ends, though its
    // z may lie past that by the offset.
    const float y = _startPos.y + _coinYOffset + _config->JumpHeightCurve().Evaluate(1) * _config->JumpHeight();
    const float z = _startPos.z + _config->JumpDistance() + _powerupZOffset;
    id->Spawner()->Spawn({static_cast<float>(lane) * WorldConstants::CellWidth, y, z}, _parent, nullptr);
    SpawnedTransforms.push_back(id->Spawner()->SpawnedTransform);
    spawnSystem->NotifySpawnIDUsed(*id, z);
}

}  // namespace Brantel::Vovezur
