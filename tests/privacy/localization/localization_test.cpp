/*
 * Checks localized text from the string tables up to the labels that show it. The Localizing tests
 * put a table into the catalog where they need their own, load a culture through the app's
 * LocalizationManager, and read the outcome from the manager, from LocalizationHelper or from
 * labels spawned out of JSON. Catalog, manager, fonts and settings are shared within a test, so a
 * table has to be supplied before its culture is loaded, and an earlier load still shows until the
 * next one is installed. The plain tests further down need no app: they call the table reader, the
 * culture choice and the plural rules directly.
 */
#include <map>
#include <sstream>
#include <typeinfo>

#include "app/app_managers.h"
#include "app/assets/font_asset_configuration.h"
#include "backend/daraver/daraver_exceptions.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "libs/core/crypt/encrypted_ctr_stream.h"
#include "libs/core/settings/settings.h"
#include "meta/progress/missions/mission_condition.h"
#include "meta/progress/missions/mission_target.h"
#include "meta/progress/missions/missions_data.h"
#include "meta/rewards/loot/loot_table_data.h"
#include "meta/rewards/loot/loot_table_entry_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/assets/catalog.h"
#include "platform/base/text.h"
#include "platform/canvas/text/font.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/app_language.h"
#include "privacy/localization/library/localization_runtime_settings.h"
#include "privacy/localization/library/localize.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localization_settings.h"
#include "privacy/localization/plural_rules.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/app_fixture.h"
#include "tests/support/game/test_game_data.h"

