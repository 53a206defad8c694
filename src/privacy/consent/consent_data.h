#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"
#include "platform/base/guid.h"
#include "platform/base/shared.h"

namespace Brantel::Consent {

/// The player's answers at the age gate and to the consent question, and what follows from them. It is stored as
/// JSON with all three keys always written: {"age":15,"registrationDate":"2025-01-15T12:00:00Z","gdprConsent":null}.
class ConsentData {
public:
    /// From this calculated age on, a player is no COPPA user.
    static constexpr int SafeAgeForAdvertisingNonCoppa = 16;
    static constexpr int InvalidAge = -1;

    /// Between 1 and 199.
    static bool AgeIsValid(std::optional<int> age);

    bool HasAge() const { return AgeIsValid(age); }
    /// A date in the future counts as none.
    bool HasRegistrationDate() const;
    bool HasGDPR() const { return gdprConsent.has_value(); }
    /// The age given, grown by the whole years since it was given; `InvalidAge` when there is none.
    int GetCalculatedAge() const;
    bool IsCoppaUser() const;

    std::string ToString() const;
    /// Null for the JSON value null; throws `FormatException` for text that is no record.
    static Shared<ConsentData> FromStream(std::istream& stream);
    static Shared<ConsentData> FromText(std::string_view text);

    /// Compares the age and the answer only.
    bool operator==(const ConsentData& other) const { return age == other.age && gdprConsent == other.gdprConsent; }
    /// From the record's identifier alone, which each new record draws afresh and which is never stored.
    int32_t GetHashCode() const;

    std::optional<int> age;
    /// UTC.
    std::optional<DateTime> registrationDate;
    /// Absent until answered.
    std::optional<bool> gdprConsent;

private:
    Guid _guid = Guid::NewGuid();
};

/// Writes a date as the consent records keep it: "2025-01-15T12:00:00Z", with seven fraction digits only when there
/// is a fraction, and no zone letter for an unspecified reading.
std::string ConsentDateText(DateTime date);

}  // namespace Brantel::Consent
