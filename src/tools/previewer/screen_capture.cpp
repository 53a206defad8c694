/*
 * Captures the previewer's camera into PNG files, either one frame or a whole clip, and drives the
 * menus and messages around it. A button starts a capture, which points the camera at an
 * off-screen texture; each finished render is then read back, encoded and handed to an
 * asynchronous write until the frame count runs out. OnCaptureReady then turns the waiting message
 * into the complete one. An override can replace the stored name, folder and size, and it stays in
 * force until it is cleared. The screenshot taker at the end is independent of all this and grabs
 * the screen itself, on a timer or a key.
 */
#include "tools/previewer/screen_capture.h"

#include <filesystem>

#include "libs/core/logging/log.h"
#include "libs/core/settings/settings.h"
#include "libs/core/storage/file_storage.h"
#include "platform/assets/app_folders.h"
#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/device/screen.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/render/shader.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/scene_object.h"
#include "runner/track/effects/shader_constants.h"
#include "tools/previewer/anim_previewer_player.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

/// Far enough that the backdrop of a city stays out of every capture.
constexpr float kBackgroundDistance = 50000;
constexpr int kCaptureSamples = 8;

// An empty reference is skipped, so the dialogs work with some of their parts left out.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Defined here, where FileStorage is a complete type, which a std::unique_ptr needs in order to
// destroy what it holds.
ScreenCaptureController::ScreenCaptureController() = default;
ScreenCaptureController::~ScreenCaptureController() = default;

// Fits the picture into a square box and keeps its proportions: the longer side fills the box. A
// size of 1920 by 1090 gets the full width and about 0.57 of the height. A square fills the box,
// and a size that is not positive does so too, which also avoids a division by zero.
Vector2 ScreenCaptureController::PreviewSize(int width, int height) {
    if (width <= 0 || height <= 0) return {kPreviewBox, kPreviewBox};
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    if (width > height) return {kPreviewBox, h * kPreviewBox / w};
    return {w * kPreviewBox / h, kPreviewBox};
}

void ScreenCaptureController::OnCreated() {
    // The log comes first because fetching the settings may write a warning to it.
    _log = Log(LogChannels::Engine("ScreenCaptureController", LogLevel::All));
    FetchCameraSettings();
}

void ScreenCaptureController::OnStart() {
    if (!_camera) _camera = GetObject().GetComponent<Camera>();
    if (_camera) _camera->Rendered.Add(this, &ScreenCaptureController::OnCameraRendered);
}

void ScreenCaptureController::OnDestroyed() {
    if (_camera) {
        _camera->Rendered.RemoveAll(this);
        // The target is cleared only if it is this controller's own, so one that other code has
        // set survives. It is cleared before the release, or the camera would be left drawing to a
        // released texture.
        if (_camera->Target() == _lastRenderTexture) _camera->SetTarget(nullptr);
    }
    if (_lastRenderTexture) _lastRenderTexture->Release();
    _lastRenderTexture = nullptr;
}

// Runs before each capture, so edits to the settings apply to the next one. The values are copied
// into members, which the capture goes on to use.
void ScreenCaptureController::FetchCameraSettings() {
    _settings = Settings::Fetch<AnimationPreviewerSettings>(true);
    _captureName = _settings->CaptureName;
    _resolutionWidth = _settings->ResolutionWidth;
    _resolutionHeight = _settings->ResolutionHeight;
    _useScreenResolution = _settings->UseScreenResolution;
    std::error_code error;
    if (!_settings->Output.empty()) std::filesystem::create_directories(_settings->Output, error);
    // The error-code overload does not throw when the folder cannot be made, so a bad path costs a
    // warning here. A folder that exists already is no error.
    if (error) _log.Warning(fmt::format("Cannot make the output folder {}: {}", _settings->Output, error.message()));
}

void ScreenCaptureController::TakeScreenShot() {
    _framesLeftToCapture = 1;
    FetchCameraSettings();
    DoSetup();
}

void ScreenCaptureController::CaptureAnimation() {
    // Restarts the clip right before the setup, so that the capture does not begin partway through
    // it.
    if (_animPreviewerPlayer) {
        _animPreviewerPlayer->StopCharacterAnimation();
        _animPreviewerPlayer->PlayCharacterAnimation();
    }
    FetchCameraSettings();
    // A clip with no whole frame, or none at all, still gives one picture.
    _framesLeftToCapture = std::max(1, _animPreviewerPlayer ? _animPreviewerPlayer->GetTotalFrames() : 0);
    DoSetup();
}

