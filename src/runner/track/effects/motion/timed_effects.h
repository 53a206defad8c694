#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Brantel {
class ParticleSystem;
}

namespace Brantel::Vovezur {

/// Returns its object to its pool, or destroys it, a while after it is enabled.
class SelfDestructEffect : public Component {
    DESCRIBED(SelfDestructEffect);

    void OnEnabled() override { _timer = 0; }
    void OnUpdate() override;

    Ref<ParticleSystem> _particleSystem;
    float _timeToDestroy = 1;
    bool _useSpawnPool = true;
    float _timer = 0;
};

/// Lets content start and stop several particle systems at once.
class SimpleParticleEffectsController : public Component {
    DESCRIBED(SimpleParticleEffectsController);

public:
    void PlayEffects();
    void StopEffects();

private:
    std::vector<Ref<ParticleSystem>> _effects;
};

/// Flashes its children at random intervals.
class MenuLightningEffect : public Component {
    DESCRIBED(MenuLightningEffect);

public:
    enum class State { None, Disabled, Enabled };

    /// Puts the children out, and draws the wait before the next flash.
    void DisableEffects();
    void EnableEffects();

private:
    void OnCreated() override;
    void OnUpdate() override;

    float _duration = 0;
    float _minDelay = 0;
    float _maxDelay = 0;
    float _enableDelay = 0;
    std::vector<Ref<SceneObject>> _children;
    State _currentState = State::None;
    float _stateTime = 0;
};

}  // namespace Brantel::Vovezur
