/*
 * Runs both boosters from payment to expiry. A button press either takes one from the wallet or
 * opens a sale, and a paid use raises a tier that is kept in a global variable. The first head
 * start tier begins a flight and later ones lengthen it; both ask the route for a landing, and the
 * motor is told to fly only when the landing is reported back by event. The frame update counts
 * down the offers and publishes how much of the flight is left, and the end of the flight sets the
 * tier back to 0. Setup must come first, as it fetches the systems and variables used elsewhere.
 */
#include "runner/powers/boosters/main_booster_system.h"

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/random/brantel_random.h"
#include "core/time/vovezur_time.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/motor/flying_state.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/powers/pickups/despawners.h"
#include "runner/powers/power_type.h"
#include "runner/session/core_runner_manager.h"
#include "runner/track/route/route_generation_system.h"
#include "runner/track/route/route_landing_info.h"
#include "runner/track/spawning/spawn_system.h"
#include "runner/track/spawning/spawner.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {
namespace {

/// No tier is added in the last fifth of a flight.
constexpr float kLastTierShare = 0.8f;
// SpawnLandingPickups centers its row on index 1, so the row is balanced for three pickups only;
// another count needs a new formula there.
constexpr int kLandingPickups = 3;

// Looked up on each call instead of being kept, so it follows whichever profile is current at that
// moment.
Shared<WalletModel> Wallet() {
    return AppManagers::Profiles().Current()->Wallet;
}

}  // namespace

DESCRIBE(HeadstartTier) {
    FIELD(Duration);
    FIELD(FlightSpeed);
    FIELD(LandSpeed);
    FIELD(LandSpeedOffset);
    FIELD(Height);
}

DESCRIBE(MainBoosterSystemData) {
    FIELD(BoosterViewWindow);
    FIELD(HeightAdjustTime);
    FIELD(HeadstartTiers);
    FIELD(SpawnIds);
    FIELD(DespawnerPrefab);
    FIELD(BoosterTierMultiplier);
}

void MainBoosterSystem::Setup() {
    // Fetched before ResetBoosters runs below, because that method skips the variable while the
    // pointer is null and the share would keep its old value.
    _currentHeadstartDuration = VariableProvider::GetFloat(FloatVariableId::HeadStartDuration);
    _characterSystem = GetSystem<MainCharacterSystem>();
    _routeGenerationSystem = GetSystem<RouteGenerationSystem>();
    _notEnoughCurrencySystem = GetSystem<NotEnoughCurrencySystem>();
    _spawnSystem = GetSystem<ISpawnSystem>();
    AppManagers::CoreRunner().RunMultiplier().AssignScoreBoosterMultipliers(_data->BoosterTierMultiplier);
    ResetBoosters();
    EventProvider::Powerup_HeadstartActivated.AddListener(this, &MainBoosterSystem::UseHeadstart);
    EventProvider::Powerup_ScoreBoosterActivated.AddListener(this, &MainBoosterSystem::UseScoreBooster);
    EventProvider::State_PlayerQuitRun.AddListener(this, &MainBoosterSystem::EndBoosters);
    EventProvider::State_TLR_RunEndedDueToTime.AddListener(this, &MainBoosterSystem::EndBoosters);
    EventProvider::State_PlayerGetCurrencyUnpause.AddListener(this, &MainBoosterSystem::OnCurrencyPopupClosed);
    if (const Ref<CharacterMotor> motor = MainCharacterMotor()) {
        // Keeps the start of the flight in the same coordinates as the landing. With a start at
        // 900 and a landing at 1100, a shift of 1000 gives -100 and 100, still 200 apart; a start
        // left at 900 would give a distance of -800 and a negative flight time.
        motor->OnWorldRepositioned.Add(this, [this](float amount) { _startZ -= amount; });
    }
}

void MainBoosterSystem::Destroy() {
    EventProvider::Powerup_HeadstartActivated.RemoveListeners(this);
    EventProvider::Powerup_ScoreBoosterActivated.RemoveListeners(this);
    EventProvider::State_PlayerQuitRun.RemoveListeners(this);
    EventProvider::State_TLR_RunEndedDueToTime.RemoveListeners(this);
    EventProvider::State_PlayerGetCurrencyUnpause.RemoveListeners(this);
    // This listener and the next are added during a head start and not in Setup, so they are still
    // registered if the system is destroyed before the flight is over.
    EventProvider::Route_LandingPlaced.RemoveListeners(this);
    EventProvider::Motor_FlightFinished.RemoveListeners(this);
    if (const Ref<CharacterMotor> motor = MainCharacterMotor()) motor->OnWorldRepositioned.RemoveAll(this);
}