// Gives square pictures, `resolution` on each side. The preset goes onto the camera at once and
// not at the capture, so the camera must be known by now for it to take effect.
void ScreenCaptureController::OverwriteSetting(std::string name, std::string path, int resolution,
                                               std::optional<AnimationPreviewerCameraPreset> preset) {
    AnimationPreviewerSettings settings;
    settings.CaptureName = std::move(name);
    settings.ResolutionWidth = resolution;
    settings.ResolutionHeight = resolution;
    settings.Output = std::move(path);
    _overrideSettings = std::move(settings);
    _overridePreset = std::move(preset);
    if (_overridePreset && _camera) _overridePreset->ApplySettings(*_camera);
}

// Later captures use the stored settings again, but the camera keeps the pose and projection that
// the preset gave it.
void ScreenCaptureController::ClearOverrideSettings() {
    _overrideSettings.reset();
    _overridePreset.reset();
}

// Resets the still images alone; the views in _previewRenders go on showing the last capture's
// texture.
void ScreenCaptureController::ClearPreviews(const Shared<Sprite>& fallback) {
    for (const Ref<Image>& image : _previewImages) {
        if (image) image->SetSprite(fallback);
    }
}

// Under an override every frame has the same name, so it suits captures of a single picture.
// Otherwise the number is padded to four digits: frame 7 of "Default-Capture" gives
// "Default-Capture_Frame_0007.png".
std::string ScreenCaptureController::FrameFileName(int frame) const {
    if (_overrideSettings) return _overrideSettings->CaptureName + ".png";
    return fmt::format("{}_Frame_{:04d}.png", _captureName, frame);
}

// Both kinds of capture pass through here, after the settings are fetched and the frame count is
// set. The files are not written here but as the camera's renders come in.
void ScreenCaptureController::DoSetup() {
    if (!_camera) _camera = GetObject().GetComponent<Camera>();
    _capturing = true;
    const AnimationPreviewerSettings& settings = _overrideSettings ? *_overrideSettings : *_settings;
    _path = settings.Output;
    // The fetch makes the settings' own folder; an override's folder is made here, or every write of the capture
    // would fail for want of it.
    if (_overrideSettings) {
        std::error_code error;
        std::filesystem::create_directories(_path, error);
    }
    _storage = std::make_unique<FileStorage>(_path, _log);
    Shader::Globals().SetFloat(ShaderConstants::_BGDistanceFromPlayer, kBackgroundDistance);

    int width = _useScreenResolution ? Screen::Width() : _resolutionWidth;
    int height = _useScreenResolution ? Screen::Height() : _resolutionHeight;
    // The override beats both the stored size and the screen's: a resolution of 256 gives 256 by
    // 256 even when the screen resolution is switched on.
    if (_overrideSettings) {
        width = _overrideSettings->ResolutionWidth;
        height = _overrideSettings->ResolutionHeight;
    }
    // A size of 0 in the settings file would make a target of no pixels, which cannot be made.
    width = std::max(1, width);
    height = std::max(1, height);

    // The texture of the previous capture was kept until now because the previews still showed it.
    if (_lastRenderTexture) _lastRenderTexture->Release();
    _lastRenderTexture = MakeShared<RenderTexture>(width, height, kCaptureSamples);
    if (_camera) _camera->SetTarget(_lastRenderTexture);

    const Vector2 previewSize = PreviewSize(width, height);
    for (const Ref<RawImage>& preview : _previewRenders) {
        if (!preview) continue;
        preview->SetTexture(_lastRenderTexture);
        preview->GetRectTransform().SetSize(previewSize);
    }
}

void ScreenCaptureController::OnLateUpdate() {
    // With no window the frames are not drawn, so a capture draws the camera itself.
    if (_capturing && _camera && _lastRenderFrame < FrameTime::FrameCount() - 1) _camera->Render();
}

void ScreenCaptureController::OnCameraRendered() {
    // Noted for every render, captured or not, because OnLateUpdate compares against it. At frame
    // 10 a last render in frame 9 holds its extra draw back, and one in frame 8 lets it happen.
    _lastRenderFrame = FrameTime::FrameCount();
    if (!_capturing) return;
    CaptureFrame();
    // With three frames to take, the count goes to 2, 1 and 0, and the third render falls through
    // to the end of the capture.
    if (--_framesLeftToCapture > 0) return;
    // Says that the last frame has been drawn, not that its file is complete, since writes may
    // still be pending. Listeners run before the target and the flag are reset, so a capture
    // started inside one would be cancelled by the lines below.
    OnCaptureReady();
    if (_camera) _camera->SetTarget(nullptr);
    _capturing = false;
    _framesCaptured = 0;
}

