#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "runner/track/entities/vovezur_entity.h"

namespace Brantel::Vovezur {

class Chunk;

class MovingBlockerVisuals : public Component {
public:
    virtual void StartMove() = 0;
    virtual void Reset() = 0;
};

/// A blocker whose themed graphics start to move when the runner comes near.
class MovingBlocker : public VovezurEntity {
public:
    void Despawn() override;

private:
    DESCRIBED(MovingBlocker);

    void OnCreated() override;
    void OnUpdate() override;
    void OnGraphicsSpawned(Ref<Chunk> chunk);
    void ResetVisuals();

    Ref<Chunk> _chunk;
    float _startMoveDistance = 250;
    bool _moved = false;
    std::vector<Ref<MovingBlockerVisuals>> _visuals;
};

}  // namespace Brantel::Vovezur
