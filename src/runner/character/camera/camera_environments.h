#pragma once

#include "platform/scene/component.h"
#include "runner/character/camera/camera_environment_modifier.h"

namespace Brantel {
class Collider;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// A trigger volume on the track that has a say in the camera's way while the runner is inside. Bind the trigger's
/// events to `OnCharacterEnter` and `OnCharacterExit`. The volume must start at y = 0.
class CameraEnvironmentVolume : public Component, public ICameraEnvironment {
public:
    void OnCharacterEnter();
    void OnCharacterExit();
    bool Apply(CameraContext& context) override;

protected:
    /// `progress` runs from 0 to 1 through the volume.
    virtual void Shape(CameraContext& /*context*/, float /*progress*/) const {}

private:
    DESCRIBED(CameraEnvironmentVolume);

    void OnDisabled() override { OnCharacterExit(); }

    Ref<Collider> _collider;
    Shared<CameraEnvironmentModifier> _environmentModifier;
};

/// Keeps the camera below the ceiling.
class TunnelController : public CameraEnvironmentVolume {};

/// Also moves the camera up or down on its way through, keeping its aim.
class GateController : public CameraEnvironmentVolume {
private:
    DESCRIBED(GateController);

    void Shape(CameraContext& context, float progress) const override;

    KeyframeCurve _cameraOffset;
};

/// Announces a tunnel's ends on the bus; bind a trigger's events to it.
class TunnelEffectsModifier : public Component {
public:
    void OnEnterTunnel();
    void OnExitTunnel();
};

}  // namespace Brantel::Vovezur
