/*
 * Prepares a chunk's pieces of track from the boundaries on its left, spawns transition assets
 * where the kind of left boundary changes, and tells each piece whether its neighbours have
 * shadows. Prepare clears the state of the last use; boundary events then move LastBoundaryType
 * along, and the graphics event refreshes the pieces. Neighbouring chunks are read through
 * Previous and Next, so the last piece is refreshed again when a next chunk is assigned or
 * prepared. Spawn and Despawn switch the chunk's object and pass the change on to its entities.
 */
#include "runner/track/chunks/vovezur_chunk.h"

#include <utility>

#include "core/collections/list_extensions.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/sort.h"
#include "platform/scene/transform.h"
#include "runner/track/chunks/chunk_theme_asset_renderer.h"
#include "runner/track/entities/track_controller.h"
#include "runner/track/entities/vovezur_entity.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {

DESCRIBE(ChunkTrackHandler) {
    FIELD(_trackControllers);
}

DESCRIBE(VovezurChunk) {
    FIELD(Tracks);
    FIELD(_trackHandler);
}

void ChunkTrackHandler::Refresh(Ref<TrackController> previous, Ref<TrackController> next) const {
    for (std::size_t index = 0; index < _trackControllers.size(); ++index) {
        RefreshAt(index, previous, next);
    }
}

// With a single piece, the last is also the first, so both arguments count. The check for an empty
// list must stay: size() is unsigned, and 0 - 1 would wrap round to a huge index.
void ChunkTrackHandler::RefreshLast(Ref<TrackController> previous, Ref<TrackController> next) const {
    if (!_trackControllers.empty()) RefreshAt(_trackControllers.size() - 1, previous, next);
}

// The arguments matter only at the ends of the list. Of three pieces, index 0 keeps the given
// previous and takes piece 1 as next, index 1 ignores both, and index 2 takes piece 1 and keeps
// the given next. A null neighbour counts as one without a shadow.
void ChunkTrackHandler::RefreshAt(std::size_t index, Ref<TrackController> previous, Ref<TrackController> next) const {
    if (index > 0) previous = _trackControllers[index - 1];
    if (index + 1 < _trackControllers.size()) next = _trackControllers[index + 1];
    _trackControllers[index]->Refresh(previous && previous->HasShadow, next && next->HasShadow);
}

void VovezurChunk::OnCreated() {
    Chunk::OnCreated();
    // Inactive entities are listed too: Spawn tests each one's state at the time, and Despawn must
    // reach them all.
    Entities = GetComponentsInChildren<VovezurEntity>(Inactive::Include);
    ChunkThemeAssetRenderer().BoundarySpawned.Add(this, &VovezurChunk::HandleBoundarySpawned);
    OnGraphicsSpawned.Add(this, &VovezurChunk::HandleOnGraphicsSpawned);
    NextChunkAssigned.Add(this, &VovezurChunk::RefreshFinalTrack);
    if (Tracks.empty()) ComputeTracks();
    // A template that names a piece it no longer has leaves a null entry, and the first Prepare would throw on it and
    // cost the chunk its floor.
    std::erase(Tracks, nullptr);
    if (!_trackHandler) Diagnostics::Warning("Track handler is null for chunk " + ObjectName());
}

void VovezurChunk::ComputeTracks() {
    Diagnostics::Warning("There are no tracks defined in " + ObjectName() +
                         ". Computing in runtime (We don't want this!!)");
    Tracks = GetComponentsInChildren<TrackController>(Inactive::Include);
    // The order has to be settled first, because the loop below places each piece by the one
    // before it.
    SafeSort(Tracks, [](const Ref<TrackController>& a, const Ref<TrackController>& b) { return a->CompareTo(*b); });
    for (std::size_t i = 1; i < Tracks.size(); ++i) {
        // Lays the pieces end to end: after one at position 30 with depth 20, the next goes to 50.
        // The first piece keeps its place.
        Tracks[i]->GetTransform().SetLocalPosition({0, 0, Tracks[i - 1]->Position() + Tracks[i - 1]->Depth()});
    }
}

void VovezurChunk::Prepare(Shared<BrantelRandom> random, Shared<Vovezur::ThemeConfig> themeConfig,
                           Shared<SectionConfig> owningSection) {
    // Null means that no left boundary has come yet in this use, which lets the first one take
    // over the previous chunk's kind.
    LastBoundaryType.Reset();
    GraphicsSpawned = false;
    OwningSection = std::move(owningSection);
    // Must be set before the loop, since GetBoundaryInfoAt reads it and gives a default result
    // without it.
    ThemeConfig = std::move(themeConfig);
    for (const Ref<TrackController>& track : Tracks) {
        const BoundaryTrackInfo info = GetBoundaryInfoAt(track->Position());
        track->Prepare(info.SpawnTracks, info.ShowShadows);
    }
    // The previous chunk's last piece borders on this chunk's first, which has only now been
    // prepared.
    if (const Ref<VovezurChunk> previous = Previous.As<VovezurChunk>()) previous->RefreshFinalTrack();
    // This is the overload inherited from Chunk, not a recursion. It starts with the theme, the
    // section and the pieces already set.
    Prepare(std::move(random));
}

