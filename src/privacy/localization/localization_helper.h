#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/common_texts.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/color.h"
#include "platform/base/format.h"

namespace Brantel::Vovezur {

enum class HoverboardPowerType;
struct BoardUpgradeIdentifier;
struct BoardVariationData;
struct CharacterOutfitIdentifier;
struct CityEntry;

struct MetaPlayer;
struct MissionEntry;
enum class LocalizationFiller;
enum class MissionCondition : int32_t;
enum class MissionTarget : int32_t;
struct RewardItemData;
enum class ScoreMultiplierType;

/// Turns the game's ids into text keys and texts, so that every screen builds them alike. What ends in `Key` gives a
/// key, and the rest a text, unless it says otherwise.
namespace LocalizationHelper {

// The parts of the keys: "ui" . "flow" . "leaving" is the key "ui.flow.leaving".

inline constexpr std::string_view NAMESPACE_CHARACTERS = "characters";
inline constexpr std::string_view NAMESPACE_BOARDS = "boards";
inline constexpr std::string_view NAMESPACE_CURRENCIES = "currencies";
inline constexpr std::string_view NAMESPACE_UI = "ui";
inline constexpr std::string_view NAMESPACE_MISSIONS = "missions";
inline constexpr std::string_view NAMESPACE_PRODUCTS = "products";
inline constexpr std::string_view NAMESPACE_COUNTRIES = "countries";
inline constexpr std::string_view NAMESPACE_DAILY_EVENTS = "dailyEvents";
inline constexpr std::string_view NAMESPACE_CITIES = "cities";
inline constexpr std::string_view NAMESPACE_ACHIEVEMENTS = "achievements";
inline constexpr std::string_view NAMESPACE_TROPHIES = "trophies";
inline constexpr std::string_view NAMESPACE_NOTIFICATIONS = "notifications";
inline constexpr std::string_view NAMESPACE_FTUE_POPUPS = "ftuePopups";
inline constexpr std::string_view NAMESPACE_LOADINGTIPS = "loadingTips";

inline constexpr std::string_view ENTRY_RUN = "run";
inline constexpr std::string_view ENTRY_UI_FLOW = "flow";
inline constexpr std::string_view ENTRY_TOPRUN = "toprun";
inline constexpr std::string_view ENTRY_SHORT_TEXTS = "shortTexts";
inline constexpr std::string_view ENTRY_LANGUAGE = "languages";
inline constexpr std::string_view ENTRY_UI_REWARD_DETAILS = "rewardDetails";
inline constexpr std::string_view ENTRY_ACHIEVEMENTS = "achievements";
inline constexpr std::string_view ENTRY_STORE = "store";
inline constexpr std::string_view ENTRY_NOT_ENOUGH_OTHER_CURRENCY = "noCurrency";
inline constexpr std::string_view ENTRY_DROPDOWN = "dropdown";
inline constexpr std::string_view ENTRY_COMMON = "common";
inline constexpr std::string_view ENTRY_UI_MONTHS = "months";
inline constexpr std::string_view ENTRY_WORD_HUNT = "wordHunt";
inline constexpr std::string_view ENTRY_SEASON_HUNT = "seasonHunt";
inline constexpr std::string_view ENTRY_SEASON_HUNT_TOKENS = "seasonHuntTokens";
inline constexpr std::string_view ENTRY_DAILY_GIFT = "dailyGift";
inline constexpr std::string_view ENTRY_DAILY_VIDEO = "dailyVideo";
inline constexpr std::string_view ENTRY_CHARACTER_FALLBACK = "characterFallback";
inline constexpr std::string_view ENTRY_REVIVE_COMMUNICATION = "reviveCommunication";
inline constexpr std::string_view ENTRY_CELEBRATION = "celebration";
inline constexpr std::string_view ENTRY_PROMOCODES = "promoCodes";

inline constexpr std::string_view FIELD_NAME = "name";
inline constexpr std::string_view FIELD_NAME_IN_GAME = "nameInGame";
inline constexpr std::string_view FIELD_TITLE = "title";
inline constexpr std::string_view FIELD_DESCRIPTION = "description";
inline constexpr std::string_view FIELD_DESCRIPTION_CAP = "Description";
inline constexpr std::string_view FIELD_HEADER = "header";
inline constexpr std::string_view FIELD_HEADLINE = "headline";
inline constexpr std::string_view FIELD_REWARD_TEXT = "rewardText";
inline constexpr std::string_view FIELD_REWARD_SUBTITLE = "rewardSubtitle";
inline constexpr std::string_view FIELD_UNLOCK_CHARACTER = "unlockCharacter";
inline constexpr std::string_view FIELD_CHARACTER_OUTFIT_FORMAT = "characterOutfitFormat";
inline constexpr std::string_view FIELD_TOOLTIP_HEADER = "tooltip_header";
inline constexpr std::string_view FIELD_TOOLTIP_BODY = "tooltip_body";
inline constexpr std::string_view FIELD_HIGHSCORE = "highScore";
inline constexpr std::string_view FIELD_ANONYMOUS = "anonymous";
inline constexpr std::string_view FIELD_INACTIVITY = "inactivity";
inline constexpr std::string_view FIELD_APP_START = "start";
inline constexpr std::string_view FIELD_APP_END = "end";
inline constexpr std::string_view FIELD_FULL_NAME = "fullName";
inline constexpr std::string_view FIELD_PROMOCODE_ERROR_CONFLICT = "error_409";
inline constexpr std::string_view FIELD_PROMOCODE_ERROR_GENERIC = "error_generic";
inline constexpr std::string_view FIELD_PROMOCODE_ERROR_EXPIRED = "expired";
inline constexpr std::string_view FIELD_PROMOCODE_ERROR_INVALID_PLATFORM = "invalidPlatform";
inline constexpr std::string_view FIELD_PROMOCODE_ERROR_SERVER_UNAVAILABLE = "serverUnavailable";
inline constexpr std::string_view FIELD_PROMOCODE_ERROR_INVALID_VERSION = "error_generic_alt";
inline constexpr std::string_view FIELD_MILESTONE_HEADER = "milestone_01_header";
inline constexpr std::string_view FIELD_MILESTONE_DESCRIPTION = "milestone_01_description";
inline constexpr std::string_view FIELD_CHALLENGE = "challenge";
inline constexpr std::string_view FIELD_LEAVING = "leaving";
inline constexpr std::string_view FIELD_LEAVING_EXTERNAL_LINK = "leaveAppExternalLink";
inline constexpr std::string_view FIELD_TIP = "tip";

/// Formats of a shortened amount, and the parts of the challenges' keys.
inline constexpr std::string_view CurrencyFormatKKey = "{0}k";
inline constexpr std::string_view CurrencyFormatMKey = "{0}m";
inline constexpr std::string_view ChallengeRewardDescription = "rewardDescription";
inline constexpr std::string_view ChallengeRewardDescriptionAd = "rewardDescriptionAd";
inline constexpr std::string_view ChallengeHeaderSuffix = "header_01";
inline constexpr std::string_view DefaultOutfitId = "default";

/// "999", "1.5k", "2.5m".
std::string ShortenValue(int value);
/// The names shown for players who have none; the same in every language.
std::span<const std::string_view> FakeNames();
std::string GetMetaPlayerName(const MetaPlayer& player);
/// How the player is named among others.
std::string GetUsername();

// The interface.

// GetCommonText and GetShortText come with core/localization/common_texts.h.
std::string GetUIFlowText(std::string_view statusId);
std::string GetUILeavingTitle();
std::string GetUIGenericLeavingText();
std::string GetUILeavingSocialNetwork(std::string_view socialNetworkName);
std::string GetUIDropdownText(std::string_view id);
std::string GetStoreText(std::string_view id);
std::string GetNotEnoughOtherCurrencyText(std::string_view id);
/// The id is a culture's own spelling: "pt-BR".
std::string GetLanguage(std::string_view languageId);
std::string GetCountryName(std::string_view countryId);
/// `month` is 1 to 12.
std::string GetMonthText(int month);
std::string GetFtueText(std::string_view entry, std::string_view id);
/// The keys of all tips, in the order of the table.
std::vector<std::string> GetLoadingTipsEntries();
std::string GetComposedLoadingTip(std::string_view tipKey);

// Characters and boards.

std::string GetCharacterName(std::string_view characterId);
std::string GetCharacterOutfitFormat();
std::string GetBoardDescription(std::string_view boardId);
std::string GetOutfitName(std::string_view characterId, std::string_view outfitId);
std::string GetCharacterOutfitUnlockedText(std::string_view characterId, std::string_view outfitId);
std::string GetTokenCollectToUnlockText(CurrencyType type, int missingTokens, std::string_view characterId,
                                        std::string_view outfitId);
/// The character's for its default outfit, else the outfit's.
std::string GetKeyFromIdentifier(const CharacterOutfitIdentifier& identifier);
std::string GetNameFromIdentifier(const CharacterOutfitIdentifier& identifier);

/// These are empty for what the game data lacks, and for the power `None`.
std::string GetBoardName(std::string_view boardId);
std::string GetBoardUpgradeName(std::string_view boardId, std::string_view upgradeId);
std::string GetBoardPowerName(const BoardVariationData* variation);
std::string GetBoardPowerName(HoverboardPowerType powerType);
std::string GetHoverboardPowerEntryLocalizedKey(HoverboardPowerType powerType);
std::string GetBoardAndPowerFormatted(const BoardUpgradeIdentifier& identifier);
/// The board's when it is plain, else the upgrade's.
std::string GetKeyFromIdentifier(const BoardUpgradeIdentifier& identifier);
std::string GetNameFromIdentifier(const BoardUpgradeIdentifier& identifier);

// Rewards.

/// "1 Key", "5 Keys": the currency's reward text in the plural form for `count`. `type` is the name of a currency
/// type, and `value` the amount as it is to be shown, formatted or shortened already ("1.2K" for a count of 1200).
std::string GetCurrencyRewardText(std::string_view type, std::string_view value, int count);
std::string GetCelebrationKey(std::string_view id);
std::string GetCurrencyRewardText(CurrencyType type, std::string_view value, int count);
std::string GetCurrencyRewardText(CurrencyType type, int value);
/// Empty, after a warning, for a currency that has no name of its own.
std::string GetCurrencyNameKey(CurrencyType type);
std::string GetCurrencyName(CurrencyType type);
inline std::string GetCurrencyRewardName(CurrencyType type) {
    return GetCurrencyName(type);
}
std::string GetCurrencyRewardSubtitle(CurrencyType type);

std::string GetRewardName(const RewardItemData& item, bool showAmount);
std::string GetShortenCurrencyValue(const RewardItemData& reward);
/// The box's name; empty for an unknown id.
std::string GetLootBoxDescription(std::string_view id);
/// These two give keys.
std::string GetReviveBonusTooltipHeader(const RewardItemData& reward);
std::string GetReviveBonusTooltipBody(const RewardItemData& reward);
/// Empty for what is neither a box nor a currency.
std::string GetNotificationRewardDescription(const RewardItemData& reward);
std::string GetNotificationBodyWordHunt(std::string_view user, const RewardItemData& reward);

// Runs, events and achievements.

/// The challenge's own key where the table has it, else the common one.
std::string GetChallengeKey(std::string_view challengeId, std::string_view id);
std::string GetReviveCommunicationKey(std::string_view id);
/// Gives a key.
std::string GetReviveCommunicationDescription(std::string_view challengeId);
std::string GetMilestoneTopRunKey();
std::string GetMilestoneLeaderboardKey();
std::string GetEventHeadlineKey(std::string_view eventId);
std::string GetEventDescriptionKey(std::string_view eventId);
std::string GetEventFullNameKey(std::string_view eventId);
std::string GetAchievementTitle(std::string_view titleId);
std::string GetAchievementDescription(std::string_view descriptionId);
/// The description of an achievement whose goal is `count`, in the plural form for that count where it has several.
/// The shipped descriptions hold a form for each count: looked up whole, a description would show every form, with
/// the delimiters between them.
std::string GetAchievementDescription(std::string_view descriptionId, int count);
std::string GetAchievementTierName(std::string_view tier);
std::string GetTrophyName(std::string_view id);
std::string GetCityName(const CityEntry& city);
/// The city must exist.
std::string GetCityName(std::string_view cityId);

/// The line above a multiplier gain: "you got" for the crew's bonus, a celebration for every other kind.
std::string GetScoreMultiplierSubtitleText(ScoreMultiplierType type);
/// What the gain of `value` was for.
std::string GetScoreMultiplierDescriptionText(ScoreMultiplierType type, int value);

// Missions.

/// The text of the table "missions" under "{target}_{condition}", field "description", with "{0}" filled by the goal
/// (or by the filler's text) in that colour.
std::string GetMissionDescription(const MissionEntry& mission, Color targetColor);
std::string GetMissionDescription(MissionTarget target, MissionCondition condition, int goal, LocalizationFiller filler,
                                  Color targetColor);
std::string GetMissionDescriptionKey(MissionTarget target, MissionCondition condition);
/// Empty for `None`.
std::string GetLocalizationFiller(LocalizationFiller filler);

/// The text of the challenge's header information. The challenge must have UI data.
std::string GetChallengeHeaderInfo(std::string_view challengeId);
/// The key of a reward's description on a challenge's tiers, with or without an ad before it.
std::string GetChallengeRewardDescription(std::string_view challengeId, bool withAds);

// Notifications. The user's name may be empty.

std::string GetNotificationTitle();
std::string GetNotificationFallBackString();
std::string GetNotificationBodyTopRun(std::string_view user);
std::string GetNotificationBodyDailyGift(std::string_view user);
std::string GetNotificationBodyDailyVideo(std::string_view user);
std::string GetNotificationBodyInactivity();
std::string GetNotificationBodySeasonHuntStart();
std::string GetNotificationBodySeasonHuntEnd(int tokensLeft);

}  // namespace LocalizationHelper

namespace LocalizationExtensions {

inline std::string ToShortenNumber(int number) {
    return LocalizationHelper::ShortenValue(number);
}

}  // namespace LocalizationExtensions

}  // namespace Brantel::Vovezur
