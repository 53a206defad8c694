/*
 * Carries events of the run, the profile and the app into the runner's flow and into shared
 * numbers. A death pauses the runner, works out a revive offer and, after a real-time delay,
 * either opens the revive view or dispatches the event that ends the run. Listeners are bound on
 * the first frame, dropped on disabling and bound again on enabling. Wallet amounts are copied in
 * full on a profile load or merge, and singly on a currency update.
 */
#include "runner/session/states/game_state_event_controller.h"

#include "ads/ad_manager.h"
#include "ads/placements/ad_placements_manager.h"
#include "analytics/run/analytics_helper.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_life_cycle.h"
#include "app/services/app_network.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/shop/wallet/currency.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/describe.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/modes/game_mode_info.h"
#include "runner/powers/boards/hoverboard_system.h"
#include "runner/session/core_runner_manager.h"
#include "runner/session/revive/revive_system.h"
#include "runner/session/revive/run_revive_state_info.h"
#include "runner/session/run_configuration_data.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

DESCRIBE(CurrencyVariableMapping) {
    FIELD(Type);
    FIELD(CurrencyVariableId);
}

DESCRIBE(GameStateEventController) {
    FIELD(_currencyVariables);
    FIELD(_noReviveEndScreenDelay);
    FIELD(_reviveEndScreenDelay);
}

DESCRIBE(GameController) {}

// A null result is not remembered, so the lookup is tried again on the next call.
GlobalInt* CurrencyVariableMapping::Variable() {
    if (_variable == nullptr) _variable = VariableProvider::GetInt(CurrencyVariableId);
    return _variable;
}

// Both flags start false and turn true only when every condition of their kind holds, so either
// kind of revive can be offered without the other. The key cost depends on how long the run has
// lasted and is filled in even when nothing is offered.
GameStateEventController::ReviveOffer GameStateEventController::DecideReviveOffer(ReviveSystem& revive) {
    ReviveOffer offer;
    offer.keyCost = revive.GetReviveCost(Analytics::AnalyticsHelper::Instance().Stats.CurrentRunStats.RunTime);
    const Shared<RunConfigurationData>& configuration = GameDataManager::Instance().RunConfiguration();
    const ReviveTimeData times = configuration ? configuration->ReviveTime : ReviveTimeData{};
    const Shared<GameModeInfo> mode = GameModeInfo::Current();
    if (!mode) return offer;
    const int run = AppManagers::Profiles().Current()->Stats->CurrentRun();
    // A revive's ad needs the network, whatever the other ads may do offline.
    offer.ads = AppCore::Network().IsAvailable() && mode->AllowAdRevives() &&
                !AppManagers::AdPlacements().IsAdPlacementCapped(AdPlacementOptionsId::ReviveWithAd) &&
                run >= times.FirstAllowedRunForAdsRevive;
    // Both bounds are inclusive: with a cap of 8 and a first allowed run of 3, a cost of 8 on run
    // 3 is still offered, but a cost of 9 or run 2 is not.
    offer.keys = mode->AllowKeyRevives() && offer.keyCost <= mode->Entry->ReviveData.KeyCostCap &&
                 run >= times.FirstAllowedRunForKeysRevive;
    return offer;
}

void GameStateEventController::OnEnabled() {
    // A profile may have loaded while this was disabled and not listening, so the current one is
    // read here and its wallet taken up again.
    if (AppManagers::Profiles().IsReady()) HandleProfileLoaded(AppManagers::Profiles().Current());
    // The first frame comes only once, and disabling unsubscribes: a controller enabled again would otherwise never
    // hear a death, and a run whose runner died would wait for ever for its revive offer or its end.
    if (_subscribed) Subscribe();
}

void GameStateEventController::OnStart() {
    _hoverboardSystem = GetSystem<HoverboardSystem>();
    _reviveSystem = GetSystem<ReviveSystem>();
    Subscribe();
}

// Each listener is removed before it is added, so calling this again never makes a handler run
// twice. `_subscribed` stays true through OnDisabled: it records that the first frame has passed,
// not that listeners are bound now.
void GameStateEventController::Subscribe() {
    _subscribed = true;
    EventProvider::State_CharacterDied.RemoveListeners(this);
    EventProvider::State_GameModeIntroductionOver.RemoveListeners(this);
    EventProvider::State_CharacterDied.AddListener(this, &GameStateEventController::HandlePlayerDied);
    EventProvider::State_GameModeIntroductionOver.AddListener(this, &GameStateEventController::HandleRunStarted);
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.OnProfileLoaded.RemoveAll(this);
    profiles.OnProfileMerged.RemoveAll(this);
    profiles.OnProfileLoaded.Add(this, &GameStateEventController::HandleProfileLoaded);
    profiles.OnProfileMerged.Add(this, &GameStateEventController::HandleProfileChanged);
    BoardsManager& boards = AppManagers::Boards();
    boards.OnSelectedBoardChanged.RemoveAll(this);
    boards.OnBoardUpgradeStateChanged.RemoveAll(this);
    boards.OnSelectedBoardChanged.Add(this, [this](const auto&) { HandleSelectedBoardChanged(); });
    boards.OnBoardUpgradeStateChanged.Add(this, [this](const auto&) { HandleBoardUpgradeStateChanged(); });
}