namespace Brantel::Vovezur {
namespace {

using Testing::ExpectError;

// Gives the tests the app's own manager, in place of a fresh one, so that labels and
// LocalizationHelper see the language that a test loads.
class Localizing : public Testing::AppFixture {
protected:
    static LocalizationManager& Manager() { return AppManagers::Localization(); }
    // An inline table takes the place of the shipped one under the same catalog name, and is read
    // at the next load of its culture, not at once.
    static void Supply(std::string_view code, std::string table) {
        Catalog::AddInline(fmt::format("localization_strings_{}", code), "text", std::move(table));
    }
    // Finish runs the load to its end and passes on what it throws. True means that some language
    // was installed, which may be English in place of the one asked for.
    bool Load(std::string_view code) { return Finish(Manager().Load(Culture::Get(code))); }
};

// FormatPercent takes a value that is already a percentage, so 50 gives "50%" and not "5000%". It
// shows at most two decimals here and drops trailing zeros: 100.0 / 3 becomes 33.33 and 2.5 stays
// 2.5. German adds a decimal comma and a space before the sign.
TEST_F(Localizing, APercentageFollowsThePlayersNumberFormat) {
    struct Case {
        const char* code;
        double percent;
        const char* text;
    };
    for (const Case& test : {Case{"en", 100.0 / 3, "33.33%"}, Case{"en", 50, "50%"}, Case{"de", 100.0 / 3, "33,33 %"},
                             Case{"de", 2.5, "2,5 %"}, Case{"ja", 100.0 / 3, "33.33%"}}) {
        SCOPED_TRACE(test.code);
        ASSERT_TRUE(Load(test.code));
        // The space before the sign may be a no-break one, which looks the same in a failure
        // message, so it is made plain before the comparison.
        EXPECT_EQ(Strings::Replace(Manager().FormatPercent(test.percent), "\u00A0", " "), test.text);
    }
    ASSERT_TRUE(Load("en"));
}

// Only an installed load tells the labels: writing the table replaces what lookups read and nothing else.
TEST_F(Localizing, WritingTheTableTellsNoLabel) {
    ASSERT_TRUE(Load("en"));
    int told = 0;
    Manager().OnLocalizationLoaded.Add([&] { ++told; });
    StringTable table;
    table["ui.written"] = "written";
    // SetLocales swaps the whole table and does not merge into it, which is why "ui.common.ok"
    // from the English load is gone afterwards.
    Manager().SetLocales(std::move(table));
    EXPECT_EQ(Manager().GetString("ui.written"), "written");
    EXPECT_FALSE(Manager().HasKey("ui.common.ok"));
    EXPECT_EQ(told, 0);
    // A real load raises the event once, which shows that the handler was listening while the
    // count stayed at zero.
    ASSERT_TRUE(Load("en"));
    EXPECT_EQ(told, 1);
}

// Each language runs through one small table of its own with a single key "n", whose forms are the
// letters a, b and c. The letters picked for the counts then spell out the plural rule, free of
// any shipped wording.
TEST_F(Localizing, EveryOfferedLanguageHasItsPluralsNumbersAndLetters) {
    struct Case {
        const char* code;
        const char* forms;
        // One letter for each count of the loop below, in its order. Russian "cabca" reads: 0
        // takes c, 1 takes a, 2 takes b, 5 takes c and 21 takes a again.
        const char* formsOf_0_1_2_5_21;
        const char* million;
    };
    const Case cases[] = {
        {"en", "a;b", "babbb", "1,000,000"},    {"es", "a;b", "babbb", "1.000.000"},
        {"es-mx", "a;b", "babbb", "1,000,000"}, {"pt-br", "a;b", "aabbb", "1.000.000"},
        {"pt-pt", "a;b", "babbb", "1.000.000"}, {"fr", "a;b", "aabbb", "1 000 000"},
        {"de", "a;b", "babbb", "1.000.000"},    {"it", "a;b", "babbb", "1.000.000"},
        {"nl", "a;b", "babbb", "1.000.000"},    {"id", "a;b", "babbb", "1.000.000"},
        {"ru", "a;b;c", "cabca", "1 000 000"},  {"tr", "a", "aaaaa", "1.000.000"},
        {"ja", "a", "aaaaa", "1,000,000"},      {"ko", "a", "aaaaa", "1,000,000"},
        {"zh-cn", "a", "aaaaa", "1,000,000"},   {"zh-hk", "a", "aaaaa", "1,000,000"},
    };
    // Together with the rows being distinct, equal sizes mean that a newly offered language fails
    // here until it gets its own row.
    ASSERT_EQ(std::size(cases), AppLanguage::AvailableLanguages.size());
    // The shipped English table has to be read before the loop, since the first row supplies a
    // replacement for "en" that holds nothing but "n".
    const StringTable english = LocalizationJson::Deserialize(Catalog::Find("localization_strings_en")->ReadBytes());
    const Ref<TextLabel> label = SpawnJson(R"({"extends": "kit/title", "size": 900})")->GetComponent<TextLabel>();

    for (const Case& test : cases) {
        SCOPED_TRACE(test.code);
        // Doubled braces are literal ones to fmt, so the English row supplies {"n": "a;b"}.
        Supply(test.code, fmt::format(R"({{"n": "{}"}})", test.forms));
        ASSERT_TRUE(Load(test.code));
        std::string forms;
        // The 2 is given as -2 to show that the sign plays no part in the choice: Russian still
        // takes b for it.
        for (const int count : {0, 1, -2, 5, 21}) {
            // A missing form is written as "?", so it shows up as a wrong letter at its place in
            // the string.
            forms += Manager().GetPluralForm("n", count).value_or("?");
        }
        EXPECT_EQ(forms, test.formsOf_0_1_2_5_21);

        const std::string million = Manager().FormatNumber(1'000'000);
        // Grouping may use a no-break space or a narrow no-break space, depending on the language.
        // Both become plain spaces to match the table.
        EXPECT_EQ(Strings::Replace(Strings::Replace(million, "\u00A0", " "), "\u202F", " "), test.million);
        // The label gets the language's name, the number with its original separators, and three
        // letters from outside ASCII, so a glyph absent from both the font and its fallbacks is
        // noticed.
        label->SetText(*english.Find("ui.languages." + Manager().CurrentCulture().Name()) + million + "ÿğı");
        EXPECT_FALSE(label->HasMissingCharacters());
        // Loading a language replaces the fallback font of the one before it. If fallbacks piled
        // up, the count would pass one after a few Asian languages, or stay at one for a language
        // that has no configuration.
        EXPECT_EQ(Fonts::Fallbacks().size(), LanguageFonts::FallbackConfigurationOf(test.code).empty() ? 0u : 1u);
    }
}

// Compares tables read straight from the catalog, without loading any culture, so neither the
// manager nor the labels change.
TEST_F(Localizing, APowerIsCalledInARunAsItsUpgradeIsInTheCrewInEveryLanguage) {
    const auto table = [](std::string_view code) {
        return LocalizationJson::Deserialize(Catalog::Find(fmt::format("localization_strings_{}", code))->ReadBytes());
    };
    const StringTable english = table("en");
    for (const std::string_view code : AppLanguage::AvailableLanguages) {
        const StringTable texts = table(code);
        // Looks a key up as a player would see it: the language's own text if there is one, else
        // the English text. At is used for English because a key absent there as well has no text
        // to compare.
        const auto text = [&](const std::string& key) {
            const std::string* own = texts.Find(key);
            return own ? *own : english.At(key);
        };
        // For "magnet" this compares products.magnet.nameInGame with products.magnet_upgrade.name.
        // The upgrade's key carries a suffix on the power, not on the field.
        for (const char* power : {"magnet", "jetpack", "superSneakers", "doubleScore"}) {
            EXPECT_EQ(text(fmt::format("products.{}.nameInGame", power)),
                      text(fmt::format("products.{}_upgrade.name", power)))
                << code << " " << power;
        }
    }
}

TEST_F(Localizing, EveryPowerThatALootTableGivesIsNamedInEveryLanguage) {
    const Testing::TestGameData gameData;
    std::vector<std::string> powers;
    for (const Shared<LootTableData>& table : GameDataManager::Instance().LootTables()->LootTables) {
        for (const Shared<LootTableEntryData>& entry : table->Entries) {
            // The same power can stand in several loot tables, so each ID is kept once, in the
            // order of its first appearance.
            if (entry->Type == LootTableEntryType::Powerup && std::ranges::find(powers, entry->ID) == powers.end()) {
                powers.push_back(entry->ID);
            }
        }
    }
    // Without this check an empty list, for instance after a change of the entry type, would let
    // the loops below pass without looking at one name.
    ASSERT_NE(std::ranges::find(powers, "hoverboard"), powers.end()) << "a revive's tables offer powers";
    // The revive's offer names the one power that it adds; an unnamed one left an empty label beside its icon.
    for (const std::string_view code : AppLanguage::AvailableLanguages) {
        ASSERT_TRUE(Load(code));
        for (const std::string& power : powers) {
            EXPECT_NE(LocalizationHelper::GetRewardName(*RewardItemData::Create(RewardType::Powerup, power, 1), false),
                      "")
                << code << " " << power;
        }
    }
    // The loop ends on the last offered language, so English is loaded again to leave the shared
    // manager as the other tests expect it.
    ASSERT_TRUE(Load("en"));
}

// A language that has its own menu name for the tournament must use it throughout, so the English
// name may not turn up in any of its texts.
TEST_F(Localizing, TheWeeklyTournamentIsCalledByItsMenuNameInEveryText) {
    const auto table = [](std::string_view code) {
        return LocalizationJson::Deserialize(Catalog::Find(fmt::format("localization_strings_{}", code))->ReadBytes());
    };
    for (const std::string_view code : AppLanguage::AvailableLanguages) {
        const StringTable texts = table(code);
        const std::string* name = texts.Find("ui.toprun.menuButton");
        // A language without the key, or one that keeps the English name for its menu, may say
        // "Top Run" elsewhere too and is passed over.
        if (!name || *name == "Top Run") continue;
        // Goes through the whole table, not just the tournament's keys, since the name can also
        // stand in tips, missions or messages.
        for (const auto& [key, text] : texts) {
            EXPECT_EQ(text.find("Top Run"), std::string::npos) << code << " " << key << " says Top Run, not " << *name;
        }
    }
}

// Covers two ways for a table to fail: "ja" is not in the catalog at all, and "de" is valid JSON
// whose value is a number where a string is required.
TEST_F(Localizing, AMissingOrBrokenTableFallsBackToEnglishUnderTheSameTask) {
    Catalog::Remove("localization_strings_ja");
    Supply("de", R"({"a": 1})");
    std::vector<std::string> failed;
    // The event names the culture that was asked for, not English, which is what the list at the
    // end compares.
    Manager().OnLocalizationFailed.Add([&](const Culture& culture) { failed.push_back(culture.Name()); });
    const ExpectError errors;
    const ExpectError fallback("Failed to load assets - Fallback to english");
    for (const char* code : {"ja", "de"}) {
        // The failing language is stored as the player's choice first. Only then does the later
        // check show that the fallback writes "en" over it, so that the next start does not run
        // into the same failure.
        LocalizationPrefs::SetLanguage(Culture::Get(code));
        // The load still yields true, because the task that began with the broken language goes on
        // to English and ends with that.
        EXPECT_TRUE(Load(code));
        // An English month name shows that the culture's date format was switched along with the
        // texts.
        EXPECT_EQ(Manager().FormatDateSimplified(DateTime(2025, 3, 7)), "March 7");
        EXPECT_EQ(LocalizationPrefs::Language().Name(), "en");
    }
    EXPECT_EQ(failed, (std::vector<std::string>{"ja", "de"}));
    // One fallback message for each of the two codes.
    EXPECT_EQ(fallback.Count(), 2);
    EXPECT_TRUE(Fonts::Fallbacks().empty());
}

// English is the last resort, so its failure cannot be softened. It reaches the caller in two
// ways: by the load's own task, and by NotifyIfCriticalFailure for code that does not hold that
// task.
TEST_F(Localizing, BrokenEnglishIsCritical) {
    Supply("en", "{");
    const ExpectError errors;
    const ExpectError fallback("Failed to load assets - Fallback to english");
    const ExpectError critical("Failed to load the fallback language - Game not bootable");
    const Task<bool> load = Manager().LoadDefault();
    // Asked before the task has been run to its end, so no failure is known yet and the answer is
    // false. The same call throws once Finish has let the load fail.
    EXPECT_FALSE(Manager().NotifyIfCriticalFailure());
    EXPECT_THROW(Finish(load), Exception);
    EXPECT_THROW(Manager().NotifyIfCriticalFailure(), Exception);
}

// Starts an English load and overtakes it with a French one. Both tasks must end, and the French
// texts must be the ones left in place.
TEST_F(Localizing, AnOvertakenLoadEndsWithTheLaterOneWhichMayBeEncrypted) {
    // The setting has to be on before the load reads the table, since it is what allows the
    // supplied bytes to be encrypted.
    Settings::Fetch<Localization::LocalizationRuntimeSettings>()->HasEncryptedStorage = true;
    Supply("fr", EncryptedCTRStream::Encrypt(R"({"k": "oui"})"));
    const Task<bool> first = Manager().LoadDefault();
    Load("fr");
    // Nothing waits for the first task directly. It is complete because the later load finished
    // it, so a caller waiting for an overtaken load does not hang.
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(Manager().GetString("k"), "oui");
    // The settings are shared, and the flag would otherwise stay on for later tests. The checks
    // above are EXPECTs, so this line is reached even when one of them fails.
    Settings::Reset();
}

// Follows four kinds of label through a change of language: one with a key, one with a function, a
// literal, and a number with a format.
TEST_F(Localizing, LabelsFollowTheLanguage) {
    // Inside the raw string the JSON escape yields a backslash followed by an n, not a line break.
    // The component turns the pair into a real break when it shows the text.
    Supply("en", R"({"hello": "Hi\\nyou", "coins": "{0} coins"})");
    Supply("de", R"({"hello": "Hallo", "coins": "{0} Münzen"})");
    const Ref<SceneObject> root = SpawnJson(R"({"children": {
        "key": {"extends": "kit/button", "text": "hello"}, "function": {"text": "hello"}, "literal": {"literal": "7"},
        "number": {"literal": "", "components": {"NumberLocalized": {}}}}})");
    // Joins the texts in the order of the children in the JSON above: key, function, literal,
    // number.
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (const Ref<TextLabel>& label : root->GetComponentsInChildren<TextLabel>()) {
            shown.push_back(label->Text());
        }
        return Strings::Join(shown, "|");
    };
    Load("en");
    const auto function = root->Find("function")->GetComponent<RichTextLocalized>();
    // The function is kept and called again after each load, which is why 1,500 coins turns into
    // 1.500 Münzen without another SetText. A string built once here would stay English.
    function->SetText([] { return Manager().FormatString("coins", Manager().FormatNumber(1500)); });
    // The value is rounded to a whole number before it is grouped, so 2499.5 shows as 2,500, and
    // the format puts the x in front.
    root->GetComponentInChildren<NumberLocalized>()->SetValue(2499.5f, "x{0}");
    EXPECT_EQ(texts(), "Hi\nyou|1,500 coins|7|x2,500");
    Load("de");
    EXPECT_EQ(texts(), "Hallo|1.500 Münzen|7|x2.500");
    // Clean drops the function, and the label goes back to the key "hello" from its content at the
    // next load.
    function->Clean();
    Load("en");
    EXPECT_EQ(texts(), "Hi\nyou|Hi\nyou|7|x2,500");
}

