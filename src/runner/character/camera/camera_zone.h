#pragma once

#include <vector>

#include "core/maths/vector3i.h"
#include "platform/physics/collider.h"
#include "runner/track/cell_mirrorable.h"

namespace Brantel::Vovezur {

class CameraZoneDetector;

/// A block of cells that caps the height of a `RunnerCameraController`, or holds it still.
class CameraZone : public Component, public ICellMirrorable {
public:
    float GetMaxHeight() const;
    bool StopsCamera() const { return _stopsCamera; }
    int MirrorCellWidth() const override { return _size.x; }

    /// The one that is inside.
    Ref<CameraZoneDetector> Detector;

private:
    DESCRIBED(CameraZone);

    void OnCreated() override;
    void OnDisabled() override;

    Vector3i _size{3, 2, 4};
    float _topOffsetY = 1.0f;
    bool _stopsCamera = false;
};

/// Knows the zones that its object's trigger is in. That must be a mover, on a layer that meets `CharacterTrigger`.
class CameraZoneDetector : public Component, public TriggerListener {
public:
    bool InActiveZone() const { return !_activeZones.empty(); }
    /// Infinite outside all zones.
    float GetMaxCameraHeight() const;
    bool StopsCamera() const;
    void RemoveZone(const CameraZone& zone);

private:
    void OnTriggerEntered(Collider& other) override;
    void OnTriggerExited(Collider& other) override;

    std::vector<Ref<CameraZone>> _activeZones;
};

}  // namespace Brantel::Vovezur