void ScreenCaptureController::CaptureFrame() {
    // The number moves on before anything can fail, so a lost frame leaves a gap and the others
    // keep their right numbers.
    const std::string name = FrameFileName(_framesCaptured++);
    // An encoding or write failure costs this frame alone.
    Diagnostics::Guard([&] {
        const Bitmap picture = _lastRenderTexture->ReadPixels();
        WriteFrame(name, picture.EncodePng());
    });
}

// Both strings are taken by value because the write can outlast CaptureFrame, whose locals are
// gone by then.
Task<> ScreenCaptureController::WriteFrame(std::string name, std::string png) {
    ++_pendingWrites;
    std::exception_ptr failure;
    try {
        co_await _storage->Write(name, std::move(png), {});
    } catch (...) {
        // The failure is held back so that the count goes down on either path before it is logged.
        // _pendingWrites thus returns to 0 even when writes fail.
        failure = std::current_exception();
    }
    --_pendingWrites;
    if (failure) _log.Exception(failure);
}

void AnimPreviewerCaptureDialog::OnStart() {
    _defaultOutput = AnimationPreviewerSettings::DefaultOutput();
}

void AnimPreviewerCaptureDialog::OpenWaiting() {
    GetObject().SetActive(true);
    Show(_groupWaitingMessages, true);
    Show(_waitingMessage, true);
    Show(_completeMessage, false);
}

void AnimPreviewerCaptureDialog::OpenComplete() {
    Show(_groupWaitingMessages, true);
    Show(_waitingMessage, false);
    // A dialog that was closed during the capture is not reopened: the routine starts only while
    // the object is active.
    if (GetObject().IsActiveInHierarchy()) StartRoutine(Complete());
}

// Leaves the complete message up for kCompleteSeconds and then closes the whole dialog.
Routine AnimPreviewerCaptureDialog::Complete() {
    Show(_completeMessage, true);
    co_await Wait::Seconds(kCompleteSeconds);
    Show(_completeMessage, false);
    Show(_groupWaitingMessages, false);
    Close();
}

void AnimPreviewerCaptureDialog::Close() {
    GetObject().SetActive(false);
    Show(_groupWaitingMessages, false);
}

void AnimPreviewerCaptureControl::OnStart() {
    Show(_popupCaptureDialog, false);
    if (_showMenuButton) _showMenuButton->OnClick.Add(this, &AnimPreviewerCaptureControl::ToggleMenu);
    for (const Ref<SimpleButton>& button : {_settingsButton, _takeSnapshotButton, _captureAnimationButton}) {
        if (button) button->GetObject().SetActive(false);
    }
    if (_settingsButton) {
        _settingsButton->OnClick.Add(this, [this] {
            if (_captureSettingsDialog) _captureSettingsDialog->OpenSettings();
        });
    }
    if (_takeSnapshotButton) _takeSnapshotButton->OnClick.Add(this, &AnimPreviewerCaptureControl::TakeSnapshot);
    if (_captureAnimationButton) {
        _captureAnimationButton->OnClick.Add(this, &AnimPreviewerCaptureControl::CaptureAnimation);
    }
    if (_screenController && _captureSettingsDialog) {
        // For a clip this is what ends the waiting message, since CaptureAnimation returns long
        // before the last frame is drawn.
        _screenController->OnCaptureReady.Add(this, [this] { _captureSettingsDialog->OpenComplete(); });
    }
}

void AnimPreviewerCaptureControl::OnDisabled() {
    for (const Ref<SimpleButton>& button :
         {_showMenuButton, _settingsButton, _takeSnapshotButton, _captureAnimationButton}) {
        if (button) button->OnClick.RemoveAll(this);
    }
}

// Flips each button separately. They stay in step because OnStart hides all three, and the capture
// methods call this to hide the menu that was open for the click.
void AnimPreviewerCaptureControl::ToggleMenu() {
    for (const Ref<SimpleButton>& button : {_settingsButton, _takeSnapshotButton, _captureAnimationButton}) {
        if (button) button->GetObject().SetActive(!button->GetObject().IsActiveSelf());
    }
}

void AnimPreviewerCaptureControl::TakeSnapshot() {
    if (_captureSettingsDialog) _captureSettingsDialog->OpenWaiting();
    if (_screenController) _screenController->TakeScreenShot();
    ToggleMenu();
    if (_captureSettingsDialog) _captureSettingsDialog->OpenComplete();
}

void AnimPreviewerCaptureControl::CaptureAnimation() {
    if (_captureSettingsDialog) _captureSettingsDialog->OpenWaiting();
    if (_screenController) _screenController->CaptureAnimation();
    ToggleMenu();
}