// A text written directly needs no enabling first: it finds the label on its object, and breaks its lines.
TEST_F(Localizing, ATextWrittenDirectlyShowsOnALabelNotYetEnabled) {
    const Ref<SceneObject> root = SpawnJson(R"({"children": {"hidden": {"active": false, "text": "hello"}}})");
    const Ref<SceneObject> hidden = root->FindDescendant("hidden");
    // The argument holds a backslash and an n as two characters. The object stays inactive
    // throughout, so the break can only come from the direct write itself.
    hidden->GetComponent<RichTextLocalized>()->SetTextDirectly("one\\ntwo");
    EXPECT_EQ(hidden->GetComponent<TextLabel>()->Text(), "one\ntwo");
}

// Where content binds no label, a function waits for the one on the object to be found when the component is enabled.
TEST_F(Localizing, ALabelNotYetFoundShowsAFunctionOnceEnabledAndNothingNewWithoutOne) {
    Supply("en", R"({"hello": "Hi"})");
    Load("en");
    // The object is made inactive before its components are added. On an active one the component
    // would be enabled at once and find the label, and the waiting state under test would not
    // arise.
    const auto unbound = [] {
        const Ref<SceneObject> object = SceneObject::Create("unbound");
        object->SetActive(false);
        object->AddComponent<TextLabel>()->SetText("before");
        object->AddComponent<RichTextLocalized>();
        return object;
    };
    const Ref<SceneObject> object = unbound();
    const Ref<TextLabel> label = object->GetComponent<TextLabel>();
    const Ref<RichTextLocalized> localized = object->GetComponent<RichTextLocalized>();
    // The function is stored but has no label to write to yet, so the old text stays until
    // SetActive enables the component.
    localized->SetText([] { return std::string("from the function"); });
    EXPECT_EQ(label->Text(), "before");
    object->SetActive(true);
    EXPECT_EQ(label->Text(), "from the function");
    // Without a function the texts stay in function mode and show nothing new, until the component is cleaned.
    localized->SetText(nullptr);
    Load("en");
    EXPECT_EQ(label->Text(), "from the function");
    // Leaving function mode is what lets the key count again. SetKey then shows the text at once,
    // with no further load.
    localized->Clean();
    localized->SetKey("hello");
    EXPECT_EQ(label->Text(), "Hi");
}

