#include "privacy/consent/legacy_consent_resolver.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/assets/app_folders.h"
#include "profile/storage/profile_encryption.h"

namespace Brantel::Vovezur {
namespace {

using Json = nlohmann::json;
using Consent::ConsentData;

/// How both earlier formats kept the answer.
enum class ConsentStatus { Default = 0, NotAsked = 1, Given = 2, Refused = 3 };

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

/// The newer format. A model without the consent key never held an answer, which is not taken for a refusal.
Shared<ConsentData> FromNewerFormat(const Json& model) {
    auto data = MakeShared<ConsentData>();
    data->age = AgeOf(model);
    if (model.contains("consent")) {
        const auto status = static_cast<ConsentStatus>(IntegerOf(model, "consent", 0));
        if (status == ConsentStatus::Given) data->gdprConsent = true;
        if (status == ConsentStatus::Refused || status == ConsentStatus::Default) data->gdprConsent = false;
    }
    if (const auto found = model.find("registrationDate"); found != model.end() && found->is_string())
        data->registrationDate = DateTime::TryParse(found->get<std::string>());
    // The model wrote the unset minimum date when no age had been entered yet: that is no registration.
    if (data->registrationDate && data->registrationDate->Ticks() == DateTime::MinValue().Ticks())
        data->registrationDate.reset();
    if (data->registrationDate && data->registrationDate->Kind() != DateTimeKind::Utc)
        data->registrationDate = data->registrationDate->ToUniversalTime();
    if (!data->age && !data->gdprConsent && !data->registrationDate) return nullptr;
    return data;
}

}  // namespace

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

std::optional<Shared<ConsentData>> LegacyConsentDataResolver::FromProfileFile(std::string_view text) const {
    try {
        const Json container = Json::parse(text);
        const auto data = container.find("data");
        if (data == container.end() || !data->is_string() || data->get<std::string>().empty()) return std::nullopt;
        std::string model = data->get<std::string>();
        if (container.value("encrypted", false)) {
            model = ProfileEncryption(_aesKey, std::string(kZeroVector)).Decrypt(model);
        } else if (!model.starts_with('{')) {
            return std::nullopt;  // This edition's own profile file, which holds no answers.
        }
        const Json parsed = Json::parse(model);
        // A file of this edition's own profile holds the requests and no answers.
        if (!parsed.is_object() || (!parsed.contains("age") && !parsed.contains("consent"))) return std::nullopt;
        return FromNewerFormat(parsed);
    } catch (const std::exception& error) {
        _log.Error(WithoutContents(error));
        return std::nullopt;
    }
}

Task<Shared<ConsentData>> LegacyConsentDataResolver::Resolve(CancellationToken token) {
    if (const auto text = co_await ReadText(_localProvider, LocalFileName, token)) {
        if (auto found = FromProfileFile(*text)) co_return *found;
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
