// The controller's handlers of the run itself: the start of a game, the end of each run within it, the answer to a
// revive offer and the end of the game.

#include <cmath>
#include <memory>

#include "analytics/analytics_event_controller.h"
#include "analytics/analytics_manager.h"
#include "analytics/analytics_values.h"
#include "analytics/run/analytics_helper.h"
#include "analytics/run/run_events.h"
#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_manager.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/systems/system_provider.h"
#include "core/variables/variable_provider.h"
#include "libs/analytics/generated/run_events.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/inventory/upgrades/modifier_data.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/wallet/currency_type.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/errors.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/powers/boards/hoverboard_system.h"
#include "runner/powers/power_type.h"
#include "runner/session/milestones/milestone_provider.h"
#include "runner/session/revive/revive_choice_type.h"
#include "runner/session/revive/revive_system.h"
#include "runner/session/screens/revive_choice_info.h"
#include "runner/track/route/route_generation_system.h"

namespace Brantel::Vovezur::Analytics {
namespace {

namespace Generated = Brantel::Analytics::Generated;

// Governs the generated events only. What goes through AppManagers::Analytics().LogEvent in these
// handlers is sent whether this toggle is on or off.
constexpr auto kRunToggle = "analytics_run_events";
/// The frame-rate lows are not measured; the events carry these values.
constexpr float kUnmeasuredFps = -1.0f;

// Each handler asks anew, so if the feature's state changes during a game, a start event can go
// out without its finish event, or the other way round.
bool RunEventsOn() {
    return FeaturesToggleManager::IsFeatureOn(kRunToggle);
}

// Builds a new list at each call, so two events of one game can carry different lists if the
// challenges change between them.
std::shared_ptr<Brantel::Analytics::TextList> ActiveFeatures() {
    return std::make_shared<Brantel::Analytics::TextList>(AppManagers::Challenges().GetRunChallengeAnalyticsList());
}

int32_t LevelBooster() {
    return AppManagers::ScoreMultiplier().TemporaryBaseMultipliers();
}

// Works on its own copy, so the caller's name is untouched. "RedOutfit" becomes "Red", and the
// match is case-sensitive. The search goes on from the place of the cut and does not step back, so
// a word formed by the cut itself stays: "OutOutfitfit" becomes "Outfit".
std::string WithoutOutfitWord(std::string outfit) {
    constexpr std::string_view kWord = "Outfit";
    for (std::size_t at = outfit.find(kWord); at != std::string::npos; at = outfit.find(kWord, at)) {
        outfit.erase(at, kWord.size());
    }
    return outfit;
}

// {"a", "b"} gives "a,b" and an empty list gives an empty string. Commas inside a part are not
// escaped. An empty first part leaves no comma behind it, since the comma depends on what has been
// joined so far.
std::string Joined(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += ',';
        joined += part;
    }
    return joined;
}

// Empty counts give an empty map, not a null pointer.
std::shared_ptr<Brantel::Analytics::IntMap> ToIntMap(const OrderedMap<std::string, int>& counts) {
    auto map = std::make_shared<Brantel::Analytics::IntMap>();
    for (const auto& [key, count] : counts) {
        map->Set(key, count);
    }
    return map;
}

// Cuts towards zero, so 59.9 becomes 59 and -1.7 becomes -1. A plain static_cast of a double
// outside the range of int32_t would be undefined behaviour, hence SaturatingCast.
int32_t Truncated(double value) {
    return SaturatingCast<int32_t>(std::trunc(value));
}

}  // namespace