TEST_F(Localizing, OnlyALabelWithoutAKeyIsMarkedAsNotLocalized) {
    const Ref<SceneObject> root = SpawnJson(R"({"children": {
        "key": {"extends": "kit/button", "text": "hello"}, "literal": {"literal": "7"},
        "number": {"literal": "", "components": {"NumberLocalized": {}}}}})");
    // The marker is looked for on the label's own object, which for a button lies below the named
    // child, hence the search through the children first.
    const auto marked = [&](const char* name) {
        const Ref<SceneObject> object = root->Find(name);
        const Ref<TextLabel> label = object->GetComponentInChildren<TextLabel>();
        return label->GetObject().GetComponent<UIUnlocalized>() != nullptr;
    };
    EXPECT_FALSE(marked("key"));
    EXPECT_TRUE(marked("literal"));
    // The number's content is a literal as well, but its NumberLocalized component sets the text
    // for each language, so it does not count as unlocalized.
    EXPECT_FALSE(marked("number"));
}

// These are the library's components, not the game's RichTextLocalized, and they get their texts
// from the library's own system, independent of the culture loaded in the manager.
TEST_F(Localizing, TheLibrarysOwnComponentsShowItsNullTextsOrTheirFunctionsAndLeaveTheLabelWithNeither) {
    const Ref<SceneObject> plain = SpawnJson(R"({"components": {"Canvas": {}}, "children": {
        "keyed": { "components": { "TextLabel": { "text": "before" }, "LocalizeText": { "key": "ui.common.ok" } } },
        "empty": { "components": { "TextLabel": { "text": "before" }, "LocalizeText": {} } },
        "rich": { "components": { "TextLabel": { "text": "before", "richText": false },
                                  "LocalizeRichText": { "key": "ui.common.ok" } } } }})");
    const auto label = [&](std::string_view name) { return plain->FindDescendant(name)->GetComponent<TextLabel>(); };
    // The game installs no system in the library, whose own one reads "null" for every key.
    EXPECT_EQ(label("keyed")->Text(), "null");
    // With neither a key nor a function there is nothing to look up, and the text from the content
    // must survive.
    EXPECT_EQ(label("empty")->Text(), "before");
    EXPECT_EQ(label("rich")->Text(), "null");
    // The content switches rich text off for this label, so it is the component that has switched
    // it on. The plain variant leaves the flag alone.
    EXPECT_TRUE(label("rich")->IsRichText());
    EXPECT_FALSE(label("keyed")->IsRichText());

    const Ref<Localization::Localize> empty = plain->FindDescendant("empty")->GetComponent<Localization::Localize>();
    empty->SetFunc([] { return std::string("from the function"); });
    EXPECT_EQ(label("empty")->Text(), "from the function");
    // An empty result does not blank the label; the last text that the function gave stays.
    empty->SetFunc([] { return std::string(); });
    EXPECT_EQ(label("empty")->Text(), "from the function");
}

