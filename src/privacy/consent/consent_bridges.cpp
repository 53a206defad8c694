/*
 * Forwards the consent library's calls for the advertising identifier and the tracking prompt to
 * `AdvertisingIdService`. No state is held here: requests, completion and both notifications meet
 * in that service.
 */
#include "privacy/consent/consent_bridges.h"

#include <utility>

namespace Brantel::Consent::Advertising {

bool AdvertisingIdHelper::RequestAdvertisingIdentifierAsync(AdvertisingIdService::Callback callback) {
    AdvertisingIdService::RequestAdvertisingIdentifier(std::move(callback));
    // Tells only that the request was handed on; the outcome reaches the callback.
    return true;
}

}  // namespace Brantel::Consent::Advertising

namespace Brantel::Consent::ATT {

Task<ATTrackingManagerAuthorizationStatus> ATTrackingAuthorizationPlugin::RequestAuthorization(
    bool force, CancellationToken token) {
    return AdvertisingIdService::RequestTrackingAuthorization(force, std::move(token));
}

void ATTrackingAuthorizationPlugin::OnRequestComplete(int32_t status, bool fromUserInput) {
    AdvertisingIdService::OnRequestComplete(status, fromUserInput);
}

Event<>& ATTrackingAuthorizationPlugin::OnUserInputShow() {
    // A reference to the service's own event, so listeners added here are the service's listeners.
    return AdvertisingIdService::OnUserInputShow();
}

Event<ATTrackingManagerAuthorizationStatus>& ATTrackingAuthorizationPlugin::OnUserInputReceived() {
    return AdvertisingIdService::OnUserInputReceived();
}

}  // namespace Brantel::Consent::ATT
