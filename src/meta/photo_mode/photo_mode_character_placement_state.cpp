/*
 * Drives the placing and posing steps of photo mode, each of which opens its view on entry and
 * goes back on exit. While placing, every update casts a ray, moves the courier to the surface hit
 * and reports changes of the too-close warning. While posing, an update does no more than end a
 * recording that has reached its longest duration.
 */
#include "meta/photo_mode/photo_mode_character_placement_state.h"

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "meta/photo_mode/photo_mode_funnel.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "profile/profile_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {

namespace {

void Open(std::string_view viewId) {
    NavigationManager::Instance().QueueNavigation(viewId);
}

void CloseTopView() {
    NavigationManager::Instance().GoBack();
}

}  // namespace

void PhotoModeCharacterPlacementState::OnEnterState() {
    System().LogFunnel(PhotoModeFunnel::Step_9_PlaceButtonShown);
    // Input stays off while the courier follows the camera's aim; the posing state switches it on
    // again.
    System().SetInputActive(false);
    Open(ViewConfigIds::UIPhotoModeCharacterPlacement);
}

void PhotoModeCharacterPlacementState::OnStateUpdate() {
    IPhotomodeSystem& system = System();
    // Stays false when no surface is hit, so losing the surface also takes down a warning that is
    // showing.
    bool tooClose = false;
    if (Pose pose; system.TryRaycast(pose)) {
        system.SetCharacterActive(true);
        system.MoveCharacterToPose(pose);
        tooClose = system.IsCameraTooClose();
    } else {
        system.SetCharacterActive(false);
        // Sent on every update without a surface, unlike the warning below, so listeners must bear
        // repeats.
        EventProvider::PhotoMode_AR_SurfaceLost.DispatchEvent();
    }
    // With the flag true and the camera far enough, the first update sends false and stores it;
    // the next finds false equal to false and sends nothing.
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
    // Queued after the posing view, so that the popup comes on top of it. Before the tutorial is
    // completed the key is not stored, which leaves the popup for a later entry.
    if (system.TutorialAlreadyCompleted() && !seen.HasBeenSeen(PhotoModeSystem::PhotomodeInfoFTUEKey)) {
        Open(ViewConfigIds::UIPhotoModeInfoPopup);
        seen.AddFTUEPopup(PhotoModeSystem::PhotomodeInfoFTUEKey);
    }
}

void PhotoModeCharacterInteractionState::OnStateUpdate() {
    IPhotomodeSystem& system = System();
    // Checked once per update, so a recording can run past the limit by up to one update.
    if (system.IsRecording() && system.RecordingDuration() >= system.MaxRecordingDuration()) {
        system.StopRecording();
    }
}

void PhotoModeCharacterInteractionState::OnExitState() {
    CloseTopView();
}

}  // namespace Brantel::Vovezur
