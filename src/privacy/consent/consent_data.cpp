/*
 * Works out what follows from a player's age, registration date and consent answer, and turns the
 * record into JSON and back. The stored age is not updated as time passes: it is grown from the
 * registration date at each question, and the COPPA decision rests on that result.
 */
#include "privacy/consent/consent_data.h"

#include <sstream>

#include "platform/base/clock.h"
#include "platform/base/errors.h"
#include "privacy/consent/consent_json.h"

namespace Brantel::Consent {
namespace {

std::string ZoneSuffix(DateTime date) {
    switch (date.Kind()) {
        case DateTimeKind::Utc:
            return "Z";
        case DateTimeKind::Local: {
            // The local reading, stripped of its kind, minus the UTC reading is the offset: 09:00
            // against 12:30 UTC gives -210 minutes, written "-03:30". The sign is split off first,
            // since `%` would otherwise carry it into the minutes too.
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
    // The leading zeros carry the value: 5,000 ticks, half a millisecond, read ".0005000".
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
    // The bare difference of years is one too many before this year's anniversary: for an age
    // given on 2023-06-15 it is 2 on 2025-06-14, and the next step takes it down to 1.
    int years = now.Year() - registrationDate->Year();
    // A year counts from the start of the anniversary day.
    if (registrationDate->Date() > now.AddYears(-years)) --years;
    const int candidate = *age + years;
    // An age grown past 199 is reported as none.
    return AgeIsValid(candidate) ? candidate : InvalidAge;
}

bool ConsentData::IsCoppaUser() const {
    const int calculated = GetCalculatedAge();
    // A player without a usable age is treated as a COPPA user.
    return !AgeIsValid(calculated) || calculated < SafeAgeForAdvertisingNonCoppa;
}

int32_t ConsentData::GetHashCode() const {
    uint32_t hash = 0;
    const Guid::Bytes& bytes = _guid.ToBytes();
    for (size_t at = 0; at < bytes.size(); at += 4) {
        hash ^= static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
                static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
    }
    return static_cast<int32_t>(hash);
}

std::string ConsentData::ToString() const {
    return ConsentJson::Serialize(MakeShared<ConsentData>(*this));
}

Shared<ConsentData> ConsentData::FromStream(std::istream& stream) {
    return ConsentJson::Deserialize<ConsentData>(stream);
}

Shared<ConsentData> ConsentData::FromText(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return FromStream(stream);
}

}  // namespace Brantel::Consent
