#pragma once

#include "platform/scene/component.h"
#include "runner/character/motor/motor_types.h"

namespace Brantel::Vovezur {

class Chunk;

/// Marks the spot in a landing chunk where a flight should come down, and announces it when the chunk is placed.
class LandingChunkHelper : public Component {
private:
    DESCRIBED(LandingChunkHelper);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnChunkPrepared(Ref<Chunk> chunk);

    Ref<Chunk> _chunk;
    FlightMode _flightMode = FlightMode::None;
};

}  // namespace Brantel::Vovezur
