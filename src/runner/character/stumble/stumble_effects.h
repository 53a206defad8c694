#pragma once

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class ParticleSystem;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ModelAttachPointType;
class ModelAttachPoints;
class ThemeConfig;

/// The root of a template that shows a stumble on the runner.
class StumbleEffectBase : public Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ApplyTheme(const ThemeConfig& /*theme*/) {}
    virtual void AttachToCharacter(Ref<Transform> /*characterTransform*/, Ref<ModelAttachPoints> /*attachPoints*/) {}
};

/// A short spray of leaves.
class StumbleEffectBushLeaves : public StumbleEffectBase {
public:
    void Show() override;
    void Hide() override;
    void ApplyTheme(const ThemeConfig& theme) override;

private:
    DESCRIBED(StumbleEffectBushLeaves);

    void OnCreated() override { Hide(); }
    void OnUpdate() override;

    Ref<ParticleSystem> _leavesEffect;
    float _activeTime = 1.0f;
    float _timer = 0.0f;
};

/// Stars that circle above the runner's head.
class StumbleEffectDizzyStars : public StumbleEffectBase {
public:
    void Show() override { GetObject().SetActive(true); }
    void Hide() override { GetObject().SetActive(false); }
    void AttachToCharacter(Ref<Transform> characterTransform, Ref<ModelAttachPoints> attachPoints) override;

private:
    DESCRIBED(StumbleEffectDizzyStars);

    void OnLateUpdate() override;

    float _heightOffset = 3.0f;
    /// The head, which the stars circle.
    Shared<ModelAttachPointType> _dizzyStarsAttachPoint;
    Ref<Transform> _characterTransform;
    Ref<Transform> _targetTransform;
};

}  // namespace Brantel::Vovezur
