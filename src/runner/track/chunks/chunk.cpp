/*
 * Keeps a track chunk's layout, its links to its neighbours and the components found under it.
 * Creation gathers those components once, Prepare then randomizes the chunk for a placement, and
 * MirrorCallback flips the layout in place.
 */
#include "runner/track/chunks/chunk.h"

#include <utility>

#include "core/random/brantel_random.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "runner/track/chunks/chunk_asset_placer.h"
#include "runner/track/chunks/chunk_theme_asset_renderer.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {
namespace {

void Mirror(SideType& side, Vector3i& offset) {
    side = side == SideType::Left ? SideType::Right : SideType::Left;
    offset.x = -offset.x;
}

}  // namespace

DESCRIBE(ChunkRandomizer) {}

DESCRIBE(Chunk::ChunkInfo) {
    FIELD(ExitAnchorOffset);
    FIELD(SpawnBoundaryAssets);
    FIELD(BoundarySlots);
    FIELD(BoundaryStreaks);
}

DESCRIBE(Chunk) {
    FIELD(_info);
    FIELD(_chunkThemeAssetRenderer);
}

void Chunk::OnCreated() {
    _chunkThemeAssetRenderer->Initialize(*this);
    // Streaks from content take precedence. A chunk that has no slots either also gets here and
    // keeps an empty list.
    if (_info.BoundaryStreaks.empty()) {
        Diagnostics::Warning("The boundary slot streaks for " + ObjectName() +
                             " is empty. Computing them at runtime !!");
        _info.BoundaryStreaks = ComputeBoundaryStreaks(_info.BoundarySlots);
    }
    _randomizers = GetComponentsInChildren<ChunkRandomizer>(Inactive::Include);
    _assetPlacers = GetComponentsInChildren<ChunkAssetPlacer>(Inactive::Include);
    for (const Ref<ChunkRandomizer>& randomizer : _randomizers) {
        randomizer->Initialize();
    }
    _colliders = GetComponentsInChildren<Collider>(Inactive::Include);
}

float Chunk::Depth() const {
    return static_cast<float>(_info.ExitAnchorOffset.z) * WorldConstants::CellDepth;
}

float Chunk::StartZ() const {
    return GetTransform().LocalPosition().z;
}

// The offset is added unrotated, which relies on chunks being placed without rotation, as
// ChunkBuilder does.
Vector3 Chunk::ExitAnchorWorldPosition() const {
    return GetTransform().LocalPosition() + WorldConstants::WorldFromCellPosition(_info.ExitAnchorOffset);
}

void Chunk::SetNext(Ref<Chunk> next) {
    _next = next;
    NextChunkAssigned();
}

// Needs a non-null generator. It is stored before the randomizers run, and OnPrepared comes last
// so that listeners find them applied.
void Chunk::Prepare(Shared<BrantelRandom> random) {
    Random = std::move(random);
    for (const Ref<ChunkRandomizer>& randomizer : _randomizers) {
        randomizer->ApplyRandomizer(*Random);
    }
    OnPrepared(this);
}

// Slots and streaks flip together so that they keep agreeing. An exit of (2, 0, 16) becomes (-2,
// 0, 16): z, and so Depth, stays the same, and a second call undoes the first.
void Chunk::MirrorCallback() {
    _info.ExitAnchorOffset.x = -_info.ExitAnchorOffset.x;
    for (ChunkBoundarySlot& slot : _info.BoundarySlots) {
        Mirror(slot.Side, slot.Offset);
    }
    for (BoundarySlotStreak& streak : _info.BoundaryStreaks) {
        Mirror(streak.Side, streak.StartOffset);
    }
}

void Chunk::DisableColliders() {
    for (const Ref<Collider>& collider : _colliders) {
        collider->SetEnabled(false);
    }
}

// Not an exact reverse of DisableColliders: a collider on an inactive object stays as it is, and
// one that was off beforehand comes on.
void Chunk::EnableColliders() {
    for (const Ref<Collider>& collider : _colliders) {
        if (collider->GetObject().IsActiveInHierarchy()) collider->SetEnabled(true);
    }
}

void Chunk::ToggleColliders() {
    for (const Ref<Collider>& collider : _colliders) {
        collider->SetEnabled(!collider->IsEnabled());
    }
}

}  // namespace Brantel::Vovezur
