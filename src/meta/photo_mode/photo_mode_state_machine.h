#pragma once

#include "core/state/state_machine.h"
#include "core/state/state_machine_event_container.h"
#include "core/state/state_machine_state.h"
#include "platform/base/task.h"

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

class PhotomodeARConsentState final : public PhotoModeStateMachineState {
protected:
    void OnEnterState() override;

private:
    void OnChecked(bool allowed);
};

class PhotoModeCheckCameraPermissionsState final : public PhotoModeStateMachineState {
protected:
    void OnEnterState() override;

private:
    Task<> Request();
    void OnGranted();
    void OnRejected();
};

class PhotoModeARWarningState final : public PhotoModeStateMachineState {
protected:
    void OnEnterState() override;
};

class PhotoModeScanningForSurfacesState final : public PhotoModeStateMachineState {
protected:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void OnExitState() override;
};

class PhotoModeNoSurfaceFoundState final : public PhotoModeStateMachineState {
public:
    static constexpr float NoSurfaceDuration = 10.0f;

    float NoSurfaceTimer() const { return _noSurfaceTimer; }

protected:
    void OnEnterState() override;
    void OnStateUpdate() override;
    void OnExitState() override;

private:
    float _noSurfaceTimer = 0;
};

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