// The reset has to come first: both start events below read the helper's Stats, and without it
// they would describe the game before.
void AnalyticsEventController::HandleGameStarted() {
    _analyticsHelper->Reset();
    const Ref<HoverboardSystem> hoverboards = GetSystem<HoverboardSystem>();
    AppManagers::Analytics().LogEvent(_gameStartedAnalyticsEvent.Configure(hoverboards.Get(), _analyticsHelper->Stats));
    if (!RunEventsOn()) return;

    const Ref<RouteGenerationSystem> route = GetSystem<RouteGenerationSystem>();
    // Character, outfit, board and board ability are read from the current scene, not from the
    // profile.
    const PlayerVisuals visuals = PlayerVisualInfo::GetPlayerVisualsFromScene(AppManagers::Scenes().Current());
    Generated::GameStartParameters parameters;
    parameters.SetLocation(AnalyticsValues::Location());
    parameters.SetActiveFeatures(ActiveFeatures());
    parameters.SetLevel(AnalyticsValues::Level());
    parameters.SetGameNo(AnalyticsValues::GameNumber());
    parameters.SetRunNo(_analyticsHelper->Stats.RunNumber);
    parameters.SetSeasonId(AnalyticsValues::SeasonId());
    parameters.SetLevelBooster(LevelBooster());
    parameters.SetCharacter(visuals.Character.Character);
    parameters.SetOutfit(WithoutOutfitWord(visuals.Character.Outfit));
    parameters.SetBoard(visuals.BoardId);
    parameters.SetBoardAbility(Joined(visuals.Upgrades));
    // The seed's bits as they are, read as a signed number.
    parameters.SetGameSeed(route ? static_cast<int32_t>(route->CurrentSeed()) : 0);
    Generated::AnalyticsPostEventHelper::PostGameStartEvent(parameters);
}

// Sends the events of a run at most once for as long as HasSentRunFinishedEvent stays set, however
// often the end of the run is announced.
void AnalyticsEventController::HandleRunFinished(RunEndedReason reason) {
    // Runs ahead of the guard, so the stats are brought up to date even when no event follows, and
    // ahead of the events, which read them.
    _analyticsHelper->UpdateRunEndStats();
    if (!TryGetValue(_isInPlayState) || _analyticsHelper->HasSentRunFinishedEvent) return;
    const RunStats& stats = _analyticsHelper->Stats;
    AppManagers::Analytics().LogEvent(_runFinishedAnalyticsEvent.Configure(reason, stats));
    _economyAnalyticsEvents.LogItemsUsedInRun();
    if (RunEventsOn()) {
        // The figures of this run alone; HandleGameFinished reports TotalRunStats instead.
        const RunStatsGroup& run = stats.CurrentRunStats;
        const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
        Generated::RunFinishParameters parameters;
        parameters.SetLocation(AnalyticsValues::Location());
        parameters.SetActiveFeatures(ActiveFeatures());
        parameters.SetLevel(AnalyticsValues::Level());
        parameters.SetScore(static_cast<int32_t>(run.Points));
        parameters.SetGameNo(AnalyticsValues::GameNumber());
        parameters.SetRunNo(stats.RunNumber);
        parameters.SetRunTime(Truncated(run.RunTime));
        parameters.SetRunSpeed(run.RunSpeed);
        parameters.SetEndReason(EnumName(reason));
        parameters.SetStumbles(run.StumbleCount);
        parameters.SetItmUsed(ToIntMap(run.CreateItemUsedAnalyticsDict()));
        parameters.SetItmCollected(ToIntMap(run.CreateItemCollectedAnalyticsDict()));
        parameters.SetSeasonId(AnalyticsValues::SeasonId());
        parameters.SetHoverboardHits(run.HoverboardHits);
        // A missing profile or missing upgrades is reported as no double coins.
        parameters.SetDoubleCoin(profile && profile->Upgrades &&
                                 profile->Upgrades->HasModifierFor(ModifierSubType::Coin, UpgradesModel::kDoubleCoins));
        parameters.SetEndObstacle(run.EndObstacle);
        parameters.SetDifficulty(static_cast<int32_t>(run.Difficulty));
        parameters.SetChunkId(run.CurrentChunk);
        Generated::AnalyticsPostEventHelper::PostRunFinishEvent(parameters);
    }
    // Set even when the toggle is off, because the event and the item log above have gone out by
    // then and must not be repeated for this run.
    _analyticsHelper->HasSentRunFinishedEvent = true;
}

