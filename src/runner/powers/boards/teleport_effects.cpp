/*
 * Drives the runner's teleport during lane changes. A base class listens for the motor's lane
 * change events and looks up the runner's model and the board's renderers. The default effect
 * leaves the model behind in the old lane, shrinks it in the teleport material and takes it back
 * when the change finishes; the animated one hides the runner and plays an animator in its place.
 * Helper functions swap materials and return the old ones, which the default effect and its
 * variant cache until the teleport ends. Initialize starts the listening, and Cleanup stops it and
 * ends a teleport still in progress.
 */
#include "runner/powers/boards/teleport_effects.h"

#include <cmath>

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "platform/animation/animator.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/random.h"
#include "platform/render/material.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_effects_controller.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "presentation/character/character_props_controller.h"
#include "presentation/menu/menu_character.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"

namespace Brantel::Vovezur {

namespace {

const PropertyId kOffset("_Offset");
constexpr float kOffsetTarget = 0.2f;
const AnimatorId kDirection("Direction");
const AnimatorId kGameSpeed("GameSpeed");
const AnimatorId kLaneChangingStarted("LaneChangingStarted");

// An empty list counts as an error and is logged; single null entries are left to the callers,
// which test them as they go.
bool CheckArrays(std::span<const Ref<Renderer>> renderers, std::span<const Shared<Material>> materials) {
    if (renderers.empty()) {
        Diagnostics::Error("TeleportEffectHelper : Errors assigning materials. Renderers are null.");
        return false;
    }
    if (materials.empty()) {
        Diagnostics::Error("TeleportEffectHelper : Errors assigning materials. Materials are null.");
        return false;
    }
    return true;
}

}  // namespace

DESCRIBE_ENUM(TeleportEffectState, None, Disappearing, Invisible, Appearing);
DESCRIBE(TeleportEffectController) {}

DESCRIBE(DefaultTeleportEffectController) {
    FIELD(_teleportFXMaterial);
    FIELD(_warpEffectPrefab, OptionalReference());
    FIELD(_warpSpeedScale);
    FIELD(_warpPlayOffset);
    FIELD(_endModelScale);
}

DESCRIBE(VovEvurATeleportEffectsController) {}

DESCRIBE(AnimatedTeleportEffectController) {
    FIELD(_animator);
    FIELD(_gameSpeedMultiplier);
    FIELD(_reparentToCharacter);
    FIELD(_positionOffset);
    FIELD(_endEffect, OptionalReference());
    FIELD(_minAnimationWaitTime);
    FIELD(_endTime);
}

DESCRIBE(ColorChangingTeleportEffectController) {
    FIELD(_colorCount);
    FIELD(_effectRenderers);
    FIELD(_offsetInXAxis);
}

// The result has one entry per renderer, in order, with null where the renderer already had this
// material. The null tells the restoring code to leave that renderer alone, as its earlier
// material is not known here. The renderers themselves must not be null.
std::vector<Shared<Material>> TeleportEffectHelper::AssignMaterialToAll(std::span<const Ref<Renderer>> renderers,
                                                                        Shared<Material> material) {
    std::vector<Shared<Material>> previous(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        const Shared<Material> own = renderers[i]->SharedMaterial();
        if (own != material) previous[i] = own;
        renderers[i]->SetSharedMaterial(material);
    }
    return previous;
}

// The old materials come back as one flat list: renderers with 2 and 1 slots give three entries,
// the first two for the first renderer. AssignMultiMaterials can undo the swap only with the same
// renderers in the same order and with the same slot counts.
std::vector<Shared<Material>> TeleportEffectHelper::AssignMaterialToAllMultiMaterials(
    std::span<const Ref<Renderer>> renderers, Shared<Material> material) {
    std::vector<Shared<Material>> previous;
    for (const Ref<Renderer>& renderer : renderers) {
        const std::vector<Shared<Material>>& slots = renderer->SharedMaterials();
        previous.insert(previous.end(), slots.begin(), slots.end());
        renderer->SetSharedMaterials(std::vector<Shared<Material>>(slots.size(), material));
    }
    return previous;
}

// Nothing is assigned when the sizes differ. A null on either side stops the loop, so the
// renderers before it have their new material and those after it keep the old one.
void TeleportEffectHelper::AssignMaterials(std::span<const Ref<Renderer>> renderers,
                                           std::span<const Shared<Material>> materials) {
    if (!CheckArrays(renderers, materials) || renderers.size() != materials.size()) return;
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i] || !materials[i]) return;
        renderers[i]->SetSharedMaterial(materials[i]);
    }
}

