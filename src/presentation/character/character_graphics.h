#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/base/maths.h"
#include "platform/render/texture.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"
#include "presentation/character/character_animation_events.h"

namespace Brantel {
class Animator;
class AnimatorController;
class Material;
class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BlendShapeListener;
class CharacterBlinkController;
class CharacterEffectsController;
class CharacterEyeFocusController;
class CharacterEyesConfig;
class ICharacterAnimationProp;
class MenuIdleAnimationPlayer;
class MenuIdleAnimationSequence;
class ModelAttachPoints;
struct CharacterOutfitVisuals;

/// Which of a model's renderers a texture swap covers.
enum class CharacterGraphicsRendererFlag { None = 0, Main = 1, Head = 2, Outfit = 4 };

constexpr CharacterGraphicsRendererFlag operator|(CharacterGraphicsRendererFlag a, CharacterGraphicsRendererFlag b) {
    return static_cast<CharacterGraphicsRendererFlag>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(CharacterGraphicsRendererFlag set, CharacterGraphicsRendererFlag flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// What a texture swap changed, to be handed back to undo it.
class TextureSetObject {
public:
    CharacterGraphicsRendererFlag Flags = CharacterGraphicsRendererFlag::None;

    /// Puts back one renderer's materials and textures; the first call also lets go of every copy made.
    void Restore(Renderer& renderer, CharacterGraphicsRendererFlag flag);

    std::map<CharacterGraphicsRendererFlag, std::vector<Shared<Material>>> OriginalMaterials;
    /// Null where the slot's material was a loaded asset, which was copied rather than changed.
    std::map<CharacterGraphicsRendererFlag, std::vector<Shared<Texture>>> OriginalTextures;
    std::vector<Shared<Material>> ClonedMaterials;
};

/// What an outfit configuration may do to a model.
class ICharacterGraphics {
public:
    virtual ~ICharacterGraphics() = default;
    virtual Ref<Brantel::Animator> Animator() const = 0;
    virtual int OutfitIndex() const = 0;
    virtual void SetOutfitIndex(int index) = 0;
    virtual void ApplyVisuals(const CharacterOutfitVisuals& visuals) = 0;
    virtual void ApplyAnimatorController(const Shared<AnimatorController>& controller) = 0;
    /// The objects of the props made, or empty when none were.
    virtual std::vector<Ref<SceneObject>> AddProps(const Ref<SceneObject>& propsTemplate) = 0;
    /// Null: the model's own settings.
    virtual void ConfigureEyes(const Shared<CharacterEyesConfig>& config) = 0;
};

/// The root of every character model, in the run, the menus and photo mode. Outfits go on through it: meshes,
/// materials, texture swaps, animators, props, eyes and the menu idles. It passes on the model's animation events.
class CharacterGraphics : public Component, public ICharacterGraphics, public ICharacterAnimationEventListener {
public:
    ~CharacterGraphics() override;

    void TryInitialize();

    Ref<Brantel::Animator> Animator() const override { return _animator; }
    int OutfitIndex() const override { return _outfitIndex; }
    /// Also the animator's "OutfitIndex".
    void SetOutfitIndex(int index) override;
    void ApplyVisuals(const CharacterOutfitVisuals& visuals) override;
    /// Nothing changes without a controller.
    void ApplyAnimatorController(const Shared<AnimatorController>& controller) override;
    std::vector<Ref<SceneObject>> AddProps(const Ref<SceneObject>& propsTemplate) override;
    void ConfigureEyes(const Shared<CharacterEyesConfig>& config) override;
    void OnEventTriggered(const Shared<CharacterAnimationEventType>& type) override;

    /// Null: the model's own controller.
    void UseMenuAnimations(const Shared<AnimatorController>& controller = nullptr);
    void UseRunAnimations(const Shared<AnimatorController>& controller = nullptr);
    /// Hands this model to the animator's event triggers as their listener.
    void InitializeAnimator();
    void PauseAnimator();
    void UnpauseAnimator();

    void RefreshProps();
    void CleanupProps();
    void Cleanup();

    /// Null puts back the outfit's own.
    void SetMaterials(const Shared<Material>& material);
    void ResetMaterials();
    void SetRenderersEnabled(bool enabled);
    std::shared_ptr<TextureSetObject> SetTexture(const Shared<Texture>& texture, CharacterGraphicsRendererFlag flags);
    void RestoreTexture(const std::shared_ptr<TextureSetObject>& set);

    void AssignEyeFocusPoint(Ref<Transform> point);
    void EnableEyeAnimations();
    void DisableEyeAnimations();

    void SetCharacterMenuIdleOverride(const Shared<MenuIdleAnimationSequence>& sequence);
    void SetGameModeMenuIdleOverride(const Shared<MenuIdleAnimationSequence>& sequence);
    MenuIdleAnimationPlayer* MenuIdlePlayer() const { return _menuIdlePlayer.get(); }

    /// Clip events name this; others are ignored.
    void OnAnimationEvent(Shared<CharacterAnimationEventType> type);

    Ref<ModelAttachPoints> AttachPoints() const { return _attachPoints; }
    Ref<CharacterBlinkController> BlinkController() const { return _blinkController; }
    Ref<CharacterEyeFocusController> EyeFocusController() const { return _eyeFocusController; }
    Ref<Transform> BlendShapeControlTransform() const { return _blendShapeControlTransform; }
    Ref<Transform> EyeControlSwitchTransform() const { return _eyeControlSwitchTransform; }
    Ref<SkinnedMeshRenderer> MainRenderer() const { return _mainRenderer; }
    Ref<SkinnedMeshRenderer> HeadRenderer() const { return _headRenderer; }
    Ref<SkinnedMeshRenderer> OutfitRenderer() const { return _outfitRenderer; }
    Ref<SkinnedMeshRenderer> SneakersRenderer() const { return _sneakersRenderer; }
    Ref<SkinnedMeshRenderer> JumpersRenderer() const { return _jumpersRenderer; }
    int RendererLayer() const;
    const Shared<AnimatorController>& MenuController() const { return _menuAnimatorController; }
    const Shared<AnimatorController>& RunController() const { return _runAnimatorController; }
    ICharacterAnimationProp* CurrentProps() const { return _currentProps; }

    CallbackList<Shared<CharacterAnimationEventType>> OnAnimationEventTriggered;
    CallbackList<Shared<AnimatorController>> OnAnimatorControllerChanged;

private:
    DESCRIBED(CharacterGraphics);

    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    void SetMaterial(Renderer* renderer, const Shared<Material>& material);
    void SetPropMaterial(const Shared<Material>& material);
    void SetTextureOn(Renderer* renderer, const Shared<Texture>& texture, TextureSetObject& set,
                      CharacterGraphicsRendererFlag flag);
    Renderer* RendererOf(CharacterGraphicsRendererFlag flag) const;

    Ref<Brantel::Animator> _animator;
    Ref<SkinnedMeshRenderer> _mainRenderer;
    Ref<SkinnedMeshRenderer> _headRenderer;
    Ref<SkinnedMeshRenderer> _outfitRenderer;
    Ref<SkinnedMeshRenderer> _sneakersRenderer;
    Ref<SkinnedMeshRenderer> _jumpersRenderer;
    Shared<AnimatorController> _menuAnimatorController;
    Shared<AnimatorController> _runAnimatorController;
    Ref<ModelAttachPoints> _attachPoints;
    Ref<Transform> _blendShapeControlTransform;
    Ref<Transform> _eyeControlSwitchTransform;
    Ref<BlendShapeListener> _headBlendShapeListener;
    Ref<CharacterBlinkController> _blinkController;
    Ref<CharacterEyeFocusController> _eyeFocusController;
    Shared<CharacterEyesConfig> _defaultEyeConfig;
    Shared<MenuIdleAnimationSequence> _idleSequence;

    Shared<Material> _sneakersMaterial;
    Shared<Material> _jumpersMaterial;
    Shared<Material> _outfitMaterial;
    int _outfitIndex = 0;
    ICharacterAnimationProp* _currentProps = nullptr;
    Ref<Component> _currentPropsComponent;
    std::unique_ptr<MenuIdleAnimationPlayer> _menuIdlePlayer;
    bool _initialized = false;
    std::vector<Ref<MeshRenderer>> _propRenderers;
};

/// Lets clips animate the rim light of a character's material, and puts it back afterwards.
class CharacterMaterialPropertiesPropegator : public Component {
public:
    float RimPower = 0.0f;
    float RimAmount = 0.0f;
    Color RimColor;

private:
    DESCRIBED(CharacterMaterialPropertiesPropegator);

    void OnCreated() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

    Shared<Material> _material;
    bool _animateRimPower = false;
    bool _animateRimAmount = false;
    bool _animateRimColor = false;
    float _defaultRimPower = 0.0f;
    float _defaultRimAmount = 0.0f;
    Color _defaultRimColor;
};

/// Lets animation events and content show and hide the character's shadow.
class CharacterShadowHide : public Component {
public:
    void ShowShadow();
    void HideShadow();

private:
    DESCRIBED(CharacterShadowHide);

    Ref<CharacterEffectsController> FindController();

    Ref<CharacterEffectsController> _effectsController;
};

}  // namespace Brantel::Vovezur
