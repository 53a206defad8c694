/*
 * Dresses a character model in an outfit and runs its moving parts. An outfit change goes in
 * through ApplyVisuals, which sets the meshes, remembers the outfit's material, drops the old
 * props and hands out materials again; AddProps belongs after it, since ApplyVisuals forgets any
 * props already on. Materials pass through SetMaterial, which fits one material to a mesh's
 * sub-meshes, while texture swaps record what they replace in a TextureSetObject that the caller
 * keeps and hands back. Each frame the model tells the blink and focus controllers whether an
 * animation holds the eyes. Two small components at the end let clips drive the rim light and the
 * shadow.
 */
#include "presentation/character/character_graphics.h"

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_effects_controller.h"
#include "presentation/character/character_eyes.h"
#include "presentation/character/character_outfit_visuals.h"
#include "presentation/character/character_props.h"
#include "presentation/character/menu_idle_animation.h"
#include "presentation/character/model_attach_points.h"

namespace Brantel::Vovezur {

DESCRIBE_FLAGS(CharacterGraphicsRendererFlag, None, Main, Head, Outfit);

// Materials saved from the shoe renderers, the outfit's material and the current props are not
// listed, because they are filled in while the model runs.
DESCRIBE(CharacterGraphics) {
    FIELD(_animator);
    FIELD(_mainRenderer);
    FIELD(_headRenderer);
    FIELD(_outfitRenderer);
    FIELD(_sneakersRenderer, OptionalReference());
    FIELD(_jumpersRenderer, OptionalReference());
    FIELD(_menuAnimatorController);
    FIELD(_runAnimatorController);
    FIELD(_attachPoints);
    FIELD(_blendShapeControlTransform, OptionalReference());
    FIELD(_eyeControlSwitchTransform, OptionalReference());
    FIELD(_headBlendShapeListener, OptionalReference());
    FIELD(_blinkController, OptionalReference());
    FIELD(_eyeFocusController, OptionalReference());
    FIELD(_defaultEyeConfig);
    FIELD(_idleSequence);
    METHOD(OnAnimationEvent);
    METHOD(PauseAnimator);
    METHOD(UnpauseAnimator);
    METHOD(EnableEyeAnimations);
    METHOD(DisableEyeAnimations);
}

DESCRIBE(CharacterMaterialPropertiesPropegator) {
    FIELD(RimPower);
    FIELD(RimAmount);
    FIELD(RimColor);
    FIELD(_material);
    FIELD(_animateRimPower);
    FIELD(_animateRimAmount);
    FIELD(_animateRimColor);
}

DESCRIBE(CharacterShadowHide) {
    METHOD(ShowShadow);
    METHOD(HideShadow);
}

namespace {

const PropertyId kRimPower("_RimPower");
const PropertyId kRimAmount("_RimAmount");
const PropertyId kRimColor("_RimColor");
const AnimatorId kOutfitIndex("OutfitIndex");

/// Once for each sub-mesh. A null material draws nothing here, so an outfit or shoe authored without one would
/// leave that part of the body invisible; the mesh's own materials keep it drawn instead.
std::vector<Shared<Material>> GetMaterialsFrom(const Shared<Material>& material, const Mesh& mesh) {
    // The mesh is needed in both cases: for its own materials here and for the count below. With
    // three sub-meshes and one material the result is three entries that share that material; a
    // count of 0 still gives one entry.
    if (!material) return mesh.DefaultMaterials();
    return std::vector<Shared<Material>>(std::max(1, mesh.SubMeshCount()), material);
}

// With hideWithout, an outfit that lacks this mesh switches the whole object off, and a later
// outfit that has one switches it on again.
void SetMeshOf(const Ref<SkinnedMeshRenderer>& renderer, const Shared<Mesh>& mesh, bool hideWithout) {
    if (!renderer) return;
    renderer->SetSharedMesh(mesh);
    if (hideWithout) renderer->GetObject().SetActive(mesh != nullptr);
}

}  // namespace

// Defined here because the header only forward-declares MenuIdleAnimationPlayer, and the
// unique_ptr needs the complete type to delete it.
CharacterGraphics::~CharacterGraphics() = default;

void CharacterGraphics::OnCreated() {
    TryInitialize();
}

// Runs once, from OnCreated or from the first ApplyVisuals, whichever comes first. The shoe
// materials have to be saved before anything replaces them: a second run after SetMaterials would
// save the temporary material as if it were the shoes' own.
void CharacterGraphics::TryInitialize() {
    if (_initialized) return;
    if (_sneakersRenderer) _sneakersMaterial = _sneakersRenderer->SharedMaterial();
    if (_jumpersRenderer) _jumpersMaterial = _jumpersRenderer->SharedMaterial();
    if (_headBlendShapeListener) _headBlendShapeListener->AssignController(_blendShapeControlTransform);
    if (_blinkController) {
        _blinkController->AssignMeshRenderer(_headRenderer);
        _blinkController->AssignHeadBlendShapeListener(_headBlendShapeListener);
    }
    if (_eyeFocusController) _eyeFocusController->AssignMeshRenderer(_headRenderer);
    if (_idleSequence) _menuIdlePlayer = std::make_unique<MenuIdleAnimationPlayer>(_idleSequence, _animator);
    _initialized = true;
}

void CharacterGraphics::OnUpdate() {
    if (_menuIdlePlayer) _menuIdlePlayer->Update();
    // The switch transform works as an on/off value that is read from its height: y = 1 means an
    // animation holds the eyes, while exactly 0.5, or no transform at all, means it does not.
    const bool animated = _eyeControlSwitchTransform && _eyeControlSwitchTransform->LocalPosition().y > 0.5f;
    if (_blinkController && _headBlendShapeListener) _blinkController->IsEyeBeingAnimated = animated;
    if (_eyeFocusController) _eyeFocusController->IsEyeBeingAnimated = animated;
}

void CharacterGraphics::OnDestroyed() {
    _menuIdlePlayer.reset();
}

void CharacterGraphics::SetOutfitIndex(int index) {
    _outfitIndex = index;
    if (_animator) _animator->SetInteger(kOutfitIndex, index);
}

// The order matters. Meshes come first because the number of materials is taken from the mesh in
// place, and _outfitMaterial is set before ResetMaterials reads it. The main object stays active
// even without a mesh, unlike the head and the extra part.
void CharacterGraphics::ApplyVisuals(const CharacterOutfitVisuals& visuals) {
    TryInitialize();
    SetMeshOf(_mainRenderer, visuals.MainMesh, false);
    SetMeshOf(_headRenderer, visuals.HeadMesh, true);
    SetMeshOf(_outfitRenderer, visuals.ExtraMesh.Value, true);
    _outfitMaterial = visuals.Material;
    CleanupProps();
    ResetMaterials();
}

void CharacterGraphics::ApplyAnimatorController(const Shared<AnimatorController>& controller) {
    if (!controller || !_animator) return;
    _animator->SetController(controller);
    // Called after the switch, so listeners find the new controller already on the animator. They
    // are also called when the same controller is applied again.
    OnAnimatorControllerChanged(controller);
}

// When neither the argument nor the model has a controller, the null reaches
// ApplyAnimatorController, which then leaves the current one running.
void CharacterGraphics::UseMenuAnimations(const Shared<AnimatorController>& controller) {
    ApplyAnimatorController(controller ? controller : _menuAnimatorController);
}

void CharacterGraphics::UseRunAnimations(const Shared<AnimatorController>& controller) {
    ApplyAnimatorController(controller ? controller : _runAnimatorController);
}

void CharacterGraphics::InitializeAnimator() {
    if (!_animator) return;
    for (const Ref<BaseAnimationEventTrigger>& trigger : _animator->GetBehaviours<BaseAnimationEventTrigger>()) {
        trigger->SetListener(this);
    }
}

void CharacterGraphics::PauseAnimator() {
    if (_animator) _animator->SetSpeed(0.0f);
}

// Sets normal speed, whatever the speed was before the pause.
void CharacterGraphics::UnpauseAnimator() {
    if (_animator) _animator->SetSpeed(1.0f);
}

// Makes a copy of the template under this object, puts it on the model's layer and looks for a
// prop script on the copy's root. The objects are returned parent before child, with the root
// first. No material is assigned here.
std::vector<Ref<SceneObject>> CharacterGraphics::AddProps(const Ref<SceneObject>& propsTemplate) {
    CleanupProps();
    if (!propsTemplate) return {};
    const Ref<SceneObject> instance = Instantiate(propsTemplate, GetObject());
    std::vector<Ref<SceneObject>> objects;
    const int layer = RendererLayer();
    // Walks the whole tree; a lambda cannot name itself, so it is passed along as self. Inactive
    // objects also get the layer and a place in the result, but their renderers are not recorded,
    // so later material changes and SetRenderersEnabled pass them by.
    const auto visit = [&](auto& self, SceneObject& object) -> void {
        object.SetLayer(layer);
        objects.emplace_back(&object);
        for (const Ref<MeshRenderer>& renderer : object.GetComponents<MeshRenderer>()) {
            if (object.IsActiveInHierarchy()) _propRenderers.push_back(renderer);
        }
        for (SceneObject* child : object.ChildSpan()) {
            self(self, *child);
        }
    };
    visit(visit, *instance);

    // Only the root's own components are searched, and the first one that implements the interface
    // wins. The raw pointer is used for calls, and the Ref to the same component is kept beside it
    // because a raw pointer cannot tell whether its object still exists.
    for (const Ref<Component>& component : instance->GetComponents<Component>()) {
        if (auto* prop = dynamic_cast<ICharacterAnimationProp*>(component.Get())) {
            _currentProps = prop;
            _currentPropsComponent = component;
            break;
        }
    }
    if (_currentProps) {
        // By now the current prop and its renderers are recorded, so whatever Initialize calls on
        // this model already works on the new props.
        _currentProps->Initialize(*this);
        return objects;
    }
    AppLegacyLoggers::Instance().AnimationEvents.Error("Error loading props! Props prefab " + propsTemplate->Name() +
                                                       " has no prop script on its root!");
    // A stray copy would stay on the model for every change of outfit.
    instance->Destroy();
    // These were gathered from the copy that has just been destroyed.
    _propRenderers.clear();
    return {};
}

void CharacterGraphics::RefreshProps() {
    if (_currentProps && _currentPropsComponent) _currentProps->Refresh(*this);
}

// Destroys nothing itself; what becomes of the copy is up to the prop's own Cleanup. May be called
// repeatedly, as the pointers are null after the first call.
void CharacterGraphics::CleanupProps() {
    _propRenderers.clear();
    if (_currentProps && _currentPropsComponent) _currentProps->Cleanup();
    _currentProps = nullptr;
    _currentPropsComponent = nullptr;
}

void CharacterGraphics::Cleanup() {
    CleanupProps();
    // Only the character's override is dropped; one set for the game mode stays.
    if (_menuIdlePlayer) _menuIdlePlayer->SetCharacterMenuIdleOverride(nullptr);
}

void CharacterGraphics::ConfigureEyes(const Shared<CharacterEyesConfig>& config) {
    if (const Shared<CharacterEyesConfig>& used = config ? config : _defaultEyeConfig) used->ApplyToCharacter(*this);
}

// Events from the animator's triggers arrive here directly and clip events come through
// OnAnimationEvent, so both reach the same callback list. Null is filtered out only on the clip
// path.
void CharacterGraphics::OnEventTriggered(const Shared<CharacterAnimationEventType>& type) {
    OnAnimationEventTriggered(type);
}

void CharacterGraphics::OnAnimationEvent(Shared<CharacterAnimationEventType> type) {
    if (type) OnEventTriggered(type);
}

int CharacterGraphics::RendererLayer() const {
    return _mainRenderer ? _mainRenderer->GetObject().Layer() : GetObject().Layer();
}

// Does nothing for a null renderer, one that is not a MeshRenderer, or one without a mesh. The
// whole material list is replaced, including any copies a texture swap had put there.
void CharacterGraphics::SetMaterial(Renderer* renderer, const Shared<Material>& material) {
    auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer);
    if (!meshRenderer || !meshRenderer->SharedMesh()) return;
    meshRenderer->SetSharedMaterials(GetMaterialsFrom(material, *meshRenderer->SharedMesh()));
}

