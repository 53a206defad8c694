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
};

}  // namespace Brantel::Vovezur
