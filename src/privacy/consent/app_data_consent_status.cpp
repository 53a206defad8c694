/*
 * Answers which consent screens are due by asking the data protection manager and the advertising
 * service afresh at every call; no answer is kept here.
 */
#include "privacy/consent/app_data_consent_status.h"

#include <cmath>

#include "app/app_managers.h"
#include "privacy/dataprotection/data_protection_manager.h"

namespace Brantel::Vovezur {

bool AppDataConsentStatus::AgeGateRequired() {
    return !AppManagers::DataProtection().HasAgeData();
}

bool AppDataConsentStatus::DataConsentRequired() {
    const DataProtectionManager& manager = AppManagers::DataProtection();
    // `ShouldAskForDataConsent` is consulted only for a player of safe age.
    return manager.IsOfSafeAge() && manager.ShouldAskForDataConsent();
}

bool AppDataConsentStatus::IsAttSupported() {
    return AdvertisingIdService::IsTrackingPromptSupported();
}

}  // namespace Brantel::Vovezur
