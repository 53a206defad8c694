/*
 * Runs the two AR states that look for a surface for the courier to stand on. Both open a view
 * when entered, go back from it when left, and cast a ray on each update. A hit shows the courier,
 * moves it to the pose found and dispatches the surface-found event, which the state machine
 * answers with placement. The second state also counts time, and when that runs out its event
 * leads back to scanning.
 */
#include "meta/photo_mode/photo_mode_scanning_for_surfaces_state.h"

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"

namespace Brantel::Vovezur {

namespace {

void Open(std::string_view viewId) {
    NavigationManager::Instance().QueueNavigation(viewId);
}

// Takes no view id, so a state's own view must still be on top when it exits.
void CloseTopView() {
    NavigationManager::Instance().GoBack();
}

}  // namespace

const PhotoModeAnimationKey PhotoModeScanningForSurfacesState::_scanningARAnimation = PhotoModeAnimationKey::Breathe;

void PhotoModeScanningForSurfacesState::OnEnterState() {
    IPhotomodeSystem& system = System();
    system.PlayAnimationID(_scanningARAnimation);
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
    // Each stay gets the full ten seconds, whatever an earlier one left.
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
        // Without this the event would be dispatched again on each further update until the state
        // is left.
        _noSurfaceTimer = 0;
        EventProvider::PhotoMode_AR_NoSurfaceTimeExpired.DispatchEvent();
    }
}

void PhotoModeNoSurfaceFoundState::OnExitState() {
    CloseTopView();
}

}  // namespace Brantel::Vovezur
