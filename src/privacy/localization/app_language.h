#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/culture.h"

namespace Brantel::Vovezur {

/// The device's language as a platform reports it, without a region.
enum class SystemLanguage {
    Unknown,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Turkish,
};

/// The platform's locale query. Each answer is a text such as "pt_BR", "pt" and "BR", and throws when the platform
/// cannot tell.
struct LocaleQuery {
    /// Answers from a system locale such as "pt_BR.UTF-8" or "zh-Hant-HK", never failing.
    static LocaleQuery FromLocale(std::string_view locale);

    std::function<std::string()> LanguageId;
    std::function<std::string()> Language;
    std::function<std::string()> Region;
};

/// The device's language as one of those that the game offers, and its region; found once at the start.
class AppLanguage {
public:
    static constexpr std::string_view FallbackLanguage = "en";
    static constexpr std::string_view FallbackRegion = "us";
    static constexpr std::string_view ChineseSpeaking = "zh";
    /// What a device that says no more than Chinese gets.
    static constexpr std::string_view ChineseFallback = "zh_CN";
    static constexpr char Underscore = '_';
    static constexpr std::string_view UnderscoreString = "_";
    static constexpr char Separator = '-';
    static constexpr std::string_view SeparatorString = "-";
    /// In the order of the language picker.
    static constexpr std::array<std::string_view, 16> AvailableLanguages{
        "en", "es", "es-mx", "pt-br", "pt-pt", "fr", "de", "it", "nl", "id", "ru", "tr", "ja", "ko", "zh-cn", "zh-hk"};
    /// Language codes that a device may still give, with the codes that replaced them.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> DeprecatedLanguageCodes{
        {{"iw", "he"}, {"in", "id"}, {"ji", "yi"}}};

    /// From the device's locale.
    AppLanguage();
    /// From a locale such as "pt_BR.UTF-8" or "zh-Hant-HK".
    explicit AppLanguage(std::string_view locale);
    /// A failing answer is reported to the crash reporter and gives way to the next fallback: at worst English and
    /// "us".
    explicit AppLanguage(LocaleQuery query);

    /// The first that the game offers of the culture of the device's language id, that of its language, and English.
    Culture GetLanguageFromDevice() const;
    /// The device's language and region, "pt-BR"; nothing when the device gives none.
    std::optional<std::string> GetLanguageID() const;
    /// The device's language alone, "pt".
    std::optional<std::string> GetLanguage() const;

    /// The culture's name in lower case, as in `AvailableLanguages` and in the keys of assets.
    static std::string CodeOf(const Culture& culture);
    static bool IsAvailable(const Culture& culture);
    /// The offered culture of that name, or else its parent: "fr-CA" gives "fr"; nothing for one that is not offered.
    static std::optional<Culture> GetCultureInfo(std::string_view language);
    /// The offered culture of a language as the platform names it; nothing for one that is not offered, and for
    /// Chinese without its script.
    static std::optional<Culture> GetCultureInfo(SystemLanguage language);
    /// A locale text as cultures are named: "pt_BR" gives "pt-BR", a Chinese one loses its script ("zh_Hans_CN" gives
    /// "zh-cn"), and a deprecated code gives its replacement. Nothing for an empty text.
    static std::optional<std::string> Sanitize(std::string_view baseValue);
    /// The language and the region of a Chinese code, without the script between them: "zh-hant-hk" gives "zh_hk".
    static std::string SanitizeChinese(std::string_view baseValue);

    /// English where the device's language is not offered.
    Culture DeviceCultureInfo;
    /// In lower case.
    std::string DeviceRegion;

private:
    LocaleQuery _query;
};

}  // namespace Brantel::Vovezur
