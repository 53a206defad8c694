#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/base/maths.h"
#include "runner/track/effects/theme_effect.h"

namespace Brantel {
class ParticleSystem;
}

namespace Brantel::Vovezur {

/// The base of the effects that belong to a challenge: they follow the runner, and may need a board to be ridden.
class ThemeEffectBaseChallenge : public ThemeEffect {
    DESCRIBED(ThemeEffectBaseChallenge);

public:
    void Initialize(Ref<Transform> root) override;
    void Play() override;
    void Stop() override;
    void UpdateEffect() override;

    bool IsEffectActive() const { return _isEffectActive; }

protected:
    virtual void StartEffect() {}
    virtual void OnUpdateActiveEffect() {}
    virtual void OnBoardEnabled() {}
    virtual void OnBoardDisabled() {}
    /// A milestone of the challenge `_challengeId` has been reached.
    virtual void OnChallengeMilestone() {}

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    Vector3 CharacterPosition() const;
    /// Takes parts out from under the runner, to stand in the world until the effect is destroyed. Skips null ones.
    void Detach(std::initializer_list<Ref<Transform>> parts);
    static void Restart(std::span<const Ref<ParticleSystem>> systems);

    std::string _challengeId;

private:
    void OnHoverboardStateChanged(bool active);
    bool IsRequiredBoardSelected() const;

    Ref<Transform> _followRootZ;
    Ref<Transform> _followRootZX;
    bool _effectRequiresBoard = false;
    /// Empty for any board.
    std::string _specialBoardRequired;
    bool _isEffectActive = false;
    Ref<Transform> _mainCharacter;
    std::vector<Ref<Transform>> _detached;
};

/// Confetti for each milestone, and for the key F.
class ThemeEffectBirthday : public ThemeEffectBaseChallenge {
    DESCRIBED(ThemeEffectBirthday);

    void OnChallengeMilestone() override { Restart(_particles); }
    void OnUpdateActiveEffect() override;

    std::vector<Ref<ParticleSystem>> _particles;
};

}  // namespace Brantel::Vovezur