void AnimPreviewerCaptureAllConfirm::Open(const std::string& name, std::function<void()> onConfirm) {
    _onConfirm = std::move(onConfirm);
    if (_messageText) _messageText->SetText(fmt::format("Are you sure you want to create previews for ALL {}? ", name));
    if (_confirmButton) {
        // Open may be called again without a Close between; removing first keeps one click from
        // confirming twice.
        _confirmButton->OnClick.RemoveAll(this);
        _confirmButton->OnClick.Add(this, &AnimPreviewerCaptureAllConfirm::OnConfirm);
    }
    if (_closeButton) {
        _closeButton->OnClick.RemoveAll(this);
        _closeButton->OnClick.Add(this, &AnimPreviewerCaptureAllConfirm::Close);
    }
    GetObject().SetActive(true);
}

void AnimPreviewerCaptureAllConfirm::OnConfirm() {
    // The callback runs while the dialog is still open, and Close follows. A callback that opened
    // this dialog again would find it closed afterwards.
    if (_onConfirm) _onConfirm();
    Close();
}

void AnimPreviewerCaptureAllConfirm::Close() {
    GetObject().SetActive(false);
    if (_confirmButton) _confirmButton->OnClick.RemoveAll(this);
    if (_closeButton) _closeButton->OnClick.RemoveAll(this);
}

// Only the scene references and the two capture commands are listed; the counters, texture and
// override belong to a running capture.
DESCRIBE(ScreenCaptureController) {
    FIELD(_camera);
    FIELD(_animPreviewerPlayer);
    FIELD(_previewRenders);
    FIELD(_previewImages);
    METHOD(TakeScreenShot);
    METHOD(CaptureAnimation);
}

DESCRIBE(AnimPreviewerCaptureDialog) {
    FIELD(_groupWaitingMessages);
    FIELD(_waitingMessage);
    FIELD(_completeMessage);
    METHOD(Close);
}

DESCRIBE(AnimPreviewerCaptureControl) {
    FIELD(_popupCaptureDialog);
    FIELD(_captureSettingsDialog);
    FIELD(_screenController);
    FIELD(_showMenuButton);
    FIELD(_settingsButton);
    FIELD(_takeSnapshotButton);
    FIELD(_captureAnimationButton);
}

DESCRIBE(AnimPreviewerCaptureAllConfirm) {
    FIELD(_messageText);
    FIELD(_confirmButton);
    FIELD(_closeButton);
    METHOD(Close);
}

}  // namespace Brantel::Vovezur

namespace Brantel::Common {

std::string ScreenshotTaker::NextScreenshotPath() const {
    const DateTime now = Clock::LocalNow();
    // Dots stand between the parts because Windows allows no colon in a file name. At 09:05:07
    // with a factor of 2 the name starts with "Screenshot - @2x - 09.05.07".
    const std::string time = fmt::format("{:02d}.{:02d}.{:02d}", now.Hour(), now.Minute(), now.Second());
    const std::string file = fmt::format("Screenshot - @{}x - {}{}", _supersizeFactor, time, SCREENSHOT_EXTENSION);
    std::filesystem::path folder(_screenshotPath);
    // A relative folder goes under the persistent data folder: the working folder of an installed game may not be
    // writable, and every screenshot would fail there.
    if (folder.is_relative()) folder = AppFolders::Persistent() / folder;
    return (folder / file).string();
}

void ScreenshotTaker::OnUpdate() {
    // An interval of 0 or less turns the timed shots off and leaves the key working.
    if (_captureInterval > 0) {
        if (_captureTimer >= _captureInterval) {
            TakeScreenshot();
            // Subtracting keeps the remainder, so the shots do not drift: with an interval of 2
            // and a timer at 2.1, the next wait starts from 0.1. After a long stall the overdue
            // shots come one per frame.
            _captureTimer -= _captureInterval;
        }
        _captureTimer += FrameTime::Delta();
    }
    if (Input::WasKeyPressed(_manualCaptureKey)) TakeScreenshot();
}

void ScreenshotTaker::TakeScreenshot() {
    StartRoutine(Capture());
}

Routine ScreenshotTaker::Capture() {
    // Waits until the frame is fully drawn. The path is made afterwards, so it bears the time of
    // the picture and not of the request.
    co_await Wait::EndOfFrame();
    const std::string path = NextScreenshotPath();
    Diagnostics::Guard([&] {
        Graphics::Capture(_supersizeFactor).SavePng(path);
        // Comes after the save, so a shot whose grab or save throws is not counted.
        ++_taken;
    });
}

DESCRIBE(ScreenshotTaker) {
    FIELD(_screenshotPath);
    FIELD(_supersizeFactor);
    FIELD(_captureInterval);
    METHOD(TakeScreenshot);
}

}  // namespace Brantel::Common
