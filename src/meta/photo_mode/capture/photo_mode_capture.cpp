#include "meta/photo_mode/capture/photo_mode_capture.h"

#include "app/app_core.h"
#include "app/scenes/shared_scene_context.h"
#include "app/services/app_permissions.h"
#include "app/services/app_storage_space.h"
#include "app/services/crash_reporter.h"
#include "app/start_game.h"
#include "core/events/event_provider.h"
#include "meta/photo_mode/capture/photo_mode_capture_infos.h"
#include "meta/photo_mode/capture/recording/camera_recorder.h"
#include "meta/photo_mode/capture/sharing/content_sharing.h"
#include "platform/audio/audio_source.h"
#include "platform/base/hold.h"
#include "platform/device/screen.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"
#include "platform/scene/frame_time.h"
#include "presentation/audio/game_audio.h"
#include "presentation/audio/sound_settings.h"
#include "privacy/settings/settings_model.h"
#include "ui/dialogs/ui_dialog_window_state_info.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {
namespace {

constexpr auto kErrorTitleKey = "ui.errors.errorHeaderOops";
constexpr auto kRecordingFailedKey = "ui.errors.errorDescription_01";
constexpr auto kSaveFailedKey = "ui.photoMode.popup_storage_space_message";
constexpr auto kShareFailedKey = "ui.photoMode.popup_share_failed_message";
constexpr auto kWriteRefusedKey = "ui.photoMode.storage_permission_popup_body";
constexpr auto kReadRefusedKey = "ui.photoMode.storage_permission_read_popup_body";

}  // namespace

Ref<AudioSource> PhotoCaptureHost::MusicSource() const {
    const Ref<SharedSceneContext> shared = SharedSceneContext::Current();
    const Ref<GameAudio> audio = shared ? shared->GameAudio() : nullptr;
    return audio ? audio->GetMusicAudioSource() : nullptr;
}

PhotoModeCapture::PhotoModeCapture(PhotoCaptureHost& host) : _host(&host) {
    _active = this;
}

PhotoModeCapture::~PhotoModeCapture() {
    if (_active.Get() == this) _active = nullptr;
}

void PhotoModeCapture::ConfigureRecorder(int width, int height, int frameRate, bool matchFrameRate) {
    _recorder = std::make_unique<Recording::CameraRecorder>(width, height, frameRate, matchFrameRate);
}

bool PhotoModeCapture::IsRecording() const {
    return _recorder && _recorder->IsRecording();
}

float PhotoModeCapture::RecordingDuration() const {
    return _recorder ? _recorder->ElapsedTime() : 0.0f;
}

Shared<Texture> PhotoModeCapture::TakeScreenShot() {
    const auto target = MakeShared<RenderTexture>(Screen::Width(), Screen::Height());
    _host->RenderComposed(target);
    // A photo is opaque: where the cameras left the picture clear, it shows black, as on the screen. Kept as drawn,
    // those pixels would be see-through in the saved file, and a gallery would show whatever lies behind them.
    Bitmap pixels = target->ReadPixels();
    for (Color32& pixel : pixels.pixels)
        pixel.a = 255;
    _screenshotTexture = MakeShared<Texture>(pixels);
    return _screenshotTexture;
}

void PhotoModeCapture::StartRecording() {
    if (!_recorder || _recorder->IsRecording()) return;
    if (AppCore::Instance().StorageSpace().GetAvailableSpaceInBytes() <= MinStorageSpace) {
        NavigationManager::Instance().QueueNavigation(StorageSpacePopup);
        return;
    }
    Recording::FrameSource frames = [host = _host](const Shared<RenderTexture>& target) {
        host->RenderComposed(target);
    };
    // The video carries the music only when the player hears it; with the music off it has no sound at all.
    const Shared<SettingsModel> settings = CurrentSettings();
    if (const Ref<AudioSource> music = _host->MusicSource(); music && settings && settings->MusicEnabled) {
        _recorder->StartRecording(music, std::move(frames));
    } else {
        _recorder->StartRecording(std::move(frames));
    }
    _startRecordingFrameCount = FrameTime::FrameCount();
    OnRecordingStateChanged(true);
}

