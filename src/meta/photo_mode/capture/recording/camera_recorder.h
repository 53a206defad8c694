#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/core/logging/log.h"
#include "platform/base/errors.h"
#include "platform/base/object.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"
#include "platform/scene/component.h"

namespace Brantel {
class AudioSource;
class RenderTexture;
}  // namespace Brantel

namespace Brantel::Recording {

/// The video file could not be created.
class MP4RecorderException : public Exception {
public:
    using Exception::Exception;
};

/// The pictures could not be taken for the video.
class CameraInputException : public Exception {
public:
    using Exception::Exception;
};

/// Lets the recorder wait for the ends of frames while it stops. It sits on an object of its own that outlasts scene
/// changes, until `Dispose`.
class RecordingHelper final : public Component {
public:
    /// A new helper on a new object, "RecordingHelperHelper", each time.
    static Ref<RecordingHelper> GetInstance();
    /// Completes once the current frame has been drawn.
    Task<> WaitForEndOfFrame();
    /// Waits for the end of a frame `count` times in a row.
    Task<> WaitForFrames(int count);
    /// Destroys the helper's object.
    void Dispose();
};

/// Draws one video frame into the target it is given.
using FrameSource = std::function<void(const Shared<RenderTexture>& target)>;

class AudioInput;
class CameraInput;
struct EncoderLane;

/// Records what a frame source draws, and with a source of sound what that plays, into a video file that common
/// players open (Ogg Theora pictures, Vorbis stereo sound at the engine's output rate). One recording at a time; each
/// start makes a fresh file, encoder and clock. Frames are taken at the end of each game frame and stamped by the
/// unscaled clock, so the video keeps real time: a slow game frame repeats the last picture, and the sound runs on
/// unbroken beside it. The encoding runs on a worker. Main thread only.
class CameraRecorder : public Object {
public:
    static constexpr int kVideoBitsPerSecond = 5'909'760;
    static constexpr double kKeyFrameSeconds = 3;

    /// Without a logger the recorder writes none of its own messages.
    CameraRecorder(int width, int height, int frameRate, bool matchTargetFrameRate);
    CameraRecorder(Log logger, int width, int height, int frameRate, bool matchTargetFrameRate);
    ~CameraRecorder() override;

    /// Where recordings are written, made when missing: "temp_session_files" in the cache folder.
    static std::filesystem::path RecordingsFolder();

    /// Throws `MP4RecorderException` when the file cannot be made and `CameraInputException` when the first
    /// picture cannot be taken; nothing is recording then. A start while recording is logged and changes nothing.
    void StartRecording(FrameSource frames);
    /// The same with the sound of `audio`, which stays heard while it is recorded. A source that goes away meanwhile
    /// leaves silence.
    void StartRecording(Ref<AudioSource> audio, FrameSource frames);
    /// Finishes the file and completes with its path; the empty text when nothing was recording. Fails when the file
    /// cannot be finished, and the recording has ended then all the same.
    Task<std::string> StopRecording();
    /// Deletes the file. True when it no longer exists.
    bool DiscardRecording(const std::string& path);

    bool IsRecording() const { return _isRecording; }
    /// Scaled game seconds since the start; 0 when not recording.
    float ElapsedTime() const;
    int Width() const { return _width; }
    int Height() const { return _height; }
    int FrameRate() const { return _targetFrameRate; }
    /// Paths of finished recordings not yet discarded.
    const std::vector<std::string>& RecordingHistory() const { return _recordingHistory; }

private:
    void Start(Ref<AudioSource> audio, bool withSound, FrameSource frames);

    std::vector<std::string> _recordingHistory;
    std::unique_ptr<CameraInput> _cameraInput;
    /// Uses the camera input's worker, so it goes first.
    std::unique_ptr<AudioInput> _audioInput;
    std::shared_ptr<EncoderLane> _lane;
    int _height;
    Log _logger;
    bool _matchTargetFrameRate;
    int _preCaptureTargetFrameRate = 0;
    double _startTime = 0;
    int _targetFrameRate;
    int _width;
    bool _isRecording = false;
};

}  // namespace Brantel::Recording
