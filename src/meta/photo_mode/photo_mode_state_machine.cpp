/*
 * Lays out the states of photo mode and the events that lead from one to another. The way into AR
 * runs through consent, camera permission and a warning to scanning, then placement and
 * interaction. The states themselves name no successor: they dispatch events, and the connections
 * here decide where each one leads.
 */
#include "meta/photo_mode/photo_mode_state_machine.h"

#include "meta/photo_mode/photo_mode_character_placement_state.h"
#include "meta/photo_mode/photo_mode_scanning_for_surfaces_state.h"
#include "meta/photo_mode/photo_mode_state_machine_state.h"
#include "meta/photo_mode/photomode_ar_consent_state.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(PhotoModeStateMachine) {
    FIELD(_startState);
    FIELD(_noChangeState);
    FIELD(_eventContainer);
    FIELD(_variablesContainer);
}

void PhotoModeStateMachine::AddStates() {
    using enum PhotoModeStates;
    AddState<PhotomodeARConsentState>(AR_CheckForConsent);
    AddState<PhotoModeCheckCameraPermissionsState>(AR_CheckForCameraPermission);
    AddState<PhotoModeARWarningState>(AR_Warning);
    AddState<PhotoModeScanningForSurfacesState>(AR_ScanningForSurfaces);
    AddState<PhotoModeNoSurfaceFoundState>(AR_NoSurfaceFound);
    AddState<PhotoModeCharacterPlacementState>(AR_CharacterPlacement);
    AddState<PhotoModeCharacterInteractionState>(AR_CharacterInteraction);
    // The same class serves both modes under two ids, so that each can have its own ways out:
    // starting AR from this one, rescanning or leaving AR from the other.
    AddState<PhotoModeCharacterInteractionState>(Non_AR_CharacterInteraction);

    // The order decides which connection wins when several events have fired.
    for (const PhotoModeStates from : {AR_CheckForConsent, AR_CheckForCameraPermission, AR_CharacterInteraction,
                                       AR_ScanningForSurfaces, AR_NoSurfaceFound}) {
        AddConnection(EventId::PhotoMode_NonAR_Started, from, Non_AR_CharacterInteraction);
    }
    AddConnection(EventId::PhotoMode_AR_Started, Non_AR_CharacterInteraction, AR_CheckForConsent);
    AddConnection(EventId::PhotoMode_AR_ConsentGiven, AR_CheckForConsent, AR_CheckForCameraPermission);
    AddConnection(EventId::PhotoMode_AR_CameraPermissionGranted, AR_CheckForCameraPermission, AR_Warning);
    AddConnection(EventId::PhotoMode_AR_WarningAccepted, AR_Warning, AR_ScanningForSurfaces);
    AddConnection(EventId::PhotoMode_AR_SurfaceFound, AR_ScanningForSurfaces, AR_CharacterPlacement);
    // Together with the surface-lost connection this forms a loop: a surface lost during placement
    // leads to the no-surface state, and ten seconds there without a hit lead back to scanning.
    AddConnection(EventId::PhotoMode_AR_NoSurfaceTimeExpired, AR_NoSurfaceFound, AR_ScanningForSurfaces);
    AddConnection(EventId::PhotoMode_AR_SurfaceFound, AR_NoSurfaceFound, AR_CharacterPlacement);
    AddConnection(EventId::PhotoMode_AR_SurfaceLost, AR_CharacterPlacement, AR_NoSurfaceFound);
    AddConnection(EventId::PhotoMode_CharacterPlaced, AR_CharacterPlacement, AR_CharacterInteraction);
    // Goes straight to scanning, since consent, permission and warning were passed on the way
    // here.
    AddConnection(EventId::PhotoMode_Rescan, AR_CharacterInteraction, AR_ScanningForSurfaces);
}

}  // namespace Brantel::Vovezur