void CharacterGraphics::SetPropMaterial(const Shared<Material>& material) {
    for (const Ref<MeshRenderer>& renderer : _propRenderers) {
        if (renderer) SetMaterial(renderer.Get(), material);
    }
}

// Body, head, extra part and props share the outfit's material, while the shoes get back what
// TryInitialize saved for them.
void CharacterGraphics::ResetMaterials() {
    SetMaterial(_mainRenderer.Get(), _outfitMaterial);
    SetMaterial(_headRenderer.Get(), _outfitMaterial);
    SetMaterial(_outfitRenderer.Get(), _outfitMaterial);
    SetMaterial(_sneakersRenderer.Get(), _sneakersMaterial);
    SetMaterial(_jumpersRenderer.Get(), _jumpersMaterial);
    SetPropMaterial(_outfitMaterial);
}

// Leaves the saved materials alone, which is what lets ResetMaterials undo it.
void CharacterGraphics::SetMaterials(const Shared<Material>& material) {
    for (Renderer* renderer :
         {static_cast<Renderer*>(_mainRenderer.Get()), static_cast<Renderer*>(_headRenderer.Get()),
          static_cast<Renderer*>(_outfitRenderer.Get()), static_cast<Renderer*>(_sneakersRenderer.Get()),
          static_cast<Renderer*>(_jumpersRenderer.Get())}) {
        SetMaterial(renderer, material);
    }
    SetPropMaterial(material);
}

