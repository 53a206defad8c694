/*
 * Starts and resets a group of effects together. The group passes each call to its entries in list
 * order, and each kind of entry turns it into calls on its own animation, animator, audio source
 * or particle system. An entry also prepares and resets itself when it is created, so it begins in
 * its reset state without the group.
 */
#include "runner/track/behaviours/triggered_effects.h"

#include <string_view>

#include "core/audio/audio_clip_info.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/asset.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/base/describe.h"
#include "platform/render/particles/particle_system.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::string_view kEffectsGroup = "audio_mixer#Effects";

}  // namespace

DESCRIBE(TriggeredEffectEntry) {}

DESCRIBE(TriggeredEffect) {
    FIELD(_shouldActivate);
    FIELD(_shouldReset);
    FIELD(_entries);
    METHOD(ActivateEffects);
    METHOD(ResetEffects);
}

DESCRIBE(TriggeredAnimationEffect) {
    FIELD(_animation);
}

DESCRIBE(TriggeredAnimatorEffect) {
    FIELD(_animator);
    FIELD(_activateState);
    FIELD(_resetState);
}

DESCRIBE(TriggeredAudioEffect) {
    FIELD(_source);
    FIELD(_audioClip);
}

DESCRIBE(TriggeredParticleEffect) {
    FIELD(_particleSystem);
}

void TriggeredEffectEntry::OnCreated() {
    // Must come before the reset: the animator's entry works out here whether it has a reset state
    // and its hash, and the reset uses both.
    OnAwake();
    ResetEffect();
}

void TriggeredEffect::ActivateEffects() {
    if (!_shouldActivate) return;
    for (const Ref<TriggeredEffectEntry>& entry : _entries) {
        entry->ActivateEffect();
    }
}

void TriggeredEffect::ResetEffects() {
    // The flag holds back only resets asked of the group; the one that each entry makes at its
    // creation does not pass through here.
    if (!_shouldReset) return;
    for (const Ref<TriggeredEffectEntry>& entry : _entries) {
        entry->ResetEffect();
    }
}

void TriggeredAnimationEffect::PlayFromStart(float speed) {
    _animation->Play();
    _animation->Rewind();
    // Set at every play, so the speed of an earlier call does not carry over.
    _animation->SetSpeed(speed);
}

void TriggeredAnimatorEffect::OnAwake() {
    // An empty state name turns that half off: an entry with only an activate state plays it and
    // then ignores resets. The names are hashed once here, so a name changed later has no effect.
    _hasActivate = !_activateState.empty();
    _hasReset = !_resetState.empty();
    if (_hasActivate) _activateHash = AnimatorId(_activateState);
    if (_hasReset) _resetHash = AnimatorId(_resetState);
}

void TriggeredAnimatorEffect::ActivateEffect() {
    if (_hasActivate) _animator->Play(_activateHash);
}

void TriggeredAnimatorEffect::ResetEffect() {
    if (_hasReset) _animator->Play(_resetHash);
}

void TriggeredAudioEffect::OnAwake() {
    _source->SetOutputGroup(Assets::Load<AudioMixerGroup>(kEffectsGroup));
}

void TriggeredAudioEffect::ActivateEffect() {
    _source->Play();
}

void TriggeredAudioEffect::ResetEffect() {
    _source->Stop();
}

void TriggeredParticleEffect::ActivateEffect() {
    _particleSystem->Play();
}

void TriggeredParticleEffect::ResetEffect() {
    _particleSystem->StopAndClear();
}

}  // namespace Brantel::Vovezur
