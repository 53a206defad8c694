/*
 * Describes the mock settings of the REST services to the settings system and finds the entry of
 * one service by its id.
 */
#include "backend/rest/app_services_settings.h"

#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(AppServiceMockStrategy, None, HttpClient, Resolver);

DESCRIBE(AppServiceSettings) {
    FIELD(Mock);
    FIELD(EnforceStatusCode);
    FIELD(DelayInMS);
    // Repeats as text the 200 that the struct's own initializer gives; change both together.
    FIELD(DefaultStatusCode, SettingsDefaultAttribute("200"));
}

DESCRIBE(AppServicesSettings) {
    ATTRIBUTE(SettingsAttribute("app_services_settings"));
    FIELD(MailBox);
    FIELD(IAP);
    FIELD(Profile);
    FIELD(PromoCodes);
    FIELD(TopRun);
    FIELD(Friends);
    FIELD(Challenges);
    FIELD(DataProtection);
}

// The result points into this object: writing through it changes the setting, and it must not
// outlive the object. The keys are service ids and not field names, so a new service needs a
// field, a `FIELD` line and a key equal to the id it passes to `AppServiceBase`.
AppServiceSettings* AppServicesSettings::Get(std::string_view serviceId) {
    if (!_cache) {
        _cache = CaseBlindMap<AppServiceSettings AppServicesSettings::*>{
            {"mailbox", &AppServicesSettings::MailBox},      {"iap_purchases", &AppServicesSettings::IAP},
            {"profile", &AppServicesSettings::Profile},      {"promo_codes", &AppServicesSettings::PromoCodes},
            {"top_run", &AppServicesSettings::TopRun},       {"friends", &AppServicesSettings::Friends},
            {"challenge", &AppServicesSettings::Challenges}, {"data_protection", &AppServicesSettings::DataProtection},
        };
    }
    const auto* field = _cache->Find(serviceId);
    // The first star reads the member pointer out of the map, the second applies it to this
    // object.
    return field ? &(this->**field) : nullptr;
}

}  // namespace Brantel::Vovezur
