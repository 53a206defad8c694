/*
 * Declares the whole set of game events: their names, the keys of their values, one parameters
 * class for each and one post for each. To send an event, a caller sets values on its class and
 * passes the object to the post of the same name, which adds the event name and hands it to the
 * library. The common block is separate and is installed once through SetEventsCommonParams. Key
 * texts stand both in the constants and in the accessor lines of the classes, so the two have to
 * be kept the same.
 */
#pragma once

#include "libs/analytics/parameter_classes.h"

/// The typed schema of the game's own events, one parameters class and one post for each. A parameter that is not
/// set is absent from the event.
namespace Brantel::Analytics::Generated {

namespace AnalyticsGeneratedConstants {

// From here to mail_read are event names, each passed to Post by one function in the .cpp file.
// The type of each constant is const char pointer, which is what Post takes as its name.
inline constexpr auto EcnInventory = "ecn_inventory";
inline constexpr auto EcnItemBuy = "ecn_item_buy";
inline constexpr auto EcnItemFree = "ecn_item_free";
inline constexpr auto EcnItemUse = "ecn_item_use";
inline constexpr auto EcnStoreBuy = "ecn_store_buy";
inline constexpr auto PermanentlyUnlocked = "permanently_unlocked";
// This event and warning are posted as AnalyticsEventWithDeviceData; the other names go with
// AnalyticsEvent.
inline constexpr auto AppStep = "app_step";
inline constexpr auto FeatureOptin = "feature_optin";
inline constexpr auto FeatureRwClaim = "feature_rw_claim";
inline constexpr auto FeatureRwUnlock = "feature_rw_unlock";
inline constexpr auto LevelUp = "level_up";
inline constexpr auto UiClick = "ui_click";
inline constexpr auto UiShow = "ui_show";
inline constexpr auto UiTooltip = "ui_tooltip";
inline constexpr auto Warning = "warning";
inline constexpr auto GameContinue = "game_continue";
inline constexpr auto GameFinish = "game_finish";
inline constexpr auto GameStart = "game_start";
inline constexpr auto ReviveReq = "revive_req";
inline constexpr auto ReviveResp = "revive_resp";
inline constexpr auto RunFinish = "run_finish";
inline constexpr auto CollectibleAction = "collectible_action";
inline constexpr auto Collectibles = "collectibles";
inline constexpr auto ArContentAction = "ar_content_action";
inline constexpr auto ArContentActionResult = "ar_content_action_result";
inline constexpr auto MailRead = "mail_read";

// From here on the constants are parameter keys, not event names. One key may serve several
// events: itm_balance is used by five classes. The accessor lines spell the texts out again, so
// changing a constant alone does not change what a class sends.
inline constexpr auto ItmBalance = "itm_balance";
inline constexpr auto ItmUse = "itm_use";
inline constexpr auto ItmAcquired = "itm_acquired";
inline constexpr auto Source = "source";
inline constexpr auto Level = "level";
inline constexpr auto Location = "location";
// Pairs with run_no in every class but GameFinishParameters, which speaks of the game as a whole.
inline constexpr auto GameNo = "game_no";
inline constexpr auto RunNo = "run_no";
inline constexpr auto TransactionId = "transaction_id";
inline constexpr auto ProductId = "product_id";
inline constexpr auto ItemId = "item_id";
inline constexpr auto ItemType = "item_type";
inline constexpr auto Characters = "characters";
inline constexpr auto Outfits = "outfits";
inline constexpr auto Boards = "boards";
inline constexpr auto BoardAbilities = "board_abilities";
inline constexpr auto Type = "type";
// Refines type in the app step and warning events; the other classes with a type have no sub_type.
inline constexpr auto SubType = "sub_type";
inline constexpr auto StepNo = "step_no";
inline constexpr auto Steps = "steps";
inline constexpr auto TotalMs = "total_ms";
inline constexpr auto FeatureId = "feature_id";
inline constexpr auto FeatureSubId = "feature_sub_id";
inline constexpr auto Tiers = "tiers";
inline constexpr auto SeasonId = "season_id";
inline constexpr auto TierNo = "tier_no";
inline constexpr auto ReqType = "req_type";
inline constexpr auto ReqCondition = "req_condition";
inline constexpr auto ReqVal = "req_val";
inline constexpr auto ReqReachVal = "req_reach_val";
inline constexpr auto ClaimType = "claim_type";
inline constexpr auto UnlockType = "unlock_type";
// Shared by the UI events and the collectible action, so its meaning depends on the event it is
// sent with.
inline constexpr auto Name = "name";
inline constexpr auto PrevName = "prev_name";
inline constexpr auto BtnName = "btn_name";
inline constexpr auto PrevMs = "prev_ms";
inline constexpr auto Value = "value";
inline constexpr auto ActiveFeatures = "active_features";
inline constexpr auto LevelBooster = "level_booster";
inline constexpr auto Score = "score";
// Read the type from the class, not from the key: GameFinishParameters makes it an integer and
// ArContentActionResultParameters a float.
inline constexpr auto AvgFps = "avg_fps";
inline constexpr auto Fps01percLow = "fps_01perc_low";
inline constexpr auto Fps001percLow = "fps_001perc_low";
inline constexpr auto GameTime = "game_time";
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
inline constexpr auto RunTime = "run_time";
inline constexpr auto RunSpeed = "run_speed";
inline constexpr auto EndReason = "end_reason";
inline constexpr auto Stumbles = "stumbles";
// Items used up to the end of a run; the economy events use the separate key itm_use.
inline constexpr auto ItmUsed = "itm_used";
inline constexpr auto ItmCollected = "itm_collected";
inline constexpr auto HoverboardHits = "hoverboard_hits";
inline constexpr auto DoubleCoin = "double_coin";
inline constexpr auto EndObstacle = "end_obstacle";
inline constexpr auto Difficulty = "difficulty";
inline constexpr auto ChunkId = "chunk_id";
inline constexpr auto Attribute = "attribute";
// Used by both collectible events and both AR events.
inline constexpr auto Action = "action";
inline constexpr auto DatasetId = "dataset_id";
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
inline constexpr auto HasAttachment = "has_attachment";
inline constexpr auto Header = "header";
inline constexpr auto MailId = "mail_id";

}  // namespace AnalyticsGeneratedConstants

/// The game's common block: the game-data version and what the boot adds.
class ProjectCommonGroupParameters final : public CommonParameters {};

// A bare balance. With no level, location or game number here, a caller that needs one of those
// has no key for it.
class EcnInventoryParameters final : public EventParameters {
public:
    BRANTEL_MAP_PARAMETER(ItmBalance, "itm_balance")
};

// The fullest of the item events. The free and use classes each take a part of its keys, so a key
// renamed here has to be renamed there as well.
class EcnItemBuyParameters final : public EventParameters {
public:
    // The three maps stay apart: a purchase that spends 300 of one item to get 1 of another puts
    // 300 in itm_use and 1 in itm_acquired, not a net figure in one map.
    BRANTEL_MAP_PARAMETER(ItmBalance, "itm_balance")
    BRANTEL_MAP_PARAMETER(ItmUse, "itm_use")
    BRANTEL_MAP_PARAMETER(ItmAcquired, "itm_acquired")
    BRANTEL_TEXT_PARAMETER(Source, "source")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
};

// Drops itm_use from the buy event's keys and keeps source, which tells where the item came from.
class EcnItemFreeParameters final : public EventParameters {
public:
    BRANTEL_MAP_PARAMETER(ItmBalance, "itm_balance")
    BRANTEL_MAP_PARAMETER(ItmAcquired, "itm_acquired")
    BRANTEL_TEXT_PARAMETER(Source, "source")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
};

// The counterpart of the free event: it has itm_use but no itm_acquired, and no source either.
class EcnItemUseParameters final : public EventParameters {
public:
    BRANTEL_MAP_PARAMETER(ItmBalance, "itm_balance")
    BRANTEL_MAP_PARAMETER(ItmUse, "itm_use")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
};

// A store purchase lists what was received but has no map of items spent. The two ids are texts,
// so leading zeros in them are kept.
class EcnStoreBuyParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(TransactionId, "transaction_id")
    BRANTEL_TEXT_PARAMETER(ProductId, "product_id")
    BRANTEL_MAP_PARAMETER(ItmAcquired, "itm_acquired")
    BRANTEL_MAP_PARAMETER(ItmBalance, "itm_balance")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
};

