#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "runner/powers/boards/teleport_effects.h"

namespace Brantel {

class Material;
class Renderer;

}  // namespace Brantel

namespace Brantel::Vovezur {

class MenuCharacter;
class ModelAttachPointType;

/// What a teleporting board shows in the menu: the menu character vanishes and shows again when the board's menu
/// animation calls `TeleportStart` and `TeleportEnd`. The menu board owns it.
class MenuTeleportEffectController : public Component {
public:
    virtual void Initialize(Ref<MenuCharacter> character) { Character = character; }
    virtual void Cleanup() = 0;
    virtual void TeleportStart() = 0;
    virtual void TeleportEnd() = 0;
    TeleportEffectState State() const { return _teleportState; }

protected:
    void OnStart() override;
    void EnterState(TeleportEffectState state);
    void EnableDisableRenderers(bool enabled);
    Ref<Transform> WarpPoint(const Shared<ModelAttachPointType>& point) const;

    Ref<MenuCharacter> Character;
    TeleportEffectState _teleportState = TeleportEffectState::None;
    float _timer = 0;
    std::vector<Ref<Renderer>> _hoverboardRenderers;
    bool _lookForHoverboardRenderers = true;

private:
    DESCRIBED(MenuTeleportEffectController);
};

/// Shrinks the menu character into a warp, in the teleport material, and grows it out again.
class DefaultMenuTeleportEffectController final : public MenuTeleportEffectController {
public:
    void Cleanup() override;
    void TeleportStart() override;
    void TeleportEnd() override;

private:
    DESCRIBED(DefaultMenuTeleportEffectController);
    void OnUpdate() override;

    Shared<Material> _teleportFXMaterial;
    Ref<SceneObject> _warpEffectPrefab;
    Shared<ModelAttachPointType> _warpAttachPoint;
    Vector3 _endModelScale{0, 0, 0};
    float _teleportStartDuration = 0.15f;
    float _teleportEndDuration = 0.2f;
    Ref<SceneObject> _warpEffect;
    std::vector<Shared<Material>> _hoverboardMaterialsCache;
    Tween _scaleTween;
};

/// Hides the menu character behind one warp and shows it again behind another.
class SimpleWarpsMenuTeleportEffectController : public MenuTeleportEffectController {
public:
    void Initialize(Ref<MenuCharacter> character) override;
    void Cleanup() override;
    void TeleportStart() override;
    void TeleportEnd() override;

private:
    DESCRIBED(SimpleWarpsMenuTeleportEffectController);
    void OnUpdate() override;

    void PlayNextWarp();
    void ShowCharacter(bool visible);

    Ref<SceneObject> _startWarp;
    Ref<SceneObject> _endWarp;
    Shared<ModelAttachPointType> _warpAttachPoint;
    /// Not read.
    Vector3 _scale{1, 1, 1};
    float _teleportEndDuration = 0.2f;
    Quaternion _startWarpRotation = Math::kNoRotation;
    Quaternion _endWarpRotation = Math::kNoRotation;
};

/// The simple warps, stepping through the board's colours in order.
class ColorChangingMenuTeleportEffectController final : public SimpleWarpsMenuTeleportEffectController {
public:
    void Cleanup() override;
    void TeleportStart() override;

protected:
    void OnStart() override;

private:
    DESCRIBED(ColorChangingMenuTeleportEffectController);

    int _colorCount = 1;
    std::vector<Ref<Renderer>> _effectRenderers;
    bool _offsetInXAxis = true;
    std::vector<Shared<Material>> _affectedMaterials;
};

}  // namespace Brantel::Vovezur
