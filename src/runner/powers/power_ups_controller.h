#pragma once

#include "core/variables/variable_provider.h"
#include "platform/assets/asset.h"
#include "platform/base/described.h"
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

/// The same three variables as authored settings: an asset that content may hold, which resets them as the controller
/// does.
class ActivePowerups final : public ConfigAsset {
public:
    /// Sets both tiers to 0 and double coins off, and passes each later score booster tier to the run multiplier.
    void Reset();

    GlobalBool* DoubleCoinsPowerupActive = nullptr;
    GlobalInt* HeadstartTier = nullptr;
    GlobalInt* ScoreBoosterTier = nullptr;

private:
    DESCRIBED(ActivePowerups);
    void OnLoaded() override;
    void HandleScoreBoosterTierChanged(int tier);
};

/// Names the kind of a value. Only floats exist, and nothing reads it.
class PropertyType final : public ConfigAsset {
public:
    enum class ValueType { Float };

    ValueType Type = ValueType::Float;

private:
    DESCRIBED(PropertyType);
};

}  // namespace Brantel::Vovezur