// Sent without game_no, run_no or level, so it is not tied to a game. The item is given as texts
// and the four figures after source as integers; setting one of them to 0 sends a 0, while leaving
// it unset sends no key.
class PermanentlyUnlockedParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(ItemId, "item_id")
    BRANTEL_TEXT_PARAMETER(ItemType, "item_type")
    BRANTEL_TEXT_PARAMETER(Source, "source")
    BRANTEL_INT_PARAMETER(Characters, "characters")
    BRANTEL_INT_PARAMETER(Outfits, "outfits")
    BRANTEL_INT_PARAMETER(Boards, "boards")
    BRANTEL_INT_PARAMETER(BoardAbilities, "board_abilities")
};

// Places one step within a sequence: type and sub_type name the sequence, step_no and steps give
// the position and the count, and total_ms is a whole number of milliseconds. Step 3 of 8 is
// step_no 3 with steps 8; nothing in this class checks that the first stays within the second.
class AppStepParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Type, "type")
    BRANTEL_TEXT_PARAMETER(SubType, "sub_type")
    BRANTEL_INT_PARAMETER(StepNo, "step_no")
    BRANTEL_INT_PARAMETER(Steps, "steps")
    BRANTEL_INT_PARAMETER(TotalMs, "total_ms")
};

// Names the feature, its number of tiers and the season. It has no req_ keys, which come only with
// the rewards.
class FeatureOptinParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(FeatureId, "feature_id")
    BRANTEL_TEXT_PARAMETER(FeatureSubId, "feature_sub_id")
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(Tiers, "tiers")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_TEXT_PARAMETER(SeasonId, "season_id")
};