Ref<CharacterInfo> MainBoosterSystem::Runner() const {
    return _characterSystem ? _characterSystem->MainCharacter() : nullptr;
}

// The tier has no member of its own: the global variable is the single copy, so code that reads
// the variable and code that asks this system see the same number.
int MainBoosterSystem::HeadstartTier() const {
    return VariableProvider::GetInt(IntVariableId::HeadstartTier)->Value();
}

int MainBoosterSystem::ScoreBoosterTier() const {
    return VariableProvider::GetInt(IntVariableId::ScoreBoosterTier)->Value();
}

void MainBoosterSystem::SetHeadstartTier(int tier) {
    VariableProvider::GetInt(IntVariableId::HeadstartTier)->SetValue(tier);
}

void MainBoosterSystem::SetScoreBoosterTier(int tier) {
    VariableProvider::GetInt(IntVariableId::ScoreBoosterTier)->SetValue(tier);
}

// The tier must be at least 1. Tier 1 reads entry 0 and tier 3 reads entry 2, while tier 0 would
// ask for entry -1, so the tier is raised before this is called and reset only after the last use.
const HeadstartTier& MainBoosterSystem::CurrentHeadstartConfig() const {
    return At(_data->HeadstartTiers, HeadstartTier() - 1);
}

bool MainBoosterSystem::CanUseBooster(CurrencyType type) const {
    const Shared<WalletModel> wallet = Wallet();
    return wallet->HasCurrency(type) || wallet->CurrencyAllowedInRun.GetOrDefault(type);
}

void MainBoosterSystem::StartHeadstartTimer() {
    // When the booster cannot be used, the timer keeps its value; the score booster's timer is set
    // to 0 in that case.
    if (CanUseBooster(CurrencyType::HeadStarts)) _headstartViewTimer = _data->BoosterViewWindow;
}

void MainBoosterSystem::StartScoreBoosterTimer() {
    // A player at tier 3 gets no offer even with boosters left in the wallet, since there is no
    // further tier to add.
    const bool offered = CanUseBooster(CurrencyType::ScoreBoosters) && ScoreBoosterTier() < MaxBoosterTier;
    _scoreBoosterViewTimer = offered ? _data->BoosterViewWindow : 0;
}

void MainBoosterSystem::TryToUseHeadstart() {
    if (HeadstartTier() > 2) {
        return Diagnostics::Warning(
            "Attempting to increase the headstart tier higher than 3! This should never happen");
    }
    const Ref<CharacterInfo> runner = Runner();
    // Tested before the wallet is touched, so a press at a moment when the runner may not take off
    // costs nothing and opens no sale.
    if (!runner || !runner->Stumble()->HeadstartAllowed()) return;
    const Shared<WalletModel> wallet = Wallet();
    if (wallet->HasCurrency(CurrencyType::HeadStarts)) {
        // Marked when one is spent, so that CanUseBooster still answers yes after the last one is
        // gone and the button can lead to a sale.
        wallet->MarkCurrencyAsAllowedInRun(CurrencyType::HeadStarts);
        wallet->RemoveCurrency(CurrencyType::HeadStarts, 1, RewardOrigin::Run);
        UseHeadstart();
    } else {
        BuyBooster(CurrencyType::HeadStarts);
    }
}

// Needs no runner, unlike the head start, because using it raises a tier and starts no flight.
void MainBoosterSystem::TryToUseScoreBooster() {
    if (ScoreBoosterTier() > 2) {
        return Diagnostics::Warning(
            "Attempting to increase the score booster tier higher than 3! This should never happen");
    }
    const Shared<WalletModel> wallet = Wallet();
    if (wallet->HasCurrency(CurrencyType::ScoreBoosters)) {
        wallet->MarkCurrencyAsAllowedInRun(CurrencyType::ScoreBoosters);
        wallet->RemoveCurrency(CurrencyType::ScoreBoosters, 1, RewardOrigin::Run);
        UseScoreBooster();
    } else {
        BuyBooster(CurrencyType::ScoreBoosters);
    }
}