// A broken translation must not stop the game, so each misfit yields a text to show and an entry
// in the log, and no exception.
TEST_F(Localizing, TextsThatDoNotFitAreReportedAndNotThrown) {
    // "{2}" asks for a third argument where two are passed, and "two" has two forms where Russian
    // counts three.
    Supply("ru", R"({"bad": "{2}", "two": "a;b"})");
    Load("ru");
    const ExpectError errors;
    EXPECT_EQ(Manager().FormatString("bad", 1, "x"), "Invalid format for key: bad - {2} with 1 & x as arguments.");
    // Russian puts 5 in its third form, at index 2, which "a;b" does not have. The first form
    // stands in for it.
    EXPECT_EQ(Manager().GetPluralForm("two", 5), "a");
    EXPECT_EQ(Manager().FormatString("absent", 1), "");
    EXPECT_EQ(errors.Count(), 2);
    // Before its first load a manager has no plural rule, and so no form.
    EXPECT_EQ(LocalizationManager().GetPluralForm("two", 5), std::nullopt);
}

// A reward text whose chosen form does not fit its amount is reported as any other text that does not fit, in place of
// showing its stray place.
TEST_F(Localizing, ARewardTextThatDoesNotFitItsAmountIsReported) {
    // Only the middle form asks for a second argument. 5 picks the third form and works; 2 picks
    // the middle one and fails, so the misfit depends on the amount.
    Supply("ru", R"({"currencies.Keys.rewardText": "{0} ключ;{1} ключа;{0} ключей"})");
    Load("ru");
    EXPECT_EQ(LocalizationHelper::GetCurrencyRewardText(CurrencyType::Keys, 5), "5 ключей");
    // The message quotes the chosen form alone, not the whole text with its semicolons, which
    // tells a translator which form to look at.
    const ExpectError error("Invalid format for key: currencies.Keys.rewardText - {1} ключа with 2 as argument.");
    EXPECT_EQ(LocalizationHelper::GetCurrencyRewardText(CurrencyType::Keys, 2),
              "Invalid format for key: currencies.Keys.rewardText - {1} ключа with 2 as argument.");
}

TEST_F(Localizing, AnAchievementsGoalPicksTheFormOfItsDescriptionInEveryLanguage) {
    struct Case {
        const char* code;
        const char* type;
        int goal;
        const char* text;
    };
    // The place {0} is still open in the expected texts: GetAchievementDescription picks the form
    // for the goal but does not write the number. A form may do without the place, as "once" does
    // for a goal of 1.
    const Case cases[] = {
        {"en", "MissionsSingleRun", 1, "Complete {0} mission in one run"},
        {"en", "MissionsSingleRun", 2, "Complete {0} missions in one run"},
        {"en", "TopRunRank1", 1, "Reach the gold bracket once"},
        {"en", "TopRunRank1", 3, "Reach the gold bracket {0} times"},
        {"en", "SneakersActive", 1, "Wear spring shoes for {0} minute in one run"},
        {"en", "ScoreNoCoinsSingleRun", 1, "Score {0} points in one run without picking up a coin"},
        {"fr", "Jackpots", 1, "Gagne {0} jackpot"},
        {"fr", "TopRunRank1", 1, "Atteins la catégorie or {0} fois"},
        {"ru", "MissionsSingleRun", 1, "Выполни задания за один забег: {0}"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", test.code, test.type, test.goal));
        ASSERT_TRUE(Load(test.code));
        EXPECT_EQ(LocalizationHelper::GetAchievementDescription(test.type, test.goal), test.text);
    }

    // A mission's or a quest's goal picks its form as well, around the coloured number.
    ASSERT_TRUE(Load("en"));
    // Unlike the achievements, a mission's description has its goal filled in, wrapped in a colour
    // tag of eight hex digits for red, green, blue and alpha. Opaque white gives FFFFFFFF.
    const std::string oneKey = LocalizationHelper::GetMissionDescription(
        MissionTarget::PickupKeys, MissionCondition::None, 1, LocalizationFiller::None, Color::White());
    EXPECT_EQ(oneKey, "Pick up <color=#FFFFFFFF>1</color> key");
    const std::string twoKeys = LocalizationHelper::GetMissionDescription(
        MissionTarget::PickupKeys, MissionCondition::None, 2, LocalizationFiller::None, Color::White());
    EXPECT_EQ(twoKeys, "Pick up <color=#FFFFFFFF>2</color> keys");
    // The goal stands in plain digits in every language, whatever its number format groups.
    for (const std::string_view code : {"en", "de"}) {
        ASSERT_TRUE(Load(code));
        // 5000 is large enough to be grouped as 5,000 or 5.000, so a goal that went through
        // FormatNumber would show here.
        EXPECT_EQ(LocalizationHelper::GetMissionDescription(MissionTarget::PickupCoins, MissionCondition::SingleRun,
                                                            5000, LocalizationFiller::None, Color::Red()),
                  code == std::string_view("en") ? "Pick up <color=#FF0000FF>5000</color> coins in one run"
                                                 : "Sammle <color=#FF0000FF>5000</color> Münzen in einem Lauf");
    }
    ASSERT_TRUE(Load("en"));

    // Every shipped description, for any goal, is one form with no other's text in it.
    for (const std::string_view code : AppLanguage::AvailableLanguages) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(Load(code));
        for (const auto& [key, text] : Manager().Locales()) {
            if (!(key.starts_with("achievements.") || key.starts_with("missions.")) || !key.ends_with(".description"))
                continue;
            // The goals reach each of the three Russian forms: 1 and 21 the first, 2 the second, 5
            // the third. A semicolon in the result would mean that the text was not split.
            for (const int goal : {1, 2, 5, 21}) {
                EXPECT_EQ(Manager().GetCountedString(key, goal).find(';'), std::string::npos) << key << " " << goal;
            }
        }
    }
}

