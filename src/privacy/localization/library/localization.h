#pragma once

#include <string>
#include <string_view>

#include "platform/base/ref.h"

namespace Brantel::Localization {

class ITranslationProvider {
public:
    virtual ~ITranslationProvider() = default;
    virtual bool IsRightToLeftText() const = 0;
    virtual std::string GetString(std::string_view key) const = 0;
};

class ILocalizationSystem {
public:
    virtual ~ILocalizationSystem() = default;
    virtual const ITranslationProvider& TranslationProvider() const = 0;
};

/// Marks what can be registered with the facade.
class ILocalizationListener {
public:
    virtual ~ILocalizationListener() = default;
};

/// The listener that the facade holds of its own; it does nothing.
class DefaultLocalizationListener final : public ILocalizationListener {};

/// The library's facade. The game has a `LocalizationManager` of its own and installs no system here, so every key
/// reads "null".
class Localization {
public:
    static std::string GetString(std::string_view key);
    static bool IsRightToLeftText();
    static DefaultLocalizationListener& DefaultListener();
    static void RegisterListener(ILocalizationListener& listener);
    static void UnregisterListener(ILocalizationListener& listener);
};

}  // namespace Brantel::Localization
