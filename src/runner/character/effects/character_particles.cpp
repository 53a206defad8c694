/*
 * Ties particle systems to the runner. In each update the components fetch the main character's
 * motor, leave the particles alone while there is none, and otherwise set speed, width or playback
 * from it. The roll's dirt stands apart: it changes only when a theme is applied.
 */
#include "runner/character/effects/character_particles.h"

#include <utility>

#include "platform/base/describe.h"
#include "platform/render/material.h"
#include "platform/render/particles/particle_system.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/track/themes/theme_config.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(GroundedEffectState, OnGround, InAir);

DESCRIBE(ParticleMatchCharacterSpeed) {
    FIELD(_speedMultiplier);
    FIELD(_particleSystem);
}

DESCRIBE(SetParticleSpeed) {}

DESCRIBE(ParticleScaleWithCharacterSpeed) {
    FIELD(_scaleMultiplierX);
    FIELD(_particleSystem);
}

DESCRIBE(ParticleWhileGroundedEffect) {
    FIELD(_particles);
    FIELD(_state);
}

DESCRIBE(RollDirtEffectController) {
    FIELD(_rockEffect);
    FIELD(_dustEffect);
}

void ParticleMatchCharacterSpeed::OnUpdate() {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    if (!motor || _speedMultiplier <= 0) return;
    // A target speed of 20 with a multiplier of 0.5 gives a constant start speed of 10.
    _particleSystem->speed = ParticleRange::Constant(motor->ForwardSpeedTarget() * _speedMultiplier);
}

// The override replaces the base update, so the speed is only kept because it is called here.
void SetParticleSpeed::OnUpdate() {
    GetTransform().SetRotation(Math::kNoRotation);
    ParticleMatchCharacterSpeed::OnUpdate();
}

void ParticleScaleWithCharacterSpeed::OnUpdate() {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    if (motor && _scaleMultiplierX > 0) _particleSystem->sizeX = motor->ForwardSpeedTarget() * _scaleMultiplierX;
}

void ParticleWhileGroundedEffect::OnUpdate() {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    // `std::exchange` stores the new state and returns the old one, so the rest runs only on a
    // change. As `_isGrounded` starts false, a runner first seen in the air triggers nothing.
    if (!motor || std::exchange(_isGrounded, motor->Grounded()) == motor->Grounded()) return;
    // For `InAir` both sides are false after a take-off, so the particles play; on landing they
    // stop.
    const bool play = _isGrounded == (_state == GroundedEffectState::OnGround);
    for (const Ref<ParticleSystem>& particles : _particles) {
        if (play) {
            particles->Play();
        } else {
            particles->Stop();
        }
    }
}

void RollDirtEffectController::ApplyTheme(const ThemeConfig& theme) {
    // The rocks' shared material: every effect that shares it changes with it.
    if (const Shared<Material> material = _rockEffect->SharedMaterial())
        material->SetMainColor(theme.RollDirtRockColor);
    // The dust's colours are set on the particle system itself, not on a material.
    _dustEffect->color = theme.RollDirtDustColorMin;
    _dustEffect->colorMax = theme.RollDirtDustColorMax;
}

}  // namespace Brantel::Vovezur
