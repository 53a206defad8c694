/*
 * Turns the state of a game into the two run events. Each `Configure` empties the event and fills
 * it from the `RunStats` it is given and from live managers such as the current profile, the
 * loaded city and the season, so it has to run while these still describe the game being reported.
 * `ConfigureValidator` names the same parameters again with their kind and limits, and the two
 * lists have to change together. Values that may be missing travel as optionals, for which the
 * helpers below turn an empty text into an absent one.
 */
#include "analytics/run/run_events.h"

#include <cmath>

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "app/scenes/scene_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/hoverboard_power.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/score_multiplier_manager.h"
#include "platform/base/describe.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/powers/boards/hoverboard_system.h"
#include "runner/powers/boards/main_hoverboard_system.h"
#include "runner/track/cities/cities_manager.h"

namespace Brantel::Vovezur::Analytics {
namespace {

// Needs a current profile with its stats in place, as both are dereferenced directly. The number
// is read at the moment of the call, so it belongs to whichever profile is current then.
int CurrentGameNumber() {
    return AppManagers::Profiles().Current()->Stats->CurrentRun();
}

std::string LoadedCity() {
    return AppManagers::Cities().GetLoadedCityId();
}

std::optional<std::string> CurrentSeasonId() {
    return AppManagers::SeasonHunt().GetSeasonIdIfExists();
}

// An empty text means that no sets are active and is sent as an absent value. The validators of
// both events allow that for this parameter.
std::optional<std::string> ChallengeSets(const RunStats& stats) {
    if (stats.ChallengeSetsActive.empty()) return std::nullopt;
    return stats.ChallengeSetsActive;
}

// Removes each "Outfit", matching case. The search goes on from the same index because the erase
// has moved the rest of the text there: "PinkOutfitOutfit" is cut at 4 to "PinkOutfit", then at 4
// again to "Pink". A text that is just "Outfit" becomes empty.
std::string WithoutOutfitWord(std::string outfit) {
    for (size_t at = outfit.find("Outfit"); at != std::string::npos; at = outfit.find("Outfit", at)) {
        outfit.erase(at, 6);
    }
    return outfit;
}

/// The selected board's powers, by type name and joined with commas; absent when it has none.
std::optional<std::string> BoardAbility(const HoverboardSystem* hoverboards) {
    // The null check has to stay first, as the second test already uses the pointer. No system and
    // no selected board give the same absent value as a board without powers.
    if (hoverboards == nullptr || !hoverboards->SelectedHoverboard()) return std::nullopt;
    std::string powers;
    for (const HoverboardPower& power : hoverboards->SelectedHoverboard()->Powers) {
        // The comma is added once there is text before it, so powers A and B give "A,B" and a
        // single power gives no comma.
        if (!powers.empty()) powers += ",";
        powers += EnumName(power.PowerType);
    }
    if (powers.empty()) return std::nullopt;
    return powers;
}

// Both ends have to count as valid values: `double_coin` is sent as 0 or 1 and is checked with
// `Range(0, 1)`.
AnalyticsDataEventValidator::Validators Range(int32_t min, int32_t max) {
    return {std::make_shared<PropertyValidatorBetween>(min, max)};
}

}  // namespace

DESCRIBE_ENUM(ReviveHintType, None, HighScore, DailyChallenge, CoinMeter, CityChallege);

// Takes the character and board from the current scene, not from the profile, so that scene has to
// be the one that shows the player when this is called.
GameStartedEvent& GameStartedEvent::Configure(const HoverboardSystem* hoverboards, const RunStats& stats) {
    // The instance is reused, so what the last game left in it has to go before the new values are
    // added.
    Clear();
    const PlayerVisuals visuals = PlayerVisualInfo::GetPlayerVisualsFromScene(AppManagers::Scenes().Current());
    const ScoreMultiplierManager& multipliers = AppManagers::ScoreMultiplier();
    AddParameter(GameNumber, CurrentGameNumber());
    AddParameter(SelectedCity, LoadedCity().c_str());
    AddParameter("character", visuals.Character.Character.c_str());
    AddParameter("character_outfit", WithoutOutfitWord(visuals.Character.Outfit).c_str());
    AddParameter("board", visuals.BoardId.c_str());
    AddParameter("board_ability", BoardAbility(hoverboards));
    AddParameter("score_multiplier", multipliers.PermanentBaseMultiplier());
    AddParameter("additional_score_multipliers", multipliers.TemporaryBaseMultipliers());
    AddParameter("challenge_sets_active", ChallengeSets(stats));
    AddParameter(SeasonId, CurrentSeasonId());
    return *this;
}

// The permanent multiplier is the one value here with limits, 1 to 39; a game change that lets it
// grow past 39 has to raise the bound. The last flag of `Add` is true for the parameters that
// `Configure` passes as optionals.
void GameStartedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull(GameNumber, PropertyKind::Int)
        .AddMandatoryNonNull(SelectedCity, PropertyKind::Text)
        .AddMandatoryNonNull("character", PropertyKind::Text)
        .AddMandatoryNonNull("character_outfit", PropertyKind::Text)
        .AddMandatoryNonNull("board", PropertyKind::Text)
        .Add("board_ability", PropertyKind::Text, true, true)
        .AddMandatoryNonNull("score_multiplier", PropertyKind::Int, Range(1, 39))
        .AddMandatoryNonNull("additional_score_multipliers", PropertyKind::Int)
        .Add("challenge_sets_active", PropertyKind::Text, true, true)
        .Add(SeasonId, PropertyKind::Text, true, true);
}