void GameStateEventController::OnDisabled() {
    EventProvider::State_CharacterDied.RemoveListeners(this);
    EventProvider::State_GameModeIntroductionOver.RemoveListeners(this);
    // The managers are touched only while they exist; the wallet needs no such check, because the
    // shared pointer keeps it alive until Reset.
    if (AppManagers::HasInstance()) {
        AppManagers::Profiles().OnProfileLoaded.RemoveAll(this);
        AppManagers::Profiles().OnProfileMerged.RemoveAll(this);
        AppManagers::Boards().OnSelectedBoardChanged.RemoveAll(this);
        AppManagers::Boards().OnBoardUpgradeStateChanged.RemoveAll(this);
    }
    if (_wallet) _wallet->OnCurrencyUpdated.RemoveAll(this);
    _wallet.Reset();
}

void GameStateEventController::HandleRunStarted() {
    AppManagers::CoreRunner().StartRun();
    AppManagers::AdPlacements().ResetSessionVisualization("dailyVideo_endRun");
    AppManagers::AdPlacements().ResetInRunViews();
}

void GameStateEventController::HandlePlayerDied() {
    CoreRunnerManager& runner = AppManagers::CoreRunner();
    // Both outcomes come only after a delay, so the runner is paused before anything is decided.
    runner.Pause();
    const Ref<ReviveSystem>& revive = _reviveSystem;
    const ReviveOffer offer = revive ? DecideReviveOffer(*revive) : ReviveOffer{};
    // Without a revive system the offer is empty and the run ends here, which is why `revive` can
    // be used unchecked below.
    if (!offer.keys && !offer.ads) {
        StartRoutine(EndRunAfterDelay(_noReviveEndScreenDelay));
        return;
    }
    revive->SelectReviveHint();
    auto info = MakeShared<RunReviveStateInfo>(revive->CreateActiveBonus());
    info->CurrentKeys = runner.GetAvailableKeysForUse();
    info->KeyCost = offer.keyCost;
    info->ReviveForAds = offer.ads;
    info->ReviveForKeys = offer.keys;
    NavigationManager::Instance().ClearAll();
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiEmptyView);
    StartRoutine(ShowReviveAfterDelay(_reviveEndScreenDelay, std::move(info)));
}

Routine GameStateEventController::EndRunAfterDelay(float seconds) {
    co_await Wait::RealSeconds(seconds);
    EventProvider::State_PlayerQuitRun.DispatchEvent();
}

// The info is taken by value so that the coroutine owns it across the wait; a reference would
// point to the caller's local, which is gone by then.
Routine GameStateEventController::ShowReviveAfterDelay(float seconds, Shared<RunReviveStateInfo> info) {
    co_await Wait::RealSeconds(seconds);
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiRunReviveView, info);
}

// The old wallet is left before the pointer is replaced, otherwise its updates would keep arriving
// here. A null profile leaves no wallet, and RefreshAllCurrency then does nothing.
void GameStateEventController::ListenToWallet(const Shared<ProfileModel>& profile) {
    if (_wallet) _wallet->OnCurrencyUpdated.RemoveAll(this);
    _wallet = profile ? profile->Wallet : nullptr;
    if (_wallet) {
        _wallet->OnCurrencyUpdated.Add(
            this, [this](const Currency& currency, const auto&...) { HandleCurrencyUpdated(currency); });
    }
}

void GameStateEventController::HandleProfileLoaded(const Shared<ProfileModel>& profile) {
    ListenToWallet(profile);
    RefreshAllCurrency();
}

void GameStateEventController::HandleProfileChanged(const Shared<ProfileModel>& /*profile*/) {
    RefreshAllCurrency();
}

void GameStateEventController::RefreshAllCurrency() {
    if (!_wallet) return;
    for (CurrencyVariableMapping& mapping : _currencyVariables) {
        TrySetValue(mapping.Variable(), _wallet->GetCurrency(mapping.Type));
    }
}

// The first mapping with the currency's type takes the new value and ends the search, so this
// expects one mapping per type.
void GameStateEventController::HandleCurrencyUpdated(const Currency& currency) {
    for (CurrencyVariableMapping& mapping : _currencyVariables) {
        if (mapping.Type != currency.CurrencyType) continue;
        TrySetValue(mapping.Variable(), currency.Value);
        return;
    }
}

void GameStateEventController::HandleSelectedBoardChanged() {
    if (_hoverboardSystem) _hoverboardSystem->RefreshSelectedBoard();
}

void GameStateEventController::HandleBoardUpgradeStateChanged() {
    HandleSelectedBoardChanged();
}

void GameController::OnCreated() {
    _isInPlaystate.SetValue(false);
    if (const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle()) {
        lifeCycle->OnApplicationPauseEvent.Add(this, [this](bool paused) { HandleAway(paused); });
        // The two events have opposite senses: a pause event with true and a focus event with
        // false both mean away.
        lifeCycle->OnApplicationFocusEvent.Add(this, [this](bool focused) { HandleAway(!focused); });
    }
}

void GameController::HandleAway(bool away) {
    // An ad over the run takes the focus too; the run stays as it was until the ad is done.
    if (!away || (Ads::AdManager::HasInstance() && Ads::AdManager::Instance().IsAdPlaying())) return;
    // One departure can bring both a pause and a loss of focus; once the first has led to the
    // pause screen, which sets RunPaused, the second does nothing. The flag stays set during the
    // pause countdown, so leaving then raises no new pause either.
    if (_isInPlaystate.Value() && _isAlive.Value() && !_runPaused.Value()) {
        EventProvider::State_PlayerPausedRun.DispatchEvent();
    }
}

}  // namespace Brantel::Vovezur
