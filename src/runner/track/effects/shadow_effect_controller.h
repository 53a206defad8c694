#pragma once

#include "platform/base/color.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "platform/scene/layer_table.h"

namespace Brantel {
class Material;
class MeshRenderer;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// A blob shadow that follows a figure over the ground, and spreads and fades with its height.
class ShadowEffectController : public Component {
    DESCRIBED(ShadowEffectController);

public:
    /// The squared height up to which the shadow keeps its look, and the squared range over which it then changes.
    static constexpr float AnimationTolerance = 36;
    static constexpr float SquaredJumpHeight = 1000;
    static constexpr float MinShadowSize = 1;
    static constexpr float MaxShadowSize = 1.75f;
    static constexpr float MinShadowAlpha = 0.4f;
    static constexpr float MaxShadowAlpha = 1;
    /// Over the rails, while the extra offset is on.
    static constexpr float ShadowTrackOffset = 0.6f;

    /// The shadow uses a copy of it.
    void SetShadowMaterial(const Shared<Material>& material);
    void SetVisible(bool visible) { GetObject().SetActive(visible); }
    void ToggleShadow() { SetVisible(!GetObject().IsActiveSelf()); }
    /// Lifts the shadow over the rails.
    void EnableExtraOffset(bool enabled);

    /// The point that the shadow belongs to. Its owner sets it.
    Ref<Transform> CharacterCenter;

private:
    void OnCreated() override;
    void OnEnabled() override { Place(); }
    void OnLateUpdate() override { Place(); }

    void Place();

    Ref<MeshRenderer> _renderer;
    /// Without it the shadow only follows the figure within its parent's plane.
    bool _raycastShadowPositioning = false;
    Shared<Material> _material;
    Color _materialColor;
    float _shadowOffset = 0;
    LayerMask _collisionMask;
    /// Of the last placement's cast: 0 over nothing, else 1, the nearest hit being the one that counts.
    int _hitCount = 0;
};

}  // namespace Brantel::Vovezur
