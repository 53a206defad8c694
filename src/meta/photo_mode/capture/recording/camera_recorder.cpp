#include "meta/photo_mode/capture/recording/camera_recorder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "libs/core/logging/log.h"
#include "platform/assets/app_folders.h"
#include "platform/audio/audio_capture.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/base/clock.h"
#include "platform/base/date_time.h"
#include "platform/base/describe.h"
#include "platform/base/workers.h"
#include "platform/device/screen.h"
#include "platform/render/bitmap.h"
#include "platform/render/render_texture.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "platform/video/video_encoder.h"

namespace Brantel::Recording {
namespace {

namespace fs = std::filesystem;

constexpr auto kRecordingsFolder = "temp_session_files";
constexpr auto kFilePrefix = "recording_";
// The file holds Ogg Theora pictures and Vorbis sound: named ".mp4" it would be mislabelled, and a gallery or player
// that goes by the name would refuse to open it.
constexpr auto kFileExtension = ".ogv";
/// Pictures waiting for the encoder; beyond this the recorder repeats its last picture rather than read new ones,
/// so that a slow encoder costs smoothness and not memory.
constexpr int kMaxQueuedPictures = 6;
constexpr int kAudioChannels = 2;

}  // namespace

DESCRIBE(RecordingHelper) {}

namespace {

Routine CompleteAtEndOfFrame(TaskCompletionSource<> done) {
    co_await Wait::EndOfFrame();
    done.TrySetResult();
}

/// Takes the helper away on every exit, so that a wait that fails leaves no object behind.
struct HelperLease {
    Ref<RecordingHelper> helper = RecordingHelper::GetInstance();
    HelperLease() = default;
    HelperLease(const HelperLease&) = delete;
    HelperLease& operator=(const HelperLease&) = delete;
    ~HelperLease() {
        if (helper) helper->Dispose();
    }
};

}  // namespace

Ref<RecordingHelper> RecordingHelper::GetInstance() {
    const Ref<SceneObject> host = SceneObject::Create("RecordingHelperHelper");
    host->KeepAcrossScenes();
    return host->AddComponent<RecordingHelper>();
}

Task<> RecordingHelper::WaitForEndOfFrame() {
    const TaskCompletionSource<> done;
    StartRoutine(CompleteAtEndOfFrame(done));
    return done.GetTask();
}

Task<> RecordingHelper::WaitForFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        co_await WaitForEndOfFrame();
}

void RecordingHelper::Dispose() {
    GetObject().Destroy();
}

/// What the worker and the main thread share: the encoder and the first failure.
struct EncoderLane {
    std::unique_ptr<VideoEncoder> encoder;
    std::atomic<int> queued = 0;
    std::mutex mutex;
    std::exception_ptr failure;

    void Fail(std::exception_ptr error) {
        const std::scoped_lock lock(mutex);
        if (!failure) failure = std::move(error);
    }
    bool HasFailed() {
        const std::scoped_lock lock(mutex);
        return failure != nullptr;
    }
};

/// Renders the frame source at the end of each frame, and hands the pictures that the clock says are due to the
/// encoder on its worker.
class CameraInput final : public Object {
public:
    CameraInput(std::shared_ptr<EncoderLane> lane, FrameSource frames, int width, int height, double framesPerSecond)
        : _lane(std::move(lane)),
          _frames(std::move(frames)),
          _target(MakeShared<RenderTexture>(width, height)),
          _framesPerSecond(framesPerSecond),
          _startTime(FrameTime::UnscaledTime()) {
        // The first picture now, so that a source that cannot draw fails the start.
        Capture(1);
        _loop = Loop();
    }

