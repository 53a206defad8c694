#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Brantel {
class ParticleSystem;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ThemeConfig;

/// Keeps the start speed of its object's particles at a multiple of the runner's target speed.
class ParticleMatchCharacterSpeed : public Component {
protected:
    void OnUpdate() override;

private:
    DESCRIBED(ParticleMatchCharacterSpeed);

    /// 0 leaves the particles as authored.
    float _speedMultiplier = 0.0f;
    Ref<ParticleSystem> _particleSystem;
};

/// Also keeps its object from turning with the runner.
class SetParticleSpeed : public ParticleMatchCharacterSpeed {
private:
    void OnUpdate() override;
};

/// Keeps the width of its object's particles at a multiple of the runner's target speed.
class ParticleScaleWithCharacterSpeed : public Component {
private:
    DESCRIBED(ParticleScaleWithCharacterSpeed);

    void OnUpdate() override;

    /// 0 leaves the particles as authored.
    float _scaleMultiplierX = 0.0f;
    Ref<ParticleSystem> _particleSystem;
};

enum class GroundedEffectState { OnGround, InAir };

/// Starts and stops particles when the runner lands and takes off.
class ParticleWhileGroundedEffect : public Component {
private:
    DESCRIBED(ParticleWhileGroundedEffect);

    void OnUpdate() override;

    std::vector<Ref<ParticleSystem>> _particles;
    /// When they play.
    GroundedEffectState _state = GroundedEffectState::OnGround;
    bool _isGrounded = false;
};

/// The dirt that a roll throws up, in the theme's colours.
class RollDirtEffectController : public Component {
public:
    void ApplyTheme(const ThemeConfig& theme);

private:
    DESCRIBED(RollDirtEffectController);

    Ref<ParticleSystem> _rockEffect;
    Ref<ParticleSystem> _dustEffect;
};

}  // namespace Brantel::Vovezur
