#include "meta/photo_mode/capture/screens/photo_mode_capture_preview.h"

#include <cmath>

#include "app/scenes/player_visual_info.h"
#include "backend/gamedata/device_capabilities.h"
#include "core/audio/mixer_controller.h"
#include "core/events/event_provider.h"
#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/photo_mode/capture/photo_mode_analytics_events.h"
#include "meta/photo_mode/capture/photo_mode_capture.h"
#include "meta/photo_mode/capture/photo_mode_capture_infos.h"
#include "meta/photo_mode/photo_mode_scene_info.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/texture.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/scene_object.h"
#include "platform/video/video_player.h"
#include "presentation/audio/audio_manager.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(PhotoModeCapturePreviewSlice) {
    FIELD(_shareButton);
    FIELD(_saveButton);
    FIELD(_closeButton);
    FIELD(_previewImage);
    FIELD(_frame);
    FIELD(_videoPlayer);
}

DESCRIBE(PhotoModeFileStatus) {
    FIELD(_container);
    FIELD(_localization);
    FIELD(_duration);
}

namespace {

constexpr auto kDeleteTitleKey = "ui.photoMode.popup_delete_confirmation_button";
constexpr auto kDeleteMessageKey = "ui.photoMode.popup_delete_capture_confirmation";
constexpr auto kDeleteConfirmKey = "ui.photoMode.popup_delete_confirmation_button";
constexpr auto kDeleteCancelKey = "ui.photoMode.popup_delete_cancel_button";

void SetGroupsMuted(bool muted) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!audio) return;
    for (const VovezurMixerGroup group : {VovezurMixerGroup::Music, VovezurMixerGroup::Effects}) {
        audio->MixerController().SetMute(group, MuteReason::VideoPlaying, muted);
    }
}

/// The statuses, with the text that each shows. A shared photo has none: the sheet has just said so.
struct StatusText {
    VovezurEvent* event;
    const char* key;
};

const std::array<StatusText, 5>& StatusTexts() {
    static const std::array<StatusText, 5> texts{{
        {&EventProvider::PhotoMode_PhotoSaved, "ui.photoMode.photo_saved"},
        {&EventProvider::PhotoMode_PhotoDeleted, "ui.photoMode.photo_deleted"},
        {&EventProvider::PhotoMode_VideoSaved, "ui.photoMode.video_saved"},
        {&EventProvider::PhotoMode_VideoShared, "ui.photoMode.video_shared"},
        {&EventProvider::PhotoMode_VideoDeleted, "ui.photoMode.video_deleted"},
    }};
    return texts;
}

/// The courier shown, the pose asked for and whether AR is on.
void DescribeScene(PhotoModeContentFacts& facts) {
    if (const Shared<PlayerVisualInfo> info = PhotoModePlayerInfo(); info && info->HasCharacter()) {
        facts.assetName = info->Character().Character;
    }
    if (const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>()) {
        facts.mode = system->CurrentRequestedAnimation();
        facts.isAR = system->IsAR();
    }
}

}  // namespace

void PhotoModeCapturePreviewSlice::OnPrepare() {
    Slice::OnPrepare();
    _savedORShared = false;
    _asking = false;
    _info = FindStateInfo<PhotoModeCapturePreviewInfo>();
    _capture = PhotoModeCapture::Active();
    if (!_info) return;
    _saveButton->OnClick.Add(this, &PhotoModeCapturePreviewSlice::SaveButton_OnClick);
    _shareButton->OnClick.Add(this, &PhotoModeCapturePreviewSlice::ShareButton_OnClick);
    _closeButton->OnClick.Add(this, &PhotoModeCapturePreviewSlice::CloseButtonOnClick);
    for (VovezurEvent* event : {&EventProvider::PhotoMode_PhotoSaved, &EventProvider::PhotoMode_PhotoShared,
                                &EventProvider::PhotoMode_VideoSaved, &EventProvider::PhotoMode_VideoShared}) {
        event->AddListener(this, &PhotoModeCapturePreviewSlice::OnCaptureKept);
    }
    _listening = true;
    if (const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>()) system->SetCameraActive(false);
    _shareButton->GetObject().SetActive(DeviceCapabilities::Current().CanShare());
    if (!_info->VideoPath.empty()) {
        ShowVideo(_info->VideoPath);
    } else if (_info->Texture) {
        ShowPicture(_info->Texture);
    }
}

