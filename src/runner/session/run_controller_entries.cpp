/*
 * Reacts to the bus and the frame clock during a run, and assembles the controller that drives
 * these reactions. Entries that listen join the bus in their start hook and leave it in their end
 * hook, because the same objects serve run after run; whatever they gathered has to be emptied or
 * rebuilt between runs. Board changes and playing time go into the shared `RunSessionData`, while
 * pickups go back to the bus as gains. `CreateRunController` picks the entries and fixes their
 * order.
 */
#include "runner/session/run_controller_entries.h"

#include <algorithm>

#include "analytics/run/analytics_helper.h"
#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "identity/friends_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/progress_tracker.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/leaderboards/leaderboards_manager.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/modes/game_mode_info.h"
#include "runner/powers/boards/hoverboard_system.h"
#include "runner/session/milestones/milestone_dictionary.h"
#include "runner/session/milestones/milestone_provider.h"
#include "runner/session/run_controller_progress_entries.h"
#include "runner/session/run_performance_tracker.h"
#include "runner/session/run_session_data.h"
#include "runner/session/tutorial/run_hints.h"

namespace Brantel::Vovezur {

void RunControllerHoverboardEntry::RunStarted() {
    EventProvider::UniqueHoverboardStateChanged.AddListener(
        this, &RunControllerHoverboardEntry::HandleHoverboardStateChanged);
}

// The on-board flag has to be cleared here, since resetting the session's groups keeps it; the
// next run would otherwise book its first points as earned on a board. Emptying the list also
// drops its raw pointers to this run's boards.
void RunControllerHoverboardEntry::RunEnded() {
    EventProvider::UniqueHoverboardStateChanged.RemoveListeners(this);
    _runSessionData.SetHoverboardActive(false);
    _activeHoverboards.clear();
}

// Several boards can be active at once, so the list decides, not the single event. A second start
// of a known board and an end of an unknown one leave the list as it is.
void RunControllerHoverboardEntry::HandleHoverboardStateChanged(const HoverboardStateChangedEvent& change) {
    const size_t before = _activeHoverboards.size();
    const auto known = std::ranges::find(_activeHoverboards, change.Board);
    if (!change.IsActive && known != _activeHoverboards.end()) _activeHoverboards.erase(known);
    if (change.IsActive && known == _activeHoverboards.end()) _activeHoverboards.push_back(change.Board);
    const size_t after = _activeHoverboards.size();
    _runSessionData.SetHoverboardActive(after > 0);
    // Dispatches only when the list turns from empty to filled or back: 0 to 1 sends true, 1 to 2
    // and 2 to 1 send nothing, 1 to 0 sends false.
    if ((before < 1) != (after < 1)) EventProvider::GlobalHoverboardStateChanged.DispatchEvent(after > 0);
}

void RunControllerRunTimeEntry::RunUpdate() {
    // Real time, so that slow motion does not shorten the run.
    const float seconds = VovezurTime::unscaledDeltaTime;
    // The session, the statistics and the frame-rate sampler all get the same measured value, so
    // their times stay in step.
    _runSessionData.AddRunTime(seconds);
    Analytics::AnalyticsHelper::Instance().AddRunTime(seconds);
    RunPerformanceTracker::Instance().Update(seconds);
}

void RunControllerPickupsEntry::RunStarted() {
    EventProvider::Pickups_Coin.AddListener(this, &RunControllerPickupsEntry::HandleCoin);
    EventProvider::Pickups_Key.AddListener(this, &RunControllerPickupsEntry::HandleKey);
    EventProvider::Pickups_SeasonToken.AddListener(this, &RunControllerPickupsEntry::HandleSeasonToken);
    // Without this the modifiers of the previous run would stay and add up, as the entry lives on
    // between runs.
    _modifiers.Clear();
    const UpgradesModel& upgrades = *AppManagers::Profiles().Current()->Upgrades;
    _modifiers.AddModifiers(upgrades.CurrencyPickupModifiers);
    _modifiers.AddModifiers(upgrades.ScoreModifiers);
}

void RunControllerPickupsEntry::RunEnded() {
    EventProvider::Pickups_Coin.RemoveListeners(this);
    EventProvider::Pickups_Key.RemoveListeners(this);
    EventProvider::Pickups_SeasonToken.RemoveListeners(this);
}

void RunControllerPickupsEntry::HandleCoin() {
    // Read at every coin, because the power-up can start or stop mid-run. The doubling comes
    // first, so the modifiers work on 2 rather than on 1.
    const int base = _doubleCoinsPowerupActive.Value() ? 2 : 1;
    EventProvider::Gained_Coins.DispatchEvent(_modifiers.GetModifiedValue(ModifierSubType::Coin, base));
}

void RunControllerPickupsEntry::HandleKey() {
    EventProvider::Gained_Keys.DispatchEvent(_modifiers.GetModifiedValue(ModifierSubType::Key, 1));
}

void RunControllerPickupsEntry::HandleSeasonToken() {
    EventProvider::Gained_SeasonTokens.DispatchEvent(_modifiers.GetModifiedValue(ModifierSubType::SeasonToken, 1));
}

void RunControllerHintsEntry::RunStarted() {
    // The challenge's hint is tried before listening starts, so a tutorial hint cannot take the
    // slot first. If there is no challenge, or its hint has another condition, the slot stays
    // empty for the tutorial.
    if (const Shared<ChallengeInstanceData> challenge = ChallengeManager::RunChallenge())
        MakeActive(challenge->RunHint);
    EventProvider::Tutorial_ShowHint.AddListener(this, &RunControllerHintsEntry::HandleShowHint);
}

void RunControllerHintsEntry::RunUpdate() {
    if (_activeHint) _activeHint->Update();
}

void RunControllerHintsEntry::RunEnded() {
    EventProvider::Tutorial_ShowHint.RemoveListeners(this);
    if (_activeHint) _activeHint->Destroy();
    // An empty slot is what lets the next run accept a hint, since `HandleShowHint` ignores
    // requests while one is set.
    _activeHint = nullptr;
}

void RunControllerHintsEntry::HandleShowHint(const Shared<RunHint>& hint) {
    if (!_activeHint) MakeActive(hint);
}

// A null hint or one with another condition changes nothing, so a later request can still fill the
// slot. It does not check for a hint already there; the callers see to that.
void RunControllerHintsEntry::MakeActive(const Shared<RunHint>& hint) {
    // Only a hint to ride a board has an object that knows when to show it.
    if (hint && hint->Condition == RunHintCondition::NotOnHoverboard) _activeHint = MakeShared<HoverboardRunHint>(hint);
}

// The entries keep references to `sessionData` and `milestones`, so both must outlive the
// controller. The hooks run in the order of the additions below. A null mode only leaves out the
// entries that depend on a mode: without a challenge, the run time, milestones and pickups entries
// remain.
Shared<RunController> CreateRunController(const GameModeInfo* mode, RunSessionData& sessionData,
                                          MilestoneDictionary& milestones, bool hasChallenge) {
    auto controller = MakeShared<RunController>();
    if (mode != nullptr && mode->LeaderboardsEnabled())
        controller->AddEntry(MakeShared<RunControllerLeaderboardsEntry>());
    if (mode != nullptr && mode->TopRunEnabled())
        controller->AddEntry(MakeShared<RunControllerTopRunEntry>(sessionData));
    if (mode != nullptr && mode->SeasonHuntEnabled) controller->AddEntry(MakeShared<RunControllerSeasonHuntEntry>());
    if (hasChallenge) {
        controller->AddEntry(MakeShared<RunControllerChallengesEntry>(sessionData));
        controller->AddEntry(MakeShared<RunControllerHintsEntry>());
    }
    if (mode != nullptr && mode->Entry->AllowHoverboards) {
        controller->AddEntry(MakeShared<RunControllerHoverboardEntry>(sessionData));
    }
    controller->AddEntry(MakeShared<RunControllerRunTimeEntry>(sessionData));
    controller->AddEntry(MakeShared<RunControllerMilestonesEntry>(milestones, sessionData));
    controller->AddEntry(MakeShared<RunControllerPickupsEntry>());
    // Must follow the last `AddEntry`, because it fixes the count that the passes loop over.
    controller->Initialize();
    return controller;
}

}  // namespace Brantel::Vovezur
