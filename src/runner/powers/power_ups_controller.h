#pragma once

#include "core/variables/variable_provider.h"
#include "platform/base/object.h"

namespace Brantel::Vovezur {

/// The run's power-up variables. The run manager owns it, and resets it for each run and in the main menu.
class PowerUpsController : public Object {
public:
    void Reset();

    GlobalBool& DoubleCoinsPowerUpActive = *VariableProvider::GetBool(BoolVariableId::DoubleCoinPowerupActive);
    /// From 0 to 3; the booster system writes these two.
    GlobalInt& HeadStartTier = *VariableProvider::GetInt(IntVariableId::HeadstartTier);
    GlobalInt& ScoreBoosterTier = *VariableProvider::GetInt(IntVariableId::ScoreBoosterTier);

private:
    void HandleScoreBoosterTierChanged(int tier);
};

}  // namespace Brantel::Vovezur
