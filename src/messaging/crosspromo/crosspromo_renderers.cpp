#include "messaging/crosspromo/crosspromo_renderers.h"

#include <cmath>
#include <filesystem>

#include "app/app_core.h"
#include "app/services/app_network.h"
#include "libs/http/http_requester.h"
#include "messaging/crosspromo/campaign_service.h"
#include "platform/assets/content_attributes.h"
#include "platform/assets/files.h"
#include "platform/base/describe.h"
#include "platform/base/workers.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/canvas/layout/fitters.h"
#include "platform/device/app_status.h"
#include "platform/render/bitmap.h"
#include "platform/render/texture.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/scene_object.h"
#include "platform/video/video_player.h"

namespace Brantel::CrossPromo {

int XPRendererTimeHelper::RoundToInt(double seconds) {
    return static_cast<int>(std::round(seconds));
}

int XPRendererTimeHelper::WatchedTime() const {
    return Player == nullptr ? 0 : RoundToInt(Player->PlayedSeconds());
}

DESCRIBE(XPRendererBase) {
    FIELD(_aspectRatioFitter, OptionalReference());
    FIELD(_autoPlay);
}

void XPRendererBase::OnReadyForPlay(float aspectRatio) {
    if (_aspectRatioFitter) _aspectRatioFitter->SetRatio(aspectRatio);
    if (_autoPlay) Play();
    OnLoaded();
}

void XPRendererBase::OnRendererPlayStateChanged(bool playing) {
    _isPlaying = playing;
    OnPlaying(playing);
}

DESCRIBE(ImageXpRenderer) {
    FIELD(_rawImage);
}

void ImageXpRenderer::Initialize(ImageDataUrl data) {
    Reset();
    _timeHelper = {};
    _download = CancellationTokenSource();
    if (data.Url.empty()) {
        OnError("Both texture and url members are null, can't prepare the player.");
        return;
    }
    Load(std::move(data.Url), _download.Token());
}

Task<> ImageXpRenderer::Load(std::string url, CancellationToken token) {
    std::string error;
    Shared<Texture> texture;
    try {
        std::string bytes;
        if (std::filesystem::is_regular_file(url)) {
            bytes = co_await Workers::Run([url] { return Files::Read(url); });
        } else {
            const HttpResponse response =
                co_await Vovezur::AppCore::Network().HttpRequester()->Request(HttpRequest{"GET", url, {}, {}}, token);
            if (!response.IsSuccess()) {
                error = "Failed texture download: " + response.reasonPhrase;
            } else {
                bytes = response.body;
            }
        }
        if (error.empty()) {
            try {
                texture = MakeShared<Texture>(co_await Workers::Run([bytes] { return Bitmap::Decode(bytes); }));
            } catch (const InvalidDataException&) {
                error = "Downloaded content could not be loaded into a texture from url " + url;
            }
        }
    } catch (const OperationCanceledException&) {
        error = "Texture download was canceled.";
    } catch (const std::exception& failure) {
        error = std::string("Texture download threw exception ") + failure.what() + ".";
    }
    if (token.IsCancellationRequested()) co_return;
    if (!error.empty()) {
        OnError(error);
        co_return;
    }
    _rawImage->SetTexture(texture);
    OnReadyForPlay(float(texture->Width()) / float(texture->Height()));
}

void ImageXpRenderer::Reset() {
    _download.Cancel();
    if (_rawImage) _rawImage->SetTexture(nullptr);
}

void ImageXpRenderer::OnDestroyed() {
    _download.Cancel();
    XPRendererBase::OnDestroyed();
}

DESCRIBE(VideoXpRenderer) {
    FIELD(_rawImage);
    FIELD(_player);
    FIELD(_renderTextureSize);
}

void VideoXpRenderer::OnCreated() {
    XPRendererBase::OnCreated();
    _player->PrepareCompleted.Add(this, &VideoXpRenderer::OnPrepared);
    _player->LoopPointReached.Add(this, &VideoXpRenderer::OnEnded);
}

void VideoXpRenderer::OnDestroyed() {
    Reset();
    if (_player) {
        _player->PrepareCompleted.RemoveAll(this);
        _player->LoopPointReached.RemoveAll(this);
    }
    _renderTexture = nullptr;
    XPRendererBase::OnDestroyed();
}

void VideoXpRenderer::Initialize(VideoDataUrl data) {
    Reset();
    _timeHelper = {};
    _timeHelper.Player = _player.Get();
    if (data.Url.empty()) {
        OnError("The video has no source");
        return;
    }
    _download = CancellationTokenSource();
    if (data.Url.starts_with("https://") || data.Url.starts_with("http://")) {
        Download(std::move(data.Url), _download.Token());
        return;
    }
    Start(data.Url);
}

Task<> VideoXpRenderer::Download(std::string url, CancellationToken token) {
    std::string error;
    std::filesystem::path file;
    try {
        const std::string key = DefaultCampaignService::CacheKey(url);
        const HttpResponse response =
            co_await Vovezur::AppCore::Network().HttpRequester()->Request(HttpRequest{"GET", url, {}, {}}, token);
        if (key.empty()) {
            error = "The video's address names no file: " + url;
        } else if (!response.IsSuccess()) {
            error = "Failed video download: " + response.reasonPhrase;
        } else {
            file = CrossPromoConstants::CacheRootPath() / key;
            co_await Workers::Run([file, body = response.body] {
                std::filesystem::create_directories(file.parent_path());
                Files::WriteAtomically(file, body);
            });
        }
    } catch (const OperationCanceledException&) {
        error = "Video download was canceled.";
    } catch (const std::exception& failure) {
        error = std::string("Video download threw exception ") + failure.what() + ".";
    }
    if (token.IsCancellationRequested()) co_return;
    if (!error.empty()) {
        OnError(error);
        co_return;
    }
    Start(file.string());
}

void VideoXpRenderer::Start(const std::string& file) {
    _player->SetFrame(0);
    if (!_renderTexture) _renderTexture = MakeShared<Texture>(_renderTextureSize, _renderTextureSize);
    _player->SetTargetTexture(_renderTexture);
    _rawImage->SetTexture(_renderTexture);
    _player->SetSource(VideoSource::Url);
    _player->SetUrl(file);
    _player->Prepare();
}

void VideoXpRenderer::OnPrepared() {
    if (!_player->IsPrepared()) {
        OnError("The video could not be read");
        return;
    }
    SetRendererMuted(_soundMuted);
    const int height = std::max(1, _player->Height());
    OnReadyForPlay(float(_player->Width()) / float(height));
}

void VideoXpRenderer::Play() {
    if (!_player->IsPrepared()) return;
    _pausedByRequest = false;
    const bool wasPlaying = _player->IsPlaying();
    _player->Play();
    if (!wasPlaying) OnRendererPlayStateChanged(true);
}

void VideoXpRenderer::Pause() {
    _pausedByRequest = true;
    if (!_player->IsPlaying()) return;
    _player->Pause();
    OnRendererPlayStateChanged(false);
}

void VideoXpRenderer::StopVideo() {
    if (!_player->IsPlaying()) return;
    _player->Stop();
    OnRendererPlayStateChanged(false);
}

void VideoXpRenderer::SetRendererMuted(bool muted) {
    // Our videos carry no sound of their own; the flag keeps the request for one that does.
    _soundMuted = muted;
}

void VideoXpRenderer::OnEnded() {
    OnRendererPlayStateChanged(false);
    OnReachedPlayEnd();
}

void VideoXpRenderer::Reset() {
    _download.Cancel();
    if (IsPlaying()) OnRendererPlayStateChanged(false);
    if (_rawImage) _rawImage->SetTexture(nullptr);
}

void VideoXpRenderer::OnUpdate() {
    // Away from the player's sight the video waits, and goes on when it comes back unless it was paused on purpose.
    const bool focused = AppStatus::IsFocused();
    if (focused == std::exchange(_wasFocused, focused)) return;
    if (!focused && _player->IsPlaying()) {
        _player->Pause();
        OnRendererPlayStateChanged(false);
    } else if (focused && _player->Frame() > 0 && !_pausedByRequest) {
        Play();
    }
}

DESCRIBE(UIRotateZHelper) {
    FIELD(_rotationSpeed);
}

void UIRotateZHelper::OnUpdate() {
    GetTransform().Rotate({0, 0, _rotationSpeed * FrameTime::UnscaledDelta()});
}

}  // namespace Brantel::CrossPromo
