#pragma once

#include <string>
#include "platform/base/event.h"

namespace Brantel {

/// Only `Available` means that the SDK can be used.
enum class SdkDependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

/// Runs the one start-up check of the simulated SDK that carries crash reports, analytics and push messages.
/// Main thread only, except for the two queries.
namespace MobileSdkApplication {

/// Starts the check, which ends in a later frame. Harmless when repeated.
void Init();
bool Initialized();
SdkDependencyStatus Status();
/// Calls the handler once with the outcome: at once if the check is over, else when it ends, in the order added. Any
/// thread may add one; one called at once runs on the adding thread.
void ExecuteAfterInit(Listener<SdkDependencyStatus> handler);

/// Raised when push messaging hands out a token, in the frame after a successful check.
Event<std::string>& PushTokenReceived();

/// For tests: what the next check finds, and how many frames it takes.
void Simulate(SdkDependencyStatus outcome, int frames = 1);

}  // namespace MobileSdkApplication

}  // namespace Brantel
