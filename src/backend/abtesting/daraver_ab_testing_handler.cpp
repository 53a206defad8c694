/*
 * Fetches the player's experiment through the A/B service and keeps it for the content service.
 * CreateService must come before FetchABTesting, which uses the service it builds. A new fetch
 * replaces the kept experiment or, on failure, clears it.
 */
#include "backend/abtesting/daraver_ab_testing_handler.h"

#include "libs/core/settings/settings.h"

namespace Brantel::Vovezur {
namespace {

// Shared by all handlers. Null means no override, and a change takes effect at the next fetch.
void (*experimentOverride)(std::optional<Daraver::ClientExperiment>&) = nullptr;

}  // namespace

void DaraverABTestingHandler::SetExperimentOverride(void (*override)(std::optional<Daraver::ClientExperiment>&)) {
    experimentOverride = override;
}

void DaraverABTestingHandler::CreateService(const std::string& url, Shared<IHttpRequester> requester,
                                            Shared<Auth::IAuthIdentityTokenProvider> tokenProvider,
                                            const std::string& path) {
    const auto settings = Settings::Fetch<ABTesting::DefaultAbServiceSettings>();
    // Set before the service is built, which copies the address.
    settings->BaseUrl = url;
    _service = ABTesting::DefaultAbServiceBuilder::FromSettings(*settings, std::move(tokenProvider),
                                                                std::move(requester), _logger, path);
}

Task<> DaraverABTestingHandler::FetchABTesting(CancellationToken token) {
    try {
        const ABTesting::UserExperiment assigned = co_await _service->GetUserExperiment(token);
        // An absent name has no form of its own here; as the empty text it still counts as a variant.
        _experiment = {assigned.ExperimentId.value_or(""), assigned.VariantId.value_or("")};
    } catch (const std::exception&) {
        _experiment.reset();
    }
    // Runs after success and failure alike, so it may receive an empty optional and fill it.
    if (experimentOverride) experimentOverride(_experiment);
}

}  // namespace Brantel::Vovezur