// The offer is logged for any answer that carries Info. The continue event also needs
// ActualRevive, and the helper records a revive only if Info->Revived is set as well.
void AnalyticsEventController::NotifyOfReviveChoice(const ReviveChoiceEventInfo& data) {
    if (!data.Info) return;
    const Ref<ReviveSystem> revive = GetSystem<ReviveSystem>();
    const Shared<MilestoneProvider> milestone = revive ? revive->CurrentMilestoneProvider() : nullptr;
    // Without a revive system or a milestone provider the difference is 0, so a 0 in the event
    // does not prove that a milestone was reached.
    const int64_t difference = milestone ? milestone->GetDifference() : 0;
    const RunStats& stats = _analyticsHelper->Stats;
    _reviveOfferedAnalyticsEvent.Configure(*data.Info, AnalyticsValues::GameNumber(), stats.RunNumber,
                                           revive && revive->HasMilestoneHint(), EnumName(ReviveHintType::HighScore),
                                           difference);
    AppManagers::Analytics().LogEvent(_reviveOfferedAnalyticsEvent);
    if (!data.ActualRevive) return;
    if (RunEventsOn()) {
        Generated::GameContinueParameters parameters;
        parameters.SetLocation(AnalyticsValues::Location());
        parameters.SetActiveFeatures(ActiveFeatures());
        parameters.SetLevel(AnalyticsValues::Level());
        parameters.SetGameNo(AnalyticsValues::GameNumber());
        parameters.SetRunNo(stats.RunNumber);
        parameters.SetSeasonId(AnalyticsValues::SeasonId());
        parameters.SetLevelBooster(LevelBooster());
        Generated::AnalyticsPostEventHelper::PostGameContinueEvent(parameters);
    }
    // Comes last because stats refers to the helper's own data: recording the revive earlier could
    // alter what the events above report.
    if (data.Info->Revived) _analyticsHelper->HandleRevive(data.Info->Choice);
}

// The three spending events come before the toggle check and so do not depend on it. They use the
// totals of the game, giving one event per currency however many runs it had.
void AnalyticsEventController::HandleGameFinished() {
    const RunStatsGroup& total = _analyticsHelper->Stats.TotalRunStats;
    LogPostRunCurrencySpent(total.HoverboardsUsed, CurrencyType::Hoverboards);
    LogPostRunCurrencySpent(total.HeadstartsUsed, CurrencyType::HeadStarts);
    LogPostRunCurrencySpent(total.ScoreBoostersUsed, CurrencyType::ScoreBoosters);
    if (!RunEventsOn()) return;
    Generated::GameFinishParameters parameters;
    parameters.SetLocation(AnalyticsValues::Location());
    parameters.SetActiveFeatures(ActiveFeatures());
    parameters.SetLevel(AnalyticsValues::Level());
    parameters.SetScore(static_cast<int32_t>(total.Points));
    parameters.SetAvgFps(Truncated(total.AvgFps));
    parameters.SetFps01percLow(kUnmeasuredFps);
    parameters.SetFps001percLow(kUnmeasuredFps);
    parameters.SetGameNo(AnalyticsValues::GameNumber());
    parameters.SetGameTime(Truncated(total.RunTime));
    parameters.SetRevives(_analyticsHelper->Stats.TotalRevives());
    Generated::AnalyticsPostEventHelper::PostGameFinishEvent(parameters);
}

// Amounts below 1 are dropped, so a game without head starts logs nothing for them. The balance is
// read now, at the end of the game, not at the moment of use, and is 0 when there is no profile or
// wallet.
void AnalyticsEventController::LogPostRunCurrencySpent(int amount, CurrencyType currency) {
    if (amount < 1) return;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    const int32_t balance = profile && profile->Wallet ? profile->Wallet->GetCurrency(currency) : 0;
    AppManagers::Analytics().LogEvent(
        _currencySpentAnalyticsEvent.Configure(currency, amount, balance, GetCurrencyBalance(currency),
                                               EnumName(AnalyticsProgressActionType::Run), SpentDuringRun, amount));
}

// Counts a board when it is switched on and ignores the state that switches it off; reacting to
// both would count one board twice.
void AnalyticsEventController::OnPowerupState(const PowerupStateData& state) {
    if (state.Enabled && state.Type == PowerType::DefaultBoard) _analyticsHelper->HandleHoverboardUsed();
}

}  // namespace Brantel::Vovezur::Analytics
