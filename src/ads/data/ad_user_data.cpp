/*
 * Copies, checks and prints the player's data for the ads library. Consent is read through
 * ConsentGiven(), which applies the age rule, so the parameters and the text form show the
 * effective consent and not the stored answer. The checks report problems through the logger and
 * leave the data unchanged.
 */
#include "ads/data/ad_user_data.h"

#include "libs/core/logging/log.h"
#include "platform/base/format.h"

namespace Brantel::Ads {
namespace {

constexpr int kMaximumAge = 200;

// Picks the text form at compile time for the type that the variant holds. An unset value gives
// empty text, and flags are written in lower case.
std::string ParameterText(const AdParameterValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<Held, bool>) {
                return held ? "true" : "false";
            } else {
                return Format("{0}", held);
            }
        },
        value);
}

}  // namespace

AdUserData::AdUserData(std::string userId, int level, int age, int numberOfIAPs, bool explicitConsentGiven,
                       DateTime userCreationDate, AdParameters customParameters)
    : UserId(std::move(userId)),
      Level(level),
      Age(age),
      NumberOfIAPs(numberOfIAPs),
      UserCreationDate(userCreationDate),
      ClientCustomParameters(std::move(customParameters)),
      _explicitConsent(explicitConsentGiven) {}

// The effective consent is stored as the copy's explicit answer. A user of 12 with a stored yes is
// copied with a no, and raising the copy's Age to 13 later does not bring the yes back. Fields are
// copied one by one, so a new field must be added here too.
AdUserData::AdUserData(const AdUserData& other, AdParameters customParameters)
    : UserId(other.UserId),
      Level(other.Level),
      Age(other.Age),
      NumberOfIAPs(other.NumberOfIAPs),
      ForceCOPPAOnlyConfiguration(other.ForceCOPPAOnlyConfiguration),
      UserCreationDate(other.UserCreationDate),
      ClientCustomParameters(std::move(customParameters)),
      _explicitConsent(other.ConsentGiven()) {}

int64_t AdUserData::UserCreationDateUnixTimestamp() const {
    const DateTime utc =
        UserCreationDate.Kind() == DateTimeKind::Utc ? UserCreationDate : UserCreationDate.ToUniversalTime();
    return utc.ToUnixSeconds();
}

AdParameters AdUserData::AllCustomParameters() const {
    AdParameters all;
    for (const auto& [key, value] : ClientCustomParameters)
        all[key] = value;
    // Written after the client's parameters so that a client value under the same key cannot
    // replace the real consent. The explicit string selects the text alternative of the variant,
    // which can also hold a bool.
    all[CustomParamKeyConsent] = std::string(ConsentGiven() ? "true" : "false");
    return all;
}

// The rules are checked without an early return, so one call logs every rule that fails.
bool AdUserData::Validate(const Log& logger) const {
    bool valid = true;
    if (UserId.empty()) {
        logger.Error("UserId cannot be empty or null");
        valid = false;
    }
    if (Level < 0) {
        logger.Error("Level cannot be less than 0");
        valid = false;
    }
    // Both ends are allowed: 0 and 200 pass, -1 and 201 fail.
    if (Age < 0 || Age > kMaximumAge) {
        logger.Error("Age must be between 0 and 200");
        valid = false;
    }
    if (NumberOfIAPs < 0) {
        logger.Error("NumberOfIAPs cannot be less than 0");
        valid = false;
    }
    return valid;
}

std::string AdUserData::ToString() const {
    std::string parameters;
    for (const auto& [key, value] : AllCustomParameters()) {
        if (!parameters.empty()) parameters += ",";
        parameters += key + " : " + ParameterText(value);
    }
    return Format(
        "[ Ad User Id (Profile Id): {0}, Level: {1}, ConsentGiven: {2}, Age: {3}, NumberofIAPS: {4}, "
        "UserCreationDate: {5}, CustomParameters: {6} ]",
        UserId, Level, ConsentGiven() ? "True" : "False", Age, NumberOfIAPs, UserCreationDate.ToString(),
        "[" + (parameters.empty() ? std::string("empty") : parameters) + "]");
}

}  // namespace Brantel::Ads
