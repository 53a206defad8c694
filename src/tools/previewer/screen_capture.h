#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/core/logging/log.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"
#include "platform/device/input.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "tools/previewer/animation_previewer_settings.h"

namespace Brantel {
class Camera;
class FileStorage;
class Image;
class RawImage;
class RenderTexture;
class Sprite;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AnimPreviewerPlayer;
class SimpleButton;

/// Renders the previewer's camera into an off-screen picture and writes it as PNG files: one for a snapshot, or one
/// for each frame of the player's clip. It sits on the camera's object and hears each of its renders. The files are
/// written on workers; each name is fixed when its frame is taken.
class ScreenCaptureController final : public Component {
public:
    /// The side of the box that the preview views are fitted into.
    static constexpr float kPreviewBox = 512;

    ScreenCaptureController();
    ~ScreenCaptureController() override;

    /// Reads the previewer settings again and makes their output folder.
    void FetchCameraSettings();
    void TakeScreenShot();
    /// Restarts the player's clip and takes as many renders as it has frames.
    void CaptureAnimation();
    /// Square captures of that side under one name in that folder, framed by the preset, until cleared.
    void OverwriteSetting(std::string name, std::string path, int resolution,
                          std::optional<AnimationPreviewerCameraPreset> preset);
    void ClearOverrideSettings();
    void ClearPreviews(const Shared<Sprite>& fallback);

    bool IsCapturing() const { return _capturing; }
    /// The file name of a frame: "{name}_Frame_{0000}.png", or "{override name}.png" under override settings.
    std::string FrameFileName(int frame) const;
    /// The size that a preview view takes to show a capture of that size inside the box.
    static Vector2 PreviewSize(int width, int height);
    /// Files still being written.
    int PendingWrites() const { return _pendingWrites; }
    /// Where the current or last capture went.
    const std::string& OutputPath() const { return _path; }

    Event<> OnCaptureReady;

private:
    DESCRIBED(ScreenCaptureController);

    void OnCreated() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;
    void DoSetup();
    void OnCameraRendered();
    void CaptureFrame();
    Task<> WriteFrame(std::string name, std::string png);

    Ref<Camera> _camera;
    Ref<AnimPreviewerPlayer> _animPreviewerPlayer;
    std::vector<Ref<RawImage>> _previewRenders;
    std::vector<Ref<Image>> _previewImages;
    Shared<RenderTexture> _lastRenderTexture;
    std::string _captureName;
    bool _useScreenResolution = false;
    int _resolutionWidth = 0;
    int _resolutionHeight = 0;
    int _framesLeftToCapture = 0;
    int _framesCaptured = 0;
    bool _capturing = false;
    std::optional<AnimationPreviewerSettings> _overrideSettings;
    std::optional<AnimationPreviewerCameraPreset> _overridePreset;
    Shared<AnimationPreviewerSettings> _settings;
    std::string _path;
    std::unique_ptr<FileStorage> _storage;
    int _pendingWrites = 0;
    int64_t _lastRenderFrame = -1;
    Log _log;
};

/// Shows that a capture is under way, and then for a moment that it is done.
class AnimPreviewerCaptureDialog final : public Component {
public:
    static constexpr float kCompleteSeconds = 1.5f;

    void OpenWaiting();
    void OpenComplete();
    void Close();
    /// The settings have no dialog of their own.
    void OpenSettings() {}
    const std::string& DefaultOutput() const { return _defaultOutput; }

private:
    DESCRIBED(AnimPreviewerCaptureDialog);

    void OnStart() override;
    void OnDisabled() override { StopAllRoutines(); }
    Routine Complete();

    Ref<SceneObject> _groupWaitingMessages;
    Ref<SceneObject> _waitingMessage;
    Ref<SceneObject> _completeMessage;
    std::string _defaultOutput;
};

/// The previewer's capture menu: a button that shows the settings, snapshot and capture-animation buttons.
class AnimPreviewerCaptureControl final : public Component {
public:
    void ToggleMenu();
    void TakeSnapshot();
    void CaptureAnimation();

private:
    DESCRIBED(AnimPreviewerCaptureControl);

    void OnStart() override;
    void OnDisabled() override;

    Ref<SceneObject> _popupCaptureDialog;
    Ref<AnimPreviewerCaptureDialog> _captureSettingsDialog;
    Ref<ScreenCaptureController> _screenController;
    Ref<SimpleButton> _showMenuButton;
    Ref<SimpleButton> _settingsButton;
    Ref<SimpleButton> _takeSnapshotButton;
    Ref<SimpleButton> _captureAnimationButton;
};

/// Asks before previews of all characters or boards are made at once.
class AnimPreviewerCaptureAllConfirm final : public Component {
public:
    static constexpr std::string_view FormattedMessage = "Are you sure you want to create previews for ALL {0}? ";

    void Open(const std::string& name, std::function<void()> onConfirm);
    void OnConfirm();
    void Close();

private:
    DESCRIBED(AnimPreviewerCaptureAllConfirm);

    void OnStart() override { Close(); }

    Ref<TextLabel> _messageText;
    Ref<SimpleButton> _confirmButton;
    Ref<SimpleButton> _closeButton;
    std::function<void()> _onConfirm;
};

}  // namespace Brantel::Vovezur

namespace Brantel::Common {

/// Saves pictures of the whole screen, larger than the screen, on a timer and on a key.
class ScreenshotTaker final : public Component {
public:
    static constexpr std::string_view SCREENSHOT_TIME_FORMAT = "HH.mm.ss";
    static constexpr std::string_view SCREENSHOT_FILE_FORMAT = "Screenshot - @{0}x - {1}{2}";
    static constexpr std::string_view SCREENSHOT_EXTENSION = ".png";

    /// Waits for the end of the frame, then saves the screen.
    void TakeScreenshot();
    /// The file that a screenshot taken now goes to; a relative folder lies in the persistent data folder.
    std::string NextScreenshotPath() const;
    int ScreenshotsTaken() const { return _taken; }

private:
    DESCRIBED(ScreenshotTaker);

    void OnUpdate() override;
    Routine Capture();

    std::string _screenshotPath = "Screenshots";
    int _supersizeFactor = 4;
    /// Seconds between timed screenshots; 0 or less turns the timer off.
    float _captureInterval = 1;
    Key _manualCaptureKey = Key::Space;
    float _captureTimer = 0;
    int _taken = 0;
};

}  // namespace Brantel::Common
