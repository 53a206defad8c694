/*
 * Prepares a creative, either a still image or a video, and puts it on a raw image. For both kinds
 * OnRendererPrepared starts the player's preparation, and its completion works out the aspect
 * ratio and ends in OnReadyForPlay, which may start playing and then raises OnLoaded. Changes of
 * the video's play state go through OnRendererPlayStateChanged, which keeps the flag and the event
 * in step. The video also waits while the app is out of focus, and a separate helper turns its
 * object at a steady speed.
 */
#include "messaging/crosspromo/crosspromo_renderers.h"

#include <cmath>

#include "messaging/crosspromo/creative_image_loader.h"
#include "messaging/crosspromo/cross_promo_manager.h"
#include "messaging/crosspromo/image_data.h"
#include "messaging/crosspromo/video_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/canvas/layout/fitters.h"
#include "platform/device/app_status.h"
#include "platform/render/texture.h"
#include "platform/scene/frame_time.h"
#include "platform/video/video_player.h"

namespace Brantel::CrossPromo {

// Halves round away from zero: 2.5 becomes 3, while 2.4 becomes 2.
int XPRendererTimeHelper::RoundToInt(double seconds) {
    return static_cast<int>(std::round(seconds));
}

int XPRendererTimeHelper::WatchedTime() const {
    return Player == nullptr ? 0 : RoundToInt(Player->PlayedSeconds());
}

// An image has no play time, so its helper gets no player and WatchedTime gives 0.
template <>
XPRendererTimeHelper XpRenderer<Loaders::ImageLoader>::TimeHelperFor(const Ref<Loaders::ImageLoader>&) {
    return XPRendererTimeHelper();
}

template <>
XPRendererTimeHelper XpRenderer<VideoPlayer>::TimeHelperFor(const Ref<VideoPlayer>& player) {
    return XPRendererTimeHelper(player.Get());
}

DESCRIBE(XPRendererBase) {
    FIELD(_aspectRatioFitter, OptionalReference());
    FIELD(_autoPlay);
}

// The ratio is set before anything plays, and OnLoaded comes last: with auto-play, a video's
// listeners hear OnPlaying(true) before OnLoaded.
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

void ImageXpRenderer::OnCreated() {
    XpRenderer::OnCreated();
    _player = GetObject().GetOrAddComponent<Loaders::ImageLoader>();
    _player->PrepareCompleted.Add(this, &ImageXpRenderer::OnPrepareCompleted);
    _player->ErrorReceived.Add(this, &ImageXpRenderer::OnErrorReceived);
}

void ImageXpRenderer::OnDestroyed() {
    XpRenderer::OnDestroyed();
    if (_player) {
        _player->PrepareCompleted.RemoveAll(this);
        _player->ErrorReceived.RemoveAll(this);
    }
}

void ImageXpRenderer::OnRendererPrepared() {
    Player()->Prepare();
}

void ImageXpRenderer::OnPrepareCompleted(Loaders::ImageLoader& loader) {
    const Shared<Texture>& texture = loader.Texture();
    _rawImage->SetTexture(texture);
    // Both sides are cast first: 1920 by 1080 gives about 1.78, where integer division would give
    // 1.
    OnReadyForPlay(static_cast<float>(texture->Width()) / static_cast<float>(texture->Height()));
}

void ImageXpRenderer::Reset() {
    XpRenderer::Reset();
    if (_rawImage) _rawImage->SetTexture(nullptr);
}

DESCRIBE(VideoXpRenderer) {
    FIELD(_rawImage);
    FIELD(_player);
    FIELD(_renderTextureSize);
}

void VideoXpRenderer::OnCreated() {
    XpRenderer::OnCreated();
    // Our player has no audio output to choose: the creatives carry pictures alone (see SetRendererMuted).
    Player()->PrepareCompleted.Add(this, &VideoXpRenderer::OnPrepared);
    Player()->ErrorReceived.Add(this, &VideoXpRenderer::OnPlayerError);
    Player()->LoopPointReached.Add(this, &VideoXpRenderer::OnEnded);
}

void VideoXpRenderer::OnDestroyed() {
    XpRenderer::OnDestroyed();
    if (_player) {
        _player->PrepareCompleted.RemoveAll(this);
        _player->ErrorReceived.RemoveAll(this);
        _player->LoopPointReached.RemoveAll(this);
    }
    _renderTexture = nullptr;
}

void VideoXpRenderer::OnRendererPrepared() {
    _player->SetFrame(0);
    // The square texture is made once and reused; the creative's shape is left to the ratio given
    // to the fitter.
    if (!_renderTexture) _renderTexture = MakeShared<Texture>(_renderTextureSize, _renderTextureSize);
    _player->SetTargetTexture(_renderTexture);
    // Reset takes the texture off the image, so each preparation has to put it back.
    _rawImage->SetTexture(_renderTexture);
    _player->Prepare();
}

void VideoXpRenderer::OnPrepared() {
    if (!_player->IsPrepared()) return;  // The player's error came first.
    SetRendererMuted(_soundMuted);
    // The length is read once the player is prepared, and stored before OnReadyForPlay tells
    // listeners about the video.
    _timeHelper.SetVideoLength(_player->LengthSeconds());
    // A video that reports no height would give an endless ratio, which the fitter cannot lay out.
    const int height = std::max(1, _player->Height());
    OnReadyForPlay(static_cast<float>(_player->Width()) / static_cast<float>(height));
}

void VideoXpRenderer::OnPlayerError(const std::string& message) {
    OnErrorReceived(message);
}

void VideoXpRenderer::Play() {
    // A request that comes before the video is prepared is dropped, not remembered.
    if (!_player->IsPrepared()) return;
    _pausedByRequest = false;
    const bool wasPlaying = _player->IsPlaying();
    _player->Play();
    // Our player starts at once, and raises no event of its own for it.
    if (!wasPlaying) OnRendererPlayStateChanged(true);
}

// The flag is set even when nothing plays, so a video already halted by lost focus stays paused
// when the focus returns.
void VideoXpRenderer::Pause() {
    _pausedByRequest = true;
    PauseInternal();
}

void VideoXpRenderer::PauseInternal() {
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
    // Our videos carry no sound track, so there is no track to mute; the flag keeps the request for one that does.
    _soundMuted = muted;
}

void VideoXpRenderer::OnEnded() {
    // The stop is signalled before the finish, so a listener to the finish has already heard that
    // playing ended.
    OnRendererPlayStateChanged(false);
    OnRendererFinishedPlaying();
}

void VideoXpRenderer::Reset() {
    XpRenderer::Reset();
    if (IsPlaying()) OnRendererPlayStateChanged(false);
    // The texture is kept for the next creative, so the last frame is wiped from it here.
    if (_renderTexture) Utils::ClearOutRenderTexture(*_renderTexture);
    if (_rawImage) _rawImage->SetTexture(nullptr);
}

void VideoXpRenderer::OnUpdate() {
    // Away from the player's sight the video waits, and goes on when it comes back unless it was paused on purpose.
    const bool focused = AppStatus::IsFocused();
    // The exchange stores the new state and returns the former one, so the rest runs once per
    // change of focus, not on every frame.
    if (focused == std::exchange(_wasFocused, focused)) return;
    if (!focused) {
        // Unlike Pause, this leaves _pausedByRequest alone, which is what lets the video resume.
        // The frame test below resumes only a video that had got past its first frame.
        PauseInternal();
    } else if (_player->Frame() > 0 && !_pausedByRequest) {
        Play();
    }
}

DESCRIBE(UIRotateZHelper) {
    FIELD(_rotationSpeed);
}

void UIRotateZHelper::OnUpdate() {
    // Multiplying by the frame's time makes the speed one per second at any frame rate: 90 over a
    // frame of 0.02 seconds turns it by 1.8. The unscaled time keeps it turning while game time is
    // slowed or stopped.
    GetTransform().Rotate({0, 0, _rotationSpeed * FrameTime::UnscaledDelta()});
}

}  // namespace Brantel::CrossPromo
