#pragma once

#include <optional>
#include <string_view>

#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

enum class AppServiceMockStrategy { None, HttpClient, Resolver };

/// How the test tooling stands in for one service.
struct AppServiceSettings {
    AppServiceMockStrategy Mock = AppServiceMockStrategy::None;
    bool EnforceStatusCode = false;
    int DelayInMS = 0;
    int DefaultStatusCode = 200;
};

struct AppServicesSettings {
    /// The entry of a service, by its id in any case; null for an unknown one.
    AppServiceSettings* Get(std::string_view serviceId);

    AppServiceSettings MailBox;
    AppServiceSettings IAP;
    AppServiceSettings Profile;
    AppServiceSettings PromoCodes;
    AppServiceSettings TopRun;
    AppServiceSettings Friends;
    AppServiceSettings Challenges;
    AppServiceSettings DataProtection;

private:
    /// By setting id, made at the first `Get`. Held as members rather than addresses, which stay right in a copy.
    std::optional<CaseBlindMap<AppServiceSettings AppServicesSettings::*>> _cache;
};

}  // namespace Brantel::Vovezur