void TeleportEffectHelper::AssignMultiMaterials(std::span<const Ref<Renderer>> renderers,
                                                std::span<const Shared<Material>> materials) {
    if (!CheckArrays(renderers, materials)) return;
    size_t next = 0;
    for (const Ref<Renderer>& renderer : renderers) {
        if (!renderer || next >= materials.size() || !materials[next]) return;
        // Each renderer takes as many entries as it has slots: with slot counts 2 and 1, next goes
        // from 0 to 2 to 3. If the list runs short, the last renderer reached gets only what is
        // left.
        const size_t count = std::min(renderer->SharedMaterials().size(), materials.size() - next);
        renderer->SetSharedMaterials({materials.begin() + static_cast<ptrdiff_t>(next),
                                      materials.begin() + static_cast<ptrdiff_t>(next + count)});
        next += count;
    }
}

std::vector<Shared<Material>> TeleportEffectHelper::ReassignMaterial(Renderer& renderer,
                                                                     std::span<const Shared<Material>> materials) {
    if (materials.empty()) return {};
    const std::vector<Shared<Material>> old = renderer.SharedMaterials();
    std::vector<Shared<Material>> slots(old.size());
    std::vector<Shared<Material>> previous;
    for (size_t i = 0; i < slots.size(); ++i) {
        // The last material fills the slots beyond the list: materials A and B over four slots
        // give A, B, B, B.
        slots[i] = materials[std::min(i, materials.size() - 1)];
        // Only replaced materials are returned, so the result can be shorter than the slot list
        // and its indexes are not slot numbers.
        if (slots[i] != old[i]) previous.push_back(old[i]);
    }
    renderer.SetSharedMaterials(std::move(slots));
    return previous;
}

// A paused effect is cleaned up, kept and later initialized again, so this and its overrides have
// to bear repeated runs, each paired with a Cleanup that removes the listeners.
void TeleportEffectController::Initialize(Ref<CharacterInfo> character) {
    Character = character;
    EventProvider::Motor_LaneChangeStarted.AddListener(this, &TeleportEffectController::OnLaneChangingStarted);
    EventProvider::Motor_LaneChangeFinished.AddListener(this, &TeleportEffectController::OnLaneChangingFinished);
}

void TeleportEffectController::Cleanup() {
    EventProvider::Motor_LaneChangeStarted.RemoveListeners(this);
    EventProvider::Motor_LaneChangeFinished.RemoveListeners(this);
}

// Looked up anew on each call through the runner's graphics and not through the scene tree,
// because the model may hang under the effect at the time. Null when a link of the chain is
// missing.
Ref<Transform> TeleportEffectController::Model() const {
    const Ref<CharacterGraphicsController> graphics = Character ? Character->Graphics() : nullptr;
    const Ref<CharacterGraphics> model = graphics ? graphics->ModelGraphics() : nullptr;
    return model ? &model->GetTransform() : nullptr;
}

std::vector<Ref<Renderer>> TeleportEffectController::ModelRenderers() const {
    const Ref<Transform> model = Model();
    return model ? model->GetComponentsInChildren<Renderer>() : std::vector<Ref<Renderer>>{};
}

std::vector<Ref<Renderer>> TeleportEffectController::BoardRenderers(bool withParticles) const {
    const Ref<CharacterGraphicsController> graphics = Character ? Character->Graphics() : nullptr;
    const Ref<CharacterPropsController> props = graphics ? graphics->PropsController() : nullptr;
    const Ref<SceneObject> board = props ? props->CurrentHoverboard() : nullptr;
    if (!board) return {};
    std::vector<Ref<Renderer>> renderers = board->GetComponentsInChildren<Renderer>();
    if (!withParticles)
        std::erase_if(renderers, [](const Ref<Renderer>& r) { return r.As<ParticleSystem>() != nullptr; });
    return renderers;
}

void DefaultTeleportEffectController::Initialize(Ref<CharacterInfo> character) {
    TeleportEffectController::Initialize(character);
    _teleportState = TeleportEffectState::None;
    // The flag stays on for as long as the effect is initialized, not just during a teleport;
    // Cleanup turns it off even when no teleport is running.
    if (const Ref<CharacterGraphicsController> graphics = character->Graphics())
        graphics->StopLaneChangingAnimation = true;
}

