#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/localization/text_lookup.h"
#include "libs/core/logging/log.h"
#include "platform/base/culture.h"
#include "platform/base/event.h"
#include "platform/base/format.h"
#include "platform/base/task.h"
#include "privacy/localization/language_fonts.h"
#include "privacy/localization/localization_json.h"

namespace Brantel::Vovezur {

class AbstractAssetLoaderGroup;
class IPluralRule;

/// Owns the game's language: loads its texts and fonts, looks texts up and formats them. A missing key reads as the
/// empty text. A language that cannot be loaded gives way to English, and without English the game cannot start.
class LocalizationManager : public TextLookup {
public:
    /// Joins a key's namespace, entry and field.
    static constexpr std::string_view Separator = ".";
    /// Whole numbers with the language's group separators.
    static constexpr std::string_view NumberFormatter = "n0";

    /// Chooses the language (the stored one, else the device's, else English) and loads nothing.
    LocalizationManager();
    ~LocalizationManager() override;

    Task<bool> LoadDefault() { return Load(_currentCulture); }
    /// Ends once this language, or English in its place, is installed; until then the one before goes on answering. It
    /// does not store the choice: see `LocalizationPrefs`.
    Task<bool> Load(const Culture& culture);
    /// Throws if English has failed to load.
    bool NotifyIfCriticalFailure() const;
    bool IsLoaded() const { return _isLoaded; }
    bool AreFontsAdded() const { return _areFontsAdded; }
    bool IsFullyLoaded() const { return _isLoaded && _areFontsAdded; }
    const Culture& CurrentCulture() const { return _currentCulture; }
    /// Changes what the texts are formatted for, and loads nothing.
    void SetCurrentCulture(const Culture& culture) { _currentCulture = culture; }

    const StringTable& Locales() const { return _locales; }
    /// Replaces the table that lookups read; the labels are not told, and nothing counts as loaded.
    void SetLocales(StringTable table) { _locales = std::move(table); }

    /// The rule of a language's plural texts: Brazilian Portuguese's own, else that of its three-letter language code,
    /// else the English one.
    static std::unique_ptr<IPluralRule> CreatePluralRule(const Culture& culture);

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key) const override { return GetOrDefault(key, {}); }
    std::string GetString(std::string_view localizationNamespace, std::string_view entry, std::string_view field) const;
    std::string GetOrDefault(std::string_view key, std::string_view defaultValue) const;
    /// The form of a plural text for that count, its holes not yet filled. None before any load.
    std::optional<std::string> GetPluralForm(std::string_view key, int number) const;
    /// The text of a key for that count: its plural form when the text holds several, else the text as it stands.
    /// A text with one form only would otherwise log the plural error in every language whose rule has more forms.
    std::string GetCountedString(std::string_view key, int number) const;

    std::string FormatStringList(std::string_view key, std::span<const FormatArg> args) const override;
    /// The form of the key's text for that count, filled with the argument as `FormatString` fills a text.
    std::string FormatCountedString(std::string_view key, int count, const FormatArg& argument) const;
    std::string FormatNumber(const FormatArg& number) const override;
    /// A number of hundredths, to two decimals at most, as the language writes a percentage: "2.99%", "2,99 %".
    std::string FormatPercent(double percent) const;
    /// "March 7".
    std::string FormatDateSimplified(DateTime date) const;
    /// `month` is 1 to 12.
    std::string GetMonthName(int month) const;

    void SetDefaultFonts(const Shared<FontAssetConfiguration>& configuration);
    Shared<Font> GetDefaultFont() const { return _fonts.GetDefaultFont(); }
    Shared<TextStyle> GetDefaultMaterial(const Shared<Font>& font) const { return _fonts.GetDefaultMaterial(font); }

    Event<> OnFontsLoaded;
    Event<Culture> OnLocalizationFailed;

private:
    void SetCulture(const Culture& culture);
    void StartLoading(const Culture& culture);
    std::optional<StringTable> ReadTable(std::string_view id) const;
    /// The text filled, or the message that it does not fit, logged.
    std::string FormatText(std::string_view key, const std::string& format, std::span<const FormatArg> args) const;
    void OnAssetsLoaded();
    void OnAssetsFailed();

    Log _logger;
    char _pluralDelimiter;
    Culture _currentCulture;
    std::unique_ptr<IPluralRule> _plural;
    StringTable _locales;
    LanguageFonts _fonts;
    bool _isLoaded = false;
    bool _areFontsAdded = false;
    Shared<AbstractAssetLoaderGroup> _nextLoader;
    Shared<AbstractAssetLoaderGroup> _prevLoader;
    std::optional<TaskCompletionSource<bool>> _assetsCompletionTask;
};

}  // namespace Brantel::Vovezur