// Repeats the tier and the requirement of the unlock event, so that a claim can be read without
// finding the unlock before it. Only claim_type is its own.
class FeatureRwClaimParameters final : public EventParameters {
public:
    // The feature ids, the season and tier_no together tell which reward is meant; the class has
    // no separate reward id.
    BRANTEL_TEXT_PARAMETER(FeatureId, "feature_id")
    BRANTEL_TEXT_PARAMETER(FeatureSubId, "feature_sub_id")
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(TierNo, "tier_no")
    BRANTEL_INT_PARAMETER(Tiers, "tiers")
    BRANTEL_TEXT_PARAMETER(ReqType, "req_type")
    BRANTEL_TEXT_PARAMETER(ReqCondition, "req_condition")
    BRANTEL_INT_PARAMETER(ReqVal, "req_val")
    BRANTEL_INT_PARAMETER(ReqReachVal, "req_reach_val")
    BRANTEL_INT_PARAMETER(ClaimType, "claim_type")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
    BRANTEL_TEXT_PARAMETER(SeasonId, "season_id")
};

// Has the same requirement keys as the claim: req_val and req_reach_val are two integers, to be
// set separately. Its own key, unlock_type, is text, so a claim_type number cannot simply be
// reused for it.
class FeatureRwUnlockParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(FeatureId, "feature_id")
    BRANTEL_TEXT_PARAMETER(FeatureSubId, "feature_sub_id")
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(TierNo, "tier_no")
    BRANTEL_INT_PARAMETER(Tiers, "tiers")
    BRANTEL_TEXT_PARAMETER(ReqType, "req_type")
    BRANTEL_TEXT_PARAMETER(ReqCondition, "req_condition")
    BRANTEL_INT_PARAMETER(ReqVal, "req_val")
    BRANTEL_INT_PARAMETER(ReqReachVal, "req_reach_val")
    BRANTEL_TEXT_PARAMETER(UnlockType, "unlock_type")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
    BRANTEL_TEXT_PARAMETER(SeasonId, "season_id")
};

// Carries only the place and the level. It has no key for the level before, so a rise over several
// levels shows just the value that the caller sets.
class LevelUpParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(Level, "level")
};

// Adds btn_name to the names of the current and the previous screen. The click event has no time
// key, unlike the show event.
class UiClickParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Type, "type")
    BRANTEL_TEXT_PARAMETER(Name, "name")
    BRANTEL_TEXT_PARAMETER(PrevName, "prev_name")
    BRANTEL_TEXT_PARAMETER(BtnName, "btn_name")
};

