/*
 * Drives the chaser's one or two figures as a unit: their looks, shadows, animators and sounds.
 * Calls go to the primary figure and, while `_hasSecondaryChaser` is set, to the secondary one
 * too. Delayed triggers run as one routine per figure, and their handles are kept so that a new
 * pair can replace a waiting one.
 */
#include "runner/character/chaser/chaser_graphics.h"

#include "core/audio/audio_clip_info.h"
#include "core/events/event_provider.h"
#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/transform.h"
#include "presentation/audio/audio_handler.h"
#include "presentation/character/character_animator_constants.h"
#include "runner/track/effects/shadow_effect_controller.h"
#include "runner/track/themes/theme_config.h"

namespace Brantel::Vovezur {
namespace {

// The animator is taken by value, so the routine's frame holds its own reference across the wait;
// a reference parameter could dangle by then.
Routine TriggerAfter(Ref<Animator> animator, AnimatorId trigger, float seconds) {
    co_await Wait::Seconds(seconds);
    animator->SetTrigger(trigger);
}

void Dress(SkinnedMeshRenderer& renderer, const Shared<Mesh>& mesh, const Shared<Material>& material) {
    if (mesh) renderer.SetSharedMesh(mesh);
    if (material) renderer.SetSharedMaterial(material);
}

}  // namespace

DESCRIBE(ChaserGraphics) {
    FIELD(_primaryRoot);
    FIELD(_primaryAnimator);
    FIELD(_primaryRenderer);
    FIELD(_primaryShadowRoot);
    FIELD(_primaryShadow);
    FIELD(_catchUpAudio);
    FIELD(_introAudio);
    FIELD(_hasSecondaryChaser);
    FIELD(_secondaryRoot);
    FIELD(_secondaryAnimator, OptionalReference());
    FIELD(_secondaryRenderer, OptionalReference());
    FIELD(_secondaryShadowRoot, OptionalReference());
    FIELD(_secondaryShadow, OptionalReference());
    FIELD(_caughtAnimations);
}

void ChaserGraphics::OnCreated() {
    // The root is used without a check, so a template with a single figure still needs one here.
    _secondaryRoot->GetObject().SetActive(_hasSecondaryChaser);
    _primaryShadow->CharacterCenter = _primaryShadowRoot;
    if (!_secondaryShadow) return;
    _secondaryShadow->CharacterCenter = _secondaryShadowRoot;
    _secondaryShadow->SetVisible(_hasSecondaryChaser);
}

void ChaserGraphics::SetVisuals(const ThemeConfig& theme) {
    Dress(*_primaryRenderer, theme.PrimaryChaserMesh, theme.ChaserMaterial);
    // The flag alone guards the secondary references. A template that sets it must fill in the
    // renderer, animator and shadow, although the fields are optional.
    if (_hasSecondaryChaser) Dress(*_secondaryRenderer, theme.SecondaryChaserMesh, theme.ChaserMaterial);
}

// The event goes out last, so a listener that asks `IsVisible` gets the new state.
void ChaserGraphics::SetVisible(bool visible) {
    _isVisible = visible;
    _primaryRenderer->SetEnabled(visible);
    _primaryShadow->SetVisible(visible);
    if (_hasSecondaryChaser) {
        _secondaryRenderer->SetEnabled(visible);
        _secondaryShadow->SetVisible(visible);
    }
    (visible ? EventProvider::Game_ChaserVisible : EventProvider::Game_ChaserInvisible).DispatchEvent();
}

void ChaserGraphics::SetTrigger(AnimatorId trigger) {
    _primaryAnimator->SetTrigger(trigger);
    if (_hasSecondaryChaser) _secondaryAnimator->SetTrigger(trigger);
}

void ChaserGraphics::SetBool(AnimatorId parameter, bool value) {
    _primaryAnimator->SetBool(parameter, value);
    if (_hasSecondaryChaser) _secondaryAnimator->SetBool(parameter, value);
}

void ChaserGraphics::SetTriggersDelayed(AnimatorId trigger, float dogDelay, float guardDelay) {
    StopDelayedTriggers();
    _delayedPrimaryRoutine = StartRoutine(TriggerAfter(_primaryAnimator, trigger, guardDelay));
    if (_hasSecondaryChaser)
        _delayedSecondaryRoutine = StartRoutine(TriggerAfter(_secondaryAnimator, trigger, dogDelay));
}

void ChaserGraphics::StopDelayedTriggers() {
    _delayedPrimaryRoutine.Stop();
    _delayedSecondaryRoutine.Stop();
    _delayedPrimaryRoutine = {};
    _delayedSecondaryRoutine = {};
}

void ChaserGraphics::PlayCatchupAudio() {
    AudioHandler::Play(_catchUpAudio);
}

void ChaserGraphics::PlayStartupAudio() {
    AudioHandler::Play(_introAudio);
}

}  // namespace Brantel::Vovezur
