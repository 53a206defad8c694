/*
 * Keeps the parts of a run's score multiplier apart and combines them only when TotalValue is
 * asked, so a changed part counts from the next read on. A new booster, mystery or double score
 * part is stored before its event goes out, so listeners already read the new total. The event
 * factor starts at 0, and the total with it, until Reset or SetEventScoreMultiplier gives it a
 * value.
 */
#include "runner/session/scoring/core_run_multiplier.h"

#include "app/app_managers.h"
#include "meta/progress/score_multiplier_manager.h"
#include "platform/base/diagnostics.h"

namespace Brantel::Vovezur {

int CoreRunMultiplier::BaseMultiplierSum() {
    return AppManagers::ScoreMultiplier().BaseMultiplierSum();
}

int CoreRunMultiplier::TotalValue() const {
    // With base 5, booster 3 and mystery 2 the sum is 10; event factor 1 and double score make it
    // 20.
    const int sum = BaseMultiplierSum() + _boosterMultiplier + _mysteryPowerupMultiplier;
    return _eventScoreMultiplier * sum * (_doubleScorePowerupActive ? 2 : 1);
}

void CoreRunMultiplier::SetMysteryPowerupMultiplier(int value) {
    _mysteryPowerupMultiplier = value;
    OnMysteryPowerupMultiplierApplied(value);
}

void CoreRunMultiplier::SetDoubleScorePowerupActive(bool active) {
    _doubleScorePowerupActive = active;
    OnDoubleScorePowerupMultiplierApplied(active);
}

void CoreRunMultiplier::UpdateScoreBoosterTier(int newTier) {
    if (!_boosterTierMultiplier) {
        Diagnostics::Error(
            "ScoreMultiplier: Trying to update score booster tier before multiplier values were assigned");
        return;
    }
    const int index = newTier - 1;
    const bool known = index >= 0 && index < static_cast<int>(_boosterTierMultiplier->size());
    _boosterMultiplier = known ? (*_boosterTierMultiplier)[index] : 0;
    OnScoreBoosterMultiplierApplied(_boosterMultiplier);
}

void CoreRunMultiplier::Reset() {
    // This event goes out while the event factor and double score still hold their old values;
    // OnReset, raised last, finds them cleared.
    SetMysteryPowerupMultiplier(0);
    _eventScoreMultiplier = 1;
    SetDoubleScorePowerupActive(false);
    AppManagers::ScoreMultiplier().CalculateAddedMultipliers();
    OnReset();
}

}  // namespace Brantel::Vovezur