void DefaultTeleportEffectController::OnLaneChangingStarted(int /*direction*/) {
    const Ref<CharacterMotor> motor = Character->Motor();
    const float laneChange = motor->LaneChangeSeconds();
    if (_warpEffectPrefab) {
        // With a lane change of 0.3 seconds and an offset of -0.1 the warp starts at 0.2. It is
        // made now but held at speed 0 until the update reaches that time.
        _warpPlayTime = laneChange + _warpPlayOffset;
        // A lane change started during the last teleport would otherwise leave that warp frozen beside the track.
        if (_warpEffectAnimator) _warpEffectAnimator->GetObject().Destroy();
        const Ref<SceneObject> warp = Instantiate(_warpEffectPrefab, Character);
        _warpEffectAnimator = warp->GetComponentInChildren<Animator>();
        if (_warpEffectAnimator) _warpEffectAnimator->SetSpeed(0);
    }
    _teleportDuration = laneChange;
    EngageStayBehind();
    SetModelMaterial(true);
    if (_hoverboardRenderers.empty()) SetupRendererCache();
    // In the other states the board may still wear the teleport material from an overlapping
    // teleport, and caching again would lose the originals.
    if (_teleportState == TeleportEffectState::None) SetupMaterialCache();
    _scaleTween.Kill();
    if (const Ref<Transform> model = Model()) _scaleTween = Tweens::Scale(model, _endModelScale, _teleportDuration);
    TweenOffset();
    _timer = 0;
    _teleportState = TeleportEffectState::Disappearing;
}

// If the model already hangs here, an earlier start has saved its real parent. Saving again would
// record this effect as the parent, and the model could not be handed back.
void DefaultTeleportEffectController::EngageStayBehind() {
    const Ref<Transform> model = Model();
    if (!model || model->Parent() == &GetTransform()) return;
    _modelParent = model->Parent();
    model->SetParent(this);
}

void DefaultTeleportEffectController::SetupRendererCache() {
    _hoverboardRenderers = BoardRenderers();
}

void DefaultTeleportEffectController::SetupMaterialCache() {
    if (_hoverboardRenderers.empty() || !_teleportFXMaterial) return;
    _hoverboardMaterialsCache = TeleportEffectHelper::AssignMaterialToAll(_hoverboardRenderers, _teleportFXMaterial);
}

void DefaultTeleportEffectController::ReapplyCachedMaterials() {
    for (size_t i = 0; i < _hoverboardRenderers.size() && i < _hoverboardMaterialsCache.size(); ++i) {
        if (_hoverboardRenderers[i] && _hoverboardMaterialsCache[i]) {
            _hoverboardRenderers[i]->SetSharedMaterial(_hoverboardMaterialsCache[i]);
        }
    }
}

// An empty cache doubles as the sign that the model wears its own materials, so a second start
// leaves the saved originals alone and a second restore does nothing. The renderers are looked up
// again for the restore and matched by index, which needs them to come in the same order both
// times.
void DefaultTeleportEffectController::SetModelMaterial(bool teleporting) {
    const std::vector<Ref<Renderer>> renderers = ModelRenderers();
    if (teleporting && _teleportFXMaterial && _modelMaterialsCache.empty()) {
        _modelMaterialsCache = TeleportEffectHelper::AssignMaterialToAll(renderers, _teleportFXMaterial);
    } else if (!teleporting && !_modelMaterialsCache.empty()) {
        for (size_t i = 0; i < renderers.size() && i < _modelMaterialsCache.size(); ++i) {
            if (_modelMaterialsCache[i]) renderers[i]->SetSharedMaterial(_modelMaterialsCache[i]);
        }
        _modelMaterialsCache.clear();
    }
}

void DefaultTeleportEffectController::TweenOffset() {
    if (!_teleportFXMaterial) return;
    Material* material = &*_teleportFXMaterial;
    // The tween runs from whatever offset the material has now, so an overlapping one has to be
    // killed or both would write the same property. It reaches the material through a plain
    // pointer, which relies on _teleportFXMaterial keeping it alive.
    _offsetTween.Kill();
    _offsetTween = Tweens::To(
        this, [material] { return material->GetFloat(kOffset); },
        [material](float value) { material->SetFloat(kOffset, value); }, kOffsetTarget, _teleportDuration);
}

void DefaultTeleportEffectController::OnUpdate() {
    if (_teleportState == TeleportEffectState::None) return;
    _timer += VovezurTime::deltaTime;
    const Ref<Transform> model = Model();
    switch (_teleportState) {
        case TeleportEffectState::Disappearing:
            // It stays in the lane that it left, and keeps pace with the run.
            if (model && model->Parent() == &GetTransform()) {
                const Vector3 position = model->Position();
                model->SetPosition({position.x, position.y, Character->Motor()->WorldPlacerPosition().z});
            }
            if (_timer >= _warpPlayTime) {
                _teleportState = TeleportEffectState::Invisible;
                if (_warpEffectAnimator) {
                    _warpEffectAnimator->SetFloat(kGameSpeed,
                                                  Character->Motor()->ForwardSpeedTarget() * _warpSpeedScale);
                    _warpEffectAnimator->SetSpeed(1);
                }
            }
            break;
        case TeleportEffectState::Appearing:
            if (_timer >= _teleportDuration) EndEffect();
            break;
        // Invisible has no time limit: OnLaneChangingFinished is what leads on to Appearing.
        default:
            break;
    }
}

