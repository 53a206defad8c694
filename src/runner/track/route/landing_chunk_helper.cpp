/*
 * While enabled, listens for its chunk's OnPrepared and answers by dispatching Route_LandingPlaced
 * with its own position and flight mode.
 */
#include "runner/track/route/landing_chunk_helper.h"

#include "core/events/event_provider.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/route/route_landing_info.h"

namespace Brantel::Vovezur {

DESCRIBE(LandingChunkHelper) {
    FIELD(_chunk);
    FIELD(_flightMode);
}

void LandingChunkHelper::OnEnabled() {
    _chunk->OnPrepared.Add(this, &LandingChunkHelper::OnChunkPrepared);
}

void LandingChunkHelper::OnDisabled() {
    if (_chunk) _chunk->OnPrepared.Remove(this, &LandingChunkHelper::OnChunkPrepared);
}

void LandingChunkHelper::OnChunkPrepared(Ref<Chunk> /*chunk*/) {
    // The z is read at each announcement, not once on enabling, because the chunk's position can
    // change between uses.
    EventProvider::Route_LandingPlaced.DispatchEvent(RouteLandingInfo::From(GetTransform().Position().z, _flightMode));
}

}  // namespace Brantel::Vovezur
