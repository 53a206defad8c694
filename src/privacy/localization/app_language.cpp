/*
 * Turns the device's locale into a language that the game offers and a lower-case region. A
 * LocaleQuery supplies the raw texts, Sanitize brings them into the form of culture names, and
 * GetCultureInfo matches them against the offered languages. The constructor runs this once and
 * stores the results, so a failing query ends in a fallback and a crash report rather than an
 * exception.
 */
#include "privacy/localization/app_language.h"

#include <algorithm>
#include <vector>

#include "libs/core/crash_reports.h"
#include "platform/base/text.h"
#include "platform/device/device_info.h"

namespace Brantel::Vovezur {
namespace {

constexpr size_t kScriptLength = 4;

}  // namespace

// Splits "de_DE.UTF-8@euro" into the id "de_DE", the language "de" and the region "DE".
// "zh-Hant-HK" gives the region "HK", while "zh-Hans" gives none because its last part is a
// script. An empty locale gives three empty texts.
LocaleQuery LocaleQuery::FromLocale(std::string_view locale) {
    // A system locale carries its encoding and a modifier after the language id: "de_DE.UTF-8@euro".
    std::string languageId(locale.substr(0, locale.find_first_of(".@")));
    const std::vector<std::string> parts =
        Strings::Split(Strings::Replace(languageId, AppLanguage::UnderscoreString, AppLanguage::SeparatorString),
                       AppLanguage::Separator, Strings::EmptyParts::Remove);
    std::string language = parts.empty() ? std::string() : parts.front();
    // The last part is the region, unless it is a script such as "Hans".
    std::string region = parts.size() > 1 && parts.back().size() != kScriptLength ? parts.back() : std::string();
    // The lambdas own copies of the texts, so the query stays valid after the caller's locale view
    // is gone.
    return {.LanguageId = [languageId] { return languageId; },
            .Language = [language] { return language; },
            .Region = [region] { return region; }};
}

AppLanguage::AppLanguage() : AppLanguage(DeviceInfo::Facts().locale) {}

AppLanguage::AppLanguage(std::string_view locale) : AppLanguage(LocaleQuery::FromLocale(locale)) {}

AppLanguage::AppLanguage(LocaleQuery query) : _query(std::move(query)) {
    // Assigned in the body because it reads _query, which is declared after the public fields and
    // so is constructed after them.
    DeviceCultureInfo = GetLanguageFromDevice();
    std::string region;
    try {
        // An empty std::function throws bad_function_call, which is a std::exception, so an unset
        // answer also ends in the fallback region.
        region = _query.Region();
    } catch (const std::exception&) {
        CrashReports::LogVovezurException("Error when trying to fetch locale", std::current_exception());
    }
    DeviceRegion = Strings::ToLower(region.empty() ? FallbackRegion : std::string_view(region));
}

// Tries the full id before the bare language, so a regional variant such as "pt-BR" wins where it
// is offered. For Polish neither "pl-PL" nor "pl" is offered, which leaves English.
Culture AppLanguage::GetLanguageFromDevice() const {
    if (const std::optional<std::string> id = GetLanguageID())
        if (std::optional<Culture> culture = GetCultureInfo(*id)) return *std::move(culture);
    if (const std::optional<std::string> language = GetLanguage())
        if (std::optional<Culture> culture = GetCultureInfo(*language)) return *std::move(culture);
    return Culture::Get(FallbackLanguage);
}

// The try block spans the whole body, so a failure in Sanitize is reported just like one in the
// query.
std::optional<std::string> AppLanguage::GetLanguageID() const try {
    return Sanitize(_query.LanguageId());
} catch (const std::exception&) {
    CrashReports::LogVovezurException("Error when trying to fetch language ID", std::current_exception());
    return std::nullopt;
}

std::optional<std::string> AppLanguage::GetLanguage() const try {
    return Sanitize(_query.Language());
} catch (const std::exception&) {
    CrashReports::LogVovezurException("Error when trying to fetch language", std::current_exception());
    return std::nullopt;
}

std::string AppLanguage::CodeOf(const Culture& culture) {
    return Strings::ToLower(culture.Name());
}

// Matches on the lower-case name, so the entries of AvailableLanguages must be in lower case too.
bool AppLanguage::IsAvailable(const Culture& culture) {
    return std::ranges::find(AvailableLanguages, CodeOf(culture)) != AvailableLanguages.end();
}

std::optional<Culture> AppLanguage::GetCultureInfo(std::string_view language) {
    if (language.empty()) return std::nullopt;
    const std::optional<Culture> culture = Culture::Find(language);
    // Also passes on the empty result when no culture has that name.
    if (!culture || IsAvailable(*culture)) return culture;
    const Culture parent = culture->Parent();
    if (IsAvailable(parent)) return parent;
    // Plain "zh" is not in the offered list, so a Chinese variant whose parent it is gets the
    // Chinese fallback instead of nothing.
    if (CodeOf(parent) == ChineseSpeaking) return Culture::Find(ChineseFallback);
    return std::nullopt;
}

std::optional<Culture> AppLanguage::GetCultureInfo(SystemLanguage language) {
    static constexpr std::pair<SystemLanguage, std::string_view> kOffered[] = {
        {SystemLanguage::Dutch, "nl"},
        {SystemLanguage::English, "en"},
        {SystemLanguage::French, "fr"},
        {SystemLanguage::German, "de"},
        {SystemLanguage::Indonesian, "id"},
        {SystemLanguage::Italian, "it"},
        {SystemLanguage::Japanese, "ja"},
        {SystemLanguage::Korean, "ko"},
        {SystemLanguage::Portuguese, "pt-pt"},
        {SystemLanguage::Russian, "ru"},
        {SystemLanguage::Spanish, "es"},
        {SystemLanguage::Turkish, "tr"},
        {SystemLanguage::ChineseSimplified, "zh-cn"},
        {SystemLanguage::ChineseTraditional, "zh-hk"},
    };
    // Languages without an entry, such as Polish and plain Chinese, fall through to nothing.
    for (const auto& [offered, name] : kOffered) {
        if (offered == language) return Culture::Get(name);
    }
    return std::nullopt;
}

// The order matters: the Chinese step joins its parts with an underscore, which the replacement
// below turns into a hyphen. "zh_Hans_CN" becomes "zh_cn" and then "zh-cn".
std::optional<std::string> AppLanguage::Sanitize(std::string_view baseValue) {
    if (baseValue.empty()) return std::nullopt;
    std::string value(baseValue);
    // Only Chinese codes are put in lower case; other values keep the case they came in.
    if (const std::string lower = Strings::ToLower(value); lower.starts_with(ChineseSpeaking))
        value = SanitizeChinese(lower);
    if (value == ChineseSpeaking) return std::string(ChineseFallback);
    value = Strings::Replace(value, UnderscoreString, SeparatorString);
    for (const auto& [deprecated, current] : DeprecatedLanguageCodes) {
        // Compares the whole value, so "iw" gives "he" but a code with a region attached is left
        // as it is.
        if (value == deprecated) return std::string(current);
    }
    return value;
}

// Keeps the first and last parts: "zh-hant-hk" splits into "zh", "hant" and "hk" and gives
// "zh_hk". A code without a separator comes back unchanged.
std::string AppLanguage::SanitizeChinese(std::string_view baseValue) {
    const char separator = Strings::Contains(baseValue, UnderscoreString)  ? Underscore
                           : Strings::Contains(baseValue, SeparatorString) ? Separator
                                                                           : '\0';
    if (separator == '\0') return std::string(baseValue);
    const std::vector<std::string> parts = Strings::Split(baseValue, separator);
    // With a single part, front and back would be the same text and the language would be doubled.
    if (parts.size() < 2) return std::string(baseValue);
    return parts.front() + Underscore + parts.back();
}

}  // namespace Brantel::Vovezur
