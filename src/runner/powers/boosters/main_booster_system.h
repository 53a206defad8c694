#pragma once

#include <vector>

#include "core/systems/scene_systems.h"
#include "core/variables/variable_provider.h"
#include "runner/powers/boosters/booster_system.h"

namespace Brantel::Vovezur {

class CharacterInfo;
class EventDespawner;
class FlyingState;
class ISpawnSystem;
class MainCharacterSystem;
class NotEnoughCurrencySystem;
class RouteGenerationSystem;
class SpawnID;
enum class CurrencyType;
enum class FlightMode;
struct RouteLandingInfo;

/// One tier of the head start's flight.
struct HeadstartTier {
    /// In seconds.
    float Duration = 0;
    float FlightSpeed = 0;
    /// Not read.
    float LandSpeed = 0;
    /// Added to the runner's target speed when it lands.
    float LandSpeedOffset = 0;
    /// Of the flight, and of the pickups at its landing.
    float Height = 0;
};

class MainBoosterSystemData : public Component {
public:
    /// In seconds.
    float BoosterViewWindow = 5;
    float HeightAdjustTime = 1.5f;
    /// Tier n uses entry n - 1.
    std::vector<HeadstartTier> HeadstartTiers;
    /// Shuffled for each head start; the first three lie at its landing.
    std::vector<Shared<SpawnID>> SpawnIds;
    Ref<EventDespawner> DespawnerPrefab;
    /// The score multiplier of each score booster tier.
    std::vector<int> BoosterTierMultiplier{5, 6, 7};
};

class MainBoosterSystem final : public DataThemeSystem<MainBoosterSystemData, BoosterSystem>, public BoosterSystem {
public:
    void Setup() override;
    void Destroy() override;

    float HeadstartViewTimer() const override { return _headstartViewTimer; }
    float ScoreBoosterViewTimer() const override { return _scoreBoosterViewTimer; }
    int HeadstartTier() const override;
    int ScoreBoosterTier() const override;

    void StartHeadstartTimer() override;
    void StartScoreBoosterTimer() override;
    void HideHeadstart() override { _headstartViewTimer = 0; }
    void TryToUseHeadstart() override;
    void TryToUseScoreBooster() override;
    void FinishFlightIfNeeded() override;
    void WorldReposition(float amount) override;
    void UpdateBoosterSystem() override;

    /// The wallet holds one, or the player has used one before.
    bool CanUseBooster(CurrencyType type) const;
    void UseHeadstart();
    void UseScoreBooster();
    void ResetBoosters();

private:
    const Vovezur::HeadstartTier& CurrentHeadstartConfig() const;
    void SetHeadstartTier(int tier);
    void SetScoreBoosterTier(int tier);
    void StartFlight();
    void SpawnLandingPickups();
    void RequestLanding();
    void OnLandingPlaced(const RouteLandingInfo& landing);
    void OnFlightFinished(FlightMode mode);
    void EndBoosters();
    void BuyBooster(CurrencyType type);
    void OnBoosterSaleDone(CurrencyType type, bool bought);
    void OnCurrencyPopupClosed();
    void DespawnLandingPickups();

    float _headstartViewTimer = 0;
    float _scoreBoosterViewTimer = 0;
    float _headstartTime = 0;
    float _startZ = 0;
    std::vector<Ref<Transform>> _spawnedPowerups;
    Ref<EventDespawner> _despawner;
    Ref<CharacterInfo> Runner() const;

    Shared<FlyingState> _flyingState;
    GlobalFloat* _currentHeadstartDuration = nullptr;
    Ref<MainCharacterSystem> _characterSystem;
    Ref<RouteGenerationSystem> _routeGenerationSystem;
    Ref<NotEnoughCurrencySystem> _notEnoughCurrencySystem;
    Ref<ISpawnSystem> _spawnSystem;
    /// The booster whose popup is open, or none.
    CurrencyType _boosterOnSale{};
};

}  // namespace Brantel::Vovezur
