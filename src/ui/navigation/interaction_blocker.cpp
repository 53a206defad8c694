/*
 * Switches the touch shield by activating its object, with static calls that reach the one
 * registered instance.
 */
#include "ui/navigation/interaction_blocker.h"

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"

namespace Brantel::Vovezur {

DESCRIBE(InteractionBlocker) {}

bool InteractionBlocker::IsBlocking() {
    return _instance && _instance->ActiveState();
}

void InteractionBlocker::SetIsBlocking(bool blocking) {
    if (!_instance) {
        return Diagnostics::Error("Trying to set ActiveState of InteractionBlocker before an instance was assigned.");
    }
    _instance->SetActiveState(blocking);
}

void InteractionBlocker::SetActiveState(bool active) {
    // Noted before the object is activated, so that if activation runs OnCreated, it finds the
    // request and does not switch the shield off again.
    if (active) _didGetFirstEnableRequest = true;
    GetObject().SetActive(active);
}

void InteractionBlocker::OnCreated() {
    // The first instance stays registered; a later one returns before touching its own state.
    if (_instance) {
        return Diagnostics::Error(
            "There are multiple instances of InteractionBlocker in the scene! This should never happen.");
    }
    _instance = this;
    if (!_didGetFirstEnableRequest) GetObject().SetActive(false);
}

}  // namespace Brantel::Vovezur
