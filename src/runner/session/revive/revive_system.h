#pragma once

#include <string>

#include "core/systems/scene_systems.h"
#include "core/variables/variable_provider.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "runner/modes/game_mode_data.h"

namespace Brantel::Vovezur {

class ActiveReviveBonus;
class MilestoneProvider;
class EntityType;

/// The rules behind a revive offer: the key price and how it grows, the ad revives of the run, the bonus of an ad
/// revive, and the clearing of the track where the runner comes back. It shows nothing; the revive screen and the
/// runner's states call it.
class ReviveSystem {
public:
    virtual ~ReviveSystem() = default;

    /// The price of a key revive now. A first death before the mode's short-run time sets the short-run price.
    virtual int GetReviveCost(float runTime) = 0;
    virtual int ReviveCost() const = 0;
    /// The goal shown on the revive screen, chosen by `SelectReviveHint`; may be null.
    bool HasMilestoneHint() const { return CurrentMilestoneProvider() != nullptr; }
    virtual Shared<MilestoneProvider> CurrentMilestoneProvider() const = 0;
    virtual bool HasRevived() const = 0;
    /// True once after a key revive.
    virtual bool DidJustKeyRevive() = 0;
    /// The stretch ahead that a revive clears, longer at higher speed.
    virtual float CurrentClearDistance() const = 0;

    /// Before each run.
    virtual void Reset() = 0;
    virtual void OnRevivedWithCurrency() = 0;
    virtual void OnRevivedWithAd() = 0;
    /// Around the runner.
    virtual void ClearArea() = 0;
    virtual void ClearArea(Vector3 position) = 0;
    /// Grants the bonus of the pending offer, at most once.
    virtual void ActivateReviveBonus() = 0;
    virtual void SelectReviveHint() = 0;
    /// Draws the bonus of a new offer and keeps it pending.
    virtual Shared<ActiveReviveBonus> CreateActiveBonus() = 0;
};

/// The revive system's values in the runner scene.
class MainReviveSystemData : public Component {
public:
    /// World units ahead of the runner, at the initial speed.
    int CleanupDistance = 250;
    Shared<EntityType> GateEntityType;

private:
    DESCRIBED(MainReviveSystemData);
};

class MainReviveSystem final : public DataThemeSystem<MainReviveSystemData, ReviveSystem>, public ReviveSystem {
public:
    void Setup() override;

    int GetReviveCost(float runTime) override;
    int ReviveCost() const override { return _currentReviveCost.Value(); }
    bool HasRevived() const override { return _hasRevived; }
    bool DidJustKeyRevive() override;
    float CurrentClearDistance() const override;
    Shared<MilestoneProvider> CurrentMilestoneProvider() const override { return _currentMilestoneProvider; }

    void Reset() override;
    void OnRevivedWithCurrency() override;
    void OnRevivedWithAd() override;
    void ClearArea() override;
    void ClearArea(Vector3 position) override;
    void ActivateReviveBonus() override;
    void SelectReviveHint() override;
    Shared<ActiveReviveBonus> CreateActiveBonus() override;

private:
    void IncreaseCost(bool keyRevive);
    bool IsAboveGate(Vector3 position) const;

    GlobalInt& _currentReviveCost = *VariableProvider::GetInt(IntVariableId::CurrentReviveCost);
    GlobalInt& _reviveWithAdsCount = *VariableProvider::GetInt(IntVariableId::ReviveWithAdsCount);
    bool _didJustKeyRevive = false;
    GameModeReviveData _reviveData;
    Shared<GameModeUIData> _uiData;
    Shared<ActiveReviveBonus> _activeBonus;
    Shared<MilestoneProvider> _currentMilestoneProvider;
    std::string _gameModeId;
    bool _hasRevived = false;
};

}  // namespace Brantel::Vovezur
