/*
 * Runs one power as a state machine over its status, with times and rules taken from its config.
 * Activation starts the clock and tells the effects; UpdatePower then moves time on in the way the
 * current status asks, until the power cools down or expires. A pause remembers the status it
 * interrupted, and UpdatePaused gives it back once nothing holds the power. Effects hear of
 * changes through CallEffects, while the config sends the events. Initialize must come first,
 * since the config is read without a check.
 */
#include "runner/powers/power.h"

#include "core/collections/list_extensions.h"
#include "core/systems/system_provider.h"
#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "runner/powers/power_config.h"
#include "runner/powers/power_effect.h"
#include "runner/powers/power_system.h"

namespace Brantel::Vovezur {

DESCRIBE(Power) {}
DESCRIBE_ENUM(Power::StatusType, Inactive, Active, OnCooldown, Expired, Paused);

void Power::Initialize(Shared<PowerConfig> config) {
    _config = std::move(config);
    for (const Ref<PowerEffect>& prefab : _config->EffectPrefabs) {
        _effects.push_back(Instantiate(prefab, this));
        _effects.back()->Initialize(this);
    }
    _status = StatusType::Inactive;
    _powerSystem = GetSystem<PowerSystem>();
}

std::string_view Power::PowerId() const {
    return _config->PowerId();
}

const std::vector<Shared<PowerConfig>>& Power::PausedBy() const {
    return _config->PausedBy;
}

bool Power::MustPauseEffectsWhenTimerIsPaused() const {
    return _config->PausesEffectWhenTimerIsPaused();
}

bool Power::ShouldRuntimePause(RuntimePowerPauseFlags pausing, RuntimePowerPauseFlags pausedBy) {
    // One common bit is enough: 2 against 2 pauses, 2 against 4 does not, and None never pauses
    // anything.
    return (static_cast<int>(pausing) & static_cast<int>(pausedBy)) != 0;
}

bool Power::CanBePaused() const {
    return !_config->PausedBy.empty();
}

bool Power::IsRandomBoardConfig() const {
    return _config && _config->PowerType() == PowerType::RandomBoard;
}

bool Power::IsRegularBoardConfig() const {
    return _config && _config->PowerType() == PowerType::DefaultBoard;
}

bool Power::IsFlightPower() const {
    return _config && _config->PowerType() == PowerType::Jetpack;
}

float Power::ActiveDurationRatio() const {
    // A config without a duration would divide by zero, and a NaN ratio would neither empty nor hide an indicator.
    return IsRunning() && _config->BaseDuration > 0 ? Math::Clamp01(1 - _elapsedTime / _config->BaseDuration) : 0;
}

float Power::CooldownRatio() const {
    // As above: without a cooldown there is nothing to wait for, so it reads as over.
    return _config->BaseCooldown > 0 ? Math::Clamp01(_cooldownTimer / _config->BaseCooldown) : 1;
}

float Power::GetTimeLeft() const {
    return _config->BaseDuration - _elapsedTime;
}

// Changes the speed of the clock, not the duration. With 6 seconds left and 3 asked for, the ratio
// is 2, so UpdateActive counts each second twice. The next Activate sets the speed back to 1.
void Power::AdjustDuration(float seconds) {
    // A negative length would make the time run backwards, and the power would never end.
    if (seconds > 0) _timeRatio = GetTimeLeft() / seconds;
}

bool Power::Activate() {
    _timeRatio = 1;
    if (_status == StatusType::OnCooldown || _status == StatusType::Expired) {
        Diagnostics::Error(fmt::format("Cannot activate a non-inactive ({}) power", EnumName(_status)));
        return false;
    }
    _elapsedTime = 0;
    // A restart only rewinds the clock. The effects are not told again, and a paused power stays
    // paused, with its full time ahead of it.
    if (IsRunning()) {
        _config->DispatchOnRestarted();
        return true;
    }
    _status = StatusType::Active;
    _effectsActivated = true;
    CallEffects(&PowerEffect::OnActivated);
    _config->DispatchOnActivated();
    return true;
}

bool Power::CoolsDown() const {
    return _config->DurationType() == DurationType::Permanent && _config->ActivationType() != ActivationType::Passive;
}

void Power::Deactivate() {
    // The flag is cleared before the hooks run, so a second call, even one from inside a hook,
    // does not tell the effects twice.
    if (std::exchange(_effectsActivated, false)) CallEffects(&PowerEffect::OnDeactivated);
    // A board that never left Inactive earns no cooldown. One that is paused while it waits does
    // get one here, which Reset then cancels.
    if (CoolsDown() && _status != StatusType::Inactive) {
        _cooldownTimer = 0;
        _status = StatusType::OnCooldown;
    } else {
        _status = StatusType::Inactive;
    }
    // Sent even if the power was idle, for example on a Reset, so listeners must accept an end
    // without a start.
    _config->DispatchOnDeactivated();
}

void Power::Expire() {
    // A running power is deactivated first, so its effects and listeners hear of the normal end
    // before the expiry. The status set there is overwritten at once.
    if (IsRunning()) Deactivate();
    _status = StatusType::Expired;
    _config->DispatchOnExpired();
    // The list is emptied before the hooks run, so no later call can reach an effect that is being
    // destroyed.
    for (const Ref<PowerEffect>& effect : std::exchange(_effects, {})) {
        if (!effect) continue;
        effect->OnExpired();
        effect->GetObject().Destroy();
    }
}

void Power::Reset() {
    Deactivate();
    _status = StatusType::Inactive;
}

void Power::SetOffCooldown() {
    if (_status == StatusType::OnCooldown) _status = StatusType::Inactive;
}

void Power::UpdatePower() {
    if (_status == StatusType::Active) {
        UpdateActive();
    } else if (_status == StatusType::Paused) {
        UpdatePaused();
    } else if (_status == StatusType::OnCooldown) {
        _cooldownTimer += VovezurTime::deltaTime;
        if (_cooldownTimer > _config->BaseCooldown) SetOffCooldown();
    }
}

void Power::UpdateActive() {
    _elapsedTime += VovezurTime::deltaTime * _timeRatio;
    CallEffects(&PowerEffect::OnUpdated);
    // Effects get their update before this test, so they also act in the frame that ends the
    // power. A permanent passive power matches neither branch below and simply runs on.
    if (_elapsedTime <= _config->BaseDuration) return;
    if (CoolsDown()) {
        Deactivate();
    } else if (_config->DurationType() == DurationType::ExpireAfterDuration) {
        Expire();
    }
}

void Power::UpdatePaused() {
    // Pausers do not report their end; this power checks them in every paused frame. A pauser that
    // is itself paused still counts as running and keeps its hold.
    std::erase_if(_currentlyPausedBy, [](const Ref<Power>& pauser) { return !pauser || !pauser->IsRunning(); });
    const bool heldByHeadstart = _config->PausedByHeadstart() && _powerSystem->IsUsingHeadStart();
    if (!_currentlyPausedBy.empty() || heldByHeadstart) return;
    // May be Inactive again, for a board that was only waiting. ResumeEffects then does nothing,
    // because the effects were never activated.
    _status = _statusPriorPause;
    ResumeEffects();
}

void Power::PauseIfNeeded(Power& other) {
    if (!_config->IsPausedBy(*other._config)) return;
    EnterPause();
    // Every pair of powers is tested again on each change of state, so a long pause would add the same pauser once
    // for every event; one entry holds the pause just as well, since a pauser leaves the list with all its entries.
    if (!Lists::Contains(_currentlyPausedBy, &other)) _currentlyPausedBy.emplace_back(&other);
    PauseEffects();
}

void Power::PauseByHeadstartIfNeeded() {
    if (_config->PausedByHeadstart()) EnterPause();
}

void Power::RestartedOnHeadstartEnd() {
    if (!_config->PausedByHeadstart() || _status != StatusType::Paused) return;
    _status = _statusPriorPause;
    // Another power may have paused them meanwhile, and nothing else would wake them now.
    if (!std::exchange(_currentlyPausedBy, {}).empty()) ResumeEffects();
}

void Power::EnterPause() {
    // Only the first pause records the status. If a second pauser recorded it too, the power would
    // return to Paused and never leave it.
    if (_status != StatusType::Paused) _statusPriorPause = std::exchange(_status, StatusType::Paused);
}

void Power::PauseEffects() {
    if (_effectsActivated && _config->PausesEffectWhenTimerIsPaused()) CallEffects(&PowerEffect::OnPaused);
}

void Power::ResumeEffects() {
    if (_effectsActivated && _config->PausesEffectWhenTimerIsPaused()) CallEffects(&PowerEffect::OnResumed);
}

void Power::CallEffects(void (PowerEffect::*hook)()) {
    for (const Ref<PowerEffect>& effect : _effects) {
        ((*effect).*hook)();
    }
}

}  // namespace Brantel::Vovezur
