#include "runner/powers/indicators/powerup_indicator.h"

#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "core/time/time_scale_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/transform.h"
#include "runner/powers/power.h"
#include "runner/powers/power_config.h"
#include "runner/powers/power_system.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {
namespace {

using Status = Power::StatusType;

bool IsFollowed(Status status) {
    return status == Status::Active || status == Status::OnCooldown;
}

bool IsFollowed(const Power& power) {
    // A board that only waited for its double tap is paused by a head start too; counted as paused, it would show a
    // full board indicator through every head start though no board is ridden.
    if (power.Status() == Status::Paused) return IsFollowed(power.StatusPriorPause());
    return IsFollowed(power.Status());
}

}  // namespace

DESCRIBE(PowerupIndicator) {
    FIELD(_rootObject);
    FIELD(_countLabel, OptionalReference());
    FIELD(_durationBar);
    FIELD(_durationBarBase, OptionalReference());
    FIELD(_durationBarGradient);
    FIELD(_durationBarObject);
    FIELD(_powerUpCountVariableId);
    FIELD(_durationVariableId);
    FIELD(_cooldownAnimation, OptionalReference());
    FIELD(_powerId);
    FIELD(_finishAnimationTime);
    FIELD(_triggerPowerType);
    FIELD(_playExpiredAnimation);
    FIELD(_scaleDuration);
    FIELD(_scaleDownValue);
}

DESCRIBE(PowerupModelView) {
    FIELD(_powerupModelRoot);
}

DESCRIBE(DoubleJumpModelView) {}

void PowerupIndicator::Initialize() {
    _initialized = true;
    _powerUpCountVariable = VariableProvider::GetInt(_powerUpCountVariableId);
    _durationVariable = VariableProvider::GetFloat(_durationVariableId);
    _powerSystem = GetSystem<PowerSystem>();
    _isShown = true;
    FetchPower();
    UpdateCountLabel();
    // The run screen starts its indicators each time that it is shown.
    OnDestroyed();
    if (_powerSystem) _powerSystem->OnPowerActivated.Add(this, &PowerupIndicator::OnPowerActivated);
    if (_powerUpCountVariable) _powerUpCountVariable->OnChanged.Add(this, [this](int) { UpdateCountLabel(); });
    EventProvider::Powerup_StateChanged.AddListener(this, &PowerupIndicator::OnPowerStateChanged);
    const bool headstart =
        _triggerPowerType == PowerType::Headstart && _powerSystem && _powerSystem->IsUsingHeadStart();
    if (headstart || (_activePower && IsFollowed(*_activePower))) {
        Show();
    } else {
        Hide();
    }
}

void PowerupIndicator::OnDestroyed() {
    if (_powerSystem) _powerSystem->OnPowerActivated.RemoveAll(this);
    if (_powerUpCountVariable) _powerUpCountVariable->OnChanged.RemoveAll(this);
    EventProvider::Powerup_StateChanged.RemoveListeners(this);
}

void PowerupIndicator::SetPosition(Vector3 referencePosition) {
    GetRectTransform().SetAnchoredPosition({referencePosition.x, referencePosition.y});
}

void PowerupIndicator::FetchPower() {
    const Ref<Power> power = _powerSystem && !_powerId.empty() ? _powerSystem->GetPower(_powerId) : nullptr;
    _activePower = power && IsFollowed(*power) ? power : nullptr;
}

float PowerupIndicator::FillDegree() const {
    if (_activePower) return _activePower->ActiveDurationRatio();
    return _durationVariable ? _durationVariable->Value() : 0;
}

bool PowerupIndicator::InCooldown() const {
    return _activePower && _activePower->Status() == Status::OnCooldown;
}

void PowerupIndicator::OnPowerActivated(const Ref<Power>& power) {
    if (_powerId.empty() || !power || power->PowerId() != _powerId) return;
    _activePower = power;
    _rootObject->GetTransform().SetLocalScale(Math::kOne);
}

void PowerupIndicator::OnPowerStateChanged(const PowerupStateData& state) {
    if (!state.Enabled || state.Type != _triggerPowerType) return;
    // The power has started, but is announced to the screen only afterwards: its fill must count when it is sorted.
    if (!_activePower) FetchPower();
    Show();
}