// Has prev_name and prev_ms, both about what was there before, where the click event has btn_name.
// The caller has to measure prev_ms, since nothing here keeps a clock or the last name shown.
class UiShowParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Type, "type")
    BRANTEL_TEXT_PARAMETER(Name, "name")
    BRANTEL_TEXT_PARAMETER(PrevName, "prev_name")
    BRANTEL_INT_PARAMETER(PrevMs, "prev_ms")
};

// The smallest of the UI classes: a name with no type and no previous name.
class UiTooltipParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Name, "name")
};

// A general carrier for warnings: type and sub_type say which one it is, and value is one float
// whose meaning follows from them. The device data is added by the record it is posted with, so it
// has no keys here.
class WarningParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Type, "type")
    BRANTEL_TEXT_PARAMETER(SubType, "sub_type")
    BRANTEL_FLOAT_PARAMETER(Value, "value")
};

// The keys and their types match the opening part of GameStartParameters, so code that fills one
// can fill the other the same way.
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

// The totals of a game are given by the caller; none is added up from the RunFinishParameters
// objects sent before. The key revives is a count, not a yes or no.
class GameFinishParameters final : public EventParameters {
public:
    // The frame rates are mixed in type: the average is an integer and the two lows are floats.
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

// The choices made before play, character to board_ability, are sent only here, so game_no is what
// links them to the later events of the same game.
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

// The offer as shown: whether an ad is available, an item with its price, the map of what is
// offered, and a timeout. The timeout's unit is not part of the key.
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

// Does not refer back to the request by an id. Instead it repeats the offer along with game_no and
// run_no, so the caller has to set the same values on both.
class ReviveRespParameters final : public EventParameters {
public:
    // The two results are separate: rev_choice is the choice as text and revived is a boolean, and
    // the class does not derive one from the other.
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

// Ends one run, not the game, so it needs run_no beside game_no. A game with 2 revives sends that
// figure in GameFinishParameters, as this class has no revives key.
class RunFinishParameters final : public EventParameters {
public:
    // Several keys make sense only for some endings. Leave end_obstacle unset when there was no
    // obstacle, and the key stays out of the event; a text such as none would be sent like any
    // other value.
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

// All four values are free text, so the class accepts any action or attribute; agreeing on the
// words is up to the callers.
class CollectibleActionParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(Type, "type")
    BRANTEL_TEXT_PARAMETER(Name, "name")
    BRANTEL_TEXT_PARAMETER(Attribute, "attribute")
    BRANTEL_TEXT_PARAMETER(Action, "action")
};

// Names its set by dataset_id and spreads the contents over numbered slots. A gap is possible:
// with coll1 and coll3 set, the event has those two keys and no coll2. More than ten entries do
// not fit in one event.
class CollectiblesParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(DatasetId, "dataset_id")
    BRANTEL_TEXT_PARAMETER(Action, "action")
    BRANTEL_TEXT_PARAMETER(Coll1, "coll1")
    BRANTEL_TEXT_PARAMETER(Coll2, "coll2")
    BRANTEL_TEXT_PARAMETER(Coll3, "coll3")
    BRANTEL_TEXT_PARAMETER(Coll4, "coll4")
    BRANTEL_TEXT_PARAMETER(Coll5, "coll5")
    BRANTEL_TEXT_PARAMETER(Coll6, "coll6")
    BRANTEL_TEXT_PARAMETER(Coll7, "coll7")
    BRANTEL_TEXT_PARAMETER(Coll8, "coll8")
    BRANTEL_TEXT_PARAMETER(Coll9, "coll9")
    BRANTEL_TEXT_PARAMETER(Coll10, "coll10")
};

// All keys but duration and ar_available are texts. Setting ar_available to false is sent as a
// value and so differs from not setting it.
class ArContentActionParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(ContentType, "content_type")
    BRANTEL_TEXT_PARAMETER(AssetType, "asset_type")
    BRANTEL_TEXT_PARAMETER(AssetName, "asset_name")
    BRANTEL_INT_PARAMETER(Duration, "duration")
    BRANTEL_BOOL_PARAMETER(ArAvailable, "ar_available")
    BRANTEL_TEXT_PARAMETER(Mode, "mode")
    BRANTEL_TEXT_PARAMETER(Action, "action")
    BRANTEL_TEXT_PARAMETER(BackgroundType, "background_type")
};

