#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/base/date_time.h"
#include "platform/base/ordered_map.h"

namespace Brantel {
class Log;
}

namespace Brantel::Ads {

/// A custom parameter's value. Only texts, flags, 32-bit integers and floats reach the SDK's user segment.
using AdParameterValue = std::variant<std::monostate, std::string, bool, int32_t, float, int64_t, double>;
using AdParameters = OrderedMap<std::string, AdParameterValue>;

/// The player as the ads library sees it: handed to the provider, the network hooks and the ad verification. The game's
/// ads boot step fills it; `AdManager::Initialize` validates it once.
class AdUserData {
public:
    static constexpr int SafeAgeForAdvertisingNonCoppa = 16;
    static constexpr int MinimumConsentingAge = 13;
    static constexpr const char* CustomParamKeyConsent = "consentGiven";

    AdUserData(std::string userId, int level, int age, int numberOfIAPs, bool explicitConsentGiven,
               DateTime userCreationDate, AdParameters customParameters = {});
    /// Copies everything but the parameters; the copy's consent is `other.ConsentGiven()`, so a consent given under
    /// the consenting age does not carry over.
    AdUserData(const AdUserData& other, AdParameters customParameters);
    virtual ~AdUserData() = default;

    std::string UserId;
    int Level = 0;
    int Age = 0;
    int NumberOfIAPs = 0;
    /// Makes the mediation provider use the child app key whatever the age.
    bool ForceCOPPAOnlyConfiguration = false;
    DateTime UserCreationDate;
    AdParameters ClientCustomParameters;

    /// The explicit consent, counted only from the consenting age on.
    bool ConsentGiven() const { return Age >= MinimumConsentingAge && _explicitConsent; }
    /// Stores the explicit answer only.
    void SetConsentGiven(bool value) { _explicitConsent = value; }
    bool IsPaying() const { return NumberOfIAPs > 0; }
    bool IsCoppaUser() const { return Age < SafeAgeForAdvertisingNonCoppa; }
    /// Whole seconds since 1970 UTC; a date of unstated kind counts as local time.
    int64_t UserCreationDateUnixTimestamp() const;
    /// The client's parameters, then "consentGiven" as "true" or "false".
    AdParameters AllCustomParameters() const;

    /// Logs an error for each rule that fails; true when none does.
    bool Validate(const Log& logger) const;
    std::string ToString() const;

private:
    bool _explicitConsent = false;
};

}  // namespace Brantel::Ads