// Switches the renderers and not their objects, so a head or extra part that ApplyVisuals hid for
// want of a mesh stays hidden. The state is not stored: props added later are not affected by an
// earlier call.
void CharacterGraphics::SetRenderersEnabled(bool enabled) {
    for (const Ref<SkinnedMeshRenderer>& renderer :
         {_mainRenderer, _headRenderer, _outfitRenderer, _sneakersRenderer, _jumpersRenderer}) {
        if (renderer) renderer->SetEnabled(enabled);
    }
    for (const Ref<MeshRenderer>& renderer : _propRenderers) {
        if (renderer) renderer->SetEnabled(enabled);
    }
}

// Takes a single flag. A combination such as Main | Head, which is 3, matches no case and gives
// null, so callers go through the flags one by one.
Renderer* CharacterGraphics::RendererOf(CharacterGraphicsRendererFlag flag) const {
    switch (flag) {
        case CharacterGraphicsRendererFlag::Head:
            return _headRenderer.Get();
        case CharacterGraphicsRendererFlag::Main:
            return _mainRenderer.Get();
        case CharacterGraphicsRendererFlag::Outfit:
            return _outfitRenderer.Get();
        default:
            return nullptr;
    }
}

std::shared_ptr<TextureSetObject> CharacterGraphics::SetTexture(const Shared<Texture>& texture,
                                                                CharacterGraphicsRendererFlag flags) {
    auto set = std::make_shared<TextureSetObject>();
    set->Flags = flags;
    for (const CharacterGraphicsRendererFlag flag :
         {CharacterGraphicsRendererFlag::Head, CharacterGraphicsRendererFlag::Main,
          CharacterGraphicsRendererFlag::Outfit}) {
        // With Main | Outfit, which is 1 | 4 = 5, the test for Head gives 5 & 2 = 0 and the head
        // is skipped.
        if (HasFlag(flags, flag)) SetTextureOn(RendererOf(flag), texture, *set, flag);
    }
    return set;
}

