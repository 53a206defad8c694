#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace Brantel {
class AspectFitter;
class RawImage;
class Texture;
class VideoPlayer;
}  // namespace Brantel

namespace Brantel::CrossPromo {

namespace Loaders {
class ImageLoader;
}  // namespace Loaders

template <class T>
class RendererData;

/// Measures a video in whole seconds, rounded half away from zero, for the impression records.
class XPRendererTimeHelper {
public:
    explicit XPRendererTimeHelper(const VideoPlayer* player = nullptr) : Player(player) {}

    static int RoundToInt(double seconds);

    void SetVideoLength(double seconds) { VideoLength = RoundToInt(seconds); }
    /// 0 for an image.
    int WatchedTime() const;

    int VideoLength = 0;
    const VideoPlayer* Player = nullptr;
};

/// Shows one creative and tells its owner when it is loaded, plays, ends or fails. Every failure of the media arrives
/// as `OnError` with a message; nothing is retried, and the renderer stays as it was until `Reset`.
class XPRendererBase : public Component {
public:
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Reset() = 0;
    virtual bool SupportsPlaying() const = 0;
    virtual void SetRendererMuted(bool muted) = 0;

    bool IsPlaying() const { return _isPlaying; }
    /// Of the media last initialized; it stays readable after `Reset`.
    const XPRendererTimeHelper& XpRendererTimeHelper() const { return _timeHelper; }

    Event<> OnLoaded;
    Event<std::string> OnError;
    Event<bool> OnPlaying;
    Event<> OnReachedPlayEnd;

protected:
    void OnReadyForPlay(float aspectRatio);
    void OnRendererPlayStateChanged(bool playing);
    void OnErrorReceived(const std::string& message) { OnError(message); }
    void OnRendererFinishedPlaying() { OnReachedPlayEnd(); }

    Ref<AspectFitter> _aspectRatioFitter;
    bool _autoPlay = true;
    XPRendererTimeHelper _timeHelper;

private:
    DESCRIBED(XPRendererBase);

    bool _isPlaying = false;
};

/// A renderer over the player `T` of its own object: `Initialize` destroys the media before, takes the new one and
/// lets it put its source into the player; `OnRendererPrepared` follows, or `OnError`.
template <class T>
class XpRenderer : public XPRendererBase {
public:
    void Initialize(Shared<RendererData<T>> data) {
        if (_currentData) _currentData->Destroy();
        _currentData = std::move(data);
        _timeHelper = TimeHelperFor(Player());
        const Ref<XpRenderer> self(this);
        _currentData->PreparePlayer(
            *Player(),
            [self] {
                if (self) self->OnRendererPrepared();
            },
            [self](const std::string& message) {
                if (self) self->OnErrorReceived(message);
            });
    }

    void Reset() override {
        if (_currentData) _currentData->Destroy();
        _currentData = nullptr;
    }

    /// Looked up on the renderer's object at first use.
    Ref<T> Player() {
        if (!_player) _player = GetObject().template GetComponent<T>();
        return _player;
    }

protected:
    virtual void OnRendererPrepared() = 0;
    static XPRendererTimeHelper TimeHelperFor(const Ref<T>& player);

    void OnDestroyed() override {
        Reset();
        XPRendererBase::OnDestroyed();
    }

    Ref<T> _player;
    Shared<RendererData<T>> _currentData;
};

/// Reads an image from the device, or downloads it, into a raw image.
class ImageXpRenderer final : public XpRenderer<Loaders::ImageLoader> {
public:
    void Play() override {}
    void Pause() override {}
    void Reset() override;
    bool SupportsPlaying() const override { return false; }
    void SetRendererMuted(bool) override {}

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnRendererPrepared() override;

private:
    DESCRIBED(ImageXpRenderer);

    void OnPrepareCompleted(Loaders::ImageLoader& loader);

    Ref<RawImage> _rawImage;
};

/// Plays a video into a square render texture of its own, made once and reused, which `Reset` clears. Until a video is
/// prepared the raw image shows nothing of the one before.
class VideoXpRenderer final : public XpRenderer<VideoPlayer> {
public:
    void Play() override;
    void Pause() override;
    void Reset() override;
    bool SupportsPlaying() const override { return true; }
    void SetRendererMuted(bool muted) override;
    void StopVideo();
    bool IsMuted() const { return _soundMuted; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;
    void OnRendererPrepared() override;

private:
    DESCRIBED(VideoXpRenderer);

    void OnPrepared();
    void OnEnded();
    void OnPlayerError(const std::string& message);
    void PauseInternal();

    Ref<RawImage> _rawImage;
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
