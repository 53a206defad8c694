#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"
#include "platform/scene/component.h"

namespace Brantel {
class AspectFitter;
class RawImage;
class Texture;
class VideoPlayer;
}  // namespace Brantel

namespace Brantel::CrossPromo {

/// Where an image creative comes from: a file on the device or a web address.
struct ImageDataUrl {
    std::string Url;
};

/// Where a video creative comes from: a file on the device.
struct VideoDataUrl {
    std::string Url;
};

/// Measures a video in whole seconds, rounded half away from zero, for the impression records.
class XPRendererTimeHelper {
public:
    static int RoundToInt(double seconds);

    void SetVideoLength(double seconds) { VideoLength = RoundToInt(seconds); }
    /// 0 for an image.
    int WatchedTime() const;

    int VideoLength = 0;
    const VideoPlayer* Player = nullptr;
};

/// Shows one creative and tells its owner when it is loaded, plays, ends or fails.
class XPRendererBase : public Component {
public:
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Reset() = 0;
    virtual bool SupportsPlaying() const = 0;
    virtual void SetRendererMuted(bool muted) = 0;

    bool IsPlaying() const { return _isPlaying; }
    const XPRendererTimeHelper& TimeHelper() const { return _timeHelper; }

    Event<> OnLoaded;
    Event<std::string> OnError;
    Event<bool> OnPlaying;
    Event<> OnReachedPlayEnd;

protected:
    void OnReadyForPlay(float aspectRatio);
    void OnRendererPlayStateChanged(bool playing);

    Ref<AspectFitter> _aspectRatioFitter;
    bool _autoPlay = true;
    XPRendererTimeHelper _timeHelper;

private:
    DESCRIBED(XPRendererBase);

    bool _isPlaying = false;
};

/// Reads an image from the device, or downloads it, into a raw image.
class ImageXpRenderer final : public XPRendererBase {
public:
    void Initialize(ImageDataUrl data);
    void Play() override {}
    void Pause() override {}
    void Reset() override;
    bool SupportsPlaying() const override { return false; }
    void SetRendererMuted(bool) override {}

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(ImageXpRenderer);

    Task<> Load(std::string url, CancellationToken token);

    Ref<RawImage> _rawImage;
    CancellationTokenSource _download;
};

/// Plays a video into a square render texture of its own, made once and reused.
class VideoXpRenderer final : public XPRendererBase {
public:
    void Initialize(VideoDataUrl data);
    void Play() override;
    void Pause() override;
    void Reset() override;
    bool SupportsPlaying() const override { return true; }
    void SetRendererMuted(bool muted) override;
    void StopVideo();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;

private:
    DESCRIBED(VideoXpRenderer);

    /// Our player reads files: a video from the network is downloaded into the media cache first, where the next
    /// showing finds it.
    Task<> Download(std::string url, CancellationToken token);
    void Start(const std::string& file);
    void OnPrepared();
    void OnEnded();

    Ref<RawImage> _rawImage;
    Ref<VideoPlayer> _player;
    CancellationTokenSource _download;
    int _renderTextureSize = 256;
    Shared<Texture> _renderTexture;
    bool _soundMuted = false;
    bool _pausedByRequest = false;
    bool _wasFocused = true;
};

/// Turns its object about its own axis, on unscaled time: a loading spinner.
class UIRotateZHelper final : public Component {
protected:
    void OnUpdate() override;

private:
    DESCRIBED(UIRotateZHelper);

    float _rotationSpeed = -360;
};

}  // namespace Brantel::CrossPromo
