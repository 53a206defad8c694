#include "privacy/consent/legacy_consent_resolver.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/assets/app_folders.h"
#include "profile/legacy/profile_legacy_local_storage.h"
#include "profile/storage/profile_encryption.h"
#include "profile/storage/profile_folder.h"

namespace Brantel::Vovezur {
namespace {

using Json = nlohmann::json;
using Consent::ConsentData;

constexpr std::string_view kZeroVector("\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16);

/// What went wrong, in words that leave the player's file out: the parser's own message quotes what it last read.
std::string WithoutContents(const std::exception& error) {
    if (const auto* parse = dynamic_cast<const Json::parse_error*>(&error)) {
        return fmt::format("The earlier profile is not valid JSON (at byte {}).", parse->byte);
    }
    return error.what();
}

int IntegerOf(const Json& record, std::string_view key, int fallback) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_number_integer()) return fallback;
    const auto value = found->get<int64_t>();
    return value < INT32_MIN || value > INT32_MAX ? fallback : static_cast<int>(value);
}

DateTime DateOf(const Json& record, std::string_view key) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_string()) return DateTime::MinValue();
    // A date that does not read is the unset one, as for the mapper.
    return DateTime::TryParse(found->get<std::string>()).value_or(DateTime::MinValue());
}

/// The oldest format's file, read as the mapper reads it: a missing key keeps the default.
LegacyProfileContainer LegacyContainerOf(const Json& file) {
    if (!file.is_object()) throw FormatException("The earlier profile is no JSON object.");
    LegacyProfileContainer container;
    const auto found = file.find("DataConsent");
    if (found == file.end() || !found->is_object()) return container;
    LegacyProfileConsentModel& model = container.DataConsent.emplace();
    model.BirthYear = IntegerOf(*found, "birthYear", model.BirthYear);
    model.BirthMonth = IntegerOf(*found, "birthMonth", model.BirthMonth);
    model.Age = IntegerOf(*found, "age", model.Age);
    model.RegistrationDate = DateOf(*found, "registrationDate");
    model.Consent = static_cast<ConsentStatus>(IntegerOf(*found, "consent", static_cast<int>(model.Consent)));
    return container;
}

/// The newer format's container. A key that is missing or of another type keeps its default.
ProfileConsentModelContainer ContainerOf(const Json& file) {
    ProfileConsentModelContainer container;
    if (!file.is_object()) return container;
    container.Version = IntegerOf(file, "version", 0);
    if (const auto data = file.find("data"); data != file.end() && data->is_string()) container.Data = *data;
    if (const auto encrypted = file.find("encrypted"); encrypted != file.end() && encrypted->is_boolean())
        container.Encrypted = *encrypted;
    return container;
}

/// The newer format's model, read as the mapper reads it: a missing key keeps the default.
ProfileConsentModel ModelOf(const Json& model) {
    ProfileConsentModel result;
    result.Age = IntegerOf(model, "age", result.Age);
    result.Consent = static_cast<ConsentStatus>(IntegerOf(model, "consent", static_cast<int>(result.Consent)));
    result.RegistrationDate = DateOf(model, "registrationDate");
    return result;
}

}  // namespace

std::optional<int> ProfileConsentModel::GetAge() const {
    return ConsentData::AgeIsValid(Age) ? std::optional(Age) : std::nullopt;
}

std::optional<bool> ProfileConsentModel::GetConsent() const {
    if (Consent == ConsentStatus::NotAsked) return std::nullopt;
    return Consent == ConsentStatus::Given;
}

std::optional<DateTime> ProfileConsentModel::GetRegistrationDate() const {
    if (RegistrationDate.Ticks() == DateTime::MinValue().Ticks()) return std::nullopt;
    // The consent record keeps UTC: a local date would count the years up to a time zone's hours off.
    return RegistrationDate.Kind() == DateTimeKind::Utc ? RegistrationDate : RegistrationDate.ToUniversalTime();
}

Shared<ConsentData> ProfileConsentModel::ToModel() const {
    const std::optional<int> age = GetAge();
    const std::optional<bool> consent = GetConsent();
    const std::optional<DateTime> registrationDate = GetRegistrationDate();
    if (!age && !consent && !registrationDate) return nullptr;
    auto data = MakeShared<ConsentData>();
    data->age = age;
    data->gdprConsent = consent;
    data->registrationDate = registrationDate;
    return data;
}

