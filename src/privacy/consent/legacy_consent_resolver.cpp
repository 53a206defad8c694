#include "privacy/consent/legacy_consent_resolver.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/assets/app_folders.h"
#include "profile/storage/profile_encryption.h"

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

std::optional<int> AgeOf(const Json& record) {
    const int age = IntegerOf(record, "age", 0);
    return ConsentData::AgeIsValid(age) ? std::optional(age) : std::nullopt;
}

/// The oldest format: no record when none of the three is known.
Shared<ConsentData> FromOldestFormat(const Json& model) {
    auto data = MakeShared<ConsentData>();
    data->age = AgeOf(model);
    const auto status =
        static_cast<ConsentStatus>(IntegerOf(model, "consent", static_cast<int>(ConsentStatus::NotAsked)));
    if (status != ConsentStatus::Default && status != ConsentStatus::NotAsked)
        data->gdprConsent = status == ConsentStatus::Given;
    // The moment of the answer is unknown; the consent manager stamps the present one.
    if (!data->age && !data->gdprConsent) return nullptr;
    return data;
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
    if (const auto found = model.find("registrationDate"); found != model.end() && found->is_string()) {
        // A date that does not read is the unset one, as for the mapper.
        result.RegistrationDate = DateTime::TryParse(found->get<std::string>()).value_or(DateTime::MinValue());
    }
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

LegacyConsentDataResolver::LegacyConsentDataResolver()
    : LegacyConsentDataResolver(AppFolders::Persistent().string(), ProfileEncryption::KeyFromSettings()) {}

LegacyConsentDataResolver::LegacyConsentDataResolver(std::string persistentFolder, std::string aesKey)
    : _legacyProvider(persistentFolder + "/Hollin"),
      _localProvider(persistentFolder + "/profile/"),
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

Task<Shared<ConsentData>> LegacyConsentDataResolver::Resolve(CancellationToken token) {
    if (const auto text = co_await ReadText(_localProvider, LocalFileName, token)) {
        // A record of defaults answers nothing, and the oldest file is not asked then either.
        if (const std::optional<ProfileConsentModel> found = FromProfileFile(*text)) co_return found->ToModel();
    }
    const auto text = co_await ReadText(_legacyProvider, LegacyFileName, token);
    if (!text) co_return nullptr;
    Json container;
    try {
        container = Json::parse(*text);
    } catch (const std::exception& error) {
        _log.Error(WithoutContents(error));
        co_return nullptr;
    }
    if (!container.is_object() || !container.contains("DataConsent") || !container["DataConsent"].is_object())
        throw FormatException("The earlier profile holds no consent.");
    co_return FromOldestFormat(container["DataConsent"]);
}

}  // namespace Brantel::Vovezur
