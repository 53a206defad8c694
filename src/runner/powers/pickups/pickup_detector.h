#pragma once

#include <optional>
#include <vector>

#include "platform/base/color.h"

#include "platform/physics/physics.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class CharacterGraphicsController;
class CharacterMotor;

/// Picks up what lies on the stretch of track that the runner has covered since the last frame.
class PickupDetector : public Component {
private:
    DESCRIBED(PickupDetector);
    void OnCreated() override;
    void OnUpdate() override;

    void Sweep(Vector3 position, Vector3 delta);
    void PickUpAlong(const Ray& ray, float length);
    void ForgetPosition() { _lastPosition.reset(); }
    void OnWorldRepositioned(float amount);

    /// Whether the runner rides a pogo stick. Left unset, the runner's own graphics answer.
    Ref<CharacterGraphicsController> PogoGraphics() const;

    Ref<CharacterMotor> _motor;
    Ref<CharacterGraphicsController> _graphicsController;
    /// Where the ray starts, in lengths of itself; -1 makes it end at the runner.
    float _offset = 0;
    Vector3 _raycastOutsetOffset = Math::kZero;
    /// The ray's length, as a multiple of the frame's travel.
    float _lookaheadModifier = 1;
    int _maxNumHitsPerFrame = 2;
    /// Whether to draw each ray, in the colour of the frame count modulo 4. Debug lines show only in an authoring
    /// tool's scene view, which the game has none of, so the game itself draws nothing for them.
    bool _debug = false;
    std::vector<Color> _debugColors{Color::White(), Color(0, 1, 1), Color::Yellow(), Color(1, 0, 1)};

    /// Absent, not the origin, for no previous position: a runner who starts a run at the origin would otherwise sweep
    /// nothing in its second frame, and a world reset before the first sweep would turn the origin into a position.
    std::optional<Vector3> _lastPosition;
    std::vector<RayHit> _hits;
    LayerMask _layerMask;
    /// Of the last ray.
    int _currentNumberOfHits = 0;
};

}  // namespace Brantel::Vovezur
