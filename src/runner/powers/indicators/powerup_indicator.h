#pragma once

#include "core/variables/variable_ids.h"
#include "core/variables/variable_provider.h"
#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/canvas/ui_component.h"
#include "runner/powers/power_type.h"

namespace Brantel {
class ClipPlayer;
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class Power;
class PowerSystem;
class SimpleProgressBar;

/// One power's icon in the run's screen, with its time draining away, a pulse before it ends, and its cooldown. The
/// screen makes, places and sorts them; `Initialize` starts it.
class PowerupIndicator : public UiComponent {
public:
    static constexpr std::string_view CooldownAnim = "PowerupCooldown";

    void Initialize();
    void SetPosition(Vector3 referencePosition);

    /// The share of the power's time that is left.
    float FillDegree() const;
    bool InCooldown() const;
    bool ShouldHideIndicator() const { return !InCooldown() && FillDegree() <= 0; }
    bool IsShown() const { return _isShown; }

    Event<Ref<PowerupIndicator>> Shown;
    Event<Ref<PowerupIndicator>> Hidden;

private:
    DESCRIBED(PowerupIndicator);
    void OnUpdate() override;
    void OnDestroyed() override;

    void Show();
    void Hide();
    void UpdateCountLabel();
    void FetchPower();
    void OnPowerActivated(const Ref<Power>& power);
    void OnPowerStateChanged(const PowerupStateData& state);
    void UpdateExpiryAnimation();
    void StartPulse();

    Ref<SceneObject> _rootObject;
    Ref<TextLabel> _countLabel;
    Ref<SimpleProgressBar> _durationBar;
    Ref<Image> _durationBarBase;
    ColorGradient _durationBarGradient;
    Ref<SceneObject> _durationBarObject;
    IntVariableId _powerUpCountVariableId = IntVariableId::None;
    FloatVariableId _durationVariableId = FloatVariableId::None;
    Ref<ClipPlayer> _cooldownAnimation;
    std::string _powerId;
    /// Seconds left at which the pulse starts.
    float _finishAnimationTime = 3;
    PowerType _triggerPowerType = PowerType::Unknown;
    bool _playExpiredAnimation = true;
    float _scaleDuration = 0.35f;
    float _scaleDownValue = 0.72f;

    GlobalFloat* _durationVariable = nullptr;
    GlobalInt* _powerUpCountVariable = nullptr;
    Ref<PowerSystem> _powerSystem;
    Tween _expirationTween;
    bool _triggerAnimCompleted = false;
    bool _isShown = false;
    bool _initialized = false;
    Ref<Power> _activePower;
};

/// Shows a power's model on the runner while that power is on.
class PowerupModelView : public Component {
public:
    virtual PowerType PowerupType() const = 0;
    void SetVisibilityStatus(bool visible);

private:
    DESCRIBED(PowerupModelView);
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPowerStateChanged(const PowerupStateData& state);

    Ref<SceneObject> _powerupModelRoot;
};

class DoubleJumpModelView final : public PowerupModelView {
public:
    PowerType PowerupType() const override { return PowerType::DoubleJump; }

private:
    DESCRIBED(DoubleJumpModelView);
};

}  // namespace Brantel::Vovezur
