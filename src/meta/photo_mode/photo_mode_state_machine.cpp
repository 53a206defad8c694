#include "meta/photo_mode/photo_mode_state_machine.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_permissions.h"
#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/photo_mode/photo_mode_funnel.h"
#include "meta/photo_mode/photo_mode_helper.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "platform/base/describe.h"
#include "platform/sdk/ar_session.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {
namespace {

constexpr PhotoModeAnimationKey kScanningAnimation = PhotoModeAnimationKey::Breathe;

void Open(std::string_view viewId) {
    NavigationManager::Instance().QueueNavigation(viewId);
}

void CloseTopView() {
    NavigationManager::Instance().GoBack();
}

}  // namespace

DESCRIBE_ENUM(PhotoModeStates, Default, AR_Warning, AR_CheckForCameraPermission, AR_ScanningForSurfaces,
              AR_NoSurfaceFound, AR_CharacterPlacement, AR_CharacterInteraction, AR_CheckForConsent,
              Non_AR_CharacterInteraction);

DESCRIBE(PhotoModeStateMachineVariablesContainer) {}
DESCRIBE(PhotoModeStateMachineEventContainer) {}

DESCRIBE(PhotoModeStateMachine) {
    FIELD(_startState);
    FIELD(_noChangeState);
    FIELD(_eventContainer);
    FIELD(_variablesContainer);
}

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

void PhotoModeStateMachine::AddStates() {
    using enum PhotoModeStates;
    AddState<PhotomodeARConsentState>(AR_CheckForConsent);
    AddState<PhotoModeCheckCameraPermissionsState>(AR_CheckForCameraPermission);
    AddState<PhotoModeARWarningState>(AR_Warning);
    AddState<PhotoModeScanningForSurfacesState>(AR_ScanningForSurfaces);
    AddState<PhotoModeNoSurfaceFoundState>(AR_NoSurfaceFound);
    AddState<PhotoModeCharacterPlacementState>(AR_CharacterPlacement);
    AddState<PhotoModeCharacterInteractionState>(AR_CharacterInteraction);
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
    AddConnection(EventId::PhotoMode_AR_NoSurfaceTimeExpired, AR_NoSurfaceFound, AR_ScanningForSurfaces);
    AddConnection(EventId::PhotoMode_AR_SurfaceFound, AR_NoSurfaceFound, AR_CharacterPlacement);
    AddConnection(EventId::PhotoMode_AR_SurfaceLost, AR_CharacterPlacement, AR_NoSurfaceFound);
    AddConnection(EventId::PhotoMode_CharacterPlaced, AR_CharacterPlacement, AR_CharacterInteraction);
    AddConnection(EventId::PhotoMode_Rescan, AR_CharacterInteraction, AR_ScanningForSurfaces);
}

void PhotoModeStateMachineState::OnInitSystems() {
    _photomodeSystem = GetSystem<IPhotomodeSystem>();
}

IPhotomodeSystem& PhotoModeStateMachineState::System() const {
    return *_photomodeSystem;
}

void PhotomodeARConsentState::OnEnterState() {
    System().LogFunnel(PhotoModeFunnel::Step_5_ShowGAIDConsent);
    PhotoModeHelper::CheckPhotoModeConsentAndSupport({this, &PhotomodeARConsentState::OnChecked});
}

void PhotomodeARConsentState::OnChecked(bool allowed) {
    if (allowed) {
        System().LogFunnel(PhotoModeFunnel::Step_6_AcceptGAIDConsent);
        EventProvider::PhotoMode_AR_ConsentGiven.DispatchEvent();
        return;
    }
    System().ToggleARMode(false);
    // Consent is no obstacle, so the device itself cannot run AR.
    if (AppManagers::DataProtection().CanTriggerAR() && ArSession::Instance().State() == ArSessionState::Unsupported) {
        Open(ViewConfigIds::UIPhotoModeARUnavailablePopup);
    }
}

void PhotoModeCheckCameraPermissionsState::OnEnterState() {
    switch (AppCore::Instance().Permissions().GetCameraPermission()) {
        case AppPermissionStatus::Granted:
            return OnGranted();
        case AppPermissionStatus::Rejected:
            return OnRejected();
        case AppPermissionStatus::NotDetermined:
            Request();
            return;
    }
}

Task<> PhotoModeCheckCameraPermissionsState::Request() {
    const bool granted = co_await AppCore::Instance().Permissions().RequestCameraPermission();
    if (granted) {
        OnGranted();
    } else {
        OnRejected();
    }
}

