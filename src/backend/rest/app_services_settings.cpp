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

AppServiceSettings* AppServicesSettings::Get(std::string_view serviceId) {
    const CaseBlindMap<AppServiceSettings*> entries = {
        {"mailbox", &MailBox},      {"iap_purchases", &IAP},
        {"profile", &Profile},      {"promo_codes", &PromoCodes},
        {"top_run", &TopRun},       {"friends", &Friends},
        {"challenge", &Challenges}, {"data_protection", &DataProtection},
    };
    return entries.GetOrDefault(serviceId);
}

}  // namespace Brantel::Vovezur
