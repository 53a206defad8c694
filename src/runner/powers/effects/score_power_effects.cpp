/*
 * The score and coin effects write a shared value of the run when their power starts and write its
 * neutral value back when the power stops. They set these values rather than add to them, so
 * starting or stopping twice leaves the same state as doing it once. The score doubling alone is
 * delayed, by a routine that its own deactivation can cancel.
 */
#include "runner/powers/effects/score_power_effects.h"

#include "app/app_managers.h"
#include "core/variables/variable_provider.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "runner/character/character_info.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/session/core_runner_manager.h"

namespace Brantel::Vovezur {
namespace {

void SetDoubleScore(bool active) {
    AppManagers::CoreRunner().RunMultiplier().SetDoubleScorePowerupActive(active);
}

void SetMysteryMultiplier(int value) {
    AppManagers::CoreRunner().RunMultiplier().SetMysteryPowerupMultiplier(value);
}

}  // namespace

DESCRIBE(DoubleScorePowerEffect) {
    FIELD(_debug);
}

DESCRIBE(DoubleCoinsPowerEffect) {
    FIELD(_debug);
}

DESCRIBE(PlusTenScoreMultiplierPowerEffect) {
    FIELD(_mysteryPowerupMultiplierValue);
    FIELD(_debug);
}

DESCRIBE(MagnetPowerEffect) {}

void DoubleScorePowerEffect::OnActivated() {
    if (_debug) Diagnostics::Info("Double score activated");
    // Without this, a second start in the same frame would overwrite the handle of a wait still
    // running, and deactivation could no longer cancel it.
    _startCoroutine.Stop();
    _startCoroutine = StartRoutine(SwitchOnAtEndOfFrame());
}

Routine DoubleScorePowerEffect::SwitchOnAtEndOfFrame() {
    co_await Wait::EndOfFrame();
    SetDoubleScore(true);
}

void DoubleScorePowerEffect::OnDeactivated() {
    if (_debug) Diagnostics::Info("Double score deactivated");
    // Stopped first: a power that ends in the frame it started in would otherwise have the
    // doubling switched on after it was over.
    _startCoroutine.Stop();
    SetDoubleScore(false);
}

void DoubleCoinsPowerEffect::OnActivated() {
    if (_debug) Diagnostics::Info("Double coins activated");
    VariableProvider::SetBool(BoolVariableId::DoubleCoinPowerupActive, true);
}

void DoubleCoinsPowerEffect::OnDeactivated() {
    if (_debug) Diagnostics::Info("Double coins deactivated");
    VariableProvider::SetBool(BoolVariableId::DoubleCoinPowerupActive, false);
}

void PlusTenScoreMultiplierPowerEffect::OnActivated() {
    if (_debug) Diagnostics::Info("Plus ten score multiplier activated");
    SetMysteryMultiplier(_mysteryPowerupMultiplierValue);
}

void PlusTenScoreMultiplierPowerEffect::OnDeactivated() {
    if (_debug) Diagnostics::Info("Plus ten score multiplier deactivated");
    // Zero clears the bonus whatever `_mysteryPowerupMultiplierValue` holds.
    SetMysteryMultiplier(0);
}

void MagnetPowerEffect::OnActivated() {
    Character().Stumble()->RecoverIfStumbling();
}

}  // namespace Brantel::Vovezur
