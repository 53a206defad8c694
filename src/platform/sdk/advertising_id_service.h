#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/base/event.h"
#include "platform/base/task.h"

namespace Brantel {

/// How the system answered a request to track the player across apps. The first four are the system's own answers;
/// `NotSupported` comes from a system that has no such prompt. Statuses are stored and reported by their numbers.
enum class TrackingAuthorizationStatus : int32_t {
    NotDetermined = 0,
    Restricted = 1,
    Denied = 2,
    Authorized = 3,
    NotSupported = 99999,
};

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
    /// Completes in a later frame. Without a prompt, with `NotSupported` and no notification; with one, with the
    /// player's answer after `OnUserInputShow`. `force` would ask a system that remembers the answer again, and changes
    /// nothing here. Fails with a cancellation, at once when the token already is cancelled, and as soon as it is
    /// cancelled while the status is not set. A request made while another waits gets the same status.
    static Task<TrackingAuthorizationStatus> RequestTrackingAuthorization(bool force, CancellationToken token);
    /// The system's answer to the request in progress, which it completes; nothing without one. An answer that the
    /// player chose is announced by `OnUserInputReceived` after that.
    static void OnRequestComplete(int32_t status, bool fromUserInput);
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