void MainBoosterSystem::BuyBooster(CurrencyType type) {
    const Ref<NotEnoughCurrencySystem> notEnough = _notEnoughCurrencySystem;
    if (!notEnough) return;
    // Set before the popup opens, so that OnCurrencyPopupClosed can settle the sale if the
    // callback below is not called.
    _boosterOnSale = type;
    notEnough->Show(
        type,
        [system = Ref<MainBoosterSystem>(this), notEnough, type](bool bought) {
            if (notEnough) notEnough->Dismiss(true, false);
            if (system) system->OnBoosterSaleDone(type, bought);
        },
        true);
}

void MainBoosterSystem::OnBoosterSaleDone(CurrencyType type, bool bought) {
    // Clearing the mark keeps OnCurrencyPopupClosed from settling the same sale a second time. The
    // comparison protects a newer sale: a late answer for a head start leaves the mark of a score
    // booster sale in place.
    if (_boosterOnSale == type) _boosterOnSale = CurrencyType::None;
    if (!bought) return;
    // A full window, so that what was bought can be used now; the button is pressed again to use it.
    if (type == CurrencyType::HeadStarts) _headstartViewTimer = _data->BoosterViewWindow;
    if (type == CurrencyType::ScoreBoosters) _scoreBoosterViewTimer = _data->BoosterViewWindow;
}

void MainBoosterSystem::OnCurrencyPopupClosed() {
    // The popup that sells a booster ends through the not-enough system and never answers its caller, so waiting
    // for the answer alone would leave a booster bought with a second of its window left to vanish before the
    // player could press its button again. The run going on after that popup stands for the answer.
    if (_boosterOnSale == CurrencyType::None) return;
    const CurrencyType type = _boosterOnSale;
    // BuyBooster is reached only when the wallet holds none of this type, so holding one now is
    // taken to mean that it was bought.
    OnBoosterSaleDone(type, Wallet()->HasCurrency(type));
}

// Takes nothing from the wallet. TryToUseHeadstart pays before it calls this, while the
// Powerup_HeadstartActivated event comes here directly.
void MainBoosterSystem::UseHeadstart() {
    if (HeadstartTier() > 2) {
        return Diagnostics::Warning(
            "Attempting to increase the headstart tier higher than 3! This should never happen");
    }
    // A scene that gives fewer tiers than three has no flight for the next one: raising the tier regardless would
    // read past the list of tiers on the way up.
    if (HeadstartTier() >= static_cast<int>(_data->HeadstartTiers.size())) return;
    // Each tier opens a full window again, which gives the player time to add the next one.
    _headstartViewTimer = _data->BoosterViewWindow;
    // Raised before the flight steps below, because they read their duration, speed and height
    // through the new tier: going from 0 to 1 selects entry 0.
    SetHeadstartTier(HeadstartTier() + 1);
    EventProvider::Powerup_StateChanged.DispatchEvent(PowerupStateData::From(PowerType::Headstart, true));
    if (HeadstartTier() == 1) {
        EventProvider::Powerup_HeadstartEngaged.DispatchEvent();
        // Added for the first tier only. One flight carries all the tiers, so adding it again at
        // tier 2 would register the handler twice for a single landing.
        EventProvider::Motor_FlightFinished.AddListener(this, &MainBoosterSystem::OnFlightFinished);
        StartFlight();
    } else {
        EventProvider::Powerup_HeadstartIncreased.DispatchEvent();
        // The runner is already on a head start, so a landing further on is requested and the
        // pickups already spawned are moved to it.
        RequestLanding();
    }
}

void MainBoosterSystem::UseScoreBooster() {
    if (ScoreBoosterTier() > 2) {
        return Diagnostics::Warning(
            "Attempting to increase the score booster tier higher than 3! This should never happen");
    }
    _scoreBoosterViewTimer = _data->BoosterViewWindow;
    SetScoreBoosterTier(ScoreBoosterTier() + 1);
    EventProvider::Powerup_ScoreBoosterAdded.DispatchEvent();
}

void MainBoosterSystem::StartFlight() {
    const Ref<CharacterInfo> runner = Runner();
    // Must be zero before RequestLanding, which subtracts the elapsed time from the tier's
    // duration; a value left from an earlier flight would bring the landing too close.
    _headstartTime = 0;
    _startZ = runner->Motor()->WorldPlacerPosition().z;
    // Publishes a full share at once, since UpdateBoosterSystem writes it only after the landing
    // is placed and _flyingState is set.
    _currentHeadstartDuration->SetValue(1);
    // Registered under this system as owner; OnFlightFinished has to remove it with the same
    // owner, or the runner would stay invincible after landing.
    runner->Stumble()->AddInvincibilityOwner(this);
    // Comes before the landing request because OnLandingPlaced moves these pickups, and the answer
    // may arrive while the request is still being dispatched.
    SpawnLandingPickups();
    RequestLanding();
}