void PowerupIndicator::Show() {
    _isShown = true;
    _rootObject->SetActive(true);
    UpdateCountLabel();
    _durationBarObject->SetActive(true);
    _durationBar->SetValue(FillDegree());
    Shown(this);
}

void PowerupIndicator::Hide() {
    _isShown = false;
    _rootObject->SetActive(false);
    _durationBarObject->SetActive(false);
    if (_cooldownAnimation) _cooldownAnimation->Stop();
    _expirationTween.Kill();
    // Dropped as on a cooldown below: a killed tween kept here would leave the next power of this kind, a second
    // magnet of the run, with no pulse as it runs out.
    _expirationTween = {};
    Hidden(this);
}

void PowerupIndicator::UpdateCountLabel() {
    if (!_countLabel) return;
    _countLabel->SetEnabled(_powerUpCountVariable != nullptr);
    if (_powerUpCountVariable) _countLabel->SetText(std::to_string(_powerUpCountVariable->Value()));
}

void PowerupIndicator::OnUpdate() {
    // Nothing is followed until the run screen starts it.
    if (!_initialized || !_rootObject->IsActiveSelf()) return;
    const float fill = FillDegree();
    _durationBar->SetValue(fill);
    if (_durationBarBase) _durationBarBase->SetColor(_durationBarGradient.Evaluate(fill));
    if (fill <= 0) _durationBarObject->SetActive(false);
    if (ShouldHideIndicator()) return Hide();
    if (_cooldownAnimation && InCooldown() && !_cooldownAnimation->IsPlaying()) _cooldownAnimation->Play(CooldownAnim);
    UpdateExpiryAnimation();
    if (_activePower && _activePower->ActiveDurationRatio() <= 0 && !InCooldown()) _activePower = nullptr;
}

void PowerupIndicator::UpdateExpiryAnimation() {
    if (!_activePower || !_playExpiredAnimation) return;
    const Ref<Transform> root = &_rootObject->GetTransform();
    if (InCooldown()) {
        root->SetLocalScale(Math::kOne);
        _expirationTween.Kill();
        // A killed handle still counts as a tween, and such a tween is only paused or played: kept, it would leave
        // the board's next ride with neither pulse nor final shrink. Dropped, the next ride pulses anew.
        _expirationTween = {};
        return;
    }
    const float timeLeft = _activePower->GetTimeLeft();
    if (!_expirationTween) {
        if (timeLeft < _finishAnimationTime) StartPulse();
        return;
    }
    if (!_triggerAnimCompleted && timeLeft <= _scaleDuration) {
        _triggerAnimCompleted = true;
        _expirationTween.Kill();
        _expirationTween = Tweens::Scale(root, 0.0f, _scaleDuration).SetUnscaled().OnPause([this, root] {
            Tweens::Scale(root, 1.0f, _scaleDuration).SetUnscaled();
        });
        return;
    }
    const bool paused = _activePower->Status() == Status::Paused ||
                        std::abs(TimeScaleController::GetTimeScale(TimeScaleKey::Pause)) < 1e-4f;
    if (paused) {
        _expirationTween.Pause();
    } else if (!_expirationTween.IsPlaying()) {
        _expirationTween.Play();
    }
}

void PowerupIndicator::StartPulse() {
    _triggerAnimCompleted = false;
    const Ref<Transform> root = &_rootObject->GetTransform();
    _expirationTween = Tweens::Scale(root, _scaleDownValue, _scaleDuration)
                           .SetLoops(Tween::kForever, TweenLoop::Yoyo)
                           .SetUnscaled()
                           .OnStart([root] { root->SetLocalScale(Math::kOne); })
                           .OnPause([this, root] { Tweens::Scale(root, 1.0f, _scaleDuration).SetUnscaled(); });
}

void PowerupModelView::OnEnabled() {
    _powerupModelRoot->SetActive(false);
    EventProvider::Powerup_StateChanged.AddListener(this, &PowerupModelView::OnPowerStateChanged);
}

void PowerupModelView::OnDisabled() {
    EventProvider::Powerup_StateChanged.RemoveListeners(this);
}

void PowerupModelView::OnPowerStateChanged(const PowerupStateData& state) {
    if (state.Type == PowerupType()) _powerupModelRoot->SetActive(state.Enabled);
}

void PowerupModelView::SetVisibilityStatus(bool visible) {
    _powerupModelRoot->SetActive(visible);
}

}  // namespace Brantel::Vovezur
