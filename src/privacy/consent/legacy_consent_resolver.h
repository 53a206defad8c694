#pragma once

#include "libs/core/storage/file_storage.h"
#include "privacy/consent/consent_manager.h"

namespace Brantel::Vovezur {

/// The answer to the consent question as the earlier editions kept it.
enum class ConsentStatus { Default = 0, NotAsked = 1, Given = 2, Refused = 3 };

/// An earlier edition's record of the answers, which turns into the consent library's.
class IConsentDataTransformer {
public:
    virtual ~IConsentDataTransformer() = default;
    /// Null when the record knows none of the answers.
    virtual Shared<Consent::ConsentData> ToModel() const = 0;
};

/// The profile's consent file as the newer of the earlier editions wrote it: {"version":1,"data":"...",
/// "encrypted":true}, where the data is the model's JSON text or, encrypted, its Base64 text.
struct ProfileConsentModelContainer {
    int Version = 0;
    std::string Data;
    bool Encrypted = false;
};

/// The consent model of the newer earlier edition, {"age":20,"consent":2,"registrationDate":"..."}. What a file leaves
/// out keeps the defaults, which mean "not known".
class ProfileConsentModel final : public IConsentDataTransformer {
public:
    /// Present when between 1 and 199.
    std::optional<int> GetAge() const;
    /// Absent when not asked; otherwise whether it was given, so that a refusal and the default both read as false.
    std::optional<bool> GetConsent() const;
    /// Absent for the unset minimum date.
    std::optional<DateTime> GetRegistrationDate() const;
    Shared<Consent::ConsentData> ToModel() const override;

    int Age = 0;
    ConsentStatus Consent = ConsentStatus::NotAsked;
    DateTime RegistrationDate = DateTime::MinValue();
};

/// The consent part of the oldest edition's one profile file. Its dates are read but carry nothing over: the moment of
/// the answer is unknown, and the consent manager stamps the present one.
class LegacyProfileConsentModel final : public IConsentDataTransformer {
public:
    /// Null when neither the age (1 to 199) nor an answer (given, or anything but the default and not asked) is known.
    Shared<Consent::ConsentData> ToModel() const override;

    int BirthYear = 0;
    int BirthMonth = 0;
    int Age = 0;
    DateTime RegistrationDate = DateTime::MinValue();
    ConsentStatus Consent = ConsentStatus::NotAsked;
};

/// The oldest edition's profile file, {"DataConsent":{...},...}, of which only the consent part is read.
class LegacyProfileContainer final : public IConsentDataTransformer {
public:
    /// Throws `FormatException` when the file has no consent part.
    Shared<Consent::ConsentData> ToModel() const override;

    std::optional<LegacyProfileConsentModel> DataConsent;
};

/// Finds the age and consent that an earlier edition of the game stored, in either of its two formats, so that the
/// player is not asked again. What it finds is copied into the consent file.
class LegacyConsentDataResolver final : public Consent::IResolver {
public:
    static constexpr auto LegacyFileName = "local_storage.json";
    static constexpr auto LocalFileName = "data_consent.json";

    /// The key of the profile's encryption, which the earlier editions' files were written with: the profile manager's
    /// own, from the same setting.
    static std::string AesKeyBytes();

    LegacyConsentDataResolver();
    /// Over other folders and another key, for tests.
    LegacyConsentDataResolver(std::string persistentFolder, std::string aesKey);

    bool ShouldMigrate() const override { return true; }
    Task<Shared<Consent::ConsentData>> Resolve(CancellationToken token) override;
    std::string Name() const override { return "LegacyConsentDataResolver"; }

private:
    /// The model inside a container file of the newer format; nothing when the file is missing, holds no model or
    /// cannot be read, which is logged.
    template <class T>
    Task<std::optional<T>> TryToFetchLatest(const FileStorage& storage, std::string file, CancellationToken token);
    /// The record of a plain JSON file; nothing when it is missing or cannot be read, which is logged.
    template <class T>
    Task<std::optional<T>> TryToFetch(const FileStorage& storage, std::string file, CancellationToken token);
    /// The text of a file, or nothing when it is missing or cannot be read.
    Task<std::optional<std::string>> ReadText(const FileStorage& storage, std::string file, CancellationToken token);
    /// The consent model inside a profile file of the newer format; nothing when there is none.
    std::optional<ProfileConsentModel> FromProfileFile(std::string_view text) const;

    Log _log{LogChannels::Engine("consent_resolver", LogLevel::Error)};
    FileStorage _legacyProvider;
    FileStorage _localProvider;
    std::string _aesKey;
};

}  // namespace Brantel::Vovezur
