/*
 * Runs the base view: it draws the chosen background, offers the way out and shows the AR switch
 * where AR can be used. Preparing the view wires the buttons first, then the photo-mode system,
 * its background manager and the AR events; hiding it unwires them. UpdateARToggleVisibiliy weighs
 * the mode, the device and the tutorial's progress, then starts a silent consent and support
 * check. Its answer reaches CanShowARToggle, which picks the button and may put up the tutorial's
 * tooltip. The tutorial step's start and end share the tooltip's flag and id with that path.
 */
#include "meta/photo_mode/photo_mode_slice.h"

#include "app/app_managers.h"
#include "backend/gamedata/device_capabilities.h"
#include "core/events/event_provider.h"
#include "meta/photo_mode/image_input_handler.h"
#include "meta/photo_mode/photo_mode_backgrounds.h"
#include "meta/photo_mode/photo_mode_funnel.h"
#include "meta/photo_mode/photo_mode_helper.h"
#include "meta/photo_mode/photo_mode_scene_context.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "meta/photo_mode/photo_mode_views.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/image.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "privacy/settings/settings_model.h"
#include "profile/profile_manager.h"
#include "runner/session/tutorial/tutorial_ids.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/buttons/toggle_button.h"

namespace Brantel::Vovezur {

using PhotoModeViews::HasCompletedStep;
using PhotoModeViews::HideTooltip;
using PhotoModeViews::SetShown;

namespace {

NavigationManager& Navigation() {
    return NavigationManager::Instance();
}

}  // namespace

DESCRIBE(PhotoModeSlice) {
    FIELD(_background);
    FIELD(_inputHandler);
    FIELD(_canvas);
    FIELD(_backButton);
    FIELD(_ARModeToggleButton);
    FIELD(_ARDisabledButton);
    FIELD(_arToggleContainer);
    FIELD(_tooltipAnchor);
    FIELD(_debugButton);
}

// ---- The base view.
void PhotoModeSlice::OnPrepare() {
    Slice::OnPrepare();
    SetShown(_debugButton, false);
    // The buttons are wired before the system is looked up, so the way out works even where there
    // is none.
    _ARModeToggleButton->OnToggle.Add(this, &PhotoModeSlice::OnARModeToggled);
    _ARDisabledButton->OnClick.Add(this, &PhotoModeSlice::OnDisabledARToggleClick);
    _backButton->OnClick.Add(this, &PhotoModeSlice::OnBackClick);
    _photomodeSystem = GetSystem<IPhotomodeSystem>();
    // The views' checks open this view outside photo mode's scene too, where there is no system: each of the steps
    // below would throw on it and leave the view half wired.
    if (!_photomodeSystem) {
        SetShown(_arToggleContainer, false);
        return;
    }
    PhotoModeBackgroundManager& backgrounds = _photomodeSystem->BackgroundManager();
    backgrounds.OnApplyBackground.Add(this, &PhotoModeSlice::ApplyBackground);
    backgrounds.OnResetBackground.Add(this, &PhotoModeSlice::ResetBackground);
    backgrounds.OnToggleInteraction.Add(this, &PhotoModeSlice::ToggleBackgroundInteraction);
    _photomodeSystem->OnRecordingStateChanged.Add(this, &PhotoModeSlice::OnRecordingStateChanged);
    EventProvider::PhotoMode_AR_Started.AddListener({this, &PhotoModeSlice::OnARStateChanged});
    EventProvider::PhotoMode_NonAR_Started.AddListener({this, &PhotoModeSlice::OnARStateChanged});
    // The canvas camera is handed to the system when the virtual cameras have been applied, not
    // while the view is being prepared, and again each time they are reapplied.
    Navigation().GetSliceManager().OnVirtualCamerasApplied.Add(this, &PhotoModeSlice::OnVirtualCamerasApplied);
    UpdateARToggleVisibiliy();
    // The listeners above are in place by now, so a background applied at once already reaches
    // this view.
    backgrounds.LoadDefaultBackground();
}

void PhotoModeSlice::PrepareHide() {
    Slice::PrepareHide();
    // The tooltip belongs to the tooltip manager, not to this view: left up, it would outlive photo mode.
    HideTooltip(_tooltipInstanceId);
    _ARModeToggleButton->OnToggle.RemoveAll(this);
    _ARDisabledButton->OnClick.RemoveAll(this);
    _backButton->OnClick.RemoveAll(this);
    EventProvider::PhotoMode_AR_Started.RemoveListener({this, &PhotoModeSlice::OnARStateChanged});
    EventProvider::PhotoMode_NonAR_Started.RemoveListener({this, &PhotoModeSlice::OnARStateChanged});
    Navigation().GetSliceManager().OnVirtualCamerasApplied.RemoveAll(this);
    // The system can be gone before the view is hidden. The removals above do not need it; those
    // below would go through a null reference.
    if (!_photomodeSystem) return;
    PhotoModeBackgroundManager& backgrounds = _photomodeSystem->BackgroundManager();
    backgrounds.OnApplyBackground.RemoveAll(this);
    backgrounds.OnResetBackground.RemoveAll(this);
    backgrounds.OnToggleInteraction.RemoveAll(this);
    _photomodeSystem->OnRecordingStateChanged.RemoveAll(this);
}

void PhotoModeSlice::OnVirtualCamerasApplied() {
    // The canvas camera draws the background behind the courier in every photo.
    if (_photomodeSystem && _canvas) _photomodeSystem->SetBackgroundCamera(_canvas->GetCamera());
}

// The checks run from the firmest to the slowest. In AR, or without a system, nothing changes. A
// device that cannot do AR, or a player who has not finished the backgrounds step, gets no switch.
// Only then is consent and support asked for.
void PhotoModeSlice::UpdateARToggleVisibiliy() {
    if (!_photomodeSystem || _photomodeSystem->IsAR()) return;
    if (!DeviceCapabilities::Current().CanAR()) {
        SetShown(_arToggleContainer, false);
        // The switch is not offered on this device, so the try-AR event is dispatched without it.
        EventProvider::Tutorial_Try_AR.DispatchEvent();
        return;
    }
    if (!HasCompletedStep(TutorialSteps::PhotoModeBackgrounds)) {
        SetShown(_arToggleContainer, false);
        return;
    }
    SetShown(_arToggleContainer, true);
    // The container is already shown at this point; the answer decides which of the two buttons
    // appears.
    PhotoModeHelper::CheckPhotoModeConsentAndSupportSilent({this, &PhotoModeSlice::CanShowARToggle});
}

void PhotoModeSlice::CanShowARToggle(bool active) {
    SetShown(_ARModeToggleButton, active);
    if (!active) {
        // This button only opens the popup about AR being unavailable. If data protection does not
        // let AR be triggered either, neither button is shown.
        SetShown(_ARDisabledButton, AppManagers::DataProtection().CanTriggerAR());
        // Reading the flag also clears it, so of two refusals in a row during the try-AR step only
        // the first dispatches the event.
        if (std::exchange(_tooltipActive, false)) EventProvider::Tutorial_Try_AR.DispatchEvent();
        return;
    }
    SetShown(_ARDisabledButton, false);
    // Each recomputation comes here again while the try-AR step lasts: a second tooltip would take the id of the
    // first, which then could never be hidden and would stay on screen after the step.
    if (_tooltipActive && _tooltipInstanceId == kNoTooltip && _ARModeToggleButton) {
        _photomodeSystem->LogFunnel(PhotoModeFunnel::Step_4_ARToolTip);
        const Ref<SceneObject> target(&_ARModeToggleButton->GetObject());
        // The tooltip sits at the anchor if one is set, otherwise at the switch; its target is the
        // switch in both cases.
        const Ref<SceneObject> place = _tooltipAnchor ? Ref<SceneObject>(&_tooltipAnchor->GetObject()) : target;
        // If no tooltip could be shown, the id stays at none and the next recomputation tries
        // again.
        _tooltipInstanceId =
            AppManagers::Tooltips()
                .ForceShowTooltip(TooltipIdentifier::GenericClickable, place, target,
                                  GenericTooltip::CreateData([] { return Translate("ui.photoMode.try_ar_mode"); },
                                                             TooltipArrowAnchor::MiddleRight))
                .value_or(kNoTooltip);
    }
}

// The mode can change without a tap on the switch. The switch then follows silently, so that
// OnARModeToggled does not store the setting and toggle the mode a second time.
void PhotoModeSlice::OnARStateChanged() {
    if (_photomodeSystem && _ARModeToggleButton->ToggleState() != _photomodeSystem->IsAR()) {
        _ARModeToggleButton->SilentToggle(_photomodeSystem->IsAR());
    }
    StartRoutine(UpdateVisibilityLater());
}

// Waits for two frame ends, so that the mode is read once it has settled and not in the middle of
// the event's dispatch. Several of these may overlap; the last to finish only repeats the same
// checks.
Routine PhotoModeSlice::UpdateVisibilityLater() {
    co_await Wait::EndOfFrame();
    co_await Wait::EndOfFrame();
    UpdateARToggleVisibiliy();
}

void PhotoModeSlice::OnARModeToggled(bool state) {
    // Behind the loading screen that takes the player out, the buttons outlive photo mode's system for a few frames.
    if (!_photomodeSystem) return;
    AppManagers::Profiles().Current()->Settings->SetArToggled(state);
    _photomodeSystem->ToggleARMode(state);
}

void PhotoModeSlice::OnDisabledARToggleClick() {
    Navigation().QueueNavigation(ViewConfigIds::UIPhotoModeARUnavailablePopup);
}

void PhotoModeSlice::OnBackClick() {
    PhotoModeSceneContext::TravelBack();
}

// During a recording, back ends the recording and stays in photo mode; pressed again once that is
// over, it leaves. True is returned in both cases, as the press has been dealt with here.
bool PhotoModeSlice::TryCustomBackButtonHandling() {
    if (_photomodeSystem && _photomodeSystem->IsRecording()) {
        _photomodeSystem->StopRecording();
    } else {
        PhotoModeSceneContext::TravelBack();
    }
    return true;
}

void PhotoModeSlice::ApplyBackground(PhotomodeBackgroundItem* item) {
    if (item && _background && _photomodeSystem)
        item->ApplyBackground(*_background, _photomodeSystem->BackgroundManager());
}

// Undoes what a background and the player's fingers leave on the picture: sprite, tint, child
// objects and placement. A picture pinched to three times its size, for example, returns to scale
// 1, so the next background does not inherit it.
void PhotoModeSlice::ResetBackground() {
    if (!_background) return;
    _background->SetSprite(nullptr);
    _background->SetColor(Color(0, 0, 0));
    Transform& image = _background->GetTransform();
    image.SetLocalPosition(Vector3(0));
    image.SetLocalRotation(Math::kNoRotation);
    image.SetLocalScale(Vector3(1));
    _background->GetObject().DestroyChildren();
}

void PhotoModeSlice::ToggleBackgroundInteraction(bool enabled) {
    if (_inputHandler) _inputHandler->SetEnabled(enabled);
}

void PhotoModeSlice::OnRecordingStateChanged(bool isRecording) {
    SetShown(_backButton, !isRecording);
    if (isRecording) {
        SetShown(_arToggleContainer, false);
    } else {
        UpdateARToggleVisibiliy();
    }
}

void PhotoModeSlice::OnTutorialStepStarted(TutorialSteps step) {
    if (step != TutorialSteps::PhotoModeTryAR) return;
    // The flag must be set before the recomputation: the tooltip is put up in CanShowARToggle, and
    // an answer that came at once would otherwise find the flag down and show none.
    _tooltipActive = true;
    UpdateARToggleVisibiliy();
}

void PhotoModeSlice::OnTutorialStepEnded(TutorialSteps step) {
    if (step != TutorialSteps::PhotoModeTryAR) return;
    HideTooltip(_tooltipInstanceId);
    // With the flag down, an answer that arrives after the step has ended cannot put the tooltip
    // up again.
    _tooltipActive = false;
}

}  // namespace Brantel::Vovezur