// A class of its own, not derived from ArContentActionParameters, so the keys they share are
// written twice and have to be changed twice.
class ArContentActionResultParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(ContentType, "content_type")
    BRANTEL_TEXT_PARAMETER(AssetType, "asset_type")
    BRANTEL_TEXT_PARAMETER(AssetName, "asset_name")
    BRANTEL_INT_PARAMETER(Duration, "duration")
    BRANTEL_BOOL_PARAMETER(ArAvailable, "ar_available")
    BRANTEL_TEXT_PARAMETER(Mode, "mode")
    BRANTEL_TEXT_PARAMETER(Action, "action")
    BRANTEL_TEXT_PARAMETER(SocialMedia, "social_media")
    BRANTEL_FLOAT_PARAMETER(AvgFps, "avg_fps")
    BRANTEL_TEXT_PARAMETER(BackgroundType, "background_type")
};

// Takes has_attachment as an integer although the name reads like a flag, so callers set a number
// here and not a boolean.
class MailReadParameters final : public EventParameters {
public:
    BRANTEL_INT_PARAMETER(HasAttachment, "has_attachment")
    BRANTEL_TEXT_PARAMETER(Header, "header")
    BRANTEL_TEXT_PARAMETER(MailId, "mail_id")
};

/// Posts each event through the library's front, which may drop it by sampling. Any thread.
namespace AnalyticsPostEventHelper {

/// Once; a second call throws.
void SetEventsCommonParams(const ProjectCommonGroupParameters& parameters);
// Each post takes its parameters by const reference and leaves them unchanged, so the caller's
// object can be posted again, or altered and posted as a new event.
void PostEcnInventoryEvent(const EcnInventoryParameters& parameters);
void PostEcnItemBuyEvent(const EcnItemBuyParameters& parameters);
void PostEcnItemFreeEvent(const EcnItemFreeParameters& parameters);
void PostEcnItemUseEvent(const EcnItemUseParameters& parameters);
void PostEcnStoreBuyEvent(const EcnStoreBuyParameters& parameters);
void PostPermanentlyUnlockedEvent(const PermanentlyUnlockedParameters& parameters);
// Goes out with device data, as PostWarningEvent does, which the signature does not show.
void PostAppStepEvent(const AppStepParameters& parameters);
void PostFeatureOptinEvent(const FeatureOptinParameters& parameters);
void PostFeatureRwClaimEvent(const FeatureRwClaimParameters& parameters);
void PostFeatureRwUnlockEvent(const FeatureRwUnlockParameters& parameters);
void PostLevelUpEvent(const LevelUpParameters& parameters);
void PostUiClickEvent(const UiClickParameters& parameters);
void PostUiShowEvent(const UiShowParameters& parameters);
void PostUiTooltipEvent(const UiTooltipParameters& parameters);
void PostWarningEvent(const WarningParameters& parameters);
void PostGameContinueEvent(const GameContinueParameters& parameters);
void PostGameFinishEvent(const GameFinishParameters& parameters);
void PostGameStartEvent(const GameStartParameters& parameters);
// Post this when the offer is made and PostReviveRespEvent once its outcome is known, since
// rev_choice and revived exist only in the second.
void PostReviveReqEvent(const ReviveReqParameters& parameters);
void PostReviveRespEvent(const ReviveRespParameters& parameters);
// Not implied by PostGameFinishEvent: the last run of a game needs its own call.
void PostRunFinishEvent(const RunFinishParameters& parameters);
void PostCollectibleActionEvent(const CollectibleActionParameters& parameters);
void PostCollectiblesEvent(const CollectiblesParameters& parameters);
void PostArContentActionEvent(const ArContentActionParameters& parameters);
void PostArContentActionResultEvent(const ArContentActionResultParameters& parameters);
void PostMailReadEvent(const MailReadParameters& parameters);

}  // namespace AnalyticsPostEventHelper

}  // namespace Brantel::Analytics::Generated