// Reports `CurrentRunStats`, not the totals, so call it before `StartNewRun` or `Reset` empties
// that group.
RunFinishedEvent& RunFinishedEvent::Configure(RunEndedReason endedReason, const RunStats& stats) {
    Clear();
    const RunStatsGroup& run = stats.CurrentRunStats;
    // Asked of the profile when the event is built, so it tells whether the player has the
    // modifier at the end of the run, not at its start.
    const bool doubleCoins =
        AppManagers::Profiles().Current()->Upgrades->HasModifierFor(ModifierSubType::Coin, UpgradesModel::kDoubleCoins);
    AddParameter(GameNumber, CurrentGameNumber());
    AddParameter(RunNumber, stats.RunNumber);
    // Whole seconds, rounded down: a run of 59.9 seconds is sent as 59.
    AddParameter("run_time", static_cast<int32_t>(std::floor(run.RunTime)));
    AddParameter("end_reason", EnumName(endedReason).c_str());
    AddParameter("hoverboards_used", run.HoverboardsUsed);
    AddParameter("hoverboard_hits", run.HoverboardHits);
    AddParameter("headstarts_used", run.HeadstartsUsed);
    AddParameter("score_boosters_used", run.ScoreBoostersUsed);
    AddParameter("coins_collected", run.CoinsCollected);
    AddParameter("keys_collected", run.KeysCollected);
    AddParameter("tokens_collected", run.TokensCollected);
    AddParameter("time_boosters_collected", run.TimeBoostersCollected);
    AddParameter("score", run.Points);
    AddParameter("double_coin", doubleCoins ? 1 : 0);
    AddParameter("run_speed", run.RunSpeed);
    // Halves go to the even neighbour.
    AddParameter("avg_fps", static_cast<int32_t>(std::nearbyint(run.AvgFps)));
    AddParameter(SelectedCity, LoadedCity().c_str());
    AddParameter("challenge_sets_active", ChallengeSets(stats));
    AddParameter(SeasonId, CurrentSeasonId());
    AddParameter("current_chunk", run.CurrentChunk.empty() ? std::nullopt : std::optional(run.CurrentChunk));
    AddParameter("difficulty", static_cast<int32_t>(run.Difficulty));
    AddParameter("end_obstacle", run.EndObstacle);
    return *this;
}

void RunFinishedEvent::ConfigureValidator(AnalyticsDataEventValidator& validator) const {
    validator.AddMandatoryNonNull(GameNumber, PropertyKind::Int).AddMandatoryNonNull(RunNumber, PropertyKind::Int);
    for (const char* count :
         {"run_time", "hoverboards_used", "hoverboard_hits", "headstarts_used", "score_boosters_used",
          "coins_collected", "keys_collected", "tokens_collected", "time_boosters_collected"}) {
        validator.AddMandatoryNonNull(count, PropertyKind::Int);
    }
    // The kind has to follow the type that `Configure` passes: `score` is `Long` because `Points`
    // has 64 bits, while the counters are plain ints.
    validator.AddMandatoryNonNull("end_reason", PropertyKind::Text)
        .AddMandatoryNonNull("score", PropertyKind::Long)
        .AddMandatoryNonNull("double_coin", PropertyKind::Int, Range(0, 1))
        .AddMandatoryNonNull("run_speed", PropertyKind::Int)
        .AddMandatoryNonNull("avg_fps", PropertyKind::Int)
        .AddMandatoryNonNull(SelectedCity, PropertyKind::Text)
        .Add("challenge_sets_active", PropertyKind::Text, true, true)
        .Add(SeasonId, PropertyKind::Text, true, true)
        .Add("current_chunk", PropertyKind::Text, true, true)
        .Add("difficulty", PropertyKind::Int, false, false)
        .Add("end_obstacle", PropertyKind::Text, false, true);
}

}  // namespace Brantel::Vovezur::Analytics
