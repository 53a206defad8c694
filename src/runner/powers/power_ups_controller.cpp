/*
 * Returns the run's three power-up variables to their starting values and passes score booster
 * tiers on to the run multiplier. Two classes do this over the same shared variables:
 * `PowerUpsController` binds them at construction, `ActivePowerups` when it is loaded.
 */
#include "runner/powers/power_ups_controller.h"

#include "app/app_managers.h"
#include "platform/base/describe.h"
#include "runner/session/core_runner_manager.h"

namespace Brantel::Vovezur {

void PowerUpsController::Reset() {
    // Reset runs many times on one object; without this removal each run would add another
    // handler, and one tier change would be passed on repeatedly.
    ScoreBoosterTier.OnChanged.RemoveAll(this);
    ScoreBoosterTier.OnChanged.Add(this, &PowerUpsController::HandleScoreBoosterTierChanged);
    HeadStartTier.SetValue(0);
    DoubleCoinsPowerUpActive.SetValue(false);
    ScoreBoosterTier.SetValue(0);
}

void PowerUpsController::HandleScoreBoosterTierChanged(int tier) {
    AppManagers::CoreRunner().RunMultiplier().UpdateScoreBoosterTier(tier);
}

DESCRIBE(ActivePowerups) {}
DESCRIBE_ENUM(PropertyType::ValueType, Float);
DESCRIBE(PropertyType) {
    FIELD(Type, "type");
}

void ActivePowerups::OnLoaded() {
    DoubleCoinsPowerupActive = VariableProvider::GetBool(BoolVariableId::DoubleCoinPowerupActive);
    HeadstartTier = VariableProvider::GetInt(IntVariableId::HeadstartTier);
    ScoreBoosterTier = VariableProvider::GetInt(IntVariableId::ScoreBoosterTier);
}

void ActivePowerups::Reset() {
    // `OnLoaded` sets all three pointers together, so testing one tells whether any is bound.
    if (!ScoreBoosterTier) OnLoaded();
    ScoreBoosterTier->OnChanged.RemoveAll(this);
    ScoreBoosterTier->OnChanged.Add(this, &ActivePowerups::HandleScoreBoosterTierChanged);
    HeadstartTier->SetValue(0);
    ScoreBoosterTier->SetValue(0);
    DoubleCoinsPowerupActive->SetValue(false);
}

void ActivePowerups::HandleScoreBoosterTierChanged(int tier) {
    AppManagers::CoreRunner().RunMultiplier().UpdateScoreBoosterTier(tier);
}

}  // namespace Brantel::Vovezur
