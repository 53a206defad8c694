/*
 * Plays the menu character's teleport as a small state machine: a start is accepted only in None
 * and moves to Disappearing, an end moves to Appearing, and a timer advanced in the update leads
 * back to None. The base class gathers the board's renderers and finds the place for a warp; the
 * subclasses decide how the character vanishes. One shrinks it in the teleport material, one
 * switches it off behind a warp, and the last also shifts a texture offset. Cleanup may come in
 * mid-teleport, so it restores looks, visibility and state in whatever phase it finds them.
 */
#include "runner/powers/boards/menu_teleport_effect_controller.h"

#include "core/random/brantel_random.h"
#include "core/time/vovezur_time.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_effects_controller.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "presentation/character/character_props_controller.h"
#include "presentation/character/model_attach_points.h"
#include "presentation/menu/menu_character.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"

namespace Brantel::Vovezur {

DESCRIBE(MenuTeleportEffectController) {
    FIELD(_lookForHoverboardRenderers);
    METHOD(TeleportStart);
    METHOD(TeleportEnd);
}

DESCRIBE(DefaultMenuTeleportEffectController) {
    FIELD(_teleportFXMaterial);
    // Without this prefab no warp is shown, but the shrink, the hiding and the timing run all the
    // same.
    FIELD(_warpEffectPrefab, OptionalReference());
    FIELD(_warpAttachPoint);
    FIELD(_endModelScale);
    FIELD(_teleportStartDuration);
    FIELD(_teleportEndDuration);
}

DESCRIBE(SimpleWarpsMenuTeleportEffectController) {
    FIELD(_startWarp);
    FIELD(_endWarp);
    FIELD(_warpAttachPoint);
    FIELD(_scale);
    FIELD(_teleportEndDuration);
}

DESCRIBE(ColorChangingMenuTeleportEffectController) {
    FIELD(_colorCount);
    FIELD(_effectRenderers);
    FIELD(_offsetInXAxis);
}

namespace {

Ref<CharacterGraphics> MenuModel(const Ref<MenuCharacter>& character) {
    return character ? character->CharacterGraphics() : nullptr;
}

}  // namespace

// Takes one renderer from each sibling of this object, itself excluded, so a sibling with several
// gives only one to the list. Without a parent there are no siblings to search.
void MenuTeleportEffectController::OnStart() {
    if (!_lookForHoverboardRenderers || !GetTransform().Parent()) return;
    _hoverboardRenderers.clear();
    for (const Ref<SceneObject>& sibling : GetTransform().Parent()->GetObject().Children()) {
        if (sibling == &GetObject()) continue;
        if (const Ref<Renderer> renderer = sibling->GetComponentInChildren<Renderer>())
            _hoverboardRenderers.push_back(renderer);
    }
}

// Restarting the timer with each state lets the updates compare it with that phase's own duration
// alone.
void MenuTeleportEffectController::EnterState(TeleportEffectState state) {
    _teleportState = state;
    _timer = 0;
}

void MenuTeleportEffectController::EnableDisableRenderers(bool enabled) {
    for (const Ref<Renderer>& renderer : _hoverboardRenderers) {
        if (renderer) renderer->SetEnabled(enabled);
    }
}

// Falls back from the named attach point to the model's own transform, so the result is null only
// without a model. Callers then leave the warp where it was.
Ref<Transform> MenuTeleportEffectController::WarpPoint(const Shared<ModelAttachPointType>& point) const {
    const Ref<CharacterGraphics> model = MenuModel(Character);
    const Ref<ModelAttachPoints> points = model ? model->AttachPoints() : nullptr;
    const Ref<Transform> found = points && point ? points->GetAttachPoint(point) : nullptr;
    return found ? found : (model ? Ref<Transform>(&model->GetTransform()) : nullptr);
}

void DefaultMenuTeleportEffectController::TeleportStart() {
    if (_teleportState != TeleportEffectState::None) return;
    const Ref<CharacterGraphics> model = MenuModel(Character);
    if (!model) return;
    if (!_warpEffect && _warpEffectPrefab) {
        _warpEffect = Instantiate(_warpEffectPrefab, this);
        _warpEffect->SetActive(false);
    }
    if (_teleportFXMaterial) model->SetMaterials(_teleportFXMaterial);
    model->DisableEyeAnimations();
    if (!_hoverboardRenderers.empty() && _teleportFXMaterial) {
        // The cache pairs with the renderer list by index and holds null where a renderer already
        // had the teleport material; the restoring loops skip those entries.
        _hoverboardMaterialsCache =
            TeleportEffectHelper::AssignMaterialToAll(_hoverboardRenderers, _teleportFXMaterial);
    }
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(&model->GetTransform(), _endModelScale, _teleportStartDuration);
    EnterState(TeleportEffectState::Disappearing);
}

void DefaultMenuTeleportEffectController::OnUpdate() {
    if (_teleportState == TeleportEffectState::None) return;
    _timer += VovezurTime::deltaTime;
    const Ref<CharacterGraphics> model = MenuModel(Character);
    if (!model) return;
    // At the default 0.15 seconds, frames of 0.1 seconds cross over on the second one, at 0.2.
    // Invisible has no time limit here: it lasts until TeleportEnd.
    if (_teleportState == TeleportEffectState::Disappearing && _timer >= _teleportStartDuration) {
        EnterState(TeleportEffectState::Invisible);
        // The shrink ends in this same frame, after the updates, and would put its end scale back over the zero.
        _scaleTween.Kill();
        model->GetTransform().SetLocalScale(Math::kZero);
        model->SetRenderersEnabled(false);
        EnableDisableRenderers(false);
    } else if (_teleportState == TeleportEffectState::Appearing && _timer >= _teleportEndDuration) {
        EnterState(TeleportEffectState::None);
        // Once the shrink has run out, the renderers stay off until now, so the model that
        // TeleportEnd already put back to full size is not seen before the warp has had its time.
        model->SetRenderersEnabled(true);
        EnableDisableRenderers(true);
        model->ResetMaterials();
        if (!_hoverboardMaterialsCache.empty()) {
            for (size_t i = 0; i < _hoverboardRenderers.size() && i < _hoverboardMaterialsCache.size(); ++i) {
                if (_hoverboardRenderers[i] && _hoverboardMaterialsCache[i]) {
                    _hoverboardRenderers[i]->SetSharedMaterial(_hoverboardMaterialsCache[i]);
                }
            }
        }
        if (_warpEffect) _warpEffect->SetActive(false);
    }
}

void DefaultMenuTeleportEffectController::TeleportEnd() {
    const Ref<CharacterGraphics> model = MenuModel(Character);
    if (!model) return;
    // An end that comes during the shrink must stop the tween first, or it would go on pulling the
    // scale away from one.
    _scaleTween.Kill();
    model->GetTransform().SetLocalScale(Math::kOne);
    if (_warpEffect) {
        if (const Ref<Transform> point = WarpPoint(_warpAttachPoint))
            _warpEffect->GetTransform().SetPosition(point->Position());
        _warpEffect->SetActive(true);
    }
    model->EnableEyeAnimations();
    EnterState(TeleportEffectState::Appearing);
}

void DefaultMenuTeleportEffectController::Cleanup() {
    _scaleTween.Kill();
    _teleportState = TeleportEffectState::None;
    if (const Ref<CharacterGraphics> model = MenuModel(Character)) {
        model->GetTransform().SetLocalScale(Math::kOne);
        model->ResetMaterials();
        model->SetRenderersEnabled(true);
        model->EnableEyeAnimations();
    }
    // Outside the model check, so the board shows again even when the character's model is gone.
    EnableDisableRenderers(true);
    for (size_t i = 0; i < _hoverboardRenderers.size() && i < _hoverboardMaterialsCache.size(); ++i) {
        if (_hoverboardRenderers[i] && _hoverboardMaterialsCache[i]) {
            _hoverboardRenderers[i]->SetSharedMaterial(_hoverboardMaterialsCache[i]);
        }
    }
    _hoverboardMaterialsCache.clear();
    if (_warpEffect) _warpEffect->Destroy();
    _warpEffect = nullptr;
}

// Both warps have to be assigned before this runs. Their rotations are saved now because each play
// overwrites them and Cleanup puts them back.
void SimpleWarpsMenuTeleportEffectController::Initialize(Ref<MenuCharacter> character) {
    MenuTeleportEffectController::Initialize(character);
    _startWarpRotation = _startWarp->GetTransform().LocalRotation();
    _endWarpRotation = _endWarp->GetTransform().LocalRotation();
    _startWarp->SetActive(false);
    _endWarp->SetActive(false);
}

void SimpleWarpsMenuTeleportEffectController::ShowCharacter(bool visible) {
    if (const Ref<CharacterGraphics> model = MenuModel(Character)) model->SetRenderersEnabled(visible);
    if (const Ref<CharacterEffectsController> effects = Character ? Character->EffectsController() : nullptr) {
        if (visible) {
            effects->ShowShadow();
        } else {
            effects->HideShadow();
        }
    }
    EnableDisableRenderers(visible);
}

void SimpleWarpsMenuTeleportEffectController::TeleportStart() {
    if (_teleportState != TeleportEffectState::None) return;
    // The state has to change before PlayNextWarp, which picks the warp from it: the start warp in
    // Disappearing, the end warp otherwise.
    EnterState(TeleportEffectState::Disappearing);
    _startWarp->SetActive(false);
    _endWarp->SetActive(false);
    ShowCharacter(false);
    PlayNextWarp();
}

void SimpleWarpsMenuTeleportEffectController::PlayNextWarp() {
    const bool starting = _teleportState == TeleportEffectState::Disappearing;
    const Ref<SceneObject> warp = starting ? _startWarp : _endWarp;
    warp->GetTransform().SetRotation(starting ? _startWarpRotation : _endWarpRotation);
    if (const Ref<Transform> point = WarpPoint(_warpAttachPoint)) warp->GetTransform().SetPosition(point->Position());
    // Off and on again gives a fresh activation even if the warp was still active, for instance
    // after two ends in a row. Place and rotation are set before it shows.
    warp->SetActive(false);
    warp->SetActive(true);
}

void SimpleWarpsMenuTeleportEffectController::TeleportEnd() {
    EnterState(TeleportEffectState::Appearing);
    PlayNextWarp();
}

void SimpleWarpsMenuTeleportEffectController::OnUpdate() {
    if (_teleportState == TeleportEffectState::None) return;
    _timer += VovezurTime::deltaTime;
    // Only Appearing is timed. The character stays hidden from the start until TeleportEnd, and
    // then for another 0.2 seconds by default.
    if (_teleportState == TeleportEffectState::Appearing && _timer >= _teleportEndDuration) {
        ShowCharacter(true);
        EnterState(TeleportEffectState::None);
    }
}

void SimpleWarpsMenuTeleportEffectController::Cleanup() {
    if (Character && MenuModel(Character)) ShowCharacter(true);
    EnableDisableRenderers(true);
    _startWarp->GetTransform().SetLocalRotation(_startWarpRotation);
    _endWarp->GetTransform().SetLocalRotation(_endWarpRotation);
    // A board hidden in the middle of a teleport would otherwise keep its state, and as a start is refused until the
    // state is back to none, the board would never teleport again once shown anew.
    _teleportState = TeleportEffectState::None;
}

// The base start has to run first, since it fills the board renderer list read here. A material
// shared by several renderers is listed more than once, which does no harm: the new offset is
// worked out once and then set on all.
void ColorChangingMenuTeleportEffectController::OnStart() {
    SimpleWarpsMenuTeleportEffectController::OnStart();
    _affectedMaterials.clear();
    for (const auto* list : {&_hoverboardRenderers, &_effectRenderers}) {
        for (const Ref<Renderer>& renderer : *list) {
            if (renderer && renderer->SharedMaterial()) _affectedMaterials.push_back(renderer->SharedMaterial());
        }
    }
}

void ColorChangingMenuTeleportEffectController::TeleportStart() {
    // Read before the base call, which leaves None on an accepted start; a refused start then
    // changes no colour.
    const bool idle = _teleportState == TeleportEffectState::None;
    SimpleWarpsMenuTeleportEffectController::TeleportStart();
    if (!idle || _affectedMaterials.empty()) return;
    const Vector2 current = _affectedMaterials.front()->MainTextureOffset();
    const float step = 1.0f / static_cast<float>(std::max(_colorCount, 1));
    // With four colours the step is 0.25, so the offset goes 0, 0.25, 0.5, 0.75, and then 1.0
    // wraps to 0. The first material's offset stands for all of them.
    const float offset = std::fmod(step + (_offsetInXAxis ? current.x : current.y), 1.0f);
    for (const Shared<Material>& material : _affectedMaterials) {
        material->SetMainTextureOffset(_offsetInXAxis ? Vector2{offset, 0} : Vector2{0, offset});
    }
}

// The offset sits on the shared materials, so whatever else uses them shows it too until it is set
// back here.
void ColorChangingMenuTeleportEffectController::Cleanup() {
    SimpleWarpsMenuTeleportEffectController::Cleanup();
    for (const Shared<Material>& material : _affectedMaterials) {
        material->SetMainTextureOffset({0, 0});
    }
}

}  // namespace Brantel::Vovezur
