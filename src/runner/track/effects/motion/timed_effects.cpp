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

void MenuLightningEffect::OnUpdate() {
    _secondsLeft -= VovezurTime::deltaTime;
    if (_secondsLeft <= 0) Switch(!_lit);
}

void MenuLightningEffect::Switch(bool lit) {
    _lit = lit;
    _secondsLeft = lit ? _duration : GlobalRandom().Range(_minDelay, _maxDelay);
    for (const Ref<SceneObject>& child : GetObject().Children()) {
        child->SetActive(lit);
    }
}

}  // namespace Brantel::Vovezur
