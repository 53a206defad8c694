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

/// The squared height up to which the shadow keeps its look, and the squared range over which it then changes.
constexpr float kAnimationTolerance = 36;
constexpr float kSquaredJumpHeight = 1000;
constexpr float kMinShadowSize = 1;
constexpr float kMaxShadowSize = 1.75f;
constexpr float kMinShadowAlpha = 0.4f;
constexpr float kMaxShadowAlpha = 1;
constexpr float kShadowTrackOffset = 0.6f;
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
    _shadowOffset = enabled ? kShadowTrackOffset : 0;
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
    if (!ground) {
        transform.SetPosition(center);
        transform.SetLocalScale(Math::kZero);
        return;
    }

    const float change = (ground->Distance * ground->Distance - kAnimationTolerance) / kSquaredJumpHeight;
    transform.SetPosition({center.x, ground->Point.y + _shadowOffset, center.z});
    transform.SetLocalScale(Vector3(std::clamp(1 + change, kMinShadowSize, kMaxShadowSize)));
    _material->SetMainColor(_materialColor * std::clamp(1 - change, kMinShadowAlpha, kMaxShadowAlpha));
}

}  // namespace Brantel::Vovezur