void CharacterGraphics::SetTextureOn(Renderer* renderer, const Shared<Texture>& texture, TextureSetObject& set,
                                     CharacterGraphicsRendererFlag flag) {
    auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer);
    if (!meshRenderer || !meshRenderer->SharedMesh()) return;
    std::vector<Shared<Material>> materials = meshRenderer->SharedMaterials();
    // Both lists get one entry per slot, with null for empty slots, so that Restore can match them
    // by index. A renderer without a mesh returns before this and leaves no entry for its flag.
    std::vector<Shared<Material>>& previous = set.OriginalMaterials[flag];
    std::vector<Shared<Texture>>& textures = set.OriginalTextures[flag];
    previous.assign(materials.size(), nullptr);
    textures.assign(materials.size(), nullptr);
    for (std::size_t i = 0; i < materials.size(); ++i) {
        Shared<Material>& slot = materials[i];
        if (!slot) continue;
        previous[i] = slot;
        if (!slot->IsFromContent()) {
            // Already this model's own copy: only its texture changes, so repeated swaps make no more copies.
            textures[i] = slot->MainTexture();
        } else {
            // A loaded asset may be in use elsewhere, so the texture goes on a copy. For slots
            // holding an asset A and an own material B, the set keeps materials {A, B} and
            // textures {null, B's old one}, and the renderer ends up with {copy of A, B}.
            slot = slot->Clone();
            set.ClonedMaterials.push_back(slot);
        }
        slot->SetMainTexture(texture);
    }
    // The loop worked on a local list, so the copies reach the renderer only through this call.
    meshRenderer->SetSharedMaterials(std::move(materials));
}

