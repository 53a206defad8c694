#pragma once

#include <optional>
#include <string>

#include "libs/core/settings/settings.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Localization {

struct LocalizationRuntimeSettings : ISettingsMergable<LocalizationRuntimeSettings> {
    using ByLanguage = std::optional<OrderedMap<std::string, std::string>>;

    /// Takes what the other has, and its `HasEncryptedStorage` in any case.
    void MergeSettings(const LocalizationRuntimeSettings& other) override;

    std::string PluralDelimiter = ";";
    std::string PersistantPath = "localization";
    /// The string tables are in the format of `EncryptedCTRStream`.
    bool HasEncryptedStorage = false;
    ByLanguage GlobalFontFallbacksByLanguage;
    ByLanguage FontFallbacksByLanguage;
};

}  // namespace Brantel::Localization
