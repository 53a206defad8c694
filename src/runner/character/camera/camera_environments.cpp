#include "runner/character/camera/camera_environments.h"

#include "app/scenes/shared_scene_context.h"
#include "core/events/event_provider.h"
#include "platform/base/describe.h"
#include "platform/physics/collider.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"

namespace Brantel::Vovezur {

DESCRIBE(CameraEnvironmentVolume) {
    FIELD(_collider);
    METHOD(OnCharacterEnter);
    METHOD(OnCharacterExit);
}

DESCRIBE(TunnelController) {}

DESCRIBE(GateController) {
    FIELD(_cameraOffset);
}

DESCRIBE(TunnelEffectsModifier) {
    METHOD(OnEnterTunnel);
    METHOD(OnExitTunnel);
}

void CameraEnvironmentVolume::OnCharacterEnter() {
    const Ref<SharedSceneContext> scene = SharedSceneContext::Current();
    if (!scene) return;
    _environmentModifier = scene->MainCamera()->EnvironmentModifier();
    _environmentModifier->Register(this);
}

void CameraEnvironmentVolume::OnCharacterExit() {
    if (_environmentModifier) _environmentModifier->Unregister(this);
}

bool CameraEnvironmentVolume::Apply(CameraContext& context) {
    // Read anew, not kept from the entry: the world may be moved back while the runner is inside, and bounds kept from
    // before would lie far ahead of it, so that the volume would stop shaping the camera halfway through.
    const Bounds bounds = _collider->WorldBounds();
    const float z = MainCharacterMotor()->WorldBodyCenterPosition().z;
    if (z < bounds.min.z || z > bounds.max.z) return false;

    Shape(context, Math::InverseLerp(bounds.min.z, bounds.max.z, z));
    context.Position.y = Math::Clamp(context.Position.y, bounds.min.y, bounds.Size().y);
    return true;
}

void GateController::Shape(CameraContext& context, float progress) const {
    const float offset = _cameraOffset.Evaluate(progress);
    context.Position.y += offset;
    context.FocusOffset.y -= offset;
}

void TunnelEffectsModifier::OnEnterTunnel() {
    EventProvider::Game_CharacterEnterTunnel.DispatchEvent();
}

void TunnelEffectsModifier::OnExitTunnel() {
    EventProvider::Game_CharacterExitTunnel.DispatchEvent();
}

}  // namespace Brantel::Vovezur