    /// Takes no more pictures.
    void Dispose() { _disposed = true; }
    SerialWorker& Worker() { return _worker; }

private:
    Task<> Loop() {
        while (!_disposed) {
            co_await EndOfFrame();
            if (_disposed) break;
            // A frame is due once the clock has passed its time: a recording stopped after three seconds at 30
            // frames a second holds 90 frames, the first of them taken at the start.
            const double elapsed = FrameTime::UnscaledTime() - _startTime;
            const auto due = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(elapsed * _framesPerSecond - 1e-6)));
            if (due > _committed) Capture(due - _committed);
        }
    }

    void Capture(int64_t count) {
        if (_lane->queued.load() >= kMaxQueuedPictures && _last) {
            Submit(_last, count);
            return;
        }
        _frames(_target);
        _last = std::make_shared<const Bitmap>(_target->ReadPixels());
        Submit(_last, count);
    }

    void Submit(std::shared_ptr<const Bitmap> picture, int64_t count) {
        _committed += count;
        ++_lane->queued;
        static_cast<void>(_worker.Run([lane = _lane, picture = std::move(picture), count] {
            try {
                if (!lane->HasFailed()) {
                    for (int64_t index = 0; index < count; ++index)
                        lane->encoder->AddFrame(*picture);
                }
            } catch (...) {
                lane->Fail(std::current_exception());
            }
            --lane->queued;
        }));
    }

    std::shared_ptr<EncoderLane> _lane;
    FrameSource _frames;
    Shared<RenderTexture> _target;
    double _framesPerSecond;
    double _startTime;
    int64_t _committed = 0;
    std::shared_ptr<const Bitmap> _last;
    bool _disposed = false;
    SerialWorker _worker;
    Task<> _loop;
};

/// Hears the source of sound apart from the sound card, and at the end of each frame hands the samples that the clock
/// says are due to the encoder, on the camera input's worker, so that sound and pictures reach it in time order.
class AudioInput final : public Object {
public:
    AudioInput(std::shared_ptr<EncoderLane> lane, SerialWorker& worker, Ref<AudioSource> source, int sampleRate)
        : _lane(std::move(lane)),
          _worker(&worker),
          _capture(std::move(source), sampleRate),
          _startTime(FrameTime::UnscaledTime()) {
        _loop = Loop();
    }

    /// Takes no more samples.
    void Dispose() { _disposed = true; }

private:
    Task<> Loop() {
        while (!_disposed) {
            co_await EndOfFrame();
            if (_disposed) break;
            const double elapsed = FrameTime::UnscaledTime() - _startTime;
            const auto due = static_cast<int64_t>(std::llround(elapsed * _capture.SampleRate()));
            if (due > _committed) Commit(due - _committed);
        }
    }

    void Commit(int64_t frames) {
        _committed += frames;
        auto samples = std::make_shared<std::vector<float>>(static_cast<size_t>(frames) * kAudioChannels);
        _capture.Mix(*samples);
        static_cast<void>(_worker->Run([lane = _lane, samples = std::move(samples)] {
            try {
                if (!lane->HasFailed()) lane->encoder->AddAudio(*samples);
            } catch (...) {
                lane->Fail(std::current_exception());
            }
        }));
    }

    std::shared_ptr<EncoderLane> _lane;
    SerialWorker* _worker;
    AudioCapture _capture;
    double _startTime;
    int64_t _committed = 0;
    bool _disposed = false;
    Task<> _loop;
};

CameraRecorder::CameraRecorder(int width, int height, int frameRate, bool matchTargetFrameRate)
    : CameraRecorder(Log::Null(), width, height, frameRate, matchTargetFrameRate) {}

CameraRecorder::CameraRecorder(Log logger, int width, int height, int frameRate, bool matchTargetFrameRate)
    : _height(height),
      _logger(std::move(logger)),
      _matchTargetFrameRate(matchTargetFrameRate),
      _targetFrameRate(frameRate),
      _width(width) {}

CameraRecorder::~CameraRecorder() = default;

fs::path CameraRecorder::RecordingsFolder() {
    const fs::path folder = AppFolders::Cache() / kRecordingsFolder;
    fs::create_directories(folder);
    return folder;
}

