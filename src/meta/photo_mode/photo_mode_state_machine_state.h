#pragma once

#include <cstddef>

#include "core/state/state_machine_event_container.h"
#include "core/state/state_machine_state.h"

namespace Brantel::Vovezur {

class IPhotomodeSystem;

/// The steps of photo mode. Without AR the machine stays in `Non_AR_CharacterInteraction`; with AR it leads through
/// consent, the camera, a warning, scanning and placing to posing.
enum class PhotoModeStates {
    /// Stands for "stay"; no state has it.
    Default = 0,
    AR_Warning = 100,
    AR_CheckForCameraPermission = 101,
    AR_ScanningForSurfaces = 102,
    AR_NoSurfaceFound = 103,
    AR_CharacterPlacement = 104,
    AR_CharacterInteraction = 105,
    AR_CheckForConsent = 106,
    Non_AR_CharacterInteraction = 200,
};

/// Equality and hash of photo mode's states, by their values, for the maps keyed by them.
struct PhotomodeStatesComparer {
    bool operator()(PhotoModeStates a, PhotoModeStates b) const { return a == b; }
    std::size_t operator()(PhotoModeStates state) const { return static_cast<std::size_t>(state); }
};

class PhotoModeStateMachineVariablesContainer final : public StateMachineVariablesContainer {
    DESCRIBED(PhotoModeStateMachineVariablesContainer);
};

/// Counts the photo-mode bus events that move the machine.
class PhotoModeStateMachineEventContainer final : public StateMachineEventContainer {
    DESCRIBED(PhotoModeStateMachineEventContainer);

protected:
    std::vector<EventId> GetEvents() const override;
};

/// The base of the photo-mode states: each finds the photo-mode system anew whenever it is entered.
class PhotoModeStateMachineState : public StateMachineState<PhotoModeStateMachineVariablesContainer> {
protected:
    void OnInitSystems() override;
    IPhotomodeSystem& System() const;

    Ref<IPhotomodeSystem> _photomodeSystem;
};

}  // namespace Brantel::Vovezur
