#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/culture.h"

namespace Brantel::Vovezur {

/// The device's language as one of those that the game offers, and its region; found once at the start.
class AppLanguage {
public:
    static constexpr std::string_view FallbackLanguage = "en";
    static constexpr std::string_view FallbackRegion = "us";
    /// In the order of the language picker.
    static constexpr std::array<std::string_view, 16> AvailableLanguages{
        "en", "es", "es-mx", "pt-br", "pt-pt", "fr", "de", "it", "nl", "id", "ru", "tr", "ja", "ko", "zh-cn", "zh-hk"};

    /// From the device's locale.
    AppLanguage();
    /// From a locale such as "pt_BR.UTF-8" or "zh-Hant-HK".
    explicit AppLanguage(std::string_view locale);

    /// The culture's name in lower case, as in `AvailableLanguages` and in the keys of assets.
    static std::string CodeOf(const Culture& culture);
    static bool IsAvailable(const Culture& culture);
    /// The offered culture of that name, or else that of its language: "fr-CA" gives "fr".
    static std::optional<Culture> GetCultureInfo(std::string_view language);

    /// English where the device's language is not offered.
    Culture DeviceCultureInfo;
    /// In lower case.
    std::string DeviceRegion;
};

}  // namespace Brantel::Vovezur
