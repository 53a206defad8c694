/*
 * Builds dotted keys from a namespace, an entry and a field, and turns them into the game's texts
 * through the localization manager. Two small helpers carry the work: `Text` looks a key up, while
 * `Key` only spells it, for callers that look it up later or need a plural form. Rewards, missions
 * and achievements can hand a key and a count to the manager, which picks the form. Names of
 * players, cities and challenges come from their own data first and fall back on a built key or a
 * shared text. No text is kept here, so each call asks the manager anew.
 */
#include "privacy/localization/localization_helper.h"

#include <array>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "identity/identity_model.h"
#include "meta/challenges/data/challenge_data_collection.h"
#include "meta/challenges/data/challenge_ui_data.h"
#include "meta/progress/meta_players.h"
#include "meta/progress/missions/missions_model.h"
#include "meta/progress/score_multiplier_data.h"
#include "meta/shop/wallet/currency.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/cities/city_data.h"
#include "ui/widgets/text/ui_helper.h"

namespace Brantel::Vovezur {

namespace LocalizationHelper {
namespace {

constexpr int kThousand = 1000;
constexpr int kMillion = 1'000'000;

// clang-format off
constexpr std::array<std::string_view, 100> kFakeNames{
    "Ada", "Bram", "Cleo", "Dario", "Edie", "Farid", "Gwen", "Hugo", "Imani", "Jonas",
    "Kaia", "Luca", "Mabel", "Nils", "Opal", "Pavel", "Quinn", "Rosa", "Sami", "Tilda",
    "Umar", "Vera", "Wes", "Xenia", "Yusuf", "Zora", "Anton", "Bea", "Cyrus", "Dalia",
    "Emil", "Freya", "Gus", "Hana", "Ivo", "Juno", "Kofi", "Lena", "Milo", "Nadia",
    "Otis", "Pia", "Rafi", "Sunny", "Theo", "Una", "Viktor", "Willa", "Yara", "Zeke",
    "Amara", "Bodhi", "Carmen", "Dev", "Elsa", "Felix", "Greta", "Hamid", "Iris", "Joel",
    "Keiko", "Lars", "Maya", "Noel", "Odile", "Pedro", "Rhea", "Stellan", "Tessa", "Ugo",
    "Vida", "Walt", "Ximena", "Yuri", "Zadie", "Arlo", "Bianca", "Caleb", "Dina", "Enzo",
    "Fern", "Gil", "Hazel", "Idris", "Jade", "Kian", "Lotte", "Mateo", "Nia", "Omar",
    "Petra", "Remy", "Sana", "Tomas", "Uma", "Vince", "Wren", "Yosef", "Zia", "Alma"};
// clang-format on

std::string Text(std::string_view key) {
    return AppManagers::Localization().GetString(key);
}

std::string Text(std::string_view localizationNamespace, std::string_view entry, std::string_view field) {
    return AppManagers::Localization().GetString(localizationNamespace, entry, field);
}

// Joins the parts as they are, with no check: an empty part leaves two dots in a row, and the case
// of each part is kept.
std::string Key(std::string_view localizationNamespace, std::string_view entry, std::string_view field) {
    return fmt::format("{}.{}.{}", localizationNamespace, entry, field);
}

// An empty user selects a separate text that needs no name, so no sentence is shown with a gap in
// it. The other text gets the user as its argument 0.
std::string NotificationBody(std::string_view entry, std::string_view user) {
    return user.empty() ? Text(NAMESPACE_NOTIFICATIONS, entry, FIELD_ANONYMOUS)
                        : Format(Text(NAMESPACE_NOTIFICATIONS, entry, FIELD_NAME), user);
}

}  // namespace

// The larger limit is tested first, since a million also passes the test for a thousand. 2500000
// is divided to 2.5 and reads "2.5m", and 1000 is the first value to take the "k". Negative
// amounts pass neither test and are written in full, however large.
std::string ShortenValue(int value) {
    if (value >= kMillion) return Format(CurrencyFormatMKey, static_cast<float>(value) / kMillion);
    if (value >= kThousand) return Format(CurrencyFormatKKey, static_cast<float>(value) / kThousand);
    return LocalizationExtensions::ToFormattedNumber(value);
}

// The player's own entry comes first, so it reads the same as `GetUsername` whatever name the
// entry holds.
std::string GetMetaPlayerName(const MetaPlayer& player) {
    if (player.IsMe) return GetUsername();
    if (!player.Name.empty()) return player.Name;
    // The remainder keeps the index inside the table, and the same index gives the same name each
    // time: 123 gives entry 23, "Xenia". Reordering the table or changing its size renames players
    // who have no name.
    return std::string(kFakeNames[static_cast<size_t>(player.FakeDataIndex) % kFakeNames.size()]);
}

std::string GetUsername() {
    // A current profile with an identity must exist before this is called.
    const std::string& name = AppManagers::Profiles().Current()->Identity->Name;
    return name.empty() ? Text("ui.common.me")
                        : AppManagers::Localization().FormatString("ui.common.leaderboardMe", name);
}

std::span<const std::string_view> FakeNames() {
    return kFakeNames;
}

std::string GetUIFlowText(std::string_view statusId) {
    return Text(NAMESPACE_UI, ENTRY_UI_FLOW, statusId);
}

std::string GetUILeavingTitle() {
    return GetUIFlowText(FIELD_LEAVING);
}

std::string GetUIGenericLeavingText() {
    return GetShortText(FIELD_LEAVING_EXTERNAL_LINK);
}

std::string GetUILeavingSocialNetwork(std::string_view socialNetworkName) {
    // The network's name replaces the place as plain text, so the rest of the translation is not
    // read as a format.
    return Strings::Replace(GetShortText("leaveAppSocialNetwork"), "{0}", socialNetworkName);
}

std::string GetUIDropdownText(std::string_view id) {
    return Text(NAMESPACE_UI, ENTRY_DROPDOWN, id);
}

std::string GetStoreText(std::string_view id) {
    return Text(NAMESPACE_UI, ENTRY_STORE, id);
}

std::string GetNotEnoughOtherCurrencyText(std::string_view id) {
    return Text(NAMESPACE_UI, ENTRY_NOT_ENOUGH_OTHER_CURRENCY, id);
}

std::string GetLanguage(std::string_view languageId) {
    return Text(NAMESPACE_UI, ENTRY_LANGUAGE, languageId);
}

std::string GetCountryName(std::string_view countryId) {
    return Text(NAMESPACE_COUNTRIES, countryId, FIELD_NAME);
}

std::string GetMonthText(int month) {
    return AppManagers::Localization().GetMonthName(month);
}

std::string GetFtueText(std::string_view entry, std::string_view id) {
    return Text(NAMESPACE_FTUE_POPUPS, entry, id);
}

// Goes through the whole table at each call, and gives an empty list when no key matches.
std::vector<std::string> GetLoadingTipsEntries() {
    std::vector<std::string> keys;
    for (const auto& [key, text] : AppManagers::Localization().Locales()) {
        // The end of the key is compared with its case and the start without.
        // "loadingTips.tip_ui.tip_colored", the frame that tips are put into, ends in "colored"
        // and so is not taken for a tip itself.
        if (key.ends_with("tip") && Strings::StartsWithIgnoreCase(key, "loadingTips")) keys.push_back(key);
    }
    return keys;
}

// Takes a key, such as one from `GetLoadingTipsEntries`, and not a text: the tip is looked up here
// and then put into the frame's "{0}".
std::string GetComposedLoadingTip(std::string_view tipKey) {
    return Strings::Replace(Text("loadingTips.tip_ui.tip_colored"), "{0}", Text(tipKey));
}

std::string GetCharacterName(std::string_view characterId) {
    return Text(NAMESPACE_CHARACTERS, characterId, FIELD_NAME);
}

std::string GetCharacterOutfitFormat() {
    return Text(NAMESPACE_UI, ENTRY_UI_REWARD_DETAILS, FIELD_CHARACTER_OUTFIT_FORMAT);
}

std::string GetBoardDescription(std::string_view boardId) {
    return Text(NAMESPACE_BOARDS, boardId, FIELD_DESCRIPTION);
}

std::string GetCurrencyRewardText(std::string_view type, std::string_view value, int count) {
    // One text for every amount read "1 Keys", and in the languages with more forms than two it was wrong for most
    // amounts: the text holds a form for each, and the amount picks its own.
    return AppManagers::Localization().FormatCountedString(Key(NAMESPACE_CURRENCIES, type, FIELD_REWARD_TEXT), count,
                                                           value);
}

// The enumerator's name is part of the key, so renaming a currency type in code also changes which
// text is looked up.
std::string GetCurrencyRewardText(CurrencyType type, std::string_view value, int count) {
    return GetCurrencyRewardText(EnumName(type), value, count);
}

std::string GetCurrencyRewardText(CurrencyType type, int value) {
    // The amount is used twice: grouped for display, and as a bare number to choose the plural
    // form, which could not be read back from the formatted string.
    return GetCurrencyRewardText(type, LocalizationExtensions::ToFormattedNumber(value), value);
}

// Two tables are in play. Token types are looked up under "currencies" with the type's name as it
// is spelled, and the others under "common" with the name in lower case, so `Coins` gives
// "common.coins.name".
std::string GetCurrencyNameKey(CurrencyType type) {
    const std::string name = EnumName(type);
    if (Currency::IsTokenType(type)) return Key(NAMESPACE_CURRENCIES, name, FIELD_NAME);
    // The range rests on the order of the enumerators, with both ends included. A currency type
    // added between the two is given a "common" key, and one added outside them, unless it is a
    // token, ends at the warning below.
    if (type >= CurrencyType::Coins && type <= CurrencyType::EventCoins) {
        return Key(ENTRY_COMMON, Strings::ToLower(name), FIELD_NAME);
    }
    Diagnostics::Warning("Could not find a localization entry for currency type " + name);
    return {};
}

std::string GetCurrencyName(CurrencyType type) {
    const std::string key = GetCurrencyNameKey(type);
    // A currency without a name stays empty here, rather than having an empty key looked up.
    return key.empty() ? key : Text(key);
}

// All tokens share one subtitle, so a new token type needs no entry for it, while any other
// currency needs its own.
std::string GetCurrencyRewardSubtitle(CurrencyType type) {
    return Currency::IsTokenType(type) ? Text("currencies.token.subtitle")
                                       : Text(NAMESPACE_CURRENCIES, EnumName(type), FIELD_REWARD_SUBTITLE);
}

std::string GetCelebrationKey(std::string_view id) {
    return Key(NAMESPACE_UI, ENTRY_CELEBRATION, id);
}

// The table is asked before a key is chosen, so a challenge can replace single texts and leave the
// rest shared. For the id "title", a challenge without its own entry gets "ui.challenge.title".
// The shared key is returned without a check.
std::string GetChallengeKey(std::string_view challengeId, std::string_view id) {
    const std::string own = Key(NAMESPACE_UI, challengeId, id);
    return AppManagers::Localization().HasKey(own) ? own : Key(NAMESPACE_UI, FIELD_CHALLENGE, id);
}

std::string GetReviveCommunicationKey(std::string_view id) {
    return Key(NAMESPACE_UI, ENTRY_REVIVE_COMMUNICATION, id);
}

std::string GetReviveCommunicationDescription(std::string_view challengeId) {
    // The suffix joins the last part with no dot before it: the id "abc" gives
    // "ui.reviveCommunication.abcDescription".
    return GetReviveCommunicationKey(challengeId) + "Description";
}

std::string GetScoreMultiplierSubtitleText(ScoreMultiplierType type) {
    return Text(type == ScoreMultiplierType::BonusCrewMultiplier ? "ui.common.yougot"
                                                                 : "ui.celebration.score_multiplier_subtitle_1");
}

// The types are split as in `GetScoreMultiplierSubtitleText`, so the two lines on a screen belong
// together. A new type falls to the mission set's text in this one and to the celebration in the
// other.
std::string GetScoreMultiplierDescriptionText(ScoreMultiplierType type, int value) {
    return AppManagers::Localization().FormatString(type == ScoreMultiplierType::BonusCrewMultiplier
                                                        ? "ui.celebration.crew_bonus_multiplier_description"
                                                        : "ui.celebration.permanent_mission_set_multiplier_description",
                                                    value);
}

std::string GetMilestoneTopRunKey() {
    return "ui.toprun.title";
}

std::string GetMilestoneLeaderboardKey() {
    return "ui.run.highScore";
}

std::string GetEventHeadlineKey(std::string_view eventId) {
    return Key(NAMESPACE_DAILY_EVENTS, eventId, FIELD_HEADLINE);
}

std::string GetEventDescriptionKey(std::string_view eventId) {
    return Key(NAMESPACE_DAILY_EVENTS, eventId, FIELD_DESCRIPTION);
}

std::string GetEventFullNameKey(std::string_view eventId) {
    return Key(NAMESPACE_DAILY_EVENTS, eventId, FIELD_FULL_NAME);
}

std::string GetAchievementTitle(std::string_view titleId) {
    return Text(NAMESPACE_ACHIEVEMENTS, titleId, FIELD_TITLE);
}

std::string GetAchievementDescription(std::string_view descriptionId) {
    return Text(NAMESPACE_ACHIEVEMENTS, descriptionId, FIELD_DESCRIPTION);
}

std::string GetAchievementDescription(std::string_view descriptionId, int count) {
    // The manager gets the key and not a text looked up beforehand, since it has to choose among
    // the forms that the entry holds.
    return AppManagers::Localization().GetCountedString(Key(NAMESPACE_ACHIEVEMENTS, descriptionId, FIELD_DESCRIPTION),
                                                        count);
}

std::string GetAchievementTierName(std::string_view tier) {
    return Text(NAMESPACE_UI, ENTRY_ACHIEVEMENTS, tier);
}

std::string GetTrophyName(std::string_view id) {
    // Dots separate the parts of a key, so those inside an id become underscores and the id stays
    // one part: "a.b" is looked up as "trophies.a_b.name".
    return Text(NAMESPACE_TROPHIES, Strings::Replace(id, ".", "_"), FIELD_NAME);
}

std::string GetCityName(const CityEntry& city) {
    // `Name` holds a key and not a text to show, so both branches end in a lookup. Without one,
    // the key is built from the id in lower case, and the table's entries have to be spelled that
    // way.
    return city.Name.empty() ? Text(NAMESPACE_CITIES, Strings::ToLower(city.Id), FIELD_NAME) : Text(city.Name);
}

std::string GetCityName(std::string_view cityId) {
    return GetCityName(*AppManagers::Cities().GetCity(cityId));
}

std::string GetMissionDescriptionKey(MissionTarget target, MissionCondition condition) {
    // Target and condition are joined by an underscore into a single entry, so each pair that
    // missions use needs a text of its own. The names come from the enumerators, and renaming one
    // changes the key.
    return Key(NAMESPACE_MISSIONS, fmt::format("{}_{}", EnumName(target), EnumName(condition)), FIELD_DESCRIPTION);
}

// The goal chooses the plural form even when a filler's text is what the player sees. The colour
// goes around the filled part alone, and the rest of the sentence keeps the label's colour.
std::string GetMissionDescription(MissionTarget target, MissionCondition condition, int goal, LocalizationFiller filler,
                                  Color targetColor) {
    // The goal stands in plain digits, with no group separators.
    const std::string fill = filler == LocalizationFiller::None ? std::to_string(goal) : GetLocalizationFiller(filler);
    // A goal of one takes the singular: one text for every goal read "collect 1 keys", and was wrong for most goals in
    // the languages with more forms than two.
    const std::string text =
        AppManagers::Localization().GetCountedString(GetMissionDescriptionKey(target, condition), goal);
    // Filled by replacing the place: formatted, a translation with a stray brace would throw, and take the mission
    // list that shows it down with it.
    return Strings::Replace(text, "{0}", UIHelper::ColorText(fill, targetColor));
}

std::string GetMissionDescription(const MissionEntry& mission, Color targetColor) {
    return GetMissionDescription(mission.Target, mission.Condition, mission.Goal, mission.TargetFiller, targetColor);
}

// A challenge whose interface entry the game data lacks gets the shared keys: followed, the missing entry would throw
// and cost the challenge's screen or widget every text it shows.
std::string GetChallengeHeaderInfo(std::string_view challengeId) {
    const Shared<ChallengeDataCollection>& data = GameDataManager::Instance().Challenges();
    // Either the collection or the challenge's entry may be null, and both cases leave `ui` null
    // for the test below.
    const Shared<ChallengeUIData> ui = data ? data->GetChallengeUIByID(challengeId) : nullptr;
    // An entry with an empty key is treated like a missing entry. The challenge "abc" then gets
    // "ui.abc.header_01", which is its own key and not one shared between challenges.
    const std::string key =
        ui && !ui->HeaderInfoKey.empty() ? ui->HeaderInfoKey : Key(NAMESPACE_UI, challengeId, ChallengeHeaderSuffix);
    return Text(key);
}

std::string GetChallengeRewardDescription(std::string_view challengeId, bool withAds) {
    const Shared<ChallengeDataCollection>& data = GameDataManager::Instance().Challenges();
    const Shared<ChallengeUIData> ui = data ? data->GetChallengeUIByID(challengeId) : nullptr;
    // One branch is a temporary, so the expression gives a new string, and the reference keeps it
    // alive until the function returns.
    const std::string& own = ui ? (withAds ? ui->RewardDescriptionAdsKey : ui->RewardDescriptionKey) : std::string();
    // Gives the key itself, unlike `GetChallengeHeaderInfo`, which looks its key up; the caller
    // still has to do that.
    if (!own.empty()) return own;
    // The shared key keeps the difference that the ad makes: "ui.challenge.rewardDescriptionAd"
    // with one, and "ui.challenge.rewardDescription" without.
    return Key(NAMESPACE_UI, FIELD_CHALLENGE, withAds ? ChallengeRewardDescriptionAd : ChallengeRewardDescription);
}

std::string GetLocalizationFiller(LocalizationFiller filler) {
    switch (filler) {
        case LocalizationFiller::GetCurrentCity:
            // The city is asked for at each call, so a mission's text follows a change of the
            // featured city the next time it is built. With no city at all the filler is empty,
            // and the mission's place is filled with nothing.
            if (const Shared<CityEntry> city = AppManagers::Cities().GetFeaturedOrBuiltInCity())
                return GetCityName(*city);
            return {};
        case LocalizationFiller::None:
            break;
    }
    // A filler with no case above also ends here, and gives an empty text instead of an error.
    return {};
}

std::string GetNotificationTitle() {
    return Text(NAMESPACE_NOTIFICATIONS, ENTRY_COMMON, FIELD_TITLE);
}

std::string GetNotificationFallBackString() {
    return Text(NAMESPACE_NOTIFICATIONS, ENTRY_CHARACTER_FALLBACK, FIELD_NAME);
}

std::string GetNotificationBodyTopRun(std::string_view user) {
    // The three bodies that take a user differ only in their entry. Each entry needs both a "name"
    // and an "anonymous" text, because the choice is made when the notification is built.
    return NotificationBody(ENTRY_TOPRUN, user);
}

std::string GetNotificationBodyDailyGift(std::string_view user) {
    return NotificationBody(ENTRY_DAILY_GIFT, user);
}

std::string GetNotificationBodyDailyVideo(std::string_view user) {
    return NotificationBody(ENTRY_DAILY_VIDEO, user);
}

std::string GetNotificationBodyInactivity() {
    return Text(NAMESPACE_NOTIFICATIONS, ENTRY_COMMON, FIELD_INACTIVITY);
}

std::string GetNotificationBodySeasonHuntStart() {
    return Text(NAMESPACE_NOTIFICATIONS, ENTRY_SEASON_HUNT, FIELD_APP_START);
}

std::string GetNotificationBodySeasonHuntEnd(int tokensLeft) {
    // The number of tokens left is the text's argument 0, and the same text serves every number.
    return Format(Text(NAMESPACE_NOTIFICATIONS, ENTRY_SEASON_HUNT, FIELD_APP_END), tokensLeft);
}

}  // namespace LocalizationHelper

}  // namespace Brantel::Vovezur