void PhotoModeCapturePreviewSlice::PrepareHide() {
    Slice::PrepareHide();
    if (_videoPlayer && _videoPlayer->GetObject().IsActiveSelf()) {
        SetGroupsMuted(false);
        _videoPlayer->PrepareCompleted.RemoveAll(this);
        _videoPlayer->GetObject().SetActive(false);
        _videoPlayer->Stop();
    }
    if (_previewImage) _previewImage->SetTexture(nullptr);
    if (_info) {
        if (const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>()) system->SetCameraActive(true);
    }
    if (_listening) {
        _saveButton->OnClick.RemoveAll(this);
        _shareButton->OnClick.RemoveAll(this);
        _closeButton->OnClick.RemoveAll(this);
        for (VovezurEvent* event : {&EventProvider::PhotoMode_PhotoSaved, &EventProvider::PhotoMode_PhotoShared,
                                    &EventProvider::PhotoMode_VideoSaved, &EventProvider::PhotoMode_VideoShared}) {
            event->RemoveListeners(this);
        }
        _listening = false;
    }
    _info = nullptr;
}

void PhotoModeCapturePreviewSlice::UpdateSlice() {
    Slice::UpdateSlice();
    // The controls wait while a save or share runs, so that no second one, and no deletion, cuts in.
    SetControlsActive(!_capture || !_capture->IsBusy());
}

void PhotoModeCapturePreviewSlice::SetControlsActive(bool active) {
    for (const Ref<SimpleButton>& button : {_saveButton, _shareButton, _closeButton}) {
        if (button && button->IsDisabled() == active) button->SetIsDisabled(!active);
    }
}

void PhotoModeCapturePreviewSlice::ShowVideo(const std::string& path) {
    SetGroupsMuted(true);
    _videoPlayer->GetObject().SetActive(true);
    _videoPlayer->SetSource(VideoSource::Url);
    _videoPlayer->SetLooping(true);
    _videoPlayer->SetUrl(path);
    _videoPlayer->PrepareCompleted.Add(this, &PhotoModeCapturePreviewSlice::OnVideoPrepared);
    _videoPlayer->Prepare();
    _videoPlayer->Play();
}

void PhotoModeCapturePreviewSlice::OnVideoPrepared() {
    _previewImage->SetTexture(_videoPlayer->VideoTexture());
    FitFrame(_videoPlayer->Width(), _videoPlayer->Height());
}

void PhotoModeCapturePreviewSlice::ShowPicture(const Shared<Texture>& picture) {
    _previewImage->SetTexture(picture);
    FitFrame(picture->Width(), picture->Height());
}

void PhotoModeCapturePreviewSlice::FitFrame(int width, int height) {
    // The frame takes the shape of the picture it shows: a frame of another shape would stretch the photo or the
    // video out of its proportions, so that the preview would not show what is saved.
    const Rect area = _frame->ParentRect();
    if (area.IsEmpty() || width <= 0 || height <= 0) return;
    // The border of the frame is outside the picture, so it is left out of the shape.
    const Vector2 border = _frame->Size() - _previewImage->GetRectTransform().Size();
    const Vector2 room = area.Size() - border;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float pictureWidth = std::min(room.x, room.y * aspect);
    _frame->SetSize(Vector2(pictureWidth, pictureWidth / aspect) + border);
}

bool PhotoModeCapturePreviewSlice::IsVideo() const {
    return _videoPlayer && _videoPlayer->GetObject().IsActiveSelf();
}

void PhotoModeCapturePreviewSlice::SaveButton_OnClick() {
    if (!_capture || _capture->IsBusy()) return;
    SendActionAnalyticsEvent(PhotoModeContentAction::Save);
    SendResultAnalytics(PhotoModeContentAction::Save, {});
    _capture->SaveCapture();
}

void PhotoModeCapturePreviewSlice::ShareButton_OnClick() {
    if (!_capture || _capture->IsBusy()) return;
    SendActionAnalyticsEvent(PhotoModeContentAction::Share);
    _capture->ShareCapture({this, &PhotoModeCapturePreviewSlice::OnShareTarget});
}

void PhotoModeCapturePreviewSlice::OnShareTarget(const std::string& target) {
    SendResultAnalytics(PhotoModeContentAction::Share, target);
}

