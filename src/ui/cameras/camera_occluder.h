#pragma once

#include "platform/scene/component.h"

namespace Brantel {
class Camera;
}

namespace Brantel::Vovezur {

/// Switches the world camera on its object off while a full-screen view, a scene change or the boot's splash hides the
/// world.
class CameraOccluder : public Component {
protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(CameraOccluder);

    void UpdateCamera();

    /// The camera on its own object.
    Ref<Camera> _camera;
};

}  // namespace Brantel::Vovezur
