#include "privacy/localization/app_language.h"

#include <algorithm>
#include <vector>

#include "platform/base/text.h"
#include "platform/device/device_info.h"

namespace Brantel::Vovezur {
namespace {

constexpr size_t kScriptLength = 4;

}  // namespace

AppLanguage::AppLanguage() : AppLanguage(DeviceInfo::Facts().locale) {}

AppLanguage::AppLanguage(std::string_view locale) {
    // A system locale carries its encoding and a modifier after the language id: "de_DE.UTF-8@euro".
    _languageId = std::string(locale.substr(0, locale.find_first_of(".@")));
    const std::vector<std::string> parts = Strings::Split(
        Strings::Replace(_languageId, UnderscoreString, SeparatorString), Separator, Strings::EmptyParts::Remove);
    _language = parts.empty() ? std::string() : parts.front();
    // The last part is the region, unless it is a script such as "Hans".
    if (parts.size() > 1 && parts.back().size() != kScriptLength) _region = parts.back();

    DeviceCultureInfo = GetLanguageFromDevice();
    DeviceRegion = Strings::ToLower(_region.empty() ? FallbackRegion : std::string_view(_region));
}

Culture AppLanguage::GetLanguageFromDevice() const {
    if (const std::optional<std::string> id = GetLanguageID())
        if (std::optional<Culture> culture = GetCultureInfo(*id)) return *std::move(culture);
    if (const std::optional<std::string> language = GetLanguage())
        if (std::optional<Culture> culture = GetCultureInfo(*language)) return *std::move(culture);
    return Culture::Get(FallbackLanguage);
}

std::optional<std::string> AppLanguage::GetLanguageID() const {
    return Sanitize(_languageId);
}

std::optional<std::string> AppLanguage::GetLanguage() const {
    return Sanitize(_language);
}

std::string AppLanguage::CodeOf(const Culture& culture) {
    return Strings::ToLower(culture.Name());
}

bool AppLanguage::IsAvailable(const Culture& culture) {
    return std::ranges::find(AvailableLanguages, CodeOf(culture)) != AvailableLanguages.end();
}

std::optional<Culture> AppLanguage::GetCultureInfo(std::string_view language) {
    if (language.empty()) return std::nullopt;
    const std::optional<Culture> culture = Culture::Find(language);
    if (!culture || IsAvailable(*culture)) return culture;
    const Culture parent = culture->Parent();
    if (IsAvailable(parent)) return parent;
    if (CodeOf(parent) == ChineseSpeaking) return Culture::Find(ChineseFallback);
    return std::nullopt;
}

std::optional<std::string> AppLanguage::Sanitize(std::string_view baseValue) {
    if (baseValue.empty()) return std::nullopt;
    std::string value(baseValue);
    if (const std::string lower = Strings::ToLower(value); lower.starts_with(ChineseSpeaking))
        value = SanitizeChinese(lower);
    if (value == ChineseSpeaking) return std::string(ChineseFallback);
    value = Strings::Replace(value, UnderscoreString, SeparatorString);
    for (const auto& [deprecated, current] : DeprecatedLanguageCodes) {
        if (value == deprecated) return std::string(current);
    }
    return value;
}

std::string AppLanguage::SanitizeChinese(std::string_view baseValue) {
    const char separator = Strings::Contains(baseValue, UnderscoreString)  ? Underscore
                           : Strings::Contains(baseValue, SeparatorString) ? Separator
                                                                           : '\0';
    if (separator == '\0') return std::string(baseValue);
    const std::vector<std::string> parts = Strings::Split(baseValue, separator);
    if (parts.size() < 2) return std::string(baseValue);
    return parts.front() + Underscore + parts.back();
}

}  // namespace Brantel::Vovezur