TEST_F(Localizing, ACurrencysRewardTextTakesTheFormOfItsAmount) {
    struct Case {
        const char* code;
        CurrencyType type;
        int amount;
        const char* text;
    };
    // The amounts sit where the languages differ. Zero is singular in French and plural in English
    // and European Portuguese. In Russian 21 goes with 1 and 24 with 4, while 11 goes with
    // neither. Japanese has one form for 1 and 5, with the number in the middle of the text.
    const Case cases[] = {
        {"en", CurrencyType::Keys, 1, "1 Key"},
        {"en", CurrencyType::Keys, 0, "0 Keys"},
        {"en", CurrencyType::Coins, 1500, "1,500 Coins"},
        {"de", CurrencyType::Coins, 1, "1 Münze"},
        {"de", CurrencyType::Hat, 2, "2 Hüte"},
        {"fr", CurrencyType::Keys, 0, "0 clé"},
        {"fr", CurrencyType::GoldenKeys, 3, "3 clés dorées"},
        {"pt-BR", CurrencyType::Keys, 1, "1 chave"},
        {"pt-PT", CurrencyType::Keys, 0, "0 chaves"},
        {"ru", CurrencyType::Keys, 1, "1 ключ"},
        {"ru", CurrencyType::Keys, 3, "3 ключа"},
        {"ru", CurrencyType::Keys, 11, "11 ключей"},
        {"ru", CurrencyType::Keys, 21, "21 ключ"},
        {"ru", CurrencyType::Coins, 24, "24 монеты"},
        {"id", CurrencyType::Keys, 1, "1 Kunci"},
        {"ja", CurrencyType::Keys, 1, "カギ1本"},
        {"ja", CurrencyType::Keys, 5, "カギ5本"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", test.code, test.amount));
        ASSERT_TRUE(Load(test.code));
        EXPECT_EQ(LocalizationHelper::GetCurrencyRewardText(test.type, test.amount), test.text);
    }

    // An amount that is shown shortened takes the form of the number that it stands for.
    ASSERT_TRUE(Load("en"));
    // This overload takes the shown text and the number apart, because the form cannot be read
    // from "1.2K".
    EXPECT_EQ(LocalizationHelper::GetCurrencyRewardText(CurrencyType::Keys, "1.2K", 1200), "1.2K Keys");
    EXPECT_EQ(LocalizationHelper::GetCurrencyRewardText("Keys", "1", 1), "1 Key");
    ASSERT_TRUE(Load("ru"));
    // 1201 ends in 1 but not in 11, so Russian takes the singular, though the text shown beside it
    // is "1,2K".
    EXPECT_EQ(LocalizationHelper::GetCurrencyRewardText(CurrencyType::Keys, "1,2K", 1201), "1,2K ключ");

    // Every shipped reward text has as many forms as its language counts, each showing the amount.
    for (const std::string_view code : AppLanguage::AvailableLanguages) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(Load(code));
        // The expected number of forms comes from the loaded culture's own rule, 3 for Russian and
        // 1 for Japanese, so no list of languages has to be kept here.
        const int forms = LocalizationManager::CreatePluralRule(Manager().CurrentCulture())->PluralForms();
        for (const auto& [key, text] : Manager().Locales()) {
            if (!key.starts_with("currencies.") || !key.ends_with(".rewardText")) continue;
            EXPECT_EQ(std::ssize(Strings::Split(text, ';')), forms) << key;
            for (const int count : {0, 1, 2, 5, 21}) {
                const std::string shown = Manager().GetCountedString(key, count);
                // GetCountedString leaves the place open, so a form that forgot to show its amount
                // can be told by the missing {0}.
                EXPECT_NE(shown.find("{0}"), std::string::npos) << key << " " << count;
                EXPECT_EQ(shown.find(';'), std::string::npos) << key << " " << count;
            }
        }
    }
}

