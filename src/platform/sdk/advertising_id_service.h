#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/base/event.h"
#include "platform/base/task.h"

namespace Brantel {

/// How the system answered a request to track the player across apps.
enum class TrackingAuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

/// Stands in for the system's advertising identifier and its tracking prompt. The identifier is made up once for each
/// data folder and kept; nothing leaves the machine. Main thread only.
class AdvertisingIdService {
public:
    /// The identifier, whether the player allows ads to be personalised with it, and an error text (empty on success).
    using Callback = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;

    /// Answers in a later frame.
    static void RequestAdvertisingIdentifier(Callback callback);

    /// This platform has no tracking prompt, unless a test simulates one.
    static bool IsTrackingPromptSupported();
    /// Without a prompt, the status stays undetermined. With one, the player's answer, announced first.
    static Task<TrackingAuthorizationStatus> RequestTrackingAuthorization(CancellationToken token);
    /// The tracking prompt has come up.
    static Event<>& OnUserInputShow();
    /// The player has answered the tracking prompt.
    static Event<TrackingAuthorizationStatus>& OnUserInputReceived();

    /// For tests: the next requests fail with this error; empty for none.
    static void SimulateFailure(std::string error);
    /// For tests: a device whose system asks the player, who answers so; none for this platform's own behaviour.
    static void SimulateTrackingPrompt(std::optional<TrackingAuthorizationStatus> answer);
};

}  // namespace Brantel