Task<> PhotoModeCapture::StopRecording() {
    if (ThinkingOverlay::IsShowing() || IsBusy() || !_recorder) co_return;
    const Hold overlay = ThinkingOverlay::ShowWhileHeld();
    ++_busy;
    // The scene, and this capture with it, may go while the work is out: the player left photo mode.
    const Ref<PhotoModeCapture> self(this);
    const ScopeExit idle([self] {
        if (self) --self->_busy;
    });
    std::exception_ptr failure;
    try {
        const float duration = _recorder->ElapsedTime();
        const auto frames = static_cast<float>(FrameTime::FrameCount() - _startRecordingFrameCount);
        std::string path = co_await _recorder->StopRecording();
        if (!self) co_return;
        if (path.empty()) {
            ShowGenericErrorMessage(kErrorTitleKey, kRecordingFailedKey);
        } else {
            // A video replaces the one held before: discarding deletes only the path held, so the earlier file
            // would otherwise stay on the device for good.
            if (!_videoCapturePath.empty() && _videoCapturePath != path) _recorder->DiscardRecording(_videoCapturePath);
            _videoCapturePath = std::move(path);
            const float framerate = duration > 0 ? frames / duration : 0.0f;
            auto info =
                MakeShared<PhotoModeCapturePreviewInfo>(_videoCapturePath, framerate, _host->BackgroundAnalyticsKey());
            info->VideoSeconds = duration;
            NavigationManager::Instance().QueueNavigation(CapturePreview, std::move(info));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) CrashReporter::LogVovezurException("PhotoMode Recording Failed", failure);
    if (self) OnRecordingStateChanged(false);
}

void PhotoModeCapture::DiscardCapture(bool silent) {
    if (IsBusy()) return;
    if (_screenshotTexture) {
        _screenshotTexture = nullptr;
        if (!silent) EventProvider::PhotoMode_PhotoDeleted.DispatchEvent();
    }
    if (!_videoCapturePath.empty()) {
        if (_recorder) {
            _recorder->DiscardRecording(_videoCapturePath);
        } else {
            std::error_code ignored;
            std::filesystem::remove(_videoCapturePath, ignored);
        }
        _videoCapturePath.clear();
        if (!silent) EventProvider::PhotoMode_VideoDeleted.DispatchEvent();
    }
}

void PhotoModeCapture::SaveCapture() {
    if (IsBusy()) return;
    switch (AppCore::Instance().Permissions().GetStorageWritePermission()) {
        case AppPermissionStatus::NotDetermined:
            NavigationManager::Instance().QueueNavigation(
                StoragePreRequestPopup, MakeShared<PhotoModeStoragePreRequestPermissionStateInfo>(Listener<>(
                                            this, &PhotoModeCapture::OnContinueAfterPermissionsPreRequestPrompt)));
            break;
        case AppPermissionStatus::Rejected:
            NavigationManager::Instance().QueueNavigation(
                StoragePermissionPopup, MakeShared<PhotoModeStoragePermissionStateInfo>(kWriteRefusedKey));
            break;
        case AppPermissionStatus::Granted:
            OnContinueWithPermissions();
            break;
    }
}

Task<> PhotoModeCapture::OnContinueWithPermissions() {
    co_await SaveInternally();
}

Task<> PhotoModeCapture::OnContinueAfterPermissionsPreRequestPrompt() {
    if (IsBusy()) co_return;
    if (co_await AppCore::Instance().Permissions().RequestStorageWritePermissions()) co_await SaveInternally();
}

Task<> PhotoModeCapture::SaveInternally() {
    if (IsBusy()) co_return;
    ++_busy;
    // The scene, and this capture with it, may go while the work is out: the player left photo mode.
    const Ref<PhotoModeCapture> self(this);
    const ScopeExit idle([self] {
        if (self) --self->_busy;
    });
    co_await Yield();
    if (!self) co_return;
    // The capture may be discarded while the writes run, so they work on their own references.
    const Shared<Texture> photo = _screenshotTexture;
    const std::string video = _videoCapturePath;
    const std::string album(kGameTitle);
    bool failed = false;
    try {
        if (photo) {
            if (co_await Sharing::ContentSharing::SaveTextureToGallery(photo, album,
                                                                       std::string(SharedImageDefaultName))) {
                EventProvider::PhotoMode_PhotoSaved.DispatchEvent();
            } else {
                failed = true;
            }
        }
        if (!video.empty()) {
            if (co_await Sharing::ContentSharing::SaveVideoToGallery(video, album)) {
                EventProvider::PhotoMode_VideoSaved.DispatchEvent();
            } else {
                failed = true;
            }
        }
    } catch (const std::exception&) {
        failed = true;
    }
    // A refusal is as much a failure to the player as an exception: the capture is not in the gallery. Shown nothing,
    // the player would leave believing it saved and then lose it when the preview closes.
    if (failed && self) ShowGenericErrorMessage(kErrorTitleKey, kSaveFailedKey);
}

Task<> PhotoModeCapture::ShareCapture(Listener<std::string> onShareTarget) {
    if (IsBusy()) co_return;
    ++_busy;
    // The scene, and this capture with it, may go while the work is out: the player left photo mode.
    const Ref<PhotoModeCapture> self(this);
    const ScopeExit idle([self] {
        if (self) --self->_busy;
    });
    const Shared<Texture> photo = _screenshotTexture;
    const std::string video = _videoCapturePath;
    bool failed = false;
    try {
        if (photo) {
            if (co_await Sharing::ContentSharing::ShareTexture(photo, onShareTarget,
                                                               std::string(SharedImageDefaultName), {}, {}, {})) {
                EventProvider::PhotoMode_PhotoShared.DispatchEvent();
            }
        }
        if (!video.empty()) {
            if (co_await Sharing::ContentSharing::ShareFile(video, onShareTarget, {}, {}, {}, {})) {
                EventProvider::PhotoMode_VideoShared.DispatchEvent();
            }
        }
    } catch (const std::exception&) {
        failed = true;
    }
    // A share the player cancels is no failure; one that the sheet could not carry out is. Left to the main thread,
    // it would only reach the log: the player, back from the sheet, would have no word that nothing was shared.
    if (failed && self) ShowGenericErrorMessage(kErrorTitleKey, kShareFailedKey);
}

Task<> PhotoModeCapture::GetImageFromGallery(Listener<Shared<Texture>> callback) {
    auto& permissions = AppCore::Instance().Permissions();
    AppPermissionStatus status = permissions.GetStorageReadPermission();
    if (status == AppPermissionStatus::NotDetermined) {
        status = co_await permissions.RequestStorageReadPermissions() ? AppPermissionStatus::Granted
                                                                      : AppPermissionStatus::Rejected;
    }
    if (status != AppPermissionStatus::Granted) {
        callback(nullptr);
        ShowReadPermissionPopup();
        co_return;
    }
    Sharing::ContentSharing::GetImageFromGallery(std::move(callback));
}

void PhotoModeCapture::ShowGenericErrorMessage(std::string_view titleKey, std::string_view bodyKey) {
    NavigationManager::Instance().QueueNavigation(
        ViewConfigIds::UiDialogWindowPopupView,
        UIDialogWindowStateInfo::AsMessage(Translate(titleKey), Translate(bodyKey),
                                           UIDialogWindowHelper::DefaultOKText()));
}

void PhotoModeCapture::ShowReadPermissionPopup() {
    NavigationManager::Instance().QueueNavigation(StoragePermissionPopup,
                                                  MakeShared<PhotoModeStoragePermissionStateInfo>(kReadRefusedKey));
}

}  // namespace Brantel::Vovezur
