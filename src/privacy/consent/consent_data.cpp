#include "privacy/consent/consent_data.h"

#include <nlohmann/json.hpp>

#include "platform/base/clock.h"
#include "platform/base/errors.h"

namespace Brantel::Consent {
namespace {

using Json = nlohmann::json;

std::string ZoneSuffix(DateTime date) {
    switch (date.Kind()) {
        case DateTimeKind::Utc:
            return "Z";
        case DateTimeKind::Local: {
            const int64_t minutes =
                (date.WithKind(DateTimeKind::Unspecified) - date.ToUniversalTime()).Ticks() / TimeSpan::kTicksPerMinute;
            const int64_t magnitude = minutes < 0 ? -minutes : minutes;
            return fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
        }
        case DateTimeKind::Unspecified:
            break;
    }
    return "";
}

}  // namespace

std::string ConsentDateText(DateTime date) {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.Year(), date.Month(), date.Day(),
                                   date.Hour(), date.Minute(), date.Second());
    if (const int64_t fraction = date.Ticks() % TimeSpan::kTicksPerSecond; fraction != 0)
        text += fmt::format(".{:07}", fraction);
    return text + ZoneSuffix(date);
}

bool ConsentData::AgeIsValid(std::optional<int> age) {
    return age && *age >= 1 && *age <= 199;
}

bool ConsentData::HasRegistrationDate() const {
    return registrationDate && *registrationDate <= Clock::UtcNow();
}

int ConsentData::GetCalculatedAge() const {
    if (!HasAge()) return InvalidAge;
    if (!HasRegistrationDate()) return *age;
    const DateTime now = Clock::UtcNow();
    int years = now.Year() - registrationDate->Year();
    // A year counts from the start of the anniversary day.
    if (registrationDate->Date() > now.AddYears(-years)) --years;
    const int candidate = *age + years;
    return AgeIsValid(candidate) ? candidate : InvalidAge;
}

bool ConsentData::IsCoppaUser() const {
    const int calculated = GetCalculatedAge();
    return !AgeIsValid(calculated) || calculated < SafeAgeForAdvertisingNonCoppa;
}

std::string ConsentData::ToString() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["age"] = age ? nlohmann::ordered_json(*age) : nullptr;
    json["registrationDate"] = registrationDate ? nlohmann::ordered_json(ConsentDateText(*registrationDate)) : nullptr;
    json["gdprConsent"] = gdprConsent ? nlohmann::ordered_json(*gdprConsent) : nullptr;
    return json.dump();
}

Shared<ConsentData> ConsentData::FromText(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw FormatException("The consent record is no JSON.");
    if (json.is_null()) return nullptr;
    if (!json.is_object()) throw FormatException("The consent record is no JSON object.");

    auto data = MakeShared<ConsentData>();
    if (const auto found = json.find("age"); found != json.end() && !found->is_null()) {
        if (!found->is_number_integer()) throw FormatException("The consent record's age is no whole number.");
        const auto value = found->get<int64_t>();
        data->age = value < INT32_MIN || value > INT32_MAX ? ConsentData::InvalidAge : static_cast<int>(value);
    }
    if (const auto found = json.find("registrationDate"); found != json.end() && !found->is_null()) {
        if (!found->is_string()) throw FormatException("The consent record's date is no text.");
        data->registrationDate = DateTime::TryParse(found->get<std::string>());
        if (!data->registrationDate) throw FormatException("The consent record's date cannot be read.");
    }
    if (const auto found = json.find("gdprConsent"); found != json.end() && !found->is_null()) {
        if (!found->is_boolean()) throw FormatException("The consent record's answer is no flag.");
        data->gdprConsent = found->get<bool>();
    }
    return data;
}

}  // namespace Brantel::Consent
