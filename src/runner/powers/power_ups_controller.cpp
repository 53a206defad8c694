#include "runner/powers/power_ups_controller.h"

#include "app/app_managers.h"
#include "runner/session/core_runner_manager.h"

namespace Brantel::Vovezur {

void PowerUpsController::Reset() {
    ScoreBoosterTier.OnChanged.RemoveAll(this);
    ScoreBoosterTier.OnChanged.Add(this, &PowerUpsController::HandleScoreBoosterTierChanged);
    HeadStartTier.SetValue(0);
    DoubleCoinsPowerUpActive.SetValue(false);
    ScoreBoosterTier.SetValue(0);
}

void PowerUpsController::HandleScoreBoosterTierChanged(int tier) {
    AppManagers::CoreRunner().RunMultiplier().UpdateScoreBoosterTier(tier);
}

}  // namespace Brantel::Vovezur
