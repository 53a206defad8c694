#include "meta/photo_mode/photo_mode_views.h"

#include <algorithm>
#include <cmath>

#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "app/scenes/player_visual_info.h"
#include "backend/gamedata/device_capabilities.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "backend/gamedata/game_data_manager.h"
#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/photo_mode/capture/photo_mode_capture_infos.h"
#include "meta/photo_mode/photo_mode_animations.h"
#include "meta/photo_mode/photo_mode_backgrounds.h"
#include "meta/photo_mode/photo_mode_funnel.h"
#include "meta/photo_mode/photo_mode_helper.h"
#include "meta/photo_mode/photo_mode_input.h"
#include "meta/photo_mode/photo_mode_scene_context.h"
#include "meta/photo_mode/photo_mode_scene_info.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/dataprotection/data_protection_manager.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localized_texts.h"
#include "privacy/settings/settings_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/tutorial/tutorial_ids.h"
#include "runner/session/tutorial/tutorial_model.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/buttons/toggle_button.h"

namespace Brantel::Vovezur {
namespace {

NavigationManager& Navigation() {
    return NavigationManager::Instance();
}

const TutorialCompleteData& PhotoModeTutorial() {
    return AppManagers::Profiles().Current()->Tutorial->GetTutorialCompleteData(TutorialID::PhotoMode);
}

bool HasCompletedStep(TutorialSteps step) {
    const TutorialCompleteData& tutorial = PhotoModeTutorial();
    return tutorial.IsCompleted() || tutorial.CompletedSteps.Contains(step);
}

/// The tooltip's id, or `kNoTooltip`.
int ShowTooltip(const Ref<SimpleButton>& button, std::string key, TooltipArrowAnchor anchor) {
    if (!button) return kNoTooltip;
    const Ref<SceneObject> target(&button->GetObject());
    return AppManagers::Tooltips()
        .ForceShowTooltip(TooltipIdentifier::GenericClickable, target, target,
                          GenericTooltip::CreateData([key] { return Translate(key); }, anchor))
        .value_or(kNoTooltip);
}

void HideTooltip(int& instanceId) {
    if (instanceId != kNoTooltip) AppManagers::Tooltips().HideTooltip(instanceId);
    instanceId = kNoTooltip;
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void SetShown(const Ref<T>& component, bool shown) {
    if (component) component->GetObject().SetActive(shown);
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
}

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
}

DESCRIBE(PhotoModeCharacterSlice) {
    FIELD(_prevButton);
    FIELD(_nextButton);
    FIELD(_closeButton);
    FIELD(_closeArea);
    FIELD(_title);
    FIELD(_subtitle);
    FIELD(_loadingError);
    FIELD(_loading);
}

DESCRIBE(PhotoModeCharacterPlacementSlice) {
    FIELD(_placeButton);
    FIELD(_tooCloseWarningOverlay);
}

DESCRIBE(PhotoModeScanningSlice) {
    FIELD(_displayDuration);
    FIELD(_localization);
    FIELD(_instructionImage);
    FIELD(_textCount);
}

DESCRIBE(PhotoModeARWarning) {
    METHOD(OkClick);
}

DESCRIBE(PhotoModeBackgroundButton) {
    FIELD(_imageLoader);
    FIELD(_button);
    FIELD(_buttonImage);
    FIELD(_selectionBorder);
}

DESCRIBE(PhotoModeBackgroundSlice) {
    FIELD(_buttonPrefab);
    FIELD(_scrollviewContent);
    FIELD(_closeButton);
    FIELD(_closeArea);
}

DESCRIBE(PhotoModeBackgroundInteractionSlice) {
    FIELD(_acceptButton);
    FIELD(_backButton);
    FIELD(_reselectButton);
}

// ---- The base view.

void PhotoModeSlice::OnPrepare() {
    Slice::OnPrepare();
    _ARModeToggleButton->OnToggle.Add(this, &PhotoModeSlice::OnARModeToggled);
    _ARDisabledButton->OnClick.Add(this, &PhotoModeSlice::OnDisabledARToggleClick);
    _backButton->OnClick.Add(this, &PhotoModeSlice::OnBackClick);
    // The picture is adjusted only while its adjustment view is open.
    if (_inputHandler) _inputHandler->SetEnabled(false);
    _photomodeSystem = GetSystem<IPhotomodeSystem>();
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
    UpdateARToggleVisibiliy();
    backgrounds.LoadDefaultBackground();
}

void PhotoModeSlice::PrepareHide() {
    Slice::PrepareHide();
    HideTooltip(_tooltipInstanceId);
    _ARModeToggleButton->OnToggle.RemoveAll(this);
    _ARDisabledButton->OnClick.RemoveAll(this);
    _backButton->OnClick.RemoveAll(this);
    EventProvider::PhotoMode_AR_Started.RemoveListener({this, &PhotoModeSlice::OnARStateChanged});
    EventProvider::PhotoMode_NonAR_Started.RemoveListener({this, &PhotoModeSlice::OnARStateChanged});
    if (!_photomodeSystem) return;
    PhotoModeBackgroundManager& backgrounds = _photomodeSystem->BackgroundManager();
    backgrounds.OnApplyBackground.RemoveAll(this);
    backgrounds.OnResetBackground.RemoveAll(this);
    backgrounds.OnToggleInteraction.RemoveAll(this);
    _photomodeSystem->OnRecordingStateChanged.RemoveAll(this);
}

void PhotoModeSlice::OnLateUpdate() {
    // The canvas camera draws the background behind the courier in every photo.
    if (_photomodeSystem && _canvas) _photomodeSystem->SetBackgroundCamera(_canvas->GetCamera());
}

void PhotoModeSlice::UpdateARToggleVisibiliy() {
    if (!_photomodeSystem || _photomodeSystem->IsAR()) return;
    if (!DeviceCapabilities::Current().CanAR()) {
        SetShown(_arToggleContainer, false);
        EventProvider::Tutorial_Try_AR.DispatchEvent();
        return;
    }
    if (!HasCompletedStep(TutorialSteps::PhotoModeBackgrounds)) {
        SetShown(_arToggleContainer, false);
        return;
    }
    SetShown(_arToggleContainer, true);
    PhotoModeHelper::CheckPhotoModeConsentAndSupportSilent({this, &PhotoModeSlice::CanShowARToggle});
}

void PhotoModeSlice::CanShowARToggle(bool active) {
    SetShown(_ARModeToggleButton, active);
    if (!active) {
        SetShown(_ARDisabledButton, AppManagers::DataProtection().CanTriggerAR());
        if (std::exchange(_tooltipActive, false)) EventProvider::Tutorial_Try_AR.DispatchEvent();
        return;
    }
    SetShown(_ARDisabledButton, false);
    if (_tooltipActive && _tooltipInstanceId == kNoTooltip && _ARModeToggleButton) {
        _photomodeSystem->LogFunnel(PhotoModeFunnel::Step_4_ARToolTip);
        const Ref<SceneObject> target(&_ARModeToggleButton->GetObject());
        _tooltipInstanceId =
            AppManagers::Tooltips()
                .ForceShowTooltip(TooltipIdentifier::GenericClickable, target, target,
                                  GenericTooltip::CreateData([] { return Translate("ui.photoMode.try_ar_mode"); },
                                                             TooltipArrowAnchor::MiddleRight))
                .value_or(kNoTooltip);
    }
}

void PhotoModeSlice::OnARStateChanged() {
    if (_photomodeSystem && _ARModeToggleButton->ToggleState() != _photomodeSystem->IsAR()) {
        _ARModeToggleButton->SilentToggle(_photomodeSystem->IsAR());
    }
    // In AR the device's camera shows the room in place of the picture.
    if (_photomodeSystem && _background) _background->SetEnabled(!_photomodeSystem->IsAR());
    StartRoutine(UpdateVisibilityLater());
}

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
    _tooltipActive = true;
    UpdateARToggleVisibiliy();
}

void PhotoModeSlice::OnTutorialStepEnded(TutorialSteps step) {
    if (step != TutorialSteps::PhotoModeTryAR) return;
    HideTooltip(_tooltipInstanceId);
    _tooltipActive = false;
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
    _photomodeSystem = GetSystem<IPhotomodeSystem>();
    if (_photomodeSystem) {
        _photomodeSystem->OnRecordingStateChanged.Add(this,
                                                      &PhotoModeCharacterInteractionSlice::OnRecordingStateChanged);
    }
    if (const Shared<PlayerVisualInfo> info = PhotoModePlayerInfo(); info && info->HasCharacter()) {
        LoadAnimationButtons(info->Character());
    }
    const bool canRecord = DeviceCapabilities::Current().CanRecord();
    SetShown(_videoToggle, canRecord);
    if (canRecord) {
        OnToggleVideo();
    } else {
        OnTogglePhoto();
    }
    SetShown(_rescanButton, _photomodeSystem && _photomodeSystem->IsAR());
    GateBackgroundButton();
}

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

void PhotoModeCharacterInteractionSlice::PrepareHide() {
    Slice::PrepareHide();
    HideTooltip(_characterTooltipInstanceId);
    HideTooltip(_backgroundTooltipInstanceId);
    for (const Ref<SimpleButton>& button :
         {_rescanButton, _characterButton, _changeBackgroundButton, _videoCaptureButton, _stopVideoCaptureButton,
          _photoCaptureButton, _photoToggle, _videoToggle, _infoButton}) {
        button->OnClick.RemoveAll(this);
    }
    if (_photomodeSystem) _photomodeSystem->OnRecordingStateChanged.RemoveAll(this);
    UnloadAnimationButtons();
}

void PhotoModeCharacterInteractionSlice::LoadAnimationButtons(const CharacterOutfitIdentifier& character) {
    const Shared<CharacterDataCollection>& characters = GameDataManager::Instance().Characters();
    if (!characters || !_animButtonPrefabButton) return;
    bool first = true;
    for (const Shared<CharacterPhotoAnimationData>& data : characters->GetAnimationsFor(character.Character)) {
        if (!data) continue;
        const Ref<PhotoModeAnimationButton> button = Instantiate(_animButtonPrefabButton, _animButtonContainer);
        button->GetObject().SetActive(true);
        button->Init(data, std::exchange(first, false));
        button->OnClick.Add(this, &PhotoModeCharacterInteractionSlice::OnAnimationButtonClick);
        _animationButtons.push_back(button);
    }
}

void PhotoModeCharacterInteractionSlice::UnloadAnimationButtons() {
    for (const Ref<PhotoModeAnimationButton>& button : _animationButtons) {
        if (!button) continue;
        button->OnClick.RemoveAll(this);
        button->GetObject().Destroy();
    }
    _animationButtons.clear();
}

void PhotoModeCharacterInteractionSlice::UpdateSelectedAnimation() {
    for (const Ref<PhotoModeAnimationButton>& button : _animationButtons) {
        if (button && button->IsSelected()) return button->FakeClick();
    }
}

void PhotoModeCharacterInteractionSlice::OnAnimationButtonClick(Shared<CharacterPhotoAnimationData> data) {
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

void PhotoModeCharacterInteractionSlice::OnToggleVideo() {
    SetShown(_photoCaptureContainer, false);
    SetShown(_videoCaptureContainer, true);
    SetShown(_videoProgressContainer, false);
}

void PhotoModeCharacterInteractionSlice::OnVideoCaptureClick() {
    // Behind the loading screen that takes the player out, the buttons outlive photo mode's system for a few frames.
    if (!_photomodeSystem) return;
    _photomodeSystem->StartRecording();
}

void PhotoModeCharacterInteractionSlice::OnStopVideoCaptureClick() {
    if (!_photomodeSystem) return;
    _stopVideoCaptureButton->SetIsDisabled(true);
    _photomodeSystem->StopRecording();
}

void PhotoModeCharacterInteractionSlice::OnRecordingStateChanged(bool started) {
    SetShown(_photoCaptureContainer, false);
    SetShown(_videoCaptureContainer, !started);
    SetShown(_videoProgressContainer, started);
    SetShown(_notRecordingContainer, !started);
    if (!started) return;
    if (_videoProgressIndicator) _videoProgressIndicator->SetFillAmount(0);
    _stopVideoCaptureButton->SetIsDisabled(false);
}

void PhotoModeCharacterInteractionSlice::OnUpdate() {
    if (!_photomodeSystem || !_photomodeSystem->IsRecording()) return;
    const float duration = _photomodeSystem->RecordingDuration();
    const float longest = _photomodeSystem->MaxRecordingDuration();
    if (_videoProgressIndicator && longest > 0) _videoProgressIndicator->SetFillAmount(duration / longest);
    if (_videoRecordDuration) {
        _videoRecordDuration->SetText(std::to_string(static_cast<int>(std::ceil(duration))) + "s");
    }
}

void PhotoModeCharacterInteractionSlice::OnPhotoCaptureClick() {
    if (!_photomodeSystem) return;
    const Shared<Texture> photo = _photomodeSystem->TakeScreenShot();
    Navigation().QueueNavigation(
        ViewConfigIds::UIPhotoModeCapturePreview,
        MakeShared<PhotoModeCapturePreviewInfo>(photo, _photomodeSystem->BackgroundManager().GetAnalyticsKey()));
}

void PhotoModeCharacterInteractionSlice::OnCharacterClick() {
    Navigation().QueueNavigation(ViewConfigIds::UIPhotoModeCharacters,
                                 MakeShared<PhotoModeCharacterUpdatedStateInfo>(
                                     [self = Ref<PhotoModeCharacterInteractionSlice>(this)](
                                         CharacterOutfitIdentifier identifier, Listener<> success, Listener<> error) {
                                         if (self)
                                             self->OnCharacterUpdated(std::move(identifier), std::move(success),
                                                                      std::move(error));
                                     },
                                     Listener<>(this, &PhotoModeCharacterInteractionSlice::OnCharacterExit)));
    SetShown(_slicePanel, false);
}

void PhotoModeCharacterInteractionSlice::OnCharacterUpdated(CharacterOutfitIdentifier identifier,
                                                            Listener<> loadSuccess, Listener<> loadError) {
    if (!_photomodeSystem) return;
    UnloadAnimationButtons();
    _photomodeSystem->ReloadCharacter(identifier, std::move(loadSuccess), std::move(loadError));
    LoadAnimationButtons(identifier);
    if (!_animationButtons.empty()) _animationButtons.front()->FakeClick();
}

void PhotoModeCharacterInteractionSlice::OnCharacterExit() {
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

bool PhotoModeCharacterInteractionSlice::TryCustomBackButtonHandling() {
    if (_photomodeSystem && _photomodeSystem->IsRecording()) {
        OnStopVideoCaptureClick();
    } else {
        PhotoModeSceneContext::TravelBack();
    }
    return true;
}

void PhotoModeCharacterInteractionSlice::OnTutorialStepStarted(TutorialSteps step) {
    if (step == TutorialSteps::PhotoModeCharacters) {
        HideTooltip(_characterTooltipInstanceId);
        _characterTooltipInstanceId =
            ShowTooltip(_characterButton, "ui.photoMode.try_other_characters", TooltipArrowAnchor::MiddleLeft);
        if (_photomodeSystem) _photomodeSystem->LogFunnel(PhotoModeFunnel::Step_2_CharacterSwapTooltip);
    } else if (step == TutorialSteps::PhotoModeBackgrounds) {
        SetShown(_changeBackgroundButton, true);
        HideTooltip(_backgroundTooltipInstanceId);
        _backgroundTooltipInstanceId =
            ShowTooltip(_changeBackgroundButton, "ui.photoMode.try_other_backgrounds", TooltipArrowAnchor::MiddleLeft);
        if (_photomodeSystem) _photomodeSystem->LogFunnel(PhotoModeFunnel::Step_3_BackgroundsTooltip);
    }
}

void PhotoModeCharacterInteractionSlice::OnTutorialStepEnded(TutorialSteps step) {
    if (step == TutorialSteps::PhotoModeBackgrounds) {
        SetShown(_changeBackgroundButton, true);
        HideTooltip(_backgroundTooltipInstanceId);
    } else if (step == TutorialSteps::PhotoModeCharacters) {
        HideTooltip(_characterTooltipInstanceId);
    }
}

// ---- The courier's choice.

bool SelectableCharacterEntry::operator<(const SelectableCharacterEntry& other) const {
    if (Name != other.Name) return Name < other.Name;
    return OutfitName < other.OutfitName;
}

std::vector<SelectableCharacterEntry> PhotoModeCharacterSlice::UsableCharacters() {
    std::vector<SelectableCharacterEntry> entries;
    const Shared<CharacterDataCollection>& characters = GameDataManager::Instance().Characters();
    if (!characters) return entries;
    const CharactersInventoryModel& owned = *AppManagers::Profiles().Current()->Characters;
    for (const auto& [id, state] : owned.OwnedCharacters) {
        if (!state || !characters->HasPhotoAnimations(id)) continue;
        for (const std::string& outfit : state->OwnedOutfits) {
            entries.push_back(
                {LocalizationHelper::GetCharacterName(id), LocalizationHelper::GetOutfitName(id, outfit), id, outfit});
        }
    }
    for (const std::string& id : characters->DefaultCharacters.PhotoCharacterIds) {
        const bool listed = std::ranges::any_of(entries, [&](const SelectableCharacterEntry& entry) {
            return entry.Id == id && entry.Outfit == CharacterOutfitIdentifier::DefaultCharacterOutfit;
        });
        if (listed) continue;
        entries.push_back({LocalizationHelper::GetCharacterName(id),
                           LocalizationHelper::GetOutfitName(id, CharacterOutfitIdentifier::DefaultCharacterOutfit), id,
                           CharacterOutfitIdentifier::DefaultCharacterOutfit});
    }
    std::stable_sort(entries.begin(), entries.end());
    return entries;
}

void PhotoModeCharacterSlice::OnPrepare() {
    Slice::OnPrepare();
    _info = FindStateInfo<PhotoModeCharacterUpdatedStateInfo>();
    if (!_info) return;
    _prevButton->OnClick.Add(this, &PhotoModeCharacterSlice::OnPrevClick);
    _nextButton->OnClick.Add(this, &PhotoModeCharacterSlice::OnNextClick);
    _closeButton->OnClick.Add(this, &PhotoModeCharacterSlice::OnExit);
    _closeArea->OnClick.Add(this, &PhotoModeCharacterSlice::OnExit);
    _useableCharacters = UsableCharacters();
    _currentIndex = -1;
    const Shared<PlayerVisualInfo> scene = PhotoModePlayerInfo();
    for (size_t index = 0; scene && index < _useableCharacters.size(); ++index) {
        const SelectableCharacterEntry& entry = _useableCharacters[index];
        if (entry.Id == scene->Character().Character && entry.Outfit == scene->Character().Outfit) {
            _currentIndex = static_cast<int>(index);
            break;
        }
    }
    // An outfit that the list lacks is not the one shown at its last entry: that one has never been loaded.
    _loaded = _currentIndex >= 0;
    UpdateVisuals();
    SetShown(_loading, false);
    SetShown(_loadingError, false);
}

void PhotoModeCharacterSlice::UpdateVisuals() {
    if (_useableCharacters.empty()) return;
    const int count = static_cast<int>(_useableCharacters.size());
    if (_currentIndex < 0) _currentIndex = count - 1;
    if (_currentIndex >= count) _currentIndex = 0;
    const SelectableCharacterEntry entry = _useableCharacters[static_cast<size_t>(_currentIndex)];
    if (_title) _title->SetText([entry] { return entry.Name; });
    if (_subtitle) _subtitle->SetText([entry] { return entry.OutfitName; });
}

void PhotoModeCharacterSlice::OnNextClick() {
    ++_currentIndex;
    UpdateVisuals();
    ApplyUpdate();
}

void PhotoModeCharacterSlice::OnPrevClick() {
    --_currentIndex;
    UpdateVisuals();
    ApplyUpdate();
}

void PhotoModeCharacterSlice::ApplyUpdate() {
    if (!_info || _useableCharacters.empty()) return;
    const SelectableCharacterEntry& entry = _useableCharacters[static_cast<size_t>(_currentIndex)];
    _loaded = false;
    if (_info->UpdateCallback_) {
        _info->UpdateCallback_(CharacterOutfitIdentifier::FromIDs(entry.Id, entry.Outfit),
                               {this, &PhotoModeCharacterSlice::LoadSuccess},
                               {this, &PhotoModeCharacterSlice::LoadError});
    }
    SetShown(_loading, !_loaded);
}

void PhotoModeCharacterSlice::LoadSuccess() {
    _loaded = true;
    SetShown(_loadingError, false);
    SetShown(_loading, false);
}

void PhotoModeCharacterSlice::LoadError() {
    _loaded = false;
    SetShown(_loadingError, true);
    SetShown(_loading, false);
}

void PhotoModeCharacterSlice::OnExit() {
    Navigation().GoBack();
    if (_info && _info->ExitCallback) _info->ExitCallback();
}

bool PhotoModeCharacterSlice::TryCustomBackButtonHandling() {
    OnExit();
    return true;
}

void PhotoModeCharacterSlice::PrepareHide() {
    Slice::PrepareHide();
    for (const Ref<SimpleButton>& button : {_prevButton, _nextButton, _closeButton, _closeArea}) {
        button->OnClick.RemoveAll(this);
    }
    if (!_info) return;
    const Shared<PlayerVisualInfo> scene = PhotoModePlayerInfo();
    if (!scene) return;
    if (_loaded && _currentIndex >= 0 && _currentIndex < static_cast<int>(_useableCharacters.size())) {
        const SelectableCharacterEntry& entry = _useableCharacters[static_cast<size_t>(_currentIndex)];
        scene->AddCharacter(CharacterOutfitIdentifier::FromIDs(entry.Id, entry.Outfit));
    } else if (_info->UpdateCallback_ && scene->HasCharacter()) {
        // Still loading, or failed: the courier goes back to the outfit that was kept.
        _info->UpdateCallback_(scene->Character(), nullptr, nullptr);
    }
}

// ---- Placing in AR.

void PhotoModeCharacterPlacementSlice::OnPrepare() {
    Slice::OnPrepare();
    _placeButton->OnClick.Add(this, &PhotoModeCharacterPlacementSlice::OnPlaceClick);
    EventProvider::PhotoMode_ARPlacementTooClose.AddListener(
        {this, &PhotoModeCharacterPlacementSlice::OnARPlacementTooClose});
    SetShown(_tooCloseWarningOverlay, false);
}

void PhotoModeCharacterPlacementSlice::PrepareHide() {
    Slice::PrepareHide();
    _placeButton->OnClick.RemoveAll(this);
    EventProvider::PhotoMode_ARPlacementTooClose.RemoveListener(
        {this, &PhotoModeCharacterPlacementSlice::OnARPlacementTooClose});
}

void PhotoModeCharacterPlacementSlice::OnPlaceClick() {
    if (const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>()) system->SpawnCharacter();
}

void PhotoModeCharacterPlacementSlice::OnARPlacementTooClose(bool active) {
    SetShown(_tooCloseWarningOverlay, active);
}

// ---- Scanning.

std::string PhotoModeScanningSlice::GetScanningLocalisationKey(int index) {
    switch (index) {
        case 0:
            return "ui.photoMode.scanning_onboarding_01";
        case 1:
            return "ui.photoMode.scanning_onboarding_02";
        default:
            return "ui.photoMode.scanning_onboarding_03";
    }
}

void PhotoModeScanningSlice::OnEnabled() {
    Slice::OnEnabled();
    _timer = 0;
    ShowText();
    _complete = false;
    SetShown(_instructionImage, true);
}

void PhotoModeScanningSlice::ShowText() {
    if (_localization) _localization->SetKey(GetScanningLocalisationKey(_currentIndex));
}

void PhotoModeScanningSlice::OnUpdate() {
    if (_complete) return;
    _timer += VovezurTime::deltaTime;
    if (_timer < _displayDuration) return;
    ++_currentIndex;
    if (_currentIndex < _textCount) {
        SetShown(_instructionImage, _currentIndex == 0);
        ShowText();
        _timer = 0;
        return;
    }
    // The last text stays; the cycle starts again from the first at the next showing.
    _complete = true;
    _currentIndex = 0;
}

void PhotoModeARWarning::OkClick() {
    if (const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>()) {
        system->LogFunnel(PhotoModeFunnel::Step_8_AcceptARWarning);
    }
    EventProvider::PhotoMode_AR_WarningAccepted.DispatchEvent();
    Navigation().GoBack();
}

// ---- Backgrounds.

void PhotoModeBackgroundButton::OnCreated() {
    if (_button) _button->OnClick.Add(this, &PhotoModeBackgroundButton::OnClicked);
}

void PhotoModeBackgroundButton::OnDestroyed() {
    if (_button) _button->OnClick.RemoveAll(this);
    if (_imageLoader) _imageLoader->Clear();
}

void PhotoModeBackgroundButton::Init(PhotomodeBackgroundItem* item, bool activeState) {
    _item = item;
    if (_item && _imageLoader && _buttonImage) _item->ApplyButton(*_imageLoader, *_buttonImage);
    SetSelected(activeState);
}

void PhotoModeBackgroundButton::SetSelected(bool selected) {
    SetShown(_selectionBorder, selected);
}

bool PhotoModeBackgroundButton::IsSelected() const {
    return _selectionBorder && _selectionBorder->IsActiveSelf();
}

void PhotoModeBackgroundButton::OnClicked() {
    OnClick(_item);
    SetSelected(true);
}

void PhotoModeBackgroundSlice::OnPrepare() {
    Slice::OnPrepare();
    _photomodeSystem = GetSystem<IPhotomodeSystem>();
    _info = FindStateInfo<PhotoModeBackgroundUpdatedStateInfo>();
    if (!_info || !_photomodeSystem) return;
    _closeButton->OnClick.Add(this, &PhotoModeBackgroundSlice::OnExit);
    _closeArea->OnClick.Add(this, &PhotoModeBackgroundSlice::OnExit);
    PhotoModeBackgroundManager& backgrounds = _photomodeSystem->BackgroundManager();
    // With no default background there may be nothing to put back.
    if (_info->ReselectItem) {
        if (PhotomodeBackgroundItem* previous = backgrounds.GetPreviousSelectedOrDefaultItem()) OnButtonClick(previous);
    }
    for (const std::unique_ptr<PhotomodeBackgroundItem>& item : backgrounds.BackgroundItems()) {
        if (!item->IsValid()) continue;
        const Ref<PhotoModeBackgroundButton> button = Instantiate(_buttonPrefab, _scrollviewContent);
        button->GetObject().SetActive(true);
        button->Init(item.get(), item.get() == backgrounds.SelectedItem());
        button->OnClick.Add(this, &PhotoModeBackgroundSlice::OnButtonClick);
        _buttons.push_back(button);
    }
}

void PhotoModeBackgroundSlice::OnButtonClick(PhotomodeBackgroundItem* item) {
    for (const Ref<PhotoModeBackgroundButton>& button : _buttons) {
        if (button) button->SetSelected(false);
    }
    if (!_photomodeSystem) return;
    _photomodeSystem->BackgroundManager().ApplyBackground(item, {this, &PhotoModeBackgroundSlice::OnLoaded});
}

void PhotoModeBackgroundSlice::OnLoaded(bool loaded) {
    const PhotomodeBackgroundItem* selected = _photomodeSystem->BackgroundManager().SelectedItem();
    if (!loaded || selected == nullptr || !selected->GetIsInteractable()) return;
    Navigation().GoBack();
    Navigation().QueueNavigation(ViewConfigIds::UIPhotoModeBackgroundInteraction, _info);
}

void PhotoModeBackgroundSlice::OnExit() {
    Navigation().GoBack();
    if (_info && _info->ExitCallback) _info->ExitCallback();
}

bool PhotoModeBackgroundSlice::TryCustomBackButtonHandling() {
    // The back key leaves as the close button does, so that the posing view gets its panel back.
    OnExit();
    return true;
}

void PhotoModeBackgroundSlice::PrepareHide() {
    Slice::PrepareHide();
    _closeButton->OnClick.RemoveAll(this);
    _closeArea->OnClick.RemoveAll(this);
    for (const Ref<PhotoModeBackgroundButton>& button : _buttons) {
        if (button) button->OnClick.RemoveAll(this);
    }
}

void PhotoModeBackgroundInteractionSlice::OnPrepare() {
    Slice::OnPrepare();
    _photomodeSystem = GetSystem<IPhotomodeSystem>();
    SetShown(_backButton, false);
    SetShown(_reselectButton,
             FeaturesToggleManager::IsFeatureOn("galleryBackgrounds") && DeviceCapabilities::Current().CanGallery());
    _info = FindStateInfo<PhotoModeBackgroundUpdatedStateInfo>();
    if (!_info || !_photomodeSystem) return;
    _acceptButton->OnClick.Add(this, &PhotoModeBackgroundInteractionSlice::OnAccept);
    _backButton->OnClick.Add(this, &PhotoModeBackgroundInteractionSlice::OnQuit);
    _reselectButton->OnClick.Add(this, &PhotoModeBackgroundInteractionSlice::OnReselectImage);
    _photomodeSystem->BackgroundManager().ToggleInteraction(true);
}

void PhotoModeBackgroundInteractionSlice::Show() {
    Slice::Show();
    SetShown(_backButton, true);
}

void PhotoModeBackgroundInteractionSlice::OnAccept() {
    Navigation().GoBack();
    if (_info && _info->ExitCallback) _info->ExitCallback();
}

void PhotoModeBackgroundInteractionSlice::OnQuit() {
    Navigation().GoBack();
    if (!_info) return;
    Navigation().QueueNavigation(ViewConfigIds::UIPhotoModeBackgrounds,
                                 MakeShared<PhotoModeBackgroundUpdatedStateInfo>(_info->ExitCallback, true));
}

bool PhotoModeBackgroundInteractionSlice::TryCustomBackButtonHandling() {
    OnAccept();
    return true;
}

void PhotoModeBackgroundInteractionSlice::OnReselectImage() {
    if (!_info || !_photomodeSystem) return;
    PhotoModeBackgroundManager& backgrounds = _photomodeSystem->BackgroundManager();
    backgrounds.ToggleInteraction(false);
    backgrounds.ApplyBackground(backgrounds.SelectedItem(), {this, &PhotoModeBackgroundInteractionSlice::OnLoaded});
}

void PhotoModeBackgroundInteractionSlice::OnLoaded(bool /*loaded*/) {
    const PhotomodeBackgroundItem* selected = _photomodeSystem->BackgroundManager().SelectedItem();
    if (selected != nullptr && selected->GetIsInteractable()) {
        _photomodeSystem->BackgroundManager().ToggleInteraction(true);
    } else {
        OnAccept();
    }
}

void PhotoModeBackgroundInteractionSlice::PrepareHide() {
    Slice::PrepareHide();
    if (_photomodeSystem) _photomodeSystem->BackgroundManager().ToggleInteraction(false);
    for (const Ref<SimpleButton>& button : {_acceptButton, _backButton, _reselectButton}) {
        button->OnClick.RemoveAll(this);
    }
    SetShown(_backButton, false);
}

}  // namespace Brantel::Vovezur
