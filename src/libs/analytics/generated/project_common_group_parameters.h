/*
 * Names the parameter keys as constants and declares the entry point that installs the common
 * block. The topic headers pass the same key texts to their accessor macros as literals, so a key
 * has to be changed in both places to stay the same. The common block goes to AnalyticsManager
 * once, apart from the posts, which take only their own event's parameters.
 */
#pragma once

#include "libs/analytics/core_parameters.h"

/// The typed schema of the game's own events, one parameters class and one post for each, by topic in the headers
/// beside this one. Here: the keys of their parameters, and the common block that every event carries.
namespace Brantel::Analytics::Generated {

namespace AnalyticsGeneratedConstants {

// The keys that begin with itm_ are all sent as maps, while item_id, item_type and item_name are
// single texts.
inline constexpr auto ItmBalance = "itm_balance";
// Not the same key as itm_used further down: itm_use belongs to the economy events, itm_used to
// the end of a run.
inline constexpr auto ItmUse = "itm_use";
inline constexpr auto ItmAcquired = "itm_acquired";
inline constexpr auto Source = "source";
inline constexpr auto Level = "level";
inline constexpr auto Location = "location";
// Each class that has run_no has game_no too; GameFinishParameters has game_no alone.
inline constexpr auto GameNo = "game_no";
inline constexpr auto RunNo = "run_no";
inline constexpr auto TransactionId = "transaction_id";
inline constexpr auto ProductId = "product_id";
inline constexpr auto ItemId = "item_id";
inline constexpr auto ItemType = "item_type";
// The plural keys, from here to board_abilities, hold integers in the unlock event. Their singular
// forms, character to board_ability, hold texts in the game start event.
inline constexpr auto Characters = "characters";
inline constexpr auto Outfits = "outfits";
inline constexpr auto Boards = "boards";
inline constexpr auto BoardAbilities = "board_abilities";
inline constexpr auto Type = "type";
inline constexpr auto SubType = "sub_type";
inline constexpr auto StepNo = "step_no";
inline constexpr auto Steps = "steps";
inline constexpr auto TotalMs = "total_ms";
inline constexpr auto FeatureId = "feature_id";
inline constexpr auto FeatureSubId = "feature_sub_id";
// The tiers key and tier_no are both integers and differ by little in name; the opt-in event takes
// only tiers.
inline constexpr auto Tiers = "tiers";
inline constexpr auto SeasonId = "season_id";
inline constexpr auto TierNo = "tier_no";
inline constexpr auto ReqType = "req_type";
inline constexpr auto ReqCondition = "req_condition";
inline constexpr auto ReqVal = "req_val";
inline constexpr auto ReqReachVal = "req_reach_val";
// Sent as an integer, whereas unlock_type is sent as text.
inline constexpr auto ClaimType = "claim_type";
inline constexpr auto UnlockType = "unlock_type";
inline constexpr auto Name = "name";
inline constexpr auto PrevName = "prev_name";
inline constexpr auto BtnName = "btn_name";
inline constexpr auto PrevMs = "prev_ms";
inline constexpr auto Value = "value";
// The one key whose value is a list.
inline constexpr auto ActiveFeatures = "active_features";
inline constexpr auto LevelBooster = "level_booster";
inline constexpr auto Score = "score";
// The type depends on the event: an integer at the end of a game, a float in the AR result.
inline constexpr auto AvgFps = "avg_fps";
inline constexpr auto Fps01percLow = "fps_01perc_low";
inline constexpr auto Fps001percLow = "fps_001perc_low";
inline constexpr auto GameTime = "game_time";
// An integer in the game finish event; the similar key revived is a boolean in the revive
// response.
inline constexpr auto Revives = "revives";
inline constexpr auto Character = "character";
inline constexpr auto Outfit = "outfit";
inline constexpr auto Board = "board";
inline constexpr auto BoardAbility = "board_ability";
inline constexpr auto GameSeed = "game_seed";
inline constexpr auto AdAvailable = "ad_available";
inline constexpr auto ItemName = "item_name";
inline constexpr auto Price = "price";
inline constexpr auto ItmOffered = "itm_offered";
inline constexpr auto RevTimeout = "rev_timeout";
inline constexpr auto RevChoice = "rev_choice";
inline constexpr auto Revived = "revived";
// Neither run_time nor game_time names its unit, unlike total_ms and prev_ms.
inline constexpr auto RunTime = "run_time";
inline constexpr auto RunSpeed = "run_speed";
inline constexpr auto EndReason = "end_reason";
inline constexpr auto Stumbles = "stumbles";
inline constexpr auto ItmUsed = "itm_used";
inline constexpr auto ItmCollected = "itm_collected";
inline constexpr auto HoverboardHits = "hoverboard_hits";
inline constexpr auto DoubleCoin = "double_coin";
inline constexpr auto EndObstacle = "end_obstacle";
inline constexpr auto Difficulty = "difficulty";
inline constexpr auto ChunkId = "chunk_id";
inline constexpr auto Attribute = "attribute";
inline constexpr auto Action = "action";
inline constexpr auto DatasetId = "dataset_id";
// The slots are numbered from 1, without leading zeros, up to coll10.
inline constexpr auto Coll1 = "coll1";
inline constexpr auto Coll2 = "coll2";
inline constexpr auto Coll3 = "coll3";
inline constexpr auto Coll4 = "coll4";
inline constexpr auto Coll5 = "coll5";
inline constexpr auto Coll6 = "coll6";
inline constexpr auto Coll7 = "coll7";
inline constexpr auto Coll8 = "coll8";
inline constexpr auto Coll9 = "coll9";
inline constexpr auto Coll10 = "coll10";
inline constexpr auto ContentType = "content_type";
inline constexpr auto AssetType = "asset_type";
inline constexpr auto AssetName = "asset_name";
inline constexpr auto Duration = "duration";
inline constexpr auto ArAvailable = "ar_available";
inline constexpr auto Mode = "mode";
inline constexpr auto BackgroundType = "background_type";
inline constexpr auto SocialMedia = "social_media";
// Sent as an integer, unlike the boolean keys ad_available, ar_available, revived and double_coin.
inline constexpr auto HasAttachment = "has_attachment";
inline constexpr auto Header = "header";
inline constexpr auto MailId = "mail_id";

}  // namespace AnalyticsGeneratedConstants

/// The game's common block: the game-data version and what the boot adds.
class ProjectCommonGroupParameters final : public CommonParameters {};

/// Posts each event through the library's front, which may drop it by sampling. Any thread.
namespace AnalyticsPostEventHelper {

/// Once; a second call throws.
void SetEventsCommonParams(const ProjectCommonGroupParameters& parameters);

}  // namespace AnalyticsPostEventHelper

}  // namespace Brantel::Analytics::Generated
