#include "privacy/localization/app_language.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/text.h"
#include "platform/device/device_info.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::string_view kChineseSpeaking = "zh";
constexpr std::string_view kChineseFallback = "zh-CN";
constexpr std::pair<std::string_view, std::string_view> kDeprecatedLanguageCodes[] = {
    {"iw", "he"}, {"in", "id"}, {"ji", "yi"}};

struct LocaleParts {
    std::string Language;
    std::string Region;
};

/// Drops the encoding, the modifier and the script.
LocaleParts Sanitize(std::string_view locale) {
    const std::string name = Strings::ToLower(Strings::Replace(locale.substr(0, locale.find_first_of(".@")), "_", "-"));
    const std::vector<std::string> parts = Strings::Split(name, '-', Strings::EmptyParts::Remove);
    if (parts.empty()) return {};

    constexpr size_t kScriptLength = 4;
    const bool hasRegion = parts.size() > 1 && parts.back().size() != kScriptLength;
    LocaleParts result{parts.front(), hasRegion ? parts.back() : ""};
    for (const auto& [deprecated, current] : kDeprecatedLanguageCodes) {
        if (result.Language == deprecated) result.Language = current;
    }
    return result;
}

}  // namespace

AppLanguage::AppLanguage() : AppLanguage(DeviceInfo::Facts().locale) {}

AppLanguage::AppLanguage(std::string_view locale) {
    const auto [language, region] = Sanitize(locale);
    std::optional<Culture> culture = region.empty() ? std::nullopt : GetCultureInfo(language + "-" + region);
    if (!culture) culture = GetCultureInfo(language);
    DeviceCultureInfo = culture.value_or(Culture::Get(FallbackLanguage));
    DeviceRegion = region.empty() ? FallbackRegion : region;
}

std::string AppLanguage::CodeOf(const Culture& culture) {
    return Strings::ToLower(culture.Name());
}

bool AppLanguage::IsAvailable(const Culture& culture) {
    return std::ranges::find(AvailableLanguages, CodeOf(culture)) != AvailableLanguages.end();
}

std::optional<Culture> AppLanguage::GetCultureInfo(std::string_view language) {
    const std::optional<Culture> culture = language.empty() ? std::nullopt : Culture::Find(language);
    if (!culture || IsAvailable(*culture)) return culture;
    if (IsAvailable(culture->Parent())) return culture->Parent();
    if (culture->TwoLetterLanguage() == kChineseSpeaking) return Culture::Get(kChineseFallback);
    return std::nullopt;
}

}  // namespace Brantel::Vovezur
