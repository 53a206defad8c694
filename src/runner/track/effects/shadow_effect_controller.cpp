#include "runner/track/effects/shadow_effect_controller.h"

#include <algorithm>

#include "core/physics/layers.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {
namespace {

constexpr float kRayLength = 100;

}  // namespace

DESCRIBE(ShadowEffectController) {
    FIELD(_renderer);
    FIELD(_raycastShadowPositioning);
    FIELD(CharacterCenter, OptionalReference());
}

void ShadowEffectController::SetShadowMaterial(const Shared<Material>& material) {
    _material = material->Clone();
    _materialColor = _material->MainColor();
    _renderer->SetSharedMaterial(_material);
}

void ShadowEffectController::EnableExtraOffset(bool enabled) {
    _shadowOffset = enabled ? ShadowTrackOffset : 0;
}

void ShadowEffectController::OnCreated() {
    _collisionMask = Layers::UpperFloor.Mask() | Layers::Environment.Mask() | Layers::Ground.Mask();
    if (_raycastShadowPositioning) SetShadowMaterial(_renderer->SharedMaterial());
}

void ShadowEffectController::Place() {
    if (!CharacterCenter) return;
    Transform& transform = GetTransform();
    if (!_raycastShadowPositioning) {
        transform.SetLocalPosition(CharacterCenter->LocalPosition() * Vector3(1, 0, 1));
        return;
    }

    const Vector3 center = CharacterCenter->Position();
    // The nearest hit is the nearest to the centre, the ray going straight down. Triggers are passed over: the box of a
    // pad or a volume on those layers would otherwise hold the shadow up in the air over the ground it stands for.
    const auto ground = Physics::Raycast(Ray(center, Math::kDown), kRayLength, _collisionMask, Triggers::Ignore);
    _hitCount = ground ? 1 : 0;
    if (!ground) {
        transform.SetPosition(center);
        transform.SetLocalScale(Math::kZero);
        return;
    }

    const float change = (ground->Distance * ground->Distance - AnimationTolerance) / SquaredJumpHeight;
    transform.SetPosition({center.x, ground->Point.y + _shadowOffset, center.z});
    transform.SetLocalScale(Vector3(std::clamp(1 + change, MinShadowSize, MaxShadowSize)));
    _material->SetMainColor(_materialColor * std::clamp(1 - change, MinShadowAlpha, MaxShadowAlpha));
}

}  // namespace Brantel::Vovezur
