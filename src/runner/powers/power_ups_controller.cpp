#include "runner/powers/power_ups_controller.h"

namespace Brantel::Vovezur {

void PowerUpsController::Reset() {
    ScoreBoosterTier.OnChanged.RemoveAll(this);
    ScoreBoosterTier.OnChanged.Add(this, &PowerUpsController::HandleScoreBoosterTierChanged);
    HeadStartTier.SetValue(0);
    DoubleCoinsPowerUpActive.SetValue(false);
    ScoreBoosterTier.SetValue(0);
}

void PowerUpsController::HandleScoreBoosterTierChanged([[maybe_unused]] int tier) {
    // TODO(RunMultiplier): UpdateScoreBoosterTier(tier).
}

}  // namespace Brantel::Vovezur