TEST_F(Localizing, ShortNumbersAndTipsInTheOrderOfTheTable) {
    // The order is z before a, the prefix of the last key is in capitals, and its text is empty.
    // The expected list shows that tips are neither sorted nor dropped for being empty, that case
    // does not matter, and that the "tip_colored" template is not itself a tip.
    Supply("en",
           R"({"loadingTips.z.tip": "Z", "loadingTips.tip_ui.tip_colored": "Tip: {0}", "LOADINGTIPS.a.tip": ""})");
    Load("en");
    EXPECT_EQ(Strings::Join(LocalizationHelper::GetLoadingTipsEntries(), " "), "loadingTips.z.tip LOADINGTIPS.a.tip");
    // The tip's text goes into the place of the template, so "Tip: {0}" and "Z" make "Tip: Z".
    EXPECT_EQ(LocalizationHelper::GetComposedLoadingTip("loadingTips.z.tip"), "Tip: Z");
    // Shortening begins at 1000 and does not round up: 999,999 stays "999.999k" and does not
    // become 1m. Negative values are only grouped.
    for (const auto& [value, text] :
         {std::pair(999, "999"), {1000, "1k"}, {999'999, "999.999k"}, {2'500'000, "2.5m"}, {-2000, "-2,000"}}) {
        EXPECT_EQ(LocalizationHelper::ShortenValue(value), text);
    }
}

TEST(LocalizationJson, ATableReadsBackFromItsTextItsBytesOrAStreamAndAnythingElseIsAParsingFailure) {
    StringTable table;
    // The key that sorts last is added first, so the expected text also shows that a table keeps
    // the order of insertion.
    table["ui.b"] = "zwei";
    table["ui.a"] = "\"eins\"";
    const std::string text = LocalizationJson::Serialize(table);
    EXPECT_EQ(text, R"({"ui.b":"zwei","ui.a":"\"eins\""})");
    std::ostringstream written;
    // The stream overload returns the very stream that it was given, so that calls can be chained.
    EXPECT_EQ(&LocalizationJson::Serialize(table, written), &written);
    EXPECT_EQ(written.str(), text);
    const std::vector<uint8_t> bytes = LocalizationJson::SerializeToBytes(table);
    std::istringstream stream(text);
    for (const StringTable& read : {LocalizationJson::Deserialize(text), LocalizationJson::Deserialize(bytes),
                                    LocalizationJson::Deserialize(stream)}) {
        // Comparing the text written again checks keys, values and their order in one step for all
        // three sources.
        EXPECT_EQ(LocalizationJson::Serialize(read), text);
    }
    // One is cut off, one has an array at the top, and one holds a number as a value. The last two
    // are valid JSON but not a table of strings.
    for (const std::string_view broken : {"{", R"(["a"])", R"({"a": 1})"}) {
        EXPECT_THROW(LocalizationJson::Deserialize(broken), Daraver::ParsingException) << broken;
    }
}

TEST(AppLanguage, PicksTheNearestOfferedCulture) {
    // Language and region are settled apart: pl_PL has no offered language and becomes English,
    // yet keeps the region "pl". pt_AO also falls to English, as neither offered Portuguese is its
    // own, while es_US finds plain "es". A text without a region gets "us".
    for (const auto& [locale, expected] : {std::pair("pt_BR.UTF-8", "pt-BR br"),
                                           {"pt_AO", "en ao"},
                                           {"es_US", "es us"},
                                           {"es_MX", "es-MX mx"},
                                           {"zh_Hans_CN", "zh-CN cn"},
                                           {"zh-Hant-HK", "zh-HK hk"},
                                           {"zh_TW", "zh-CN tw"},
                                           {"zh", "zh-CN us"},
                                           {"in_ID", "id id"},
                                           {"pl_PL", "en pl"},
                                           {"de_DE@euro", "de de"},
                                           {"iw_IL", "en il"},
                                           {"C", "en us"},
                                           {"", "en us"}}) {
        const AppLanguage language(locale);
        EXPECT_EQ(language.DeviceCultureInfo.Name() + " " + language.DeviceRegion, expected) << locale;
    }
}

// Each failing answer of the locale query is reported and gives way to the next one: the language id to the language,
// the language to English, the region to "us".
TEST(AppLanguage, AFailingLocaleQueryFallsBackStepByStep) {
    const auto fails = []() -> std::string { throw Exception("no locale service"); };
    // The outer call fixes the answer, and the function it returns stands in for one query of the
    // platform.
    const auto says = [](std::string text) { return [text] { return text; }; };
    {
        const ExpectError reported("Error when trying to fetch language ID");
        // The failing ID gives way to the language "fr", and the region "CA" is still used, in
        // lower case, since the queries fail independently of each other.
        const AppLanguage language(LocaleQuery{.LanguageId = fails, .Language = says("fr"), .Region = says("CA")});
        EXPECT_EQ(language.DeviceCultureInfo.Name() + " " + language.DeviceRegion, "fr ca");
    }
    {
        const ExpectError id("Error when trying to fetch language ID");
        const ExpectError alone("Error when trying to fetch language");
        const ExpectError region("Error when trying to fetch locale");
        // With all three queries failing, nothing of the device is known, and the last defaults
        // "en" and "us" remain.
        const AppLanguage language(LocaleQuery{.LanguageId = fails, .Language = fails, .Region = fails});
        EXPECT_EQ(language.DeviceCultureInfo.Name() + " " + language.DeviceRegion, "en us");
    }
}

TEST(AppLanguage, APlatformLanguageGivesItsOfferedCulture) {
    // Unspecified Chinese yields no culture, as it does not say which of the two offered ones is
    // meant. Polish is a known language that is not offered.
    for (const auto& [system, expected] : {std::pair(SystemLanguage::Portuguese, "pt-PT"),
                                           {SystemLanguage::ChineseTraditional, "zh-HK"},
                                           {SystemLanguage::Dutch, "nl"},
                                           {SystemLanguage::Chinese, ""},
                                           {SystemLanguage::Polish, ""},
                                           {SystemLanguage::Unknown, ""}}) {
        const std::optional<Culture> culture = AppLanguage::GetCultureInfo(system);
        EXPECT_EQ(culture ? culture->Name() : "", expected);
    }
}

// A locale text is named as cultures are: Chinese loses its script, and a deprecated code only on its own is replaced.
TEST(AppLanguage, SanitizesLocaleTexts) {
    // The first pair spells out its types because the others are converted to it, and the last one
    // has to hold nullopt. Mind the results' case and separators: "zh_Hans_CN" gives "zh-cn",
    // while "ZH" alone gives "zh_CN".
    for (const auto& [text, expected] : {std::pair<std::string_view, std::optional<std::string>>("pt_BR", "pt-BR"),
                                         {"zh_Hans_CN", "zh-cn"},
                                         {"zh-Hant-HK", "zh-hk"},
                                         {"zh-TW", "zh-tw"},
                                         {"ZH", "zh_CN"},
                                         {"iw", "he"},
                                         {"in_ID", "in-ID"},
                                         {"", std::nullopt}}) {
        EXPECT_EQ(AppLanguage::Sanitize(text), expected) << text;
    }
    // Called alone, the step removes just the script and keeps the separator and the case as they
    // are.
    EXPECT_EQ(AppLanguage::SanitizeChinese("zh_hans_cn"), "zh_cn");
    EXPECT_EQ(AppLanguage::SanitizeChinese("zh"), "zh");
}

TEST(PluralRule, LanguagesWithManyForms) {
    // Each digit is the form index for the count at the same place in the list below. Polish
    // starts 2, 0, 1, 1: 0 takes index 2, 1 takes 0, and 2 and 3 take 1.
    for (const auto& [language, expected] : {std::pair("ar", "50122244443334"),
                                             {"br", "40124244404414"},
                                             {"lt", "10222211101121"},
                                             {"pl", "20112222222212"},
                                             {"cy", "01234555555555"},
                                             {"gd", "30122202333333"}}) {
        std::string forms;
        // The counts include the teens and values past 100, where rules that look at the last two
        // digits part from those that look at one. In Arabic 102 takes index 3, but 111 takes 4 as
        // 11 does.
        for (const int count : {0, 1, 2, 3, 6, 9, 11, 19, 20, 21, 100, 200, 102, 111}) {
            forms += std::to_string(
                LocalizationManager::CreatePluralRule(Culture::Get(language))->GetPluralFormIndex(count));
        }
        EXPECT_EQ(forms, expected) << language;
    }
}

TEST(PluralRule, FamiliesPickTheirFormsByTheLastDigits) {
    struct Case {
        // The reference binds to a temporary rule in each row. Brace initialization of this
        // aggregate extends the temporary's life to that of the array; a constructor taking the
        // rule would not.
        const IPluralRule& rule;
        int forms;
        std::vector<int> counts;
        std::string expected;
    };
    // The digits of the expected string match the counts one by one. PluralRule_3 gives 0 for 0, 1
    // for 1 and 21, and 2 for 11, 111 and 5, hence "011222".
    const Case cases[] = {
        {PluralRule_3(), 3, {0, 1, 21, 11, 111, 5}, "011222"},
        {PluralRule_5(), 3, {1, 0, 19, 101, 20, 120}, "011122"},
        {PluralRule_7(), 3, {1, 21, 101, 2, 4, 22, 104, 11, 12, 14, 5, 20, 111, 112}, "00011112222222"},
        {PluralRule_19(), 3, {1, 21, 101, 2, 4, 22, 104, 11, 12, 14, 5, 20, 111, 112}, "00011112222222"},
        {PluralRule_8(), 3, {1, 2, 4, 5, 22}, "01122"},
        {PluralRule_10(), 4, {1, 101, 2, 102, 3, 4, 103, 5, 11, 100}, "0011222333"},
        {PluralRule_11(), 5, {1, 2, 3, 6, 7, 10, 11, 0}, "01223344"},
        {PluralRule_12(), 6, {0, 1, 2, 3, 10, 103, 11, 99, 111, 100, 101, 102, 200}, "5012224443333"},
        {PluralRule_13(), 4, {1, 0, 10, 110, 11, 19, 20, 120}, "01112233"},
        {PluralRule_15(), 2, {1, 21, 11, 111, 2}, "00111"},
        {PluralRule_16(), 5, {1, 11, 71, 91, 2, 12, 3, 4, 9, 13, 19, 79, 1'000'000, 2'000'000, 0}, "044414222444334"},
        {PluralRule_17(), 2, {0, 1, 5}, "011"},
        {PluralRule_18(), 6, {0, 1, 2, 3, 4, 5, 6, 7}, "01235545"},
    };
    for (const Case& test : cases) {
        std::string forms;
        for (const int count : test.counts) {
            forms += std::to_string(test.rule.GetPluralFormIndex(count));
        }
        // The number of forms is checked separately, since the sampled indices alone do not tell
        // how many a text must supply.
        EXPECT_EQ(test.rule.PluralForms(), test.forms) << test.expected;
        EXPECT_EQ(forms, test.expected);
    }
}

// Brazilian Portuguese counts zero as one, as French does, and the rest of Portuguese does not.
TEST(PluralRule, EachOfferedLanguageTakesItsFamily) {
    const auto& one = typeid(PluralRule_0);
    const auto& english = typeid(PluralRule_1);
    const auto& french = typeid(PluralRule_2);
    const auto& russian = typeid(PluralRule_7);
    // The map holds pointers because references cannot be stored as its values. They stay valid,
    // as type_info objects live until the program ends.
    const std::map<std::string_view, const std::type_info*> expected{
        {"en", &english},    {"es", &english}, {"es-mx", &english}, {"pt-br", &french},
        {"pt-pt", &english}, {"fr", &french},  {"de", &english},    {"it", &english},
        {"nl", &english},    {"id", &english}, {"ru", &russian},    {"tr", &one},
        {"ja", &one},        {"ko", &one},     {"zh-cn", &one},     {"zh-hk", &one}};
    // With equal sizes and the lookup by at below, which throws for an unknown code, each offered
    // language has its entry and no entry is left over.
    ASSERT_EQ(expected.size(), AppLanguage::AvailableLanguages.size());
    const auto familyOf = [](const Culture& culture) -> const std::type_info& {
        const std::unique_ptr<IPluralRule> rule = LocalizationManager::CreatePluralRule(culture);
        const IPluralRule& made = *rule;
        // typeid on a reference to a polymorphic type names the object's actual class, not
        // IPluralRule. The result may be returned although the rule itself is destroyed here.
        return typeid(made);
    };
    for (const std::string_view code : AppLanguage::AvailableLanguages) {
        EXPECT_EQ(familyOf(Culture::Get(code)), *expected.at(code)) << code;
    }
    // A culture's name is matched without regard to case, and the culture without a language
    // counts as English does.
    EXPECT_EQ(familyOf(Culture::Get("PT-br")), french);
    EXPECT_EQ(familyOf(Culture::Invariant()), english);
}

}  // namespace

}  // namespace Brantel::Vovezur