// Overlapping swaps have to be undone last first. Each set holds the materials it found, so a
// later set restored after an earlier one would bring the earlier swap's copies back.
void CharacterGraphics::RestoreTexture(const std::shared_ptr<TextureSetObject>& set) {
    if (!set) return;
    for (const CharacterGraphicsRendererFlag flag :
         {CharacterGraphicsRendererFlag::Head, CharacterGraphicsRendererFlag::Main,
          CharacterGraphicsRendererFlag::Outfit}) {
        if (HasFlag(set->Flags, flag)) {
            if (Renderer* renderer = RendererOf(flag)) set->Restore(*renderer, flag);
        }
    }
}

void TextureSetObject::Restore(Renderer& renderer, CharacterGraphicsRendererFlag flag) {
    const auto materials = OriginalMaterials.find(flag);
    const auto textures = OriginalTextures.find(flag);
    if (materials == OriginalMaterials.end() || textures == OriginalTextures.end()) return;
    renderer.SetSharedMaterials(materials->second);
    for (std::size_t i = 0; i < materials->second.size() && i < textures->second.size(); ++i) {
        // A null texture marks a slot whose original was never changed; putting the material back
        // was enough there.
        if (textures->second[i] && materials->second[i]) materials->second[i]->SetMainTexture(textures->second[i]);
    }
    // Comes after the renderer has its originals back. Renderers still to be restored work from
    // the recorded lists and do not need the copies kept here.
    ClonedMaterials.clear();
}

void CharacterGraphics::AssignEyeFocusPoint(Ref<Transform> point) {
    if (_eyeFocusController) _eyeFocusController->AssignScreenFocusPoint(point);
}

void CharacterGraphics::EnableEyeAnimations() {
    if (_blinkController) _blinkController->EnableBlinkIfValid();
    if (_eyeFocusController) _eyeFocusController->EnableEyeFocusIfValid();
}

// The blink is stopped through its own method so that the eyes do not stay shut, while the focus
// component is simply switched off.
void CharacterGraphics::DisableEyeAnimations() {
    if (_blinkController) _blinkController->DisableBlink();
    if (_eyeFocusController) _eyeFocusController->SetEnabled(false);
}

void CharacterGraphics::SetCharacterMenuIdleOverride(const Shared<MenuIdleAnimationSequence>& sequence) {
    if (_menuIdlePlayer) _menuIdlePlayer->SetCharacterMenuIdleOverride(sequence);
}

void CharacterGraphics::SetGameModeMenuIdleOverride(const Shared<MenuIdleAnimationSequence>& sequence) {
    if (_menuIdlePlayer) _menuIdlePlayer->SetGameModeMenuIdleOverride(sequence);
}

// All three values are read whatever the flags say; the flags decide only what is written later
// and put back.
void CharacterMaterialPropertiesPropegator::OnCreated() {
    if (!_material) return;
    _defaultRimPower = _material->GetFloat(kRimPower);
    _defaultRimAmount = _material->GetFloat(kRimAmount);
    _defaultRimColor = _material->GetColor(kRimColor);
}

// Writes to the material object itself, so everything drawn with it changes, and the values would
// outlast this component if OnDestroyed did not put the defaults back.
void CharacterMaterialPropertiesPropegator::OnLateUpdate() {
    if (!_material) return;
    if (_animateRimPower) _material->SetFloat(kRimPower, RimPower);
    if (_animateRimAmount) _material->SetFloat(kRimAmount, RimAmount);
    if (_animateRimColor) _material->SetColor(kRimColor, RimColor);
}

void CharacterMaterialPropertiesPropegator::OnDestroyed() {
    if (!_material) return;
    if (_animateRimPower) _material->SetFloat(kRimPower, _defaultRimPower);
    if (_animateRimAmount) _material->SetFloat(kRimAmount, _defaultRimAmount);
    if (_animateRimColor) _material->SetColor(kRimColor, _defaultRimColor);
}

// Looks up the parents on first use and keeps what it finds. While there is no controller, each
// call searches again, and showing or hiding the shadow does nothing.
Ref<CharacterEffectsController> CharacterShadowHide::FindController() {
    if (!_effectsController) _effectsController = GetComponentInParent<CharacterEffectsController>();
    return _effectsController;
}

void CharacterShadowHide::ShowShadow() {
    if (const Ref<CharacterEffectsController> effects = FindController()) effects->ShowShadow();
}

void CharacterShadowHide::HideShadow() {
    if (const Ref<CharacterEffectsController> effects = FindController()) effects->HideShadow();
}

}  // namespace Brantel::Vovezur
