#pragma once

#include <string>
#include <vector>

#include "runner/track/effects/theme_effect.h"

namespace Brantel::Vovezur {

struct JointMapping {
    std::string JointName;
    Ref<SceneObject> Instance;
};

/// Hangs objects on the bones of the runner or of a chaser.
class ThemeEffectAttachToPlayer : public ThemeEffect {
    DESCRIBED(ThemeEffectAttachToPlayer);

public:
    enum class TargetType { Character, PrimaryChaser, SecondaryChaser };

    void Initialize(Ref<Transform> /*root*/) override { TryAttach(); }
    void Play() override {}
    void Stop() override {}
    void UpdateEffect() override {}

protected:
    virtual bool ShouldAttach() const { return true; }
    void TryAttach();

private:
    void OnDestroyed() override;

    Ref<SceneObject> Skeleton() const;

    std::vector<JointMapping> _mappings;
    TargetType _target = TargetType::Character;
};

/// The same, except while one of the listed characters is selected.
class ThemeEffectAttachToPlayerExcept : public ThemeEffectAttachToPlayer {
    DESCRIBED(ThemeEffectAttachToPlayerExcept);

public:
    void Initialize(Ref<Transform> root) override;

private:
    bool ShouldAttach() const override;

    std::vector<std::string> _characterIdExceptions;
};

}  // namespace Brantel::Vovezur
