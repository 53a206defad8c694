#pragma once

#include "meta/photo_mode/photo_mode_state_machine_state.h"

namespace Brantel::Vovezur {

class PhotoModeCharacterPlacementState final : public PhotoModeStateMachineState {
protected:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void OnExitState() override;

private:
    /// Starts true, so that the first report of a camera far enough goes out; kept from one entry to the next.
    bool _showingTooCloseOverlay = true;
};

/// Posing, with or without AR; two instances.
class PhotoModeCharacterInteractionState final : public PhotoModeStateMachineState {
protected:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void OnExitState() override;
};

}  // namespace Brantel::Vovezur