void CameraRecorder::StartRecording(FrameSource frames) {
    Start(nullptr, false, std::move(frames));
}

void CameraRecorder::StartRecording(Ref<AudioSource> audio, FrameSource frames) {
    Start(std::move(audio), true, std::move(frames));
}

void CameraRecorder::Start(Ref<AudioSource> audio, bool withSound, FrameSource frames) {
    if (_isRecording) {
        Log(LogChannels::Engine("Engine", LogLevel::All)).Error("StartRecording, recording already in progress");
        return;
    }
    auto lane = std::make_shared<EncoderLane>();
    const fs::path file =
        RecordingsFolder() / (kFilePrefix + Clock::LocalNow().ToString("yyyy_MM_dd_HH_mm_ss_fff") + kFileExtension);
    try {
        lane->encoder = std::make_unique<VideoEncoder>(
            file, VideoEncoderSettings{.width = _width,
                                       .height = _height,
                                       .framesPerSecond = static_cast<double>(_targetFrameRate),
                                       .bitsPerSecond = kVideoBitsPerSecond,
                                       .keyFrameSeconds = kKeyFrameSeconds,
                                       .audioSampleRate = withSound ? AudioSystem::Configuration().SampleRate : 0,
                                       .audioChannels = kAudioChannels});
    } catch (const std::exception& error) {
        throw MP4RecorderException(error.what());
    }
    try {
        _cameraInput = std::make_unique<CameraInput>(lane, std::move(frames), _width, _height,
                                                     static_cast<double>(_targetFrameRate));
        if (withSound) {
            _audioInput = std::make_unique<AudioInput>(lane, _cameraInput->Worker(), std::move(audio),
                                                       AudioSystem::Configuration().SampleRate);
        }
    } catch (const std::exception& error) {
        _audioInput.reset();
        _cameraInput.reset();
        throw CameraInputException(error.what());
    }
    _lane = std::move(lane);
    _startTime = FrameTime::Time();
    _isRecording = true;
    _preCaptureTargetFrameRate = Screen::TargetFrameRate();
    if (_matchTargetFrameRate) Screen::SetTargetFrameRate(_targetFrameRate);
}

Task<std::string> CameraRecorder::StopRecording() {
    co_await Yield();
    if (!_isRecording) {
        _logger.Error("No Recording in progress, can't stop");
        co_return std::string();
    }
    if (!_lane || !_cameraInput) {
        _logger.Error("_videoRecorder/_cameraInput");
        co_return std::string();
    }
    _cameraInput->Dispose();
    if (_audioInput) _audioInput->Dispose();
    std::exception_ptr failure;
    std::string path;
    try {
        std::shared_ptr<EncoderLane> lane = _lane;
        co_await _cameraInput->Worker().Run([lane] {
            {
                const std::scoped_lock lock(lane->mutex);
                if (lane->failure) std::rethrow_exception(lane->failure);
            }
            lane->encoder->Finish();
        });
        path = lane->encoder->File().string();
        {
            const HelperLease lease;
            co_await lease.helper->WaitForEndOfFrame();
        }
        _recordingHistory.push_back(path);
    } catch (...) {
        failure = std::current_exception();
    }
    _audioInput.reset();
    _cameraInput.reset();
    _lane.reset();
    _isRecording = false;
    if (_matchTargetFrameRate) Screen::SetTargetFrameRate(_preCaptureTargetFrameRate);
    if (failure) std::rethrow_exception(failure);
    co_return path;
}

bool CameraRecorder::DiscardRecording(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    if (fs::exists(path, error)) return false;
    std::erase(_recordingHistory, path);
    return true;
}

float CameraRecorder::ElapsedTime() const {
    return _isRecording ? static_cast<float>(FrameTime::Time() - _startTime) : 0.0f;
}

}  // namespace Brantel::Recording
