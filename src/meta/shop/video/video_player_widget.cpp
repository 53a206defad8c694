/*
 * Takes a video from source to picture in two waits. Initialize hands the player to the data,
 * whose callback attaches the texture and starts the player's own preparation; PrepareCompleted
 * then sets the shape, plays if asked and tells the listeners. PlayVideo, PauseVideo and StopVideo
 * check the player's state first and keep the game's mute in step through SetMuted. The widget
 * calls Destroy on its current data when a new source replaces it and when the widget itself goes.
 */
#include "meta/shop/video/video_player_widget.h"

#include "app/app_core.h"
#include "app/services/app_life_cycle.h"
#include "core/audio/mixer_controller.h"
#include "meta/shop/video/video_player_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/raw_image.h"
#include "platform/canvas/layout/fitters.h"
#include "platform/render/texture.h"
#include "platform/video/video_player.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/audio/sound_settings.h"
#include "privacy/settings/settings_model.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(VideoPlayerWidget) {
    FIELD(_videoPlayer);
    FIELD(_videoRawImage);
    // The button and the fitter may be left unset in a layout, so the code checks both before use.
    FIELD(_videoButton, OptionalReference());
    FIELD(_aspectFitter, OptionalReference());
    FIELD(_renderTextureSize);
    FIELD(_autoPlay);
    METHOD(OverrideIsMuted);
}

void VideoPlayerWidget::OnCreated() {
    if (_videoButton) _videoButton->OnClick.Add(this, [this] { OnVideoClick.Invoke(); });
    _videoPlayer->PrepareCompleted.Add(this, &VideoPlayerWidget::OnPrepareCompleted);
    _videoPlayer->LoopPointReached.Add(this, [this] {
        // A video that ends by itself stops playing with no call to PauseVideo or StopVideo, which alone lift the
        // mute: left in place, it would keep the game silent until the widget went.
        if (!_videoPlayer->IsLooping()) SetMuted(false);
    });
    if (const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle()) {
        lifeCycle->OnApplicationFocusEvent.Add(this, &VideoPlayerWidget::OnFocusChanged);
    }
}

void VideoPlayerWidget::OnDestroyed() {
    if (const Ref<AppLifeCycle> lifeCycle = AppCore::Instance().LifeCycle()) {
        lifeCycle->OnApplicationFocusEvent.RemoveAll(this);
    }
    if (_videoPlayer) {
        _videoPlayer->PrepareCompleted.RemoveAll(this);
        _videoPlayer->LoopPointReached.RemoveAll(this);
        _videoPlayer->SetTargetTexture(nullptr);
    }
    _loadedRenderTexture = nullptr;
    if (_currentData) _currentData->Destroy();
    _currentData = nullptr;
    OnVideoClick.Clear();
    OnVideoPrepared.Clear();
    // Gives the game its sound back if the widget goes while its video plays; with no mute held it
    // does nothing.
    SetMuted(false);
}

void VideoPlayerWidget::Initialize(Shared<VideoPlayerData> data) {
    // The old source goes first: a clip still loading for it would otherwise arrive late and
    // replace the new one in the same player. Null data ends here, with nothing new prepared.
    if (_currentData) _currentData->Destroy();
    _currentData = std::move(data);
    if (!_currentData) return;
    _currentData->PreparePlayer(_videoPlayer, [this] { OnPlayerReady(); });
}

void VideoPlayerWidget::OnPlayerReady() {
    _videoPlayer->SetFrame(0);
    if (!_loadedRenderTexture) {
        // Square whatever the video's shape, 256 by 256 unless the layout says otherwise. The
        // fitter restores the proportions on the screen.
        _loadedRenderTexture = MakeShared<Texture>(_renderTextureSize, _renderTextureSize);
    }
    _videoPlayer->SetTargetTexture(_loadedRenderTexture);
    _videoRawImage->SetTexture(_loadedRenderTexture);
    _videoPlayer->Prepare();
}

void VideoPlayerWidget::OnPrepareCompleted() {
    if (!_videoPlayer->IsPrepared()) return;
    // A height of 0 would divide by zero. The casts keep the fraction: 1920 by 1080 gives about
    // 1.78, where whole numbers would give 1.
    if (_aspectFitter && _videoPlayer->Height() > 0) {
        _aspectFitter->SetRatio(static_cast<float>(_videoPlayer->Width()) / static_cast<float>(_videoPlayer->Height()));
    }
    if (_autoPlay) PlayVideo();
    // Raised after the automatic start, so with _autoPlay set a listener may find the video
    // already playing.
    OnVideoPrepared.Invoke();
}

bool VideoPlayerWidget::IsPrepared() const {
    return _videoPlayer && _videoPlayer->IsPrepared();
}

bool VideoPlayerWidget::IsPlaying() const {
    return _videoPlayer && _videoPlayer->IsPlaying();
}

int64_t VideoPlayerWidget::Frame() const {
    return _videoPlayer ? _videoPlayer->Frame() : 0;
}

void VideoPlayerWidget::Rewind() {
    if (_videoPlayer) _videoPlayer->SetFrame(0);
}

void VideoPlayerWidget::PlayVideo() {
    if (!IsPrepared()) return;
    _videoPlayer->Play();
    SetMuted(true);
}

void VideoPlayerWidget::PauseVideo() {
    if (!IsPlaying()) return;
    _videoPlayer->Pause();
    SetMuted(false);
}

void VideoPlayerWidget::StopVideo() {
    if (!IsPlaying()) return;
    _videoPlayer->Stop();
    SetMuted(false);
}

bool VideoPlayerWidget::IsMuted() const {
    if (_forcedMute) return *_forcedMute;
    const Shared<SettingsModel> settings = CurrentSettings();
    // Sound off with music still on gives false, and so do settings that are not there.
    return settings && !settings->SoundEnabled && !settings->MusicEnabled;
}

void VideoPlayerWidget::OnFocusChanged(bool focused) {
    if (!focused) {
        PauseVideo();
    } else if (IsPrepared() && !IsPlaying() && Frame() > 0) {
        PlayVideo();
    }
}

void VideoPlayerWidget::SetMuted(bool muted) {
    // The game's sound goes quiet for exactly as long as a video plays.
    if (muted == _muted) return;
    _muted = muted;
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!audio) return;
    if (muted) {
        audio->MixerController().RequestMute(MuteReason::VideoPlaying);
    } else {
        audio->MixerController().UnregisterMute(MuteReason::VideoPlaying);
    }
}

}  // namespace Brantel::Vovezur
