#pragma once

#include "app/scenes/scene_context.h"

namespace Brantel::Vovezur {

/// One screen of the consent flow. It starts switched off; the flow switches it on for its turn, and it switches
/// itself off once answered.
class ConsentFlowHandler : public Component {
public:
    Task<> GetConfirmation(CancellationToken token);

protected:
    /// Finishes when the player has answered; by default, once the screen calls `Answered`.
    virtual Task<> OnGetConfirmation(CancellationToken token);
    /// Finishes at the next `Answered`; an answer given before the wait began is forgotten.
    Task<> WaitForAnswer();
    void Answered() { _answer.TrySetResult(true); }

private:
    DESCRIBED(ConsentFlowHandler);

    TaskCompletionSource<bool> _answer;
};

}  // namespace Brantel::Vovezur
