#pragma once

#include <span>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {

class Animator;
class Material;
class Renderer;

}  // namespace Brantel

namespace Brantel::Vovezur {

class CharacterInfo;

enum class TeleportEffectState { None, Disappearing, Invisible, Appearing };
/// The material swaps of the teleport effects. A renderer or material list that is missing is an error; a gap stops
/// the work quietly.
namespace TeleportEffectHelper {

/// Returns each renderer's own material where it differed from the new one, else null.
std::vector<Shared<Material>> AssignMaterialToAll(std::span<const Ref<Renderer>> renderers, Shared<Material> material);
/// Every slot takes the material; returns all earlier slots, in order.
std::vector<Shared<Material>> AssignMaterialToAllMultiMaterials(std::span<const Ref<Renderer>> renderers,
                                                                Shared<Material> material);
/// Renderer i takes material i, when the lists have one length.
void AssignMaterials(std::span<const Ref<Renderer>> renderers, std::span<const Shared<Material>> materials);
/// Each renderer takes as many of the flat list as it has slots.
void AssignMultiMaterials(std::span<const Ref<Renderer>> renderers, std::span<const Shared<Material>> materials);
/// Slot i takes materials[min(i, count - 1)]; returns what the changed slots held.
std::vector<Shared<Material>> ReassignMaterial(Renderer& renderer, std::span<const Shared<Material>> materials);

}  // namespace TeleportEffectHelper

/// What a teleporting board shows in the run on each lane change. The board's event propagator makes and owns it.
class TeleportEffectController : public Component {
public:
    virtual void Initialize(Ref<CharacterInfo> character);
    virtual void Cleanup();
    TeleportEffectState State() const { return _teleportState; }

protected:
    virtual void OnLaneChangingStarted(int direction) = 0;
    virtual void OnLaneChangingFinished() = 0;

    /// The object that holds the runner's model.
    Ref<Transform> Model() const;
    std::vector<Ref<Renderer>> ModelRenderers() const;
    std::vector<Ref<Renderer>> BoardRenderers(bool withParticles = true) const;

    Ref<CharacterInfo> Character;
    TeleportEffectState _teleportState = TeleportEffectState::None;
};

/// Leaves the runner's model behind in its lane while it shrinks into a warp, and grows it in the new lane.
class DefaultTeleportEffectController : public TeleportEffectController {
public:
    static constexpr std::string_view ParamFloat_GameSpeed = "GameSpeed";

    void Initialize(Ref<CharacterInfo> character) override;
    void Cleanup() override;

protected:
    void OnLaneChangingStarted(int direction) override;
    void OnLaneChangingFinished() override;

    virtual void EngageStayBehind();
    virtual void SetupMaterialCache();
    virtual void SetupRendererCache();
    virtual void ReapplyCachedMaterials();

    Shared<Material> _teleportFXMaterial;
    std::vector<Shared<Material>> _hoverboardMaterialsCache;
    std::vector<Ref<Renderer>> _hoverboardRenderers;

private:
    DESCRIBED(DefaultTeleportEffectController);
    void OnUpdate() override;

    void EndEffect();
    void TweenOffset();
    void SetModelMaterial(bool teleporting);

    Ref<SceneObject> _warpEffectPrefab;
    float _warpSpeedScale = 0.01f;
    /// Seconds added to the lane change's length.
    float _warpPlayOffset = -0.01f;
    Vector3 _endModelScale{0, 0, 0};
    Ref<Animator> _warpEffectAnimator;
    /// Where the model goes back to.
    Ref<Transform> _modelParent;
    std::vector<Shared<Material>> _modelMaterialsCache;
    float _timer = 0;
    float _warpPlayTime = 0;
    float _teleportDuration = 0;
    Tween _scaleTween;
    Tween _offsetTween;
};

/// The default effect, with the model kept in place and every material slot of the board swapped.
class VovEvurATeleportEffectsController final : public DefaultTeleportEffectController {
private:
    DESCRIBED(VovEvurATeleportEffectsController);

    void EngageStayBehind() override {}
    void SetupRendererCache() override;
    void SetupMaterialCache() override;
    void ReapplyCachedMaterials() override;
};

/// Plays an animation in the lane that the runner leaves, while the runner and its board are hidden.
class AnimatedTeleportEffectController : public TeleportEffectController {
public:
    void Initialize(Ref<CharacterInfo> character) override;
    void Cleanup() override;

protected:
    void OnLaneChangingStarted(int direction) override;
    void OnLaneChangingFinished() override {}

    std::vector<Ref<Renderer>> _hoverboardRenderers;

private:
    DESCRIBED(AnimatedTeleportEffectController);
    void OnUpdate() override;
    void OnLateUpdate() override;

    void EndEffect();
    void ShowRunner(bool visible);

    Ref<Animator> _animator;
    float _gameSpeedMultiplier = 0.1f;
    bool _reparentToCharacter = true;
    Vector3 _positionOffset{0, 0, 0};
    Ref<Transform> _endEffect;
    float _minAnimationWaitTime = 0.05f;
    float _endTime = 0.2f;
    Vector3 _startPos{};
    float _timer = 0;
};

/// The animated effect, in another of its colours on each lane change.
class ColorChangingTeleportEffectController final : public AnimatedTeleportEffectController {
public:
    void Initialize(Ref<CharacterInfo> character) override;

    /// The texture offset after `current`, for colour `index` of `count`.
    static float NextOffset(int count, int index, float current);

private:
    DESCRIBED(ColorChangingTeleportEffectController);

    void OnLaneChangingStarted(int direction) override;

    int _colorCount = 1;
    std::vector<Ref<Renderer>> _effectRenderers;
    bool _offsetInXAxis = true;
    std::vector<Shared<Material>> _affectedMaterials;
};

}  // namespace Brantel::Vovezur
