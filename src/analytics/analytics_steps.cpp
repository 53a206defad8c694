/*
 * Boot steps that each make one call and finish without awaiting anything, so a later answer, such
 * as the advertising identifier's, does not hold up the boot. The collectibles, attribution and
 * payment steps rely on the current profile and have to run after it is loaded.
 */
#include "analytics/analytics_steps.h"

#include "analytics/analytics_manager.h"
#include "analytics/app_user_attribution.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "libs/analytics/audience/audience_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

Task<> BootstrapTryLogCollectiblesInfo::DoExecute() {
    AppManagers::Analytics().TryLogCollectiblesInfo();
    co_return;
}

Task<> BootstrapRequestIDFA::DoExecute() {
    AppManagers::Analytics().RequestAdvertisingId();
    co_return;
}

Task<> BootstrapUserAttribution::DoExecute() {
    AppCore::Instance().UserAttribution().Initialize();
    co_return;
}

Task<> BootstrapSetAudiencePaymentInformation::DoExecute() {
    Audience::AudienceManager::SetUserIsPayer(AppManagers::Profiles().Current()->IsPayee());
    co_return;
}

}  // namespace Brantel::Vovezur