void VovezurChunk::Spawn() {
    // Has to come before the loop: below an inactive object no entity is active in the hierarchy,
    // and all would be skipped.
    GetObject().SetActive(true);
    OnSpawned(this);
    for (const Ref<VovezurEntity>& entity : Entities) {
        if (entity->GetObject().IsActiveInHierarchy()) entity->Spawn();
    }
}

void VovezurChunk::Despawn() {
    OnDespawned(this);
    for (const Ref<VovezurEntity>& entity : Entities) {
        entity->Despawn();
    }
    // First, so that the entities that a revive had cleared do not come to life for an instant.
    GetObject().SetActive(false);
    for (const Ref<VovezurEntity>& entity : Entities) {
        entity->Enable();
    }
}

int VovezurChunk::CompareTo(const VovezurChunk& other) const {
    const float mine = GetTransform().Position().z;
    const float theirs = other.GetTransform().Position().z;
    return theirs < mine ? -1 : (mine < theirs ? 1 : 0);
}

// Depths from 0 to Depth() inclusive are looked up; others, or a theme without boundaries, give a
// default result. The search runs from the back of the list, so it finds the last left streak that
// starts at or before the cell. If a cell were 10 deep, depth 25 would be cell 2, and of left
// streaks listed at 0, 2 and 5 the one at 2 would be taken.
BoundaryTrackInfo VovezurChunk::GetBoundaryInfoAt(float depth) const {
    if (depth < 0 || depth > Depth() || !ThemeConfig || !ThemeConfig->Boundaries) return {};
    const int cell = Math::FloorToInt(depth / WorldConstants::CellDepth);
    const std::vector<BoundarySlotStreak>& streaks = Info().BoundaryStreaks;
    const auto streak = std::find_if(streaks.rbegin(), streaks.rend(), [&](const BoundarySlotStreak& candidate) {
        return candidate.Side == SideType::Left && candidate.StartOffset.z <= cell;
    });
    if (streak == streaks.rend()) return {};
    // A streak without a constraint of its own falls back on the renderer's constraint for the
    // left side.
    return ThemeConfig->Boundaries->GetTrackInfo(streak->Constraint ? streak->Constraint
                                                                    : ChunkThemeAssetRenderer().Constraints.Left);
}

void VovezurChunk::HandleBoundarySpawned(Shared<BoundarySlotAssetType> type, Vector3 position) {
    if (type->Side == SideType::Right) return;
    const Ref<VovezurChunk> previous = Previous.As<VovezurChunk>();
    // Carries the kind over the seam, so that a change exactly between two chunks still gets its
    // transitions.
    if (!LastBoundaryType && previous) LastBoundaryType = previous->LastBoundaryType;

    if (!SameName(type, LastBoundaryType) && ThemeConfig && ThemeConfig->Boundaries) {
        const BoundaryConfig& boundaries = *ThemeConfig->Boundaries;
        // For a change from A to B, this tries B's entering transition with A as the neighbour,
        // then A's exiting transition with B as the neighbour. Both may spawn at the same
        // position.
        TrySpawnTransition(boundaries.GetTransitionInfo(type, TransitionType::Entering), LastBoundaryType, position);
        TrySpawnTransition(boundaries.GetTransitionInfo(LastBoundaryType, TransitionType::Exiting), type, position);
    }
    // Comes last because both attempts above need the old kind, and because the move empties the
    // parameter. It also runs when no transition was tried.
    LastBoundaryType = std::move(type);
}

void VovezurChunk::TrySpawnTransition(const BoundaryTransitionInfo& info,
                                      const Shared<BoundarySlotAssetType>& neighbour, Vector3 position) {
    if (!info.AssetType || Lists::Contains(info.Exceptions, neighbour)) return;
    // Drawn only once an asset exists and the neighbour is no exception, so ruled-out transitions
    // use up no random number; moving this line would shift later draws. With a probability of
    // 0.3, a draw of 0.29 spawns and 0.3 does not.
    if (Random->Value() >= info.Probability) return;
    ChunkThemeAssetRenderer().SpawnAsset(info.AssetType, position, this)->ApplyRandomizers(*Random);
}

void VovezurChunk::HandleOnGraphicsSpawned(Ref<Chunk> /*chunk*/) {
    GraphicsSpawned = true;
    RefreshTracks();
}

void VovezurChunk::RefreshTracks() {
    if (_trackHandler) _trackHandler->Refresh(TrackBefore(), TrackAfter());
}

void VovezurChunk::RefreshFinalTrack() {
    if (_trackHandler) _trackHandler->RefreshLast(TrackBefore(), TrackAfter());
}

// Null when there is no previous chunk of this class or when it has no pieces; the handler then
// assumes no shadow on that side.
Ref<TrackController> VovezurChunk::TrackBefore() const {
    const Ref<VovezurChunk> previous = Previous.As<VovezurChunk>();
    return previous && !previous->Tracks.empty() ? previous->Tracks.back() : nullptr;
}

Ref<TrackController> VovezurChunk::TrackAfter() const {
    const Ref<VovezurChunk> next = Next().As<VovezurChunk>();
    return next ? Lists::FirstOrDefault(next->Tracks) : nullptr;
}

}  // namespace Brantel::Vovezur
