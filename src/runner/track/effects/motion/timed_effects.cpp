/*
 * Runs effects that start or end by time or on call. One component counts down and then gives up
 * its object, one passes play and stop on to a list of particle systems, and one alternates its
 * children between dark and lit. The last is a small state machine in which each change resets
 * `_stateTime`, which `OnUpdate` compares with the limit of the current state.
 */
#include "runner/track/effects/motion/timed_effects.h"

#include "core/pooling/pool_manager.h"
#include "core/time/vovezur_time.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/random.h"
#include "platform/render/particles/particle_system.h"

namespace Brantel::Vovezur {

DESCRIBE(SelfDestructEffect) {
    FIELD(_particleSystem, OptionalReference());
    FIELD(_timeToDestroy);
    FIELD(_useSpawnPool);
}

void SelfDestructEffect::OnUpdate() {
    _timer += VovezurTime::deltaTime;
    if (_timer < _timeToDestroy) return;
    // Cleared before the object is given up, so that a pooled one does not start with its time
    // already spent.
    _timer = 0;
    if (_particleSystem) _particleSystem->Stop();
    if (_useSpawnPool) {
        PoolManager::Despawn(this);
    } else {
        GetObject().Destroy();
    }
}

DESCRIBE(SimpleParticleEffectsController) {
    FIELD(_effects);
    METHOD(PlayEffects);
    METHOD(StopEffects);
}

void SimpleParticleEffectsController::PlayEffects() {
    for (const Ref<ParticleSystem>& effect : _effects) {
        effect->Play();
    }
}

void SimpleParticleEffectsController::StopEffects() {
    for (const Ref<ParticleSystem>& effect : _effects) {
        effect->Stop();
    }
}

DESCRIBE(MenuLightningEffect) {
    FIELD(_duration);
    FIELD(_minDelay);
    FIELD(_maxDelay);
}

void MenuLightningEffect::OnCreated() {
    // Taken once, so children added later do not flash.
    _children = GetObject().Children();
    // Leaves `State::None`, in which `OnUpdate` would change nothing, and draws the first wait.
    DisableEffects();
}

void MenuLightningEffect::DisableEffects() {
    _currentState = State::Disabled;
    _stateTime = 0;
    for (const Ref<SceneObject>& child : _children) {
        // Skips references that are no longer set.
        if (child) child->SetActive(false);
    }
    _enableDelay = GlobalRandom().Range(_minDelay, _maxDelay);
}

void MenuLightningEffect::EnableEffects() {
    _currentState = State::Enabled;
    _stateTime = 0;
    for (const Ref<SceneObject>& child : _children) {
        if (child) child->SetActive(true);
    }
}

void MenuLightningEffect::OnUpdate() {
    _stateTime += VovezurTime::deltaTime;
    // One change at most in an update, so a flash lasts until the next update even with a duration
    // of 0.
    if (_currentState == State::Enabled && _stateTime >= _duration) {
        DisableEffects();
    } else if (_currentState == State::Disabled && _stateTime >= _enableDelay) {
        EnableEffects();
    }
}

}  // namespace Brantel::Vovezur
