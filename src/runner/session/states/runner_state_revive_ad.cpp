#include "runner/session/states/runner_state_revive_ad.h"

#include "core/events/event_provider.h"

namespace Brantel::Vovezur {

void RunnerStateReviveAd::OnExitState() {
    // The screen may ask for the ad again while it is playing; that request must not carry over to the next death.
    ForgetEvent(EventId::State_PlayerStartedReviveAd);
}

}  // namespace Brantel::Vovezur
