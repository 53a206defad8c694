/*
 * Types the events that follow a game from start to finish, with its runs and revives between. The
 * events are tied together only by the values the caller sets, chiefly game_no and run_no, so
 * these must be set alike on each event of the same run. Each object then goes to the post that
 * takes its class, which adds the event name.
 */
#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

/// Games and runs: their start, revives, continues and ends. A parameter that is not set is absent from the event.
namespace Brantel::Analytics::Generated {

namespace AnalyticsGeneratedConstants {

// A run and a game end with separate events, run_finish and game_finish, each with its own
// parameters class.
inline constexpr auto GameContinue = "game_continue";
inline constexpr auto GameFinish = "game_finish";
inline constexpr auto GameStart = "game_start";
inline constexpr auto ReviveReq = "revive_req";
inline constexpr auto ReviveResp = "revive_resp";
inline constexpr auto RunFinish = "run_finish";

}  // namespace AnalyticsGeneratedConstants

// Its seven keys are the first seven of GameStartParameters. It leaves out the character, outfit,
// board and seed, which the start event carries.
class GameContinueParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_LIST_PARAMETER(ActiveFeatures, "active_features")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
    BRANTEL_TEXT_PARAMETER(SeasonId, "season_id")
    BRANTEL_INT_PARAMETER(LevelBooster, "level_booster")
};

// Sums up a whole game, so it has game_no and revives but no run_no. The average frame rate is an
// integer while the two low figures are floats: 59.7 cannot be carried as it is in avg_fps.
class GameFinishParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_LIST_PARAMETER(ActiveFeatures, "active_features")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_INT_PARAMETER(Score, "score")
    BRANTEL_INT_PARAMETER(AvgFps, "avg_fps")
    BRANTEL_FLOAT_PARAMETER(Fps01percLow, "fps_01perc_low")
    BRANTEL_FLOAT_PARAMETER(Fps001percLow, "fps_001perc_low")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(GameTime, "game_time")
    BRANTEL_INT_PARAMETER(Revives, "revives")
};

// Adds to the keys of GameContinueParameters what the game is played with, as texts, and an
// integer game_seed.
class GameStartParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_LIST_PARAMETER(ActiveFeatures, "active_features")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
    BRANTEL_TEXT_PARAMETER(SeasonId, "season_id")
    BRANTEL_INT_PARAMETER(LevelBooster, "level_booster")
    BRANTEL_TEXT_PARAMETER(Character, "character")
    BRANTEL_TEXT_PARAMETER(Outfit, "outfit")
    BRANTEL_TEXT_PARAMETER(Board, "board")
    BRANTEL_TEXT_PARAMETER(BoardAbility, "board_ability")
    BRANTEL_INT_PARAMETER(GameSeed, "game_seed")
};

// Describes the offer put to the player. Only this event has rev_timeout; the other eight keys
// come again in ReviveRespParameters.
class ReviveReqParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_BOOL_PARAMETER(AdAvailable, "ad_available")
    BRANTEL_TEXT_PARAMETER(ItemName, "item_name")
    BRANTEL_INT_PARAMETER(Price, "price")
    BRANTEL_MAP_PARAMETER(ItmOffered, "itm_offered")
    BRANTEL_INT_PARAMETER(RevTimeout, "rev_timeout")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
};

// Repeats the offer and adds rev_choice and revived. Setting revived to false differs from leaving
// it unset: false is sent, while an unset key is missing from the event.
class ReviveRespParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_BOOL_PARAMETER(AdAvailable, "ad_available")
    BRANTEL_TEXT_PARAMETER(ItemName, "item_name")
    BRANTEL_INT_PARAMETER(Price, "price")
    BRANTEL_MAP_PARAMETER(ItmOffered, "itm_offered")
    BRANTEL_TEXT_PARAMETER(RevChoice, "rev_choice")
    BRANTEL_BOOL_PARAMETER(Revived, "revived")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
};

// The largest class here, with eighteen keys. Two are item maps, itm_used and itm_collected, and
// both are apart from the economy keys. It shares score, level, location and active_features with
// GameFinishParameters.
class RunFinishParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_LIST_PARAMETER(ActiveFeatures, "active_features")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_INT_PARAMETER(Score, "score")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
    BRANTEL_INT_PARAMETER(RunTime, "run_time")
    BRANTEL_INT_PARAMETER(RunSpeed, "run_speed")
    BRANTEL_TEXT_PARAMETER(EndReason, "end_reason")
    BRANTEL_INT_PARAMETER(Stumbles, "stumbles")
    BRANTEL_MAP_PARAMETER(ItmUsed, "itm_used")
    BRANTEL_MAP_PARAMETER(ItmCollected, "itm_collected")
    BRANTEL_TEXT_PARAMETER(SeasonId, "season_id")
    BRANTEL_INT_PARAMETER(HoverboardHits, "hoverboard_hits")
    BRANTEL_BOOL_PARAMETER(DoubleCoin, "double_coin")
    BRANTEL_TEXT_PARAMETER(EndObstacle, "end_obstacle")
    BRANTEL_INT_PARAMETER(Difficulty, "difficulty")
    BRANTEL_TEXT_PARAMETER(ChunkId, "chunk_id")
};

namespace AnalyticsPostEventHelper {

// The posts differ by name as well as by parameter type, and since the classes are final and
// unrelated, passing another event's object does not compile.
void PostGameContinueEvent(const GameContinueParameters& parameters);
void PostGameFinishEvent(const GameFinishParameters& parameters);
void PostGameStartEvent(const GameStartParameters& parameters);
void PostReviveReqEvent(const ReviveReqParameters& parameters);
void PostReviveRespEvent(const ReviveRespParameters& parameters);
void PostRunFinishEvent(const RunFinishParameters& parameters);

}  // namespace AnalyticsPostEventHelper

}  // namespace Brantel::Analytics::Generated
