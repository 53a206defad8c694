/*
 * Loads the text table, fallback font and plural rule of a language and answers text lookups from
 * them. `Load` starts an asset group whose two handlers drive the rest: success installs the table
 * and fonts, then completes the task, while failure starts over with English and fails the task
 * only if English fails too. `_currentCulture` ties the steps together, since the ids of table and
 * font are derived from it again when the assets arrive. Lookups, plural forms and number formats
 * then read the installed state.
 */
#include "privacy/localization/localization_manager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/app_core.h"
#include "app/assets/font_asset_configuration.h"
#include "app/services/crash_reporter.h"
#include "core/assets/asset_loaders.h"
#include "libs/analytics/audience/audience_manager.h"
#include "libs/core/crypt/encrypted_ctr_stream.h"
#include "libs/core/settings/settings.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "platform/canvas/text/font.h"
#include "privacy/localization/app_language.h"
#include "privacy/localization/library/localization_runtime_settings.h"
#include "privacy/localization/localization_settings.h"
#include "privacy/localization/plural_rules.h"

namespace Brantel::Vovezur {
namespace {

// In calendar order, because `GetMonthName` indexes it by month. These are parts of keys, not
// texts to show.
constexpr std::array<std::string_view, 12> kMonthKeys{"january",   "february", "march",    "april",
                                                      "may",       "june",     "july",     "august",
                                                      "september", "october",  "november", "december"};

Culture English() {
    return Culture::Get(AppLanguage::FallbackLanguage);
}

// A culture with the code `de` gives `localization_strings_de`. The id is computed once to
// register the table and again to read it, so it must depend on the culture alone.
std::string TableIdOf(const Culture& culture) {
    return "localization_strings_" + AppLanguage::CodeOf(culture);
}

std::string_view FontIdOf(const Culture& culture) {
    return LanguageFonts::FallbackConfigurationOf(AppLanguage::CodeOf(culture));
}

char ReadPluralDelimiter() {
    const std::string delimiter = Settings::Fetch<LocalizationSettings>()->PluralizationDelimiter;
    // Only the first character of the setting counts, and an empty setting means a comma.
    return delimiter.empty() ? ',' : delimiter.front();
}

// European Portuguese gets its separators set explicitly; other cultures pass through unchanged.
// Since `SetCulture` stores the result, `FormatNumber` and `FormatPercent` pick up the change.
Culture Sanitize(const Culture& culture) {
    if (culture.Name() != "pt-PT") return culture;
    return culture.WithNumbers({.decimalSeparator = ",", .groupSeparator = "."});
}

template <class Rule>
std::unique_ptr<IPluralRule> Make() {
    return std::make_unique<Rule>();
}

struct PluralLanguages {
    /// Three-letter codes.
    std::string_view languages;
    // A function instead of a rule object lets the table be `constexpr` and gives each load a rule
    // of its own.
    std::unique_ptr<IPluralRule> (*create)();
};

/// Languages that no row names, and a culture without a three-letter code, take the English rule.
constexpr PluralLanguages kPluralLanguages[] = {
    {"jpn kor zho tha tur fas lao", &Make<PluralRule_0>},
    {"eng deu nld dan swe nno fao fry est fin hun eus ell heb ita por spa cat vie", &Make<PluralRule_1>},
    {"fra lin", &Make<PluralRule_2>},
    {"lav ltg", &Make<PluralRule_3>},
    {"gla", &Make<PluralRule_4>},
    {"ron", &Make<PluralRule_5>},
    {"lit", &Make<PluralRule_6>},
    {"rus ukr bel", &Make<PluralRule_7>},
    {"slk ces", &Make<PluralRule_8>},
    {"pol", &Make<PluralRule_9>},
    {"slv wen", &Make<PluralRule_10>},
    {"gle", &Make<PluralRule_11>},
    {"ara", &Make<PluralRule_12>},
    {"mlt", &Make<PluralRule_13>},
    {"isl mkd", &Make<PluralRule_15>},
    {"bre", &Make<PluralRule_16>},
    {"jiv", &Make<PluralRule_17>},
    {"cym", &Make<PluralRule_18>},
    {"hrv bos srp", &Make<PluralRule_19>},
};

// Describes the arguments for an error message. One to three are listed by value, as in "3 & x as
// arguments" or "3 as argument"; none, or more than three, are only counted, as in "0 arguments".
std::string DescribeArguments(std::span<const FormatArg> args) {
    constexpr size_t kMostListed = 3;
    if (args.empty() || args.size() > kMostListed) return fmt::format("{} arguments", args.size());
    std::vector<std::string> values;
    for (const FormatArg& arg : args) {
        values.push_back(FormatValue(arg));
    }
    return Strings::Join(values, " & ") + (args.size() == 1 ? " as argument" : " as arguments");
}

}  // namespace

LocalizationManager::LocalizationManager()
    : _logger(LogChannels::Engine("LocalizationManager", LogLevel::Error | LogLevel::Warning)),
      _pluralDelimiter(ReadPluralDelimiter()) {
    // A saved language goes before that of the device. Whichever is taken is replaced by English
    // if the app does not offer it, and the outcome is saved right away, so the next start finds a
    // saved language.
    Culture culture = LocalizationPrefs::HasSavedLanguage() ? LocalizationPrefs::Language()
                                                            : AppCore::Instance().Language().DeviceCultureInfo;
    if (!AppLanguage::IsAvailable(culture)) culture = English();
    LocalizationPrefs::SetLanguage(culture);
    // Sets the culture only. The table and the plural rule arrive with `Load`; until then
    // `GetPluralForm` returns nothing.
    SetCulture(culture);
}

LocalizationManager::~LocalizationManager() = default;

Task<bool> LocalizationManager::Load(const Culture& culture) {
    // A load that this one overtakes never finishes: whoever waits for it would wait for good, so it waits for this
    // one.
    if (!_assetsCompletionTask || _assetsCompletionTask->GetTask().IsCompleted()) _assetsCompletionTask.emplace();
    const Task<bool> task = _assetsCompletionTask->GetTask();
    StartLoading(culture);
    return task;
}

// The returned false says nothing about the load: a failure surfaces by asking the faulted task
// for its result.
bool LocalizationManager::NotifyIfCriticalFailure() const {
    if (_assetsCompletionTask && _assetsCompletionTask->GetTask().IsFaulted())
        _assetsCompletionTask->GetTask().Result();
    return false;
}

void LocalizationManager::SetCulture(const Culture& culture) {
    Audience::AudienceManager::SetUserLanguage(AppLanguage::CodeOf(culture));
    CrashReporter::SetLanguage(AppLanguage::CodeOf(culture));
    // The reporting services get the code of the culture as passed in, while the manager keeps the
    // adjusted one.
    _currentCulture = Sanitize(culture);
}

void LocalizationManager::StartLoading(const Culture& culture) {
    // Must come first: the plural rule and the ids of table and font below are all taken from
    // `_currentCulture`.
    SetCulture(culture);
    _plural = CreatePluralRule(_currentCulture);

    // The former group is kept instead of dropped here; `OnAssetsLoaded` releases its assets once
    // the new table has been read successfully.
    _prevLoader = std::exchange(_nextLoader, MakeShared<AbstractAssetLoaderGroup>(this));
    // Heard no more from now on, not only once this load is installed: a load that this one overtakes would otherwise
    // install itself on finishing, reading its table out of this group, which has not loaded it.
    if (_prevLoader) {
        _prevLoader->OnRequestsSuccess.RemoveAll(this);
        _prevLoader->OnRequestsError.RemoveAll(this);
    }
    _nextLoader->OnRequestsSuccess.Add(this, &LocalizationManager::OnAssetsLoaded);
    _nextLoader->OnRequestsError.Add(this, &LocalizationManager::OnAssetsFailed);
    _nextLoader->Register<TextAsset>(TableIdOf(_currentCulture));
    // An empty id means that the language needs no fallback font. `OnAssetsLoaded` makes the same
    // test, so it asks only for a font that was registered.
    if (const auto fontId = FontIdOf(_currentCulture); !fontId.empty()) {
        _nextLoader->Register<FontAssetConfiguration>(fontId);
    }
    // Comes last, so that the handlers are attached and the assets registered before loading
    // begins.
    _nextLoader->Load();
}

std::optional<StringTable> LocalizationManager::ReadTable(std::string_view id) const try {
    const Shared<TextAsset> file = _nextLoader->GetAsset<TextAsset>(id);
    const bool isEncrypted = Settings::Fetch<Localization::LocalizationRuntimeSettings>()->HasEncryptedStorage;
    return LocalizationJson::Deserialize(isEncrypted ? EncryptedCTRStream::Decrypt(file->Text()) : file->Text());
} catch (const Exception& error) {
    // The fallback's own log line does not say that the table came but is damaged, nor what in it is wrong; without
    // this line a table broken by an edit would look like one that is missing from the package.
    _logger.ErrorFormat("Failed to read {0}: {1}", id, error.what());
    return std::nullopt;
}

void LocalizationManager::OnAssetsLoaded() {
    const std::string tableId = TableIdOf(_currentCulture);
    std::optional<StringTable> table = ReadTable(tableId);
    // The strings now live in the parsed table, so the raw text can go, even when reading it
    // failed. The font stays with the group, as it remains in use.
    _nextLoader->Release<TextAsset>(tableId);
    // A table that does not decrypt or parse is taken for a failed load and falls back as one: left to stop the
    // install, it would leave the load's task unfinished, and the boot or the language screen waiting for good.
    if (!table) return OnAssetsFailed();

    if (_prevLoader) _prevLoader->ReleaseAll();
    const std::string_view fontId = FontIdOf(_currentCulture);
    // Passing null for a language without a fallback font removes the one that the previous
    // language had set.
    _fonts.SetFallback(fontId.empty() ? nullptr : _nextLoader->GetAsset<FontAssetConfiguration>(fontId));
    Fonts::SetLineBreakLocale(std::string(LanguageFonts::LineBreakLocaleOf(AppLanguage::CodeOf(_currentCulture))));

    // The table goes in before the flag is set, the listeners run and the task completes, so
    // whoever is notified already finds the new texts.
    SetLocales(std::move(*table));
    _isLoaded = true;
    // A listener that fails must not leave the boot or the language screen waiting.
    Diagnostics::Guard([&] { OnLocalizationLoaded(); });
    _assetsCompletionTask->TrySetResult(true);
}

// Also reached from `OnAssetsLoaded` when the table cannot be read. Listeners are told before the
// retry, while `_currentCulture` still names the language that failed. If German fails, they hear
// of German, English is saved as the language and loaded, and the task stays open, so the waiting
// caller gets true once English is in.
void LocalizationManager::OnAssetsFailed() {
    _logger.Error("Failed to load assets - Fallback to english");
    Diagnostics::Guard([&] { OnLocalizationFailed(_currentCulture); });
    // This test ends the retries: a failure of English itself goes on to fail the task.
    if (_currentCulture != English()) {
        LocalizationPrefs::SetLanguage(English());
        return StartLoading(English());
    }
    _logger.Error("Failed to load the fallback language - Game not bootable");
    _assetsCompletionTask->TrySetException(
        std::make_exception_ptr(Exception("LocalizationManager: critical failure loading addressable content")));
}

std::unique_ptr<IPluralRule> LocalizationManager::CreatePluralRule(const Culture& culture) {
    // Has to precede the table: Brazilian and European Portuguese share the code `por`, whose row
    // gives `PluralRule_1`.
    if (Strings::EqualsIgnoreCase(culture.Name(), "pt-BR")) return Make<PluralRule_2>();
    const std::string language = culture.ThreeLetterLanguage();
    // The rows are searched as plain substrings, and an empty code would be found in the first
    // row. Three letters can match only a whole code, because the codes are separated by spaces.
    if (language.size() == 3) {
        for (const PluralLanguages& row : kPluralLanguages) {
            if (Strings::Contains(row.languages, language)) return row.create();
        }
    }
    return Make<PluralRule_1>();
}

// The default font is set apart from any language load, which replaces only the fallback.
void LocalizationManager::SetDefaultFonts(const Shared<FontAssetConfiguration>& configuration) {
    _fonts.SetDefault(configuration);
    _areFontsAdded = true;
    OnFontsLoaded();
}

bool LocalizationManager::HasKey(std::string_view key) const {
    return _locales.Find(key) != nullptr;
}

std::string LocalizationManager::GetString(std::string_view localizationNamespace, std::string_view entry,
                                           std::string_view field) const {
    fmt::memory_buffer key;
    fmt::format_to(std::back_inserter(key), "{}{}{}{}{}", localizationNamespace, Separator, entry, Separator, field);
    return GetString({key.data(), key.size()});
}

// The default stands in for an empty or unknown key only. A key whose text is empty gives that
// empty text.
std::string LocalizationManager::GetOrDefault(std::string_view key, std::string_view defaultValue) const {
    const std::string* text = key.empty() ? nullptr : _locales.Find(key);
    return text != nullptr ? *text : std::string(defaultValue);
}

std::optional<std::string> LocalizationManager::GetPluralForm(std::string_view key, int number) const {
    if (_plural == nullptr) return std::nullopt;
    // The text holds all forms in the order of the rule's indices, split at the delimiter. With a
    // rule of two forms, "coin,coins" fits, while "a,b,c" is logged as an error and gives "a".
    const std::vector<std::string> forms = Strings::Split(GetString(key), _pluralDelimiter);
    if (std::ssize(forms) == _plural->PluralForms()) {
        // The lowest number has no positive counterpart: its absolute value would overflow.
        return forms[_plural->GetPluralFormIndex(std::abs(std::max(number, -std::numeric_limits<int>::max())))];
    }
    _logger.ErrorFormat("Wrong amount of pluralizations. Expected {0}. Got {1}. Returning first pluralization",
                        _plural->PluralForms(), forms.size());
    return forms.front();
}

std::string LocalizationManager::GetCountedString(std::string_view key, int number) const {
    std::string text = GetString(key);
    // A text without the delimiter is the same for every number and is returned as it is; sending
    // it to `GetPluralForm` would log an error under a rule with several forms. Before the first
    // load there is no rule, and a text with the delimiter gives an empty string.
    if (text.find(_pluralDelimiter) == std::string::npos) return text;
    return GetPluralForm(key, number).value_or(std::string());
}

std::string LocalizationManager::FormatStringList(std::string_view key, std::span<const FormatArg> args) const {
    return FormatText(key, GetString(key), args);
}

std::string LocalizationManager::FormatCountedString(std::string_view key, int count, const FormatArg& argument) const {
    return FormatText(key, GetCountedString(key, count), std::span(&argument, 1));
}

std::string LocalizationManager::FormatText(std::string_view key, const std::string& format,
                                            std::span<const FormatArg> args) const {
    // A translation whose placeholders do not fit the arguments must not throw into the screen
    // that shows it. The message, with key, format and arguments, is logged and returned in place
    // of the text.
    try {
        return FormatList(format, args);
    } catch (const FormatException&) {
        std::string message =
            fmt::format("Invalid format for key: {} - {} with {}.", key, format, DescribeArguments(args));
        _logger.Error(message);
        return message;
    }
}

std::string LocalizationManager::FormatNumber(const FormatArg& number) const {
    return FormatValue(number, NumberFormatter, _currentCulture);
}

std::string LocalizationManager::FormatPercent(double percent) const {
    const NumberSymbols& symbols = _currentCulture.Numbers();
    // The number is not scaled here: pass 12.5 for 12.5 percent, not 0.125. The culture decides
    // which symbols stand before and after it.
    return symbols.percentPrefix + FormatValue(percent, "0.##", _currentCulture) + symbols.percentSuffix;
}

std::string LocalizationManager::FormatDateSimplified(DateTime date) const {
    // The month goes before the day in every language, and the year is left out.
    return fmt::format("{} {}", GetMonthName(date.Month()), date.Day());
}

std::string LocalizationManager::GetMonthName(int month) const {
    // Months count from 1, so 1 gives index 0, january, and 12 gives index 11, december.
    return GetString("ui", "months", At(kMonthKeys, month - 1));
}

}  // namespace Brantel::Vovezur