void DefaultTeleportEffectController::OnLaneChangingFinished() {
    // A lane change that began before this effect was set up left nothing behind; "taking the model back" would
    // shrink the runner to nothing until a teleport of unknown length ended.
    if (_teleportState == TeleportEffectState::None) return;
    if (const Ref<Transform> model = Model()) {
        // Without a saved parent the runner itself takes the model. Zeroing the local position
        // then brings the model over from the lane it left.
        model->SetParent(_modelParent ? ObjectArgument(_modelParent) : ObjectArgument(Character), Keep::LocalPose);
        model->SetLocalPosition(Math::kZero);
        // Unseen while the warp closes; the end of the effect gives the model its size back at a stroke.
        _scaleTween.Kill();
        model->SetLocalScale(Math::kZero);
    }
    TweenOffset();
    // The closing phase lasts as long as the lane change did, since _teleportDuration is kept from
    // the start.
    _timer = 0;
    _teleportState = TeleportEffectState::Appearing;
}

void DefaultTeleportEffectController::EndEffect() {
    _scaleTween.Kill();
    if (const Ref<Transform> model = Model()) model->SetLocalScale(Math::kOne);
    SetModelMaterial(false);
    ReapplyCachedMaterials();
    // Emptying the list makes the next teleport gather the renderers afresh, from whichever board
    // the runner has by then.
    _hoverboardRenderers.clear();
    _hoverboardMaterialsCache.clear();
    _teleportState = TeleportEffectState::None;
}

void DefaultTeleportEffectController::Cleanup() {
    TeleportEffectController::Cleanup();
    if (const Ref<CharacterGraphicsController> graphics = Character ? Character->Graphics() : nullptr) {
        graphics->StopLaneChangingAnimation = false;
    }
    // With no teleport running there is nothing to hand back, and the model's parent, place and
    // scale stay untouched.
    if (_teleportState == TeleportEffectState::None) return;
    _teleportState = TeleportEffectState::None;
    _scaleTween.Kill();
    _offsetTween.Kill();
    if (const Ref<Transform> model = Model(); model && Character) {
        model->SetParent(_modelParent ? ObjectArgument(_modelParent) : ObjectArgument(Character), Keep::LocalPose);
        model->SetLocalPosition(Math::kZero);
        model->SetLocalScale(Math::kOne);
    }
    SetModelMaterial(false);
    ReapplyCachedMaterials();
    _hoverboardRenderers.clear();
    _hoverboardMaterialsCache.clear();
}

// Particle systems are left out, so they keep their own materials during the teleport.
void VovEvurATeleportEffectsController::SetupRendererCache() {
    _hoverboardRenderers = BoardRenderers(/*withParticles=*/false);
}

void VovEvurATeleportEffectsController::SetupMaterialCache() {
    if (_hoverboardRenderers.empty() || !_teleportFXMaterial) return;
    _hoverboardMaterialsCache =
        TeleportEffectHelper::AssignMaterialToAllMultiMaterials(_hoverboardRenderers, _teleportFXMaterial);
}

void VovEvurATeleportEffectsController::ReapplyCachedMaterials() {
    // AssignMultiMaterials logs an error for empty lists, so the ordinary case of nothing cached
    // is turned away here.
    if (_hoverboardRenderers.empty() || _hoverboardMaterialsCache.empty()) return;
    TeleportEffectHelper::AssignMultiMaterials(_hoverboardRenderers, _hoverboardMaterialsCache);
}

void AnimatedTeleportEffectController::Initialize(Ref<CharacterInfo> character) {
    TeleportEffectController::Initialize(character);
    if (_reparentToCharacter) {
        GetTransform().SetParent(character, Keep::LocalPose);
        GetTransform().SetLocalPosition(Math::kZero);
    }
    if (_hoverboardRenderers.empty()) _hoverboardRenderers = BoardRenderers();
    // The object sleeps between here and the first lane change; the event listener added above is
    // what wakes it.
    GetObject().SetActive(false);
}

