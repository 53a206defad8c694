/*
 * Runs the main controls of photo mode: poses, photo and video capture, and the ways to the
 * courier, background and info views. `OnPrepare` hooks the buttons, takes the photo-mode system
 * and builds one button for each pose; `PrepareHide` undoes the hooks and removes the pose
 * buttons. Clicks go to the system or queue a view, and the recording controls change only when
 * the system reports that recording has started or ended. The courier and background views hide
 * the panel, and their exit callbacks bring it back and then tell the tutorial. Tutorial steps in
 * turn show tooltips here, and a tooltip that is up keeps the background button visible.
 */
#include "meta/photo_mode/photo_mode_character_interaction_slice.h"

#include <cmath>

#include "app/app_managers.h"
#include "app/scenes/player_visual_info.h"
#include "backend/gamedata/device_capabilities.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/photo_mode/capture/photo_mode_capture_infos.h"
#include "meta/photo_mode/photo_mode_animations.h"
#include "meta/photo_mode/photo_mode_background_interaction_slice.h"
#include "meta/photo_mode/photo_mode_backgrounds.h"
#include "meta/photo_mode/photo_mode_funnel.h"
#include "meta/photo_mode/photo_mode_scene_context.h"
#include "meta/photo_mode/photo_mode_scene_info.h"
#include "meta/photo_mode/photo_mode_slice.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "meta/photo_mode/photo_mode_views.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "runner/session/tutorial/tutorial_ids.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/timers/time_formatter.h"

