#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/event.h"
#include "platform/base/listener.h"
#include "platform/base/object.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel {
class AudioSource;
class RenderTexture;
class Texture;
}  // namespace Brantel

namespace Brantel::Recording {
class CameraRecorder;
}

namespace Brantel::Vovezur {

/// What the capture needs of the photo-mode scene; `PhotoModeSystem` fills it.
class PhotoCaptureHost {
public:
    virtual ~PhotoCaptureHost() = default;

    /// Draws what a photo or a video frame shows into `target`: the background camera first, then the current
    /// strategy's camera, each pointed at `target` for that one render and restored afterwards, so that the character
    /// stands over its background and no control of the interface is in the picture.
    virtual void RenderComposed(const Shared<RenderTexture>& target) = 0;
    /// The analytics key of the background in use.
    virtual std::string BackgroundAnalyticsKey() const = 0;
    /// The source whose sound a video records while the music is on; the shared scene's music unless told otherwise.
    virtual Ref<AudioSource> MusicSource() const;
};

/// Takes photos and records videos of the posed character, throws them away, saves them to the player's pictures and
/// shares them, and picks a gallery picture for a background. It holds at most one photo and one video at a time.
///
/// One save, share or stop runs at a time: while one runs (`IsBusy`), save, share and discard are ignored, so that a
/// second press cannot start a rival write or take away the file that the running one still reads. The "saved" and
/// "shared" events of the bus are raised only once the file has really reached the gallery or the share sheet.
/// Everything runs on the main thread.
class PhotoModeCapture : public Object {
public:
    /// A recording needs more free space than this.
    static constexpr int64_t MinStorageSpace = 157'286'400;
    /// The name of saved and shared photos.
    static constexpr std::string_view SharedImageDefaultName = "VovezurStudio.png";
    static constexpr std::string_view StorageSpacePopup = "ui_photo_mode_storage_space_popup_view";
    static constexpr std::string_view CapturePreview = "ui_photo_mode_capture_preview_view";
    static constexpr std::string_view StoragePermissionPopup = "ui_photo_mode_storage_permission_popup_view";
    static constexpr std::string_view StoragePreRequestPopup = "ui_photo_mode_storage_permission_prerequest_popup_view";

    explicit PhotoModeCapture(PhotoCaptureHost& host);
    ~PhotoModeCapture() override;

    /// The capture of the photo-mode scene that is open; null outside photo mode. The capture preview acts on it.
    static Ref<PhotoModeCapture> Active() { return _active; }

    /// Replaces the recorder; a recording in progress on the old one is dropped with it.
    void ConfigureRecorder(int width, int height, int frameRate, bool matchFrameRate);
    bool IsRecording() const;
    /// Seconds since the recording started; 0 when not recording.
    float RecordingDuration() const;

    /// Composes a photo of the screen's size and holds it until `DiscardCapture`.
    Shared<Texture> TakeScreenShot();
    /// Shows the low storage popup in place of a recording when space is short.
    void StartRecording();
    /// Finishes the file and opens the capture preview with it, or shows the error.
    Task<> StopRecording();
    /// Deletes the photo and the video. Without `silent` each raises its "deleted" event. Ignored while busy.
    void DiscardCapture(bool silent);
    /// Saves what is held, along the permission road. Ignored while busy.
    void SaveCapture();
    /// Shares what is held through the share sheet; `onShareTarget` hears each sheet's answer. Ignored while busy.
    Task<> ShareCapture(Listener<std::string> onShareTarget);
    /// The callback receives the picked picture, or null when there is none or the read permission is refused.
    Task<> GetImageFromGallery(Listener<Shared<Texture>> callback);

    void ShowGenericErrorMessage(std::string_view titleKey, std::string_view bodyKey);
    void ShowReadPermissionPopup();
    /// The continuation of a save once the permission is granted.
    Task<> SaveInternally();

    /// True while a save, a share or a stop runs.
    bool IsBusy() const { return _busy > 0; }
    const Shared<Texture>& Photo() const { return _screenshotTexture; }
    const std::string& VideoPath() const { return _videoCapturePath; }

    /// True at the start of a recording, false after every attempt to stop one.
    Event<bool> OnRecordingStateChanged;

private:
    Task<> OnContinueWithPermissions();
    Task<> OnContinueAfterPermissionsPreRequestPrompt();

    static inline Ref<PhotoModeCapture> _active;

    PhotoCaptureHost* _host;
    std::unique_ptr<Recording::CameraRecorder> _recorder;
    Shared<Texture> _screenshotTexture;
    std::string _videoCapturePath;
    int64_t _startRecordingFrameCount = 0;
    int _busy = 0;
};

}  // namespace Brantel::Vovezur
