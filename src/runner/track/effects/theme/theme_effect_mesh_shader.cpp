/*
 * Drives the track's shaders through global values: the runner's position, the reach of the effect
 * round it, and the share of colour regained. Starting the effect tweens the reach from nothing to
 * full, and each active update renews the position. The derived effect adds a count of completed
 * tiers, read from the challenge when enabled and raised by a routine at each milestone.
 */
#include "runner/track/effects/theme/theme_effect_mesh_shader.h"

#include <algorithm>

#include "app/app_managers.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/shader.h"
#include "platform/scene/transform.h"
#include "runner/track/effects/shader_constants.h"

namespace Brantel::Vovezur {

DESCRIBE(ThemeEffectMeshShader) {
    FIELD(_smoothStepStart);
    FIELD(_smoothStepEnd);
    FIELD(_greySmoothMultiplier);
    FIELD(_meshSmoothMultiplier);
    FIELD(_spawnTime);
}

// Global values outlast the effect that set them, so the reach is cleared even if a required board
// keeps the effect from starting yet.
void ThemeEffectMeshShader::Initialize(Ref<Transform> root) {
    ThemeEffectSegments::Initialize(root);
    SetReach(0);
}

// Moves the centre rather than shrinking the reach: 5000 to the side is far beyond the default
// outer limit of 60.
void ThemeEffectMeshShader::Stop() {
    constexpr float kFarOffTheTrack = 5000;
    ThemeEffectSegments::Stop();
    Shader::Globals().SetVector(ShaderConstants::PlayerPos, {kFarOffTheTrack, 0, 0, 0});
}

void ThemeEffectMeshShader::StartEffect() {
    ThemeEffectSegments::StartEffect();
    SetReach(0);
    // StartEffect can be called again while the last tween runs; without this, two tweens would
    // write the same globals.
    _activationTweener.Kill();
    _activationTweener =
        Tweens::Value(this, 0.0f, 1.0f, _spawnTime, [this](float share) { SetReach(share); }).SetEase(Ease::InOutSine);
}

void ThemeEffectMeshShader::OnUpdateActiveEffect() {
    ThemeEffectSegments::OnUpdateActiveEffect();
    Shader::Globals().SetVector(ShaderConstants::PlayerPos, Vector4(CharacterPosition(), 0));
}

// Scales both limits together. With the defaults, a share of 0.5 gives 20 and 30 in x and y, which
// each multiplier then scales for its own global.
void ThemeEffectMeshShader::SetReach(float share) const {
    const Vector4 range = Vector4(_smoothStepStart, _smoothStepEnd, 0, 0) * share;
    Shader::Globals().SetVector(ShaderConstants::MeshSize, range * _meshSmoothMultiplier);
    Shader::Globals().SetVector(ShaderConstants::ColorSize, range * _greySmoothMultiplier);
}

DESCRIBE(ThemeEffectGreenJam) {
    FIELD(_treesRoot);
    FIELD(_flowersRoot);
    FIELD(_delayTime);
    FIELD(_particles);
    FIELD(_delayedParticles);
}

void ThemeEffectGreenJam::Initialize(Ref<Transform> root) {
    ThemeEffectMeshShader::Initialize(root);
    Detach({_treesRoot, _flowersRoot});
}

void ThemeEffectGreenJam::OnEnabled() {
    ThemeEffectMeshShader::OnEnabled();
    // Without the managers or the challenge's data, the world starts with 0 of 8 tiers. Otherwise
    // each tier that is no longer locked counts as completed, and this fresh count replaces the
    // one CompleteTier has raised.
    const Shared<ChallengeInstanceData> state =
        AppManagers::HasInstance() ? AppManagers::Challenges().GetChallenge(_challengeId) : nullptr;
    _totalTiers = state ? static_cast<int>(state->RewardTiers.size()) : kDefaultTierCount;
    _completedTiers =
        state ? static_cast<int>(std::ranges::count_if(
                    state->RewardTiers, [](const auto& tier) { return tier->State != RewardState::Locked; }))
              : 0;
    ShowProgress();
}

void ThemeEffectGreenJam::OnUpdateActiveEffect() {
    ThemeEffectMeshShader::OnUpdateActiveEffect();
    // Height is dropped, so the flowers stay on the ground while the runner jumps.
    _flowersRoot->SetPosition(CharacterPosition() * Vector3(1, 0, 1));
}

Routine ThemeEffectGreenJam::CompleteTier() {
    constexpr float kBloomSeconds = 3;
    Restart(_particles);
    co_await Wait::RealSeconds(_delayTime);

    // The position is read after the wait, so the trees stand one segment ahead of where the
    // runner is by then.
    _treesRoot->SetPosition({0, 0, CharacterPosition().z + SegmentSize()});
    Restart(_delayedParticles);
    // Counted only now, so that the colour changes together with the delayed particles: from 2 of
    // 8 tiers to 3 the share goes from 0.25 to 0.375.
    ++_completedTiers;
    ShowProgress();
    co_await Wait::RealSeconds(kBloomSeconds);

    for (const Ref<ParticleSystem>& system : _delayedParticles) {
        system->StopAndClear();
    }
}

void ThemeEffectGreenJam::ShowProgress() const {
    // A challenge without tiers gives 0 instead of a division by zero.
    const float share = _totalTiers > 0 ? static_cast<float>(_completedTiers) / static_cast<float>(_totalTiers) : 0;
    Shader::Globals().SetFloat(ShaderConstants::_AlternateColorRatio, share);
}

}  // namespace Brantel::Vovezur