void PhotoModeCapturePreviewSlice::OnCaptureKept() {
    // Set here, when the capture has reached the gallery or a share sheet, and not at the press of Save or Share: set
    // at the press, a refused permission, a failed write or a cancelled sheet would let the close delete the capture
    // without asking, though it is nowhere else, and the player's photo or video would be lost.
    _savedORShared = true;
}

void PhotoModeCapturePreviewSlice::CloseButtonOnClick() {
    // The question opens a frame later: a second tap meanwhile would queue a second question over the first.
    if (_asking || (_capture && _capture->IsBusy())) return;
    if (_savedORShared) return OnDiscardSilent();
    _asking = true;
    auto question = UIDialogWindowStateInfo::AsChoice(Translate(kDeleteTitleKey), Translate(kDeleteMessageKey),
                                                      Translate(kDeleteConfirmKey), Translate(kDeleteCancelKey),
                                                      /*showCornerCloseButton=*/false, UIDialogWindowResult::Negative,
                                                      {this, &PhotoModeCapturePreviewSlice::OnExecuteDeleteRequest});
    // Deleting is no "right" answer, so neither button is coloured as one.
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiDialogWindowPopupView, question);
}

void PhotoModeCapturePreviewSlice::OnDiscardSilent() {
    // The capture is in the gallery or was shared: it goes without a question and without a "deleted" status.
    if (_capture) _capture->DiscardCapture(/*silent=*/true);
    NavigationManager::Instance().GoBack();
}

bool PhotoModeCapturePreviewSlice::TryCustomBackButtonHandling() {
    CloseButtonOnClick();
    return true;
}

void PhotoModeCapturePreviewSlice::OnExecuteDeleteRequest(UIDialogWindowResult result) {
    _asking = false;
    if (result != UIDialogWindowResult::Positive) return;
    // A save or share that began while the question was up keeps the capture; the player may close again after it.
    if (_capture && _capture->IsBusy()) return;
    SendActionAnalyticsEvent(PhotoModeContentAction::Delete);
    if (_capture) _capture->DiscardCapture(/*silent=*/false);
    NavigationManager::Instance().QueueGoBackNavigation();
}

void PhotoModeCapturePreviewSlice::SendActionAnalyticsEvent(PhotoModeContentAction action) const {
    PhotoModeContentFacts facts;
    facts.isVideo = IsVideo();
    facts.duration = facts.isVideo ? static_cast<int>(_info ? _info->VideoSeconds : 0.0f) : 0;
    facts.backgroundType = _info ? _info->BackgroundUsed : std::string();
    facts.action = action;
    DescribeScene(facts);
    PostPhotoModeContentAction(facts);
}

void PhotoModeCapturePreviewSlice::SendResultAnalytics(PhotoModeContentAction action,
                                                       const std::string& shareTarget) const {
    PhotoModeContentFacts facts;
    facts.isVideo = IsVideo();
    facts.duration = facts.isVideo ? static_cast<int>(_info ? _info->VideoSeconds : 0.0f) : 0;
    facts.averageFramerate = facts.isVideo && _info ? _info->AverageFramerate : 0.0f;
    facts.backgroundType = _info ? _info->BackgroundUsed : std::string();
    facts.action = action;
    if (action == PhotoModeContentAction::Share) facts.shareTarget = shareTarget;
    DescribeScene(facts);
    PostPhotoModeContentActionResult(facts);
}

void PhotoModeFileStatus::OnEnabled() {
    for (const StatusText& status : StatusTexts()) {
        status.event->AddListener(this, [this, key = status.key] { Show(key); });
    }
}

void PhotoModeFileStatus::OnDisabled() {
    for (const StatusText& status : StatusTexts())
        status.event->RemoveListeners(this);
}

void PhotoModeFileStatus::Hide() {
    _timer = 0;
    _container->SetActive(false);
}

void PhotoModeFileStatus::Show(const char* key) {
    _localization->SetText([key] { return Translate(key); });
    _timer = 0;
    _container->SetActive(true);
}

void PhotoModeFileStatus::OnUpdate() {
    if (!_container->IsActiveSelf()) return;
    _timer += FrameTime::Delta();
    if (_timer >= _duration) Hide();
}

}  // namespace Brantel::Vovezur
