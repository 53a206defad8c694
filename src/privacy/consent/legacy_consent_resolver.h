#pragma once

#include "libs/core/storage/file_storage.h"
#include "privacy/consent/consent_manager.h"

namespace Brantel::Vovezur {

/// Finds the age and consent that an earlier edition of the game stored, in either of its two formats, so that the
/// player is not asked again. What it finds is copied into the consent file.
class LegacyConsentDataResolver final : public Consent::IResolver {
public:
    static constexpr auto LegacyFileName = "local_storage.json";
    static constexpr auto LocalFileName = "data_consent.json";

    LegacyConsentDataResolver();
    /// Over other folders and another key, for tests.
    LegacyConsentDataResolver(std::string persistentFolder, std::string aesKey);

    bool ShouldMigrate() const override { return true; }
    Task<Shared<Consent::ConsentData>> Resolve(CancellationToken token) override;
    std::string Name() const override { return "LegacyConsentDataResolver"; }

private:
    /// The text of a file, or nothing when it is missing or cannot be read.
    Task<std::optional<std::string>> ReadText(const FileStorage& storage, std::string file, CancellationToken token);
    /// The consent model inside a profile file of the newer format; nothing when there is none.
    std::optional<Shared<Consent::ConsentData>> FromProfileFile(std::string_view text) const;

    Log _log{LogChannels::Engine("consent_resolver", LogLevel::Error)};
    FileStorage _legacyProvider;
    FileStorage _localProvider;
    std::string _aesKey;
};

}  // namespace Brantel::Vovezur
