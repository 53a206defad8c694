/*
 * Gives photo mode's states their common ground: the bus events that the machine listens to and
 * the photo-mode system through which a state acts. OnInitSystems looks the system up first, and
 * System then hands it out.
 */
#include "meta/photo_mode/photo_mode_state_machine_state.h"

#include "meta/photo_mode/photo_mode_system.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(PhotoModeStates, Default, AR_Warning, AR_CheckForCameraPermission, AR_ScanningForSurfaces,
              AR_NoSurfaceFound, AR_CharacterPlacement, AR_CharacterInteraction, AR_CheckForConsent,
              Non_AR_CharacterInteraction);

DESCRIBE(PhotoModeStateMachineVariablesContainer) {}

DESCRIBE(PhotoModeStateMachineEventContainer) {}

std::vector<EventId> PhotoModeStateMachineEventContainer::GetEvents() const {
    return {EventId::PhotoMode_NonAR_Started,
            EventId::PhotoMode_AR_Started,
            EventId::PhotoMode_AR_WarningAccepted,
            EventId::PhotoMode_AR_CameraPermissionGranted,
            EventId::PhotoMode_AR_SurfaceFound,
            EventId::PhotoMode_AR_NoSurfaceTimeExpired,
            EventId::PhotoMode_AR_SurfaceLost,
            EventId::PhotoMode_CharacterPlaced,
            EventId::PhotoMode_Rescan,
            EventId::PhotoMode_AR_ConsentGiven};
}

void PhotoModeStateMachineState::OnInitSystems() {
    _photomodeSystem = GetSystem<IPhotomodeSystem>();
}

// Dereferences without a check, so it may be called only after OnInitSystems has run and found the
// system.
IPhotomodeSystem& PhotoModeStateMachineState::System() const {
    return *_photomodeSystem;
}

}  // namespace Brantel::Vovezur
