/*
 * Holds three states of the way into AR: one checks consent and support, one the camera
 * permission, and one shows a warning. Each starts its work on entry. The first two announce
 * success through an event instead of naming the next state themselves; otherwise the first turns
 * AR mode off and the second opens a popup.
 */
#include "meta/photo_mode/photomode_ar_consent_state.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_permissions.h"
#include "core/events/event_provider.h"
#include "meta/photo_mode/photo_mode_funnel.h"
#include "meta/photo_mode/photo_mode_helper.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "platform/sdk/ar_session.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

namespace {

void Open(std::string_view viewId) {
    NavigationManager::Instance().QueueNavigation(viewId);
}

}  // namespace

void PhotomodeARConsentState::OnEnterState() {
    System().LogFunnel(PhotoModeFunnel::Step_5_ShowGAIDConsent);
    PhotoModeHelper::CheckPhotoModeConsentAndSupport({this, &PhotomodeARConsentState::OnChecked});
}

// A false answer does not say why. AR mode is turned off in any case, and the checks that follow
// single out the unsupported device, which alone gets the popup.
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
    // Only an undetermined permission asks the player; a known answer is acted on within this
    // call.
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

// Ends in the same handlers as an answer known beforehand, so OnGranted logs its funnel step and
// raises its event whether the permission is new or was given earlier.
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

}  // namespace Brantel::Vovezur