void MainBoosterSystem::SpawnLandingPickups() {
    DespawnLandingPickups();
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    // A copy, so the shuffle leaves the order of the shared data alone.
    std::vector<Shared<SpawnID>> ids = _data->SpawnIds;
    BrantelRandomContainer::Instance().Random.Shuffle(ids);
    // Only a first position: OnLandingPlaced moves the pickups once the real landing is known.
    const float z = motor->LandingPoint();
    for (int i = 0; i < kLandingPickups && i < static_cast<int>(ids.size()); ++i) {
        const Shared<SpawnID>& id = ids[i];
        // A missing id or spawner leaves its column empty; the other pickups keep their places,
        // because x depends on the index.
        if (!id || !id->Spawner()) continue;
        // Indexes 0, 1 and 2 give minus one cell, the center and plus one cell, so one pickup lies
        // in each of three columns.
        const float x = static_cast<float>(i - 1) * WorldConstants::CellWidth;
        id->Spawner()->Spawn({x, CurrentHeadstartConfig().Height, z}, nullptr, motor);
        _spawnedPowerups.push_back(id->Spawner()->SpawnedTransform);
    }
    if (!_data->DespawnerPrefab) return;
    _despawner = Instantiate(_data->DespawnerPrefab);
    _despawner->Add(_spawnedPowerups);
    _despawner->Init();
}

void MainBoosterSystem::RequestLanding() {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    const Ref<RouteGenerationSystem> route = _routeGenerationSystem;
    // The namespace is written out because, inside the class, the plain name HeadstartTier finds
    // the member function and not the struct.
    const Vovezur::HeadstartTier& tier = CurrentHeadstartConfig();
    // A tier's duration counts from takeoff, so only its unused part lies ahead. With the runner
    // at z 200, a duration of 10 with 4 seconds flown, a speed of 30 and a route that starts at
    // 50, the landing is asked for at 200 + 6 * 30 - 50 = 330.
    const float position = motor->WorldPlacerPosition().z + (tier.Duration - _headstartTime) * tier.FlightSpeed -
                           (route ? route->StartPos().z : 0);
    // Removing first leaves one listener when a second tier is added before the first landing is
    // placed. Adding it before the dispatch means that an answer given during the dispatch is not
    // missed.
    EventProvider::Route_LandingPlaced.RemoveListeners(this);
    EventProvider::Route_LandingPlaced.AddListener(this, &MainBoosterSystem::OnLandingPlaced);
    EventProvider::Route_LandingScheduled.DispatchEvent(RouteLandingInfo::Headstart(position));
}

void MainBoosterSystem::OnLandingPlaced(const RouteLandingInfo& landing) {
    EventProvider::Route_LandingPlaced.RemoveListeners(this);
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    const Vovezur::HeadstartTier& tier = CurrentHeadstartConfig();
    // A tier without a speed would give an endless flight; it lands at once instead.
    const float flightTime = tier.FlightSpeed > 0 ? (landing.Position - _startZ) / tier.FlightSpeed : 0;
    // A runner already in the air has its flight extended; otherwise a new one begins, with time
    // to climb. The flight time is that of the whole flight in both cases: from a start at 100 to
    // a landing at 700 at speed 30, it is 20 seconds, however much has been flown.
    if (motor->IsFlying() && motor->CurrentState().As<FlyingState>()) {
        motor->ExtendFlight(tier.Height, flightTime, tier.FlightSpeed);
    } else {
        motor->Fly(tier.Height, flightTime, tier.FlightSpeed, _data->HeightAdjustTime, landing.Mode);
    }
    for (const Ref<Transform>& pickup : _spawnedPowerups) {
        // Entries may have become null since they were spawned, and those are passed over.
        if (!pickup) continue;
        const Vector3 position = pickup->Position();
        pickup->SetPosition({position.x, position.y, landing.Position});
    }
    if (const Ref<ISpawnSystem> spawns = _spawnSystem) {
        // Reports every id in the data that is not null, not just the three that were spawned.
        for (const Shared<SpawnID>& id : _data->SpawnIds) {
            if (id) spawns->NotifySpawnIDUsed(*id, landing.Position);
        }
    }
    // Read after the motor has been told to fly, since a new flight may have only just entered
    // this state. While it is null, UpdateBoosterSystem counts no flight time.
    _flyingState = motor->CurrentState().As<FlyingState>();
}

