#pragma once

#include "app/scenes/scene_context.h"
#include "platform/base/clock.h"
#include "privacy/consent/consent_flow_handler.h"

namespace Brantel::Vovezur {

class SimpleButton;

/// Asks the system's tracking prompt, where there is one, and takes its answer as the consent.
class AttHandler : public ConsentFlowHandler {
public:
    static constexpr auto ATTPlayerPref = "ATTShownPrompt";

private:
    DESCRIBED(AttHandler);

    void OnCreated() override;
    void OnDestroyed() override;
    Task<> OnGetConfirmation(CancellationToken token) override;
    void HandleContinuePressed() { _continueButtonTask.TrySetResult(true); }

    Ref<SimpleButton> _continueButton;
    /// Made afresh for each wait, so that a press before it is forgotten.
    TaskCompletionSource<bool> _continueButtonTask;
    Stopwatch _elapsedTime;
};

}  // namespace Brantel::Vovezur
