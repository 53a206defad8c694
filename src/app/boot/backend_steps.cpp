/*
 * Boot steps that hand their work to the data manager, from the default manifest through A/B
 * testing and the experiment to the game data. Each passes on its run's token, so that a cancelled
 * boot reaches the call under way.
 */
#include "app/boot/backend_steps.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "backend/content/daraver_data_manager.h"
#include "backend/rest/app_services.h"
#include "identity/auth_manager.h"

namespace Brantel::Vovezur {

Task<> BootstrapDaraverDefaultManifest::DoExecute() {
    DaraverDataManager& daraver = AppManagers::Daraver();
    co_await daraver.LoadDefaultManifest(Token());
    const Shared<IHttpRequester>& requester = AppCore::Network().HttpRequester();
    const std::string endpoint = daraver.ServicesUrl();
    AppServices::Instance().SetupEndpoint(endpoint);
    AppManagers::Auth().Setup(endpoint, requester);
    // Comes last because it takes the token provider of the auth manager, which the line above has
    // just set up.
    daraver.SetupABTestingServices(endpoint, requester, AppManagers::Auth().TokenProvider(), AppCore::PersistentPath());
}

Task<> BootstrapAbTestingSetup::DoExecute() {
    // Hands back the fetch's own task, which `Execute` awaits, so a failed fetch fails the step.
    return AppManagers::Daraver().FetchABTesting(Token());
}

Task<> BootstrapDaraverExperiment::DoExecute() {
    DaraverDataManager& daraver = AppManagers::Daraver();
    if (const auto& experiment = daraver.GetExperimentData()) {
        co_await daraver.LoadManifestWithExperiment(*experiment, Token());
    }
}

Task<> BootstrapFireGameDataLoading::DoExecute() {
    AppManagers::Daraver().StartGameDataLoading(Token());
    co_return;
}

}  // namespace Brantel::Vovezur