void MainBoosterSystem::UpdateBoosterSystem() {
    // The timers run on below zero, which is fine because zero or less means that there is no
    // offer.
    _headstartViewTimer -= VovezurTime::deltaTime;
    _scoreBoosterViewTimer -= VovezurTime::deltaTime;
    if (HeadstartTier() <= 0 || !_flyingState) return;
    const float duration = CurrentHeadstartConfig().Duration;
    // The share is measured against the current tier's duration. At 8 of 10 seconds the offer
    // closes; had a tier of 20 seconds been added at 7, the share would have dropped from 0.7 to
    // 0.35 and the offer would stay open until 16.
    if (_headstartViewTimer > 0 && _headstartTime / duration >= kLastTierShare) _headstartViewTimer = 0;
    _headstartTime += VovezurTime::deltaTime;
    // A flight delta of 0.25 is published as 0.75, and the lower limit keeps a delta past 1 from
    // giving a negative share.
    _currentHeadstartDuration->SetValue(std::max(0.0f, 1 - _flyingState->FlightDelta()));
}

void MainBoosterSystem::OnFlightFinished(FlightMode /*mode*/) {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    // Has to run before the tier is reset below, as the landing offset belongs to the tier just
    // flown. A flight without a head start has tier 0 and skips it.
    if (HeadstartTier() > 0 && motor) {
        motor->AdjustSpeedTarget(CurrentHeadstartConfig().LandSpeedOffset);
        EventProvider::Game_SpeedChanged.DispatchEvent();
    }
    if (const Ref<CharacterInfo> runner = Runner()) runner->Stumble()->RemoveInvincibilityOwner(this);
    EventProvider::Motor_FlightFinished.RemoveListeners(this);
    // A landing asked for but not yet placed when the flight is cut short would otherwise lift the runner into a new
    // flight when its answer comes.
    EventProvider::Route_LandingPlaced.RemoveListeners(this);
    // Sent while the tier still has its value, so listeners that read it see the tier that was
    // flown and not 0.
    EventProvider::Powerup_HeadstartEnded.DispatchEvent();
    SetHeadstartTier(0);
    if (motor) motor->SetLastFlightMode(FlightMode::None);
    _flyingState = nullptr;
    // The head-start indicator hides only once this share reads 0. Its last update comes a frame before the landing,
    // with a sliver of the flight still ahead, and a flight cut short stops it anywhere: left there, the indicator
    // would stay on the screen with a part-filled bar after the head start is over.
    _currentHeadstartDuration->SetValue(0);
}

void MainBoosterSystem::FinishFlightIfNeeded() {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    if (!motor || !motor->IsFlying()) return;
    // Any flight, a jetpack's too, runs the end step: the runner's invincibility and the flight's state go with it.
    const FlightMode mode = motor->LastFlightMode();
    // The mode was read beforehand because this call sets the motor's last mode to None. It also
    // removes this system's own listener, so the dispatch below informs the others without running
    // the end step twice.
    OnFlightFinished(mode);
    EventProvider::Motor_FlightFinished.DispatchEvent(mode);
}

// Shifts the pickups only; the start of the flight is shifted by the listener that Setup adds to
// the motor.
void MainBoosterSystem::WorldReposition(float amount) {
    for (const Ref<Transform>& pickup : _spawnedPowerups) {
        if (pickup) pickup->Translate({0, 0, -amount});
    }
}

void MainBoosterSystem::EndBoosters() {
    DespawnLandingPickups();
    ResetBoosters();
}

// Can be called with nothing spawned, as SpawnLandingPickups does before each new row so that an
// earlier one does not remain.
void MainBoosterSystem::DespawnLandingPickups() {
    if (_despawner) _despawner->DespawnAll();
    _despawner = nullptr;
    _spawnedPowerups.clear();
}

void MainBoosterSystem::ResetBoosters() {
    SetHeadstartTier(0);
    SetScoreBoosterTier(0);
    // The test covers a call made before Setup has fetched the variable.
    if (_currentHeadstartDuration) _currentHeadstartDuration->SetValue(0);
    _headstartViewTimer = 0;
    _scoreBoosterViewTimer = 0;
}

}  // namespace Brantel::Vovezur