void PhotoModeCheckCameraPermissionsState::OnGranted() {
    System().LogFunnel(PhotoModeFunnel::Step_7_AcceptCameraPermission);
    EventProvider::PhotoMode_AR_CameraPermissionGranted.DispatchEvent();
}

void PhotoModeCheckCameraPermissionsState::OnRejected() {
    // The popup raises the grant once the player has given it in the settings, or goes back to the mode without AR.
    Open(ViewConfigIds::UIPhotModeCameraPermissionPopup);
}

void PhotoModeARWarningState::OnEnterState() {
    Open(ViewConfigIds::UIPhotoModeARWarningPopup);
    System().SetInputActive(false);
}

void PhotoModeScanningForSurfacesState::OnEnterState() {
    IPhotomodeSystem& system = System();
    system.PlayAnimationID(kScanningAnimation);
    system.SetInputActive(false);
    system.SetCharacterActive(false);
    system.ToggleDropShadows(true);
    system.SetSubsystemsActive(true);
    Open(ViewConfigIds::UIPhotoModeScanning);
}

void PhotoModeScanningForSurfacesState::OnStateUpdate() {
    IPhotomodeSystem& system = System();
    if (Pose pose; system.TryRaycast(pose)) {
        system.SetCharacterActive(true);
        system.MoveCharacterToPose(pose);
        EventProvider::PhotoMode_AR_SurfaceFound.DispatchEvent();
    }
}

void PhotoModeScanningForSurfacesState::OnExitState() {
    CloseTopView();
}

void PhotoModeNoSurfaceFoundState::OnEnterState() {
    System().SetInputActive(false);
    _noSurfaceTimer = 0;
    Open(ViewConfigIds::UIPhotoModeNoSurface);
}

void PhotoModeNoSurfaceFoundState::OnStateUpdate() {
    IPhotomodeSystem& system = System();
    // A surface found in the frame in which the time runs out wins.
    if (Pose pose; system.TryRaycast(pose)) {
        system.SetCharacterActive(true);
        system.MoveCharacterToPose(pose);
        EventProvider::PhotoMode_AR_SurfaceFound.DispatchEvent();
        return;
    }
    _noSurfaceTimer += VovezurTime::unscaledDeltaTime;
    if (_noSurfaceTimer >= NoSurfaceDuration) {
        _noSurfaceTimer = 0;
        EventProvider::PhotoMode_AR_NoSurfaceTimeExpired.DispatchEvent();
    }
}

void PhotoModeNoSurfaceFoundState::OnExitState() {
    CloseTopView();
}

void PhotoModeCharacterPlacementState::OnEnterState() {
    System().LogFunnel(PhotoModeFunnel::Step_9_PlaceButtonShown);
    System().SetInputActive(false);
    Open(ViewConfigIds::UIPhotoModeCharacterPlacement);
}

void PhotoModeCharacterPlacementState::OnStateUpdate() {
    IPhotomodeSystem& system = System();
    bool tooClose = false;
    if (Pose pose; system.TryRaycast(pose)) {
        system.SetCharacterActive(true);
        system.MoveCharacterToPose(pose);
        tooClose = system.IsCameraTooClose();
    } else {
        system.SetCharacterActive(false);
        EventProvider::PhotoMode_AR_SurfaceLost.DispatchEvent();
    }
    if (tooClose == _showingTooCloseOverlay) return;
    _showingTooCloseOverlay = tooClose;
    EventProvider::PhotoMode_ARPlacementTooClose.DispatchEvent(tooClose);
}

void PhotoModeCharacterPlacementState::OnExitState() {
    CloseTopView();
}

void PhotoModeCharacterInteractionState::OnEnterState() {
    IPhotomodeSystem& system = System();
    if (system.IsAR()) system.LogFunnel(PhotoModeFunnel::Step_10_CharacterPlaced);
    system.SetInputActive(true);
    Open(ViewConfigIds::UIPhotoModeCharacterInteraction);
    UISeenModel& seen = *AppManagers::Profiles().Current()->UISeen;
    if (system.TutorialAlreadyCompleted() && !seen.HasBeenSeen(PhotoModeSystem::PhotomodeInfoFTUEKey)) {
        Open(ViewConfigIds::UIPhotoModeInfoPopup);
        seen.AddFTUEPopup(PhotoModeSystem::PhotomodeInfoFTUEKey);
    }
}

void PhotoModeCharacterInteractionState::OnStateUpdate() {
    IPhotomodeSystem& system = System();
    if (system.IsRecording() && system.RecordingDuration() >= system.MaxRecordingDuration()) {
        system.StopRecording();
    }
}

void PhotoModeCharacterInteractionState::OnExitState() {
    CloseTopView();
}

}  // namespace Brantel::Vovezur
