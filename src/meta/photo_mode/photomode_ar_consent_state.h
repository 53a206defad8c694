/*
 * Declares the photo-mode states that check AR consent and the camera permission and show the AR
 * warning, each starting from OnEnterState.
 */
#pragma once

#include "meta/photo_mode/photo_mode_state_machine_state.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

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
    // Runs only for an undetermined permission, and ends in OnGranted or OnRejected.
    Task<> Request();
    void OnGranted();
    void OnRejected();
};

class PhotoModeARWarningState final : public PhotoModeStateMachineState {
protected:
    void OnEnterState() override;
};

}  // namespace Brantel::Vovezur