namespace Brantel::Vovezur {

using PhotoModeViews::HasCompletedStep;
using PhotoModeViews::HideTooltip;
using PhotoModeViews::SetShown;

namespace {

NavigationManager& Navigation() {
    return NavigationManager::Instance();
}

/// Made at the anchor and then kept with the button, whose arrow points at it from the left. The tooltip's id, or
/// `kNoTooltip`.
int ShowTooltip(const Ref<Transform>& anchor, const Ref<SimpleButton>& button, std::string key) {
    if (!button) return kNoTooltip;
    // The tooltip belongs to the button even when a separate anchor places it, so it shares the
    // button's fate. Without an anchor the button serves as the place too.
    const Ref<SceneObject> parent(&button->GetObject());
    const Ref<SceneObject> place = anchor ? Ref<SceneObject>(&anchor->GetObject()) : parent;
    // The key is captured by value because the text is translated when the tooltip asks for it,
    // after this function has returned.
    return AppManagers::Tooltips()
        .ForceShowTooltip(TooltipIdentifier::GenericClickable, place, parent,
                          GenericTooltip::CreateData([key] { return Translate(key); }, TooltipArrowAnchor::MiddleRight))
        .value_or(kNoTooltip);
}

}  // namespace

DESCRIBE(PhotoModeCharacterInteractionSlice) {
    FIELD(_animButtonContainer);
    FIELD(_animButtonPrefabButton);
    FIELD(_rescanButton);
    FIELD(_characterButton);
    FIELD(_infoButton);
    FIELD(_changeBackgroundButton);
    FIELD(_videoCaptureButton);
    FIELD(_stopVideoCaptureButton);
    FIELD(_photoCaptureButton);
    FIELD(_photoToggle);
    FIELD(_videoToggle);
    FIELD(_videoRecordDuration);
    FIELD(_videoProgressIndicator);
    FIELD(_slicePanel);
    FIELD(_photoCaptureContainer);
    FIELD(_videoCaptureContainer);
    FIELD(_notRecordingContainer);
    FIELD(_videoProgressContainer);
    FIELD(_charactersTooltipAnchor);
    FIELD(_backgroundsTooltipAnchor);
}

// ---- Posing.
void PhotoModeCharacterInteractionSlice::OnPrepare() {
    Slice::OnPrepare();
    _rescanButton->OnClick.Add(this, &PhotoModeCharacterInteractionSlice::OnRescanClick);
    _characterButton->OnClick.Add(this, &PhotoModeCharacterInteractionSlice::OnCharacterClick);
    _changeBackgroundButton->OnClick.Add(this, &PhotoModeCharacterInteractionSlice::OnChangeBackgroundClick);
    _videoCaptureButton->OnClick.Add(this, &PhotoModeCharacterInteractionSlice::OnVideoCaptureClick);
    _stopVideoCaptureButton->OnClick.Add(this, &PhotoModeCharacterInteractionSlice::OnStopVideoCaptureClick);
    _photoCaptureButton->OnClick.Add(this, &PhotoModeCharacterInteractionSlice::OnPhotoCaptureClick);
    _photoToggle->OnClick.Add(this, &PhotoModeCharacterInteractionSlice::OnTogglePhoto);
    _videoToggle->OnClick.Add(this, &PhotoModeCharacterInteractionSlice::OnToggleVideo);
    _infoButton->OnClick.Add(this, &PhotoModeCharacterInteractionSlice::OnInfoClick);
    // May be null, and the handlers that use it check for that.
    _photomodeSystem = GetSystem<IPhotomodeSystem>();
    if (_photomodeSystem) {
        _photomodeSystem->OnRecordingStateChanged.Add(this,
                                                      &PhotoModeCharacterInteractionSlice::OnRecordingStateChanged);
    }
    // With no courier chosen there are no pose buttons until `OnCharacterUpdated` builds them.
    if (const Shared<PlayerVisualInfo> info = PhotoModePlayerInfo(); info && info->HasCharacter()) {
        LoadAnimationButtons(info->Character());
    }
    const bool canRecord = DeviceCapabilities::Current().CanRecord();
    SetShown(_videoToggle, canRecord);
    // A device that cannot record keeps the controls as the scene sets them, which is photo mode.
    if (canRecord) OnToggleVideo();
    SetShown(_rescanButton, _photomodeSystem && _photomodeSystem->IsAR());
    GateBackgroundButton();
}

// Shows the button in two cases: its tooltip is up, or the scene is not AR and the characters step
// is complete. In AR with no tooltip it is hidden, whatever the tutorial has reached; outside AR a
// new player sees it only from the backgrounds step or the end of the characters step.
void PhotoModeCharacterInteractionSlice::GateBackgroundButton() {
    // Set once: switching it off and on again would take its tutorial tooltip with it.
    const bool ar = _photomodeSystem && _photomodeSystem->IsAR();
    const bool hinted = _backgroundTooltipInstanceId != kNoTooltip;
    SetShown(_changeBackgroundButton, hinted || (!ar && HasCompletedStep(TutorialSteps::PhotoModeCharacters)));
}

void PhotoModeCharacterInteractionSlice::UpdateContext() {
    Slice::UpdateContext();
    SetShown(_rescanButton, _photomodeSystem && _photomodeSystem->IsAR());
    GateBackgroundButton();
    UpdateSelectedAnimation();
}

// Mirrors `OnPrepare`: a button hooked there has to be in this list as well, or its handler would
// stay subscribed and could run twice after the next preparation.
void PhotoModeCharacterInteractionSlice::PrepareHide() {
    Slice::PrepareHide();
    for (const Ref<SimpleButton>& button :
         {_rescanButton, _characterButton, _changeBackgroundButton, _videoCaptureButton, _stopVideoCaptureButton,
          _photoCaptureButton, _photoToggle, _videoToggle, _infoButton}) {
        button->OnClick.RemoveAll(this);
    }
    if (_photomodeSystem) _photomodeSystem->OnRecordingStateChanged.RemoveAll(this);
    UnloadAnimationButtons();
}

// Appends to `_animationButtons`, so a change of courier has to call `UnloadAnimationButtons`
// first. Without the character data or the button template it adds nothing.
void PhotoModeCharacterInteractionSlice::LoadAnimationButtons(const CharacterOutfitIdentifier& character) {
    const Shared<CharacterDataCollection>& characters = GameDataManager::Instance().Characters();
    if (!characters || !_animButtonPrefabButton) return;
    bool first = true;
    for (const Shared<CharacterPhotoAnimationData>& data : characters->GetAnimationsFor(character.Character)) {
        if (!data) continue;
        const Ref<PhotoModeAnimationButton> button = Instantiate(_animButtonPrefabButton, _animButtonContainer);
        button->GetObject().SetActive(true);
        // The first button made gets `true`, the others `false`. Empty entries are skipped before
        // this, so for a list of empty, A, B it is A that counts as first.
        button->Init(data, std::exchange(first, false));
        button->OnClick.Add(this, &PhotoModeCharacterInteractionSlice::OnAnimationButtonClick);
        _animationButtons.push_back(button);
    }
}

void PhotoModeCharacterInteractionSlice::UnloadAnimationButtons() {
    for (const Ref<PhotoModeAnimationButton>& button : _animationButtons) {
        // A button may have been destroyed already, for instance along with its container; its
        // entry is then just dropped with the rest.
        if (!button) continue;
        button->OnClick.RemoveAll(this);
        button->GetObject().Destroy();
    }
    _animationButtons.clear();
}

// Presses the selected button again, so the refreshed context gets the pose that the player had
// chosen. It returns after the first match, since the press leads to a handler that changes the
// selection of the whole list.
void PhotoModeCharacterInteractionSlice::UpdateSelectedAnimation() {
    for (const Ref<PhotoModeAnimationButton>& button : _animationButtons) {
        if (button && button->IsSelected()) return button->FakeClick();
    }
}

void PhotoModeCharacterInteractionSlice::OnAnimationButtonClick(Shared<CharacterPhotoAnimationData> data) {
    // Clears every mark, that of the clicked button included; nothing in this handler sets it
    // again.
    for (const Ref<PhotoModeAnimationButton>& button : _animationButtons) {
        if (button) button->SetSelected(false);
    }
    if (data && _photomodeSystem) _photomodeSystem->PlayAnimationID(data->AnimationKey);
}

void PhotoModeCharacterInteractionSlice::OnTogglePhoto() {
    SetShown(_photoCaptureContainer, true);
    SetShown(_videoCaptureContainer, false);
    SetShown(_videoProgressContainer, false);
}

// Also the starting state on a device that can record, as `OnPrepare` calls it directly.
void PhotoModeCharacterInteractionSlice::OnToggleVideo() {
    SetShown(_photoCaptureContainer, false);
    SetShown(_videoCaptureContainer, true);
    SetShown(_videoProgressContainer, false);
}

// Reads the mode from the containers instead of keeping a field. During a recording both capture
// containers are hidden, so the result is empty; when the recording ends the video container
// returns and the result is "video" again.
std::string PhotoModeCharacterInteractionSlice::SelectedMode() const {
    if (_videoCaptureContainer && _videoCaptureContainer->IsActiveSelf()) return "video";
    return _photoCaptureContainer && _photoCaptureContainer->IsActiveSelf() ? "photo" : "";
}

void PhotoModeCharacterInteractionSlice::OnVideoCaptureClick() {
    // Behind the loading screen that takes the player out, the buttons outlive photo mode's system for a few frames.
    if (!_photomodeSystem) return;
    _photomodeSystem->StartRecording();
}

void PhotoModeCharacterInteractionSlice::OnStopVideoCaptureClick() {
    if (!_photomodeSystem) return;
    // Stays disabled until the next recording starts, so a second press cannot ask to stop twice
    // while the first is being handled.
    _stopVideoCaptureButton->SetIsDisabled(true);
    _photomodeSystem->StopRecording();
}

// Works for both directions. A start hides both capture containers and shows the progress; an end
// brings back the video controls, not the photo ones, since recording begins from there.
void PhotoModeCharacterInteractionSlice::OnRecordingStateChanged(bool started) {
    SetShown(_photoCaptureContainer, false);
    SetShown(_videoCaptureContainer, !started);
    SetShown(_videoProgressContainer, started);
    SetShown(_notRecordingContainer, !started);
    if (!started) return;
    // Only a start resets the bar and frees the stop button; after an end they are left as they
    // were, out of sight in the progress container.
    if (_videoProgressIndicator) _videoProgressIndicator->SetFillAmount(0);
    _stopVideoCaptureButton->SetIsDisabled(false);
}

void PhotoModeCharacterInteractionSlice::OnUpdate() {
    if (!_photomodeSystem || !_photomodeSystem->IsRecording()) return;
    const float duration = _photomodeSystem->RecordingDuration();
    const float longest = _photomodeSystem->MaxRecordingDuration();
    // The bar takes a share from 0 to 1: 7.5 seconds of a possible 30 fill 0.25 of it. A limit of
    // zero would divide by zero, so the bar is then left alone.
    if (_videoProgressIndicator && longest > 0) _videoProgressIndicator->SetFillAmount(duration / longest);
    if (_videoRecordDuration) {
        // Rounded up, so the label already counts the second in progress: 0.2 seconds reads as 1,
        // and 3.0 stays 3. Only a duration of exactly zero gives 0.
        const int seconds = static_cast<int>(std::ceil(duration));
        std::string text = TimeFormatter::FormatTimeSimple(TimeSpan::FromSeconds(seconds), SimpleTimeFormat::Seconds);
        // The formatter leaves a span of nothing blank; the first frame of a recording reads as none.
        if (text.empty()) text = AppManagers::Localization().FormatString(TimeFormatter::SecondsKeys, 0);
        _videoRecordDuration->SetText(text);
    }
}

void PhotoModeCharacterInteractionSlice::OnPhotoCaptureClick() {
    if (!_photomodeSystem) return;
    const Shared<Texture> photo = _photomodeSystem->TakeScreenShot();
    // The analytics key is read now and travels with the photo, so the preview does not depend on
    // which background is selected later.
    Navigation().QueueNavigation(
        ViewConfigIds::UIPhotoModeCapturePreview,
        MakeShared<PhotoModeCapturePreviewInfo>(photo, _photomodeSystem->BackgroundManager().GetAnalyticsKey()));
}

void PhotoModeCharacterInteractionSlice::OnCharacterClick() {
    // The view gets two callbacks: one for each courier picked, one for leaving. The first holds a
    // reference to this slice and tests it, because the pick may come when the slice is gone.
    Navigation().QueueNavigation(ViewConfigIds::UIPhotoModeCharacters,
                                 MakeShared<PhotoModeCharacterUpdatedStateInfo>(
                                     [self = Ref<PhotoModeCharacterInteractionSlice>(this)](
                                         CharacterOutfitIdentifier identifier, Listener<> success, Listener<> error) {
                                         if (self)
                                             self->OnCharacterUpdated(std::move(identifier), std::move(success),
                                                                      std::move(error));
                                     },
                                     Listener<>(this, &PhotoModeCharacterInteractionSlice::OnCharacterExit)));
    // Hidden until `OnCharacterExit` shows it again, so the exit callback has to run for the
    // controls to return.
    SetShown(_slicePanel, false);
}

// The order matters. The old buttons go first because the new ones are appended to the same list.
// The reload comes before the press on the first new button, since a load sets the requested pose
// back to `Breathe`; `PhotoModeCharacter` then keeps the pressed pose until both of its copies are
// ready.
void PhotoModeCharacterInteractionSlice::OnCharacterUpdated(CharacterOutfitIdentifier identifier,
                                                            Listener<> loadSuccess, Listener<> loadError) {
    if (!_photomodeSystem) return;
    UnloadAnimationButtons();
    _photomodeSystem->ReloadCharacter(identifier, std::move(loadSuccess), std::move(loadError));
    // `identifier` is still needed here, which is why the reload above is given a copy while the
    // two listeners are moved.
    LoadAnimationButtons(identifier);
    // A courier without poses has no buttons, and `front` on an empty list would be undefined.
    if (!_animationButtons.empty()) _animationButtons.front()->FakeClick();
}

void PhotoModeCharacterInteractionSlice::OnCharacterExit() {
    // The panel returns before the event goes out, so a tutorial step that starts in response
    // finds it shown.
    SetShown(_slicePanel, true);
    EventProvider::Tutorial_Photo_Characters.DispatchEvent();
}

void PhotoModeCharacterInteractionSlice::OnChangeBackgroundClick() {
    Navigation().QueueNavigation(ViewConfigIds::UIPhotoModeBackgrounds,
                                 MakeShared<PhotoModeBackgroundUpdatedStateInfo>(
                                     Listener<>(this, &PhotoModeCharacterInteractionSlice::OnBackgroundExit), false));
    SetShown(_slicePanel, false);
}

void PhotoModeCharacterInteractionSlice::OnBackgroundExit() {
    SetShown(_slicePanel, true);
    EventProvider::Tutorial_Photo_Backgrounds.DispatchEvent();
}

void PhotoModeCharacterInteractionSlice::OnRescanClick() {
    EventProvider::PhotoMode_Rescan.DispatchEvent();
}

void PhotoModeCharacterInteractionSlice::OnInfoClick() {
    Navigation().QueueNavigation(ViewConfigIds::UIPhotoModeInfoPopup);
}

// While recording, back acts as the stop button and the player stays; pressed again once the
// recording has ended, it leaves photo mode. Both ways return true, so the press counts as handled
// here.
bool PhotoModeCharacterInteractionSlice::TryCustomBackButtonHandling() {
    if (_photomodeSystem && _photomodeSystem->IsRecording()) {
        OnStopVideoCaptureClick();
    } else {
        PhotoModeSceneContext::TravelBack();
    }
    return true;
}

void PhotoModeCharacterInteractionSlice::OnTutorialStepStarted(TutorialSteps step) {
    // A step that starts again while its tooltip is up would take the id of a second one: the first could then never
    // be hidden and would stay on screen after the step.
    if (step == TutorialSteps::PhotoModeCharacters) {
        HideTooltip(_characterTooltipInstanceId);
        _characterTooltipInstanceId =
            ShowTooltip(_charactersTooltipAnchor, _characterButton, "ui.photoMode.try_other_characters");
        if (_photomodeSystem) _photomodeSystem->LogFunnel(PhotoModeFunnel::Step_2_CharacterSwapTooltip);
    } else if (step == TutorialSteps::PhotoModeBackgrounds) {
        // Shown before the tooltip is made, since the tooltip is kept with this button. From then
        // on the tooltip's id makes `GateBackgroundButton` leave it visible.
        SetShown(_changeBackgroundButton, true);
        HideTooltip(_backgroundTooltipInstanceId);
        _backgroundTooltipInstanceId =
            ShowTooltip(_backgroundsTooltipAnchor, _changeBackgroundButton, "ui.photoMode.try_other_backgrounds");
        if (_photomodeSystem) _photomodeSystem->LogFunnel(PhotoModeFunnel::Step_3_BackgroundsTooltip);
    }
}

// Ending the backgrounds step shows the button directly, without asking `GateBackgroundButton`;
// ending the characters step only hides the tooltip, and the button then waits for the next
// `UpdateContext` or for the backgrounds step.
void PhotoModeCharacterInteractionSlice::OnTutorialStepEnded(TutorialSteps step) {
    if (step == TutorialSteps::PhotoModeBackgrounds) {
        SetShown(_changeBackgroundButton, true);
        HideTooltip(_backgroundTooltipInstanceId);
    } else if (step == TutorialSteps::PhotoModeCharacters) {
        HideTooltip(_characterTooltipInstanceId);
    }
}

}  // namespace Brantel::Vovezur
