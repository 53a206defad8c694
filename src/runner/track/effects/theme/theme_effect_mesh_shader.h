#pragma once

#include "platform/animation/tween.h"
#include "runner/track/effects/theme/theme_effect_segments.h"

namespace Brantel::Vovezur {

/// Segments that grow and gain colour in a circle round the runner. It works through global shader values, so only one
/// may exist at a time.
class ThemeEffectMeshShader : public ThemeEffectSegments {
    DESCRIBED(ThemeEffectMeshShader);

public:
    void Initialize(Ref<Transform> root) override;
    void Stop() override;

protected:
    void StartEffect() override;
    void OnUpdateActiveEffect() override;

private:
    void SetReach(float share) const;

    float _smoothStepStart = 40;
    float _smoothStepEnd = 60;
    float _greySmoothMultiplier = 1;
    float _meshSmoothMultiplier = 1;
    float _spawnTime = 2;
    Tween _activationTweener;
};

/// A grey world that regains its colour with each milestone of a challenge.
class ThemeEffectGreenJam : public ThemeEffectMeshShader {
    DESCRIBED(ThemeEffectGreenJam);

public:
    void Initialize(Ref<Transform> root) override;

private:
    static constexpr int kDefaultTierCount = 8;

    void OnEnabled() override;
    void OnUpdateActiveEffect() override;
    void OnBoardEnabled() override { Restart(_particles); }
    void OnChallengeMilestone() override { StartRoutine(CompleteTier()); }

    Routine CompleteTier();
    void ShowProgress() const;

    Ref<Transform> _treesRoot;
    Ref<Transform> _flowersRoot;
    float _delayTime = 0;
    std::vector<Ref<ParticleSystem>> _particles;
    std::vector<Ref<ParticleSystem>> _delayedParticles;
    int _completedTiers = 0;
    int _totalTiers = kDefaultTierCount;
};

}  // namespace Brantel::Vovezur