Shared<ConsentData> LegacyProfileConsentModel::ToModel() const {
    auto data = MakeShared<ConsentData>();
    if (ConsentData::AgeIsValid(Age)) data->age = Age;
    if (Consent != ConsentStatus::Default && Consent != ConsentStatus::NotAsked)
        data->gdprConsent = Consent == ConsentStatus::Given;
    if (!data->age && !data->gdprConsent) return nullptr;
    return data;
}

Shared<ConsentData> LegacyProfileContainer::ToModel() const {
    if (!DataConsent) throw FormatException("The earlier profile holds no consent.");
    return DataConsent->ToModel();
}

std::string LegacyConsentDataResolver::AesKeyBytes() {
    return ProfileEncryption::KeyFromSettings();
}

LegacyConsentDataResolver::LegacyConsentDataResolver()
    : LegacyConsentDataResolver(AppFolders::Persistent().string(), AesKeyBytes()) {}

LegacyConsentDataResolver::LegacyConsentDataResolver(std::string persistentFolder, std::string aesKey)
    : _legacyProvider(persistentFolder + "/Hollin", {}, ProfileLegacyLocalStorage::MaximumFileBytes),
      _localProvider(persistentFolder + "/profile/", {}, ProfileFolder::LargestFileBytes),
      _aesKey(std::move(aesKey)) {}

Task<std::optional<std::string>> LegacyConsentDataResolver::ReadText(const FileStorage& storage, std::string file,
                                                                     CancellationToken token) {
    co_await Yield();
    if (!storage.Exists(file)) co_return std::nullopt;
    std::optional<std::string> text;
    try {
        text = co_await storage.Read(file, token);
    } catch (const std::exception& error) {
        _log.Error(error.what());
    }
    co_return text;
}

std::optional<ProfileConsentModel> LegacyConsentDataResolver::FromProfileFile(std::string_view text) const {
    try {
        const ProfileConsentModelContainer container = ContainerOf(Json::parse(text));
        if (container.Data.empty()) return std::nullopt;
        std::string model = container.Data;
        if (container.Encrypted) {
            model = ProfileEncryption(_aesKey, std::string(kZeroVector)).Decrypt(model);
        } else if (!model.starts_with('{')) {
            // This edition's own profile file, with its model encrypted and no flag: read as an earlier model, it
            // would log its text as a failure at this start, and a failure is no answer.
            return std::nullopt;
        }
        const Json parsed = Json::parse(model);
        // This edition's own model holds the requests and no answers. Read as an earlier model, it would be one of
        // defaults, which ends the search with no answer and hides those that the oldest file still holds.
        if (!parsed.is_object() || (!parsed.contains("age") && !parsed.contains("consent"))) return std::nullopt;
        return ModelOf(parsed);
    } catch (const std::exception& error) {
        _log.Error(WithoutContents(error));
        return std::nullopt;
    }
}

template <>
Task<std::optional<ProfileConsentModel>> LegacyConsentDataResolver::TryToFetchLatest<ProfileConsentModel>(
    const FileStorage& storage, std::string file, CancellationToken token) {
    const std::optional<std::string> text = co_await ReadText(storage, std::move(file), std::move(token));
    co_return text ? FromProfileFile(*text) : std::nullopt;
}

template <>
Task<std::optional<LegacyProfileContainer>> LegacyConsentDataResolver::TryToFetch<LegacyProfileContainer>(
    const FileStorage& storage, std::string file, CancellationToken token) {
    const std::optional<std::string> text = co_await ReadText(storage, std::move(file), std::move(token));
    if (!text) co_return std::nullopt;
    try {
        co_return LegacyContainerOf(Json::parse(*text));
    } catch (const std::exception& error) {
        _log.Error(WithoutContents(error));
    }
    co_return std::nullopt;
}

Task<Shared<ConsentData>> LegacyConsentDataResolver::Resolve(CancellationToken token) {
    // A record of defaults answers nothing, and the oldest file is not asked then either.
    if (const auto latest = co_await TryToFetchLatest<ProfileConsentModel>(_localProvider, LocalFileName, token))
        co_return latest->ToModel();
    const auto legacy = co_await TryToFetch<LegacyProfileContainer>(_legacyProvider, LegacyFileName, token);
    co_return legacy ? legacy->ToModel() : nullptr;
}

}  // namespace Brantel::Vovezur
