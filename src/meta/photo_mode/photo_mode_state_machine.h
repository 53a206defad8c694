#pragma once

#include "core/state/state_machine.h"
#include "meta/photo_mode/photo_mode_state_machine_state.h"

namespace Brantel::Vovezur {

class PhotoModeStateMachine final
    : public StateMachine<PhotoModeStates, PhotoModeStateMachineState, PhotoModeStateMachineVariablesContainer> {
public:
    /// The state entered last; while one is being entered, the one that was left.
    PhotoModeStates CurrentState() const { return CurrentStateType(); }

protected:
    void AddStates() override;

private:
    DESCRIBED(PhotoModeStateMachine);
};

}  // namespace Brantel::Vovezur
