/*
 * Turns what happens in a run into points on its RunSessionData. Coins and pickups score in event
 * listeners, at the moment they are reported, while distance and head starts score in Update,
 * which PointsController passes on to each entry. The multiplier is read at each award, so a later
 * change of it leaves earned points alone. Listening starts in the constructors and ends in
 * Destroy, so Destroy has to be called when the controller is done with.
 */
#include "runner/session/scoring/points_controller.h"

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "core/variables/variable_provider.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/run_configuration_data.h"
#include "runner/session/run_session_data.h"

namespace Brantel::Vovezur {
namespace {

/// Zeros when the game data has no run configuration, so that nothing scores rather than something crashing.
PointsConfiguration Configuration() {
    // Returned by value, and each entry keeps its own figures from construction, so game data that
    // arrives later doesn't reach an existing entry.
    const Shared<RunConfigurationData>& configuration = GameDataManager::Instance().RunConfiguration();
    return configuration ? configuration->PointsConfiguration : PointsConfiguration{};
}

GlobalInt& HeadStartTier() {
    return *VariableProvider::GetInt(IntVariableId::HeadstartTier);
}

/// The pickups that earn points, in the order in which the entry listens to them.
VovezurEvent* const kPointPickups[] = {&EventProvider::Pickups_MysteryBox,  &EventProvider::Pickups_SuperMysteryBox,
                                       &EventProvider::Pickups_Jetpack,     &EventProvider::Pickups_Magnet,
                                       &EventProvider::Pickups_DoubleScore, &EventProvider::Pickups_SuperSneakers,
                                       &EventProvider::Pickups_Letter};

}  // namespace

BasePointsControllerEntry::BasePointsControllerEntry(RunSessionData& sessionData)
    : _runSessionData(sessionData), _runnerManager(AppManagers::CoreRunner()) {}

PointsPerCoinControllerEntry::PointsPerCoinControllerEntry(RunSessionData& sessionData)
    : BasePointsControllerEntry(sessionData), _pointsPerCoin(Configuration().PointsPerCoin) {
    EventProvider::Gained_Coins.AddListener(this, &PointsPerCoinControllerEntry::OnCoinsCollected);
}

void PointsPerCoinControllerEntry::Destroy() {
    EventProvider::Gained_Coins.RemoveListeners(this);
}

void PointsPerCoinControllerEntry::OnCoinsCollected(const int& amount) {
    // The booster, event factor and double score don't touch coin points: 10 coins at 2 points
    // with base 5 give 100, whatever the total multiplier is.
    const float points =
        _pointsPerCoin * static_cast<float>(amount) * static_cast<float>(CoreRunMultiplier::BaseMultiplierSum());
    _runSessionData.AddPoints(points);
}

PointsPerDistanceControllerEntry::PointsPerDistanceControllerEntry(RunSessionData& sessionData)
    : BasePointsControllerEntry(sessionData), _pointsPerDistance(Configuration().PointsPerDistance) {
    EventProvider::State_GameStartedRun.AddListener(this, &PointsPerDistanceControllerEntry::HandleRunStarted);
}

void PointsPerDistanceControllerEntry::Update() {
    const float distance = _runSessionData.Distance();
    const float step = distance - _lastDistanceAdded;
    // When the distance falls the old mark stays, so ground already paid isn't paid again: from
    // 120 back to 100 nothing scores, and at 125 only 5 count.
    if (step < 0) return;
    _lastDistanceAdded = distance;
    const float points = static_cast<float>(_runnerManager.RunMultiplier().TotalValue()) * (step * _pointsPerDistance);
    _runSessionData.AddPoints(points);
}

void PointsPerDistanceControllerEntry::Destroy() {
    EventProvider::State_GameStartedRun.RemoveListeners(this);
    _lastDistanceAdded = 0;
}

PointsPerHeadStartsControllerEntry::PointsPerHeadStartsControllerEntry(RunSessionData& sessionData)
    : BasePointsControllerEntry(sessionData), _headStartTierPoints(Configuration().HeadstartTierPoints) {
    HeadStartPoints.Duration = HeadStartAwardDuration;
    EventProvider::State_GameStartedRun.AddListener(this, &PointsPerHeadStartsControllerEntry::ResetData);
    EventProvider::State_PlayerRevived.AddListener(this, &PointsPerHeadStartsControllerEntry::ResetData);
    HeadStartTier().OnChanged.Add(this, &PointsPerHeadStartsControllerEntry::HandleHeadStartTierChanged);
}

void PointsPerHeadStartsControllerEntry::Update() {
    const int step = HeadStartPoints.Update();
    // Only whole points are paid, each step at the multiplier of that moment, so double score that
    // starts halfway doubles just the rest.
    if (step < 1) return;
    const int points = step * _runnerManager.RunMultiplier().TotalValue();
    _runSessionData.AddPoints(static_cast<float>(points));
}

void PointsPerHeadStartsControllerEntry::Destroy() {
    EventProvider::State_GameStartedRun.RemoveListeners(this);
    EventProvider::State_PlayerRevived.RemoveListeners(this);
    HeadStartTier().OnChanged.RemoveAll(this);
}

// Value and target go to 0 together, which leaves nothing to count up. What an unfinished award
// hadn't yet paid is dropped at a run's start or a revive.
void PointsPerHeadStartsControllerEntry::ResetData() {
    HeadStartPoints.Value = 0;
    HeadStartPoints.Target = 0;
}

void PointsPerHeadStartsControllerEntry::HandleHeadStartTierChanged(int tier) {
    // Tiers count from 1 and the table from 0. A tier outside the table, such as 0, keeps the
    // present target.
    if (tier < 1 || tier > static_cast<int>(_headStartTierPoints.size())) return;
    // The target is set, not added to: if tier 1 has 1000 and tier 2 has 2500, moving up brings
    // the total to 2500, not 3500.
    HeadStartPoints.Target = _headStartTierPoints[tier - 1];
}

PointsPerPickupControllerEntry::PointsPerPickupControllerEntry(RunSessionData& sessionData)
    : BasePointsControllerEntry(sessionData), _pointsPerPickup(Configuration().PointsPerPickup) {
    // One handler serves these events, so each kind of pickup is worth the same. Destroy walks the
    // same list, so a pickup added to it is also taken off again.
    for (VovezurEvent* pickup : kPointPickups) {
        pickup->AddListener(this, &PointsPerPickupControllerEntry::HandlePickup);
    }
}

void PointsPerPickupControllerEntry::Destroy() {
    for (VovezurEvent* pickup : kPointPickups) {
        pickup->RemoveListeners(this);
    }
}

void PointsPerPickupControllerEntry::HandlePickup() {
    _runSessionData.AddPoints(static_cast<float>(_runnerManager.RunMultiplier().TotalValue()) * _pointsPerPickup);
}

PointsController::PointsController(RunSessionData& sessionData) : _sessionData(sessionData) {
    EventProvider::State_PlayerQuitRun.AddListener(this, &PointsController::HandleOnPlayerQuitRun);
    EventProvider::State_TLR_RunEndedDueToTime.AddListener(this, &PointsController::HandleOnPlayerQuitRun);
}

void PointsController::Update() {
    for (const Shared<BasePointsControllerEntry>& entry : _entries) {
        entry->Update();
    }
}

void PointsController::Destroy() {
    for (const Shared<BasePointsControllerEntry>& entry : _entries) {
        entry->Destroy();
    }
    EventProvider::State_PlayerQuitRun.RemoveListeners(this);
    EventProvider::State_TLR_RunEndedDueToTime.RemoveListeners(this);
}

void PointsController::HandleOnPlayerQuitRun() {
    // Quitting and running out of time both end here, and the end score is set with the base sum
    // alone, without the run's own bonuses.
    _sessionData.SetEndGameScore(CoreRunMultiplier::BaseMultiplierSum());
}

DefaultPointsController::DefaultPointsController(RunSessionData& sessionData) : PointsController(sessionData) {
    // Update and Destroy visit the entries in this order. Of these four, only distance and head
    // starts do any work in Update.
    AddEntry(MakeShared<PointsPerCoinControllerEntry>(sessionData));
    AddEntry(MakeShared<PointsPerDistanceControllerEntry>(sessionData));
    AddEntry(MakeShared<PointsPerHeadStartsControllerEntry>(sessionData));
    AddEntry(MakeShared<PointsPerPickupControllerEntry>(sessionData));
}

}  // namespace Brantel::Vovezur
