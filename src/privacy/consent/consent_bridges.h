#pragma once

#include <cstdint>

#include "platform/base/event.h"
#include "platform/base/task.h"
#include "platform/sdk/advertising_id_service.h"

namespace Brantel::Consent::Advertising {

/// The consent library's way to the device's advertising identifier. The consent manager decides when it may be used.
class AdvertisingIdHelper {
public:
    /// Always true: the identifier, whether tracking is allowed and an error text come later, through the callback.
    bool RequestAdvertisingIdentifierAsync(AdvertisingIdService::Callback callback);
};

}  // namespace Brantel::Consent::Advertising

namespace Brantel::Consent::ATT {

/// The system's answer to the tracking prompt, stored and reported by its number.
using ATTrackingManagerAuthorizationStatus = TrackingAuthorizationStatus;

/// The system's tracking prompt, as the consent library reaches it. A system without one answers every request with
/// `NotSupported`, and no notification.
class ATTrackingAuthorizationPlugin {
public:
    /// `force` would have a system that remembers the answer ask again. Fails with a cancellation of the token.
    static Task<ATTrackingManagerAuthorizationStatus> RequestAuthorization(bool force, CancellationToken token);
    /// Completes the request in progress; nothing without one.
    static void OnRequestComplete(int32_t status, bool fromUserInput);
    static Event<>& OnUserInputShow();
    static Event<ATTrackingManagerAuthorizationStatus>& OnUserInputReceived();
};

}  // namespace Brantel::Consent::ATT