void AnimatedTeleportEffectController::OnLaneChangingStarted(int direction) {
    GetObject().SetActive(true);
    _animator->SetEnabled(true);
    _animator->SetInteger(kDirection, direction);
    _animator->SetFloat(kGameSpeed, Character->Motor()->ForwardSpeedTarget() * _gameSpeedMultiplier);
    _animator->SetTrigger(kLaneChangingStarted);
    ShowRunner(false);
    // The update keeps the effect at this x and y and takes only z from the runner, so it runs
    // along in the lane that was left.
    _startPos = Character->Motor()->WorldPlacerPosition();
    _teleportState = TeleportEffectState::Disappearing;
    _timer = 0;
}

void AnimatedTeleportEffectController::OnUpdate() {
    if (_teleportState == TeleportEffectState::None) return;
    _timer += VovezurTime::deltaTime;
    if (_teleportState == TeleportEffectState::Disappearing) {
        // Both conditions are needed: the minimum wait keeps a state that already reads as
        // finished from ending the phase at once, and the normalized time, 1 after one full pass,
        // lets a longer animation play out.
        if (_timer >= _minAnimationWaitTime && _animator->CurrentState().NormalizedTime >= 1) {
            _animator->SetEnabled(false);
            _timer = 0;
            _teleportState = TeleportEffectState::Invisible;
        }
    } else if (_teleportState == TeleportEffectState::Invisible && _timer >= _endTime) {
        EndEffect();
    }
    const float z = Character->Motor()->WorldPlacerPosition().z;
    GetTransform().SetPosition(Vector3{_startPos.x, _startPos.y, z} + _positionOffset);
}

// Corrects only the height of the end effect, after the frame's updates, so it follows a runner
// who jumps or lands while x and z stay as they were.
void AnimatedTeleportEffectController::OnLateUpdate() {
    if (_teleportState != TeleportEffectState::Invisible || !_endEffect) return;
    const Vector3 position = _endEffect->Position();
    _endEffect->SetPosition({position.x, Character->Motor()->WorldPlacerPosition().y + _positionOffset.y, position.z});
}

void AnimatedTeleportEffectController::ShowRunner(bool visible) {
    for (const Ref<Renderer>& renderer : ModelRenderers()) {
        renderer->SetEnabled(visible);
    }
    for (const Ref<Renderer>& renderer : _hoverboardRenderers) {
        if (renderer) renderer->SetEnabled(visible);
    }
}

void AnimatedTeleportEffectController::EndEffect() {
    ShowRunner(true);
    _teleportState = TeleportEffectState::None;
}

void AnimatedTeleportEffectController::Cleanup() {
    TeleportEffectController::Cleanup();
    // A cleanup in mid-effect would otherwise leave the runner and the board hidden.
    if (_teleportState != TeleportEffectState::None) EndEffect();
}

void ColorChangingTeleportEffectController::Initialize(Ref<CharacterInfo> character) {
    // The base call fills the board renderer list, so the materials can be gathered only after it.
    AnimatedTeleportEffectController::Initialize(character);
    _affectedMaterials.clear();
    for (const auto* list : {&_hoverboardRenderers, &_effectRenderers}) {
        for (const Ref<Renderer>& renderer : *list) {
            if (renderer && renderer->SharedMaterial()) _affectedMaterials.push_back(renderer->SharedMaterial());
        }
    }
}

float ColorChangingTeleportEffectController::NextOffset(int count, int index, float current) {
    // With a single colour there is no other offset to go to, and the remainder below would divide by zero.
    if (count <= 1) return 0;
    const float step = 1.0f / static_cast<float>(count);
    const float offset = step * static_cast<float>(index);
    // With four colours, index 1 means offset 0.25. If that is what already shows, the result
    // moves on to fmod(0.25 + 0.25, 0.75) = 0.5. The tolerance is there because the current offset
    // may differ from the computed one by rounding.
    if (std::abs(offset - current) > 1e-5f) return offset;
    const float range = 1 - step;
    return std::fmod(step + offset, range);
}

void ColorChangingTeleportEffectController::OnLaneChangingStarted(int direction) {
    AnimatedTeleportEffectController::OnLaneChangingStarted(direction);
    if (_affectedMaterials.empty()) return;
    const Vector2 current = _affectedMaterials.front()->MainTextureOffset();
    // The bound is raised to at least 1 so that the range is not empty; NextOffset gets the raw
    // count and answers 0 for one colour or fewer.
    const int index = GlobalRandom().Range(0, std::max(_colorCount, 1));
    const float offset = NextOffset(_colorCount, index, _offsetInXAxis ? current.x : current.y);
    for (const Shared<Material>& material : _affectedMaterials) {
        material->SetMainTextureOffset(_offsetInXAxis ? Vector2{offset, 0} : Vector2{0, offset});
    }
}

}  // namespace Brantel::Vovezur
