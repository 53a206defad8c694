/*
 * Turns taps on one button into play, pause and replay of a renderer's video, and keeps the icon
 * and preview in step. `_active` gates the taps, `_hasEnded` asks for a rewind, and
 * `_waitingForLoad` marks a start put off until the renderer has loaded.
 */
#include "meta/shop/video/video_play_button.h"

#include "core/assets/image_loaders.h"
#include "messaging/crosspromo/crosspromo_renderers.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "platform/video/video_player.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(VideoPlayerPlayButtonWidget) {
    FIELD(_renderer);
    FIELD(_playButton);
    FIELD(_playIcon);
    FIELD(_previewContainer, OptionalReference());
    FIELD(_textureLoader, OptionalReference());
    FIELD(_textureLoaderContainer, OptionalReference());
    FIELD(_imageLoader, OptionalReference());
    FIELD(_imageLoaderContainer, OptionalReference());
    FIELD(_allowReplay);
    METHOD(ForcePlayClick);
}

namespace {

// Accepts a null reference, as the containers are optional.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void VideoPlayerPlayButtonWidget::OnCreated() {
    _playButton->OnClick.Add(this, &VideoPlayerPlayButtonWidget::OnClick);
    _renderer->OnReachedPlayEnd.Add(this, &VideoPlayerPlayButtonWidget::OnVideoEnded);
    _active = true;
}

void VideoPlayerPlayButtonWidget::OnDestroyed() {
    if (_playButton) _playButton->OnClick.RemoveAll(this);
    if (_renderer) {
        _renderer->OnReachedPlayEnd.RemoveAll(this);
        // A video may still be loading at this point, so the load listener has to go as well.
        _renderer->OnLoaded.RemoveAll(this);
    }
}

void VideoPlayerPlayButtonWidget::InitializeUrl(const std::string& id, const std::string& url, bool allowReplay) {
    _allowReplay = allowReplay;
    SetActive(_textureLoaderContainer, true);
    if (_textureLoader) _textureLoader->RequestExternal(id, url);
}

void VideoPlayerPlayButtonWidget::InitializeAddressables(const std::string& assetId, bool allowReplay) {
    _allowReplay = allowReplay;
    SetActive(_imageLoaderContainer, true);
    if (_imageLoader) _imageLoader->Request(assetId);
}

// Governs taps as well as the icon: while the state is false, `OnClick` returns at once.
void VideoPlayerPlayButtonWidget::SetButtonActiveState(bool state) {
    _active = state;
    SetActive(_playIcon, state);
}

void VideoPlayerPlayButtonWidget::OnClick() {
    if (!_active) return;
    if (_hasEnded) {
        _hasEnded = false;
        // After the end the next tap starts from the first frame.
        _renderer->Player()->SetFrame(0);
    }
    if (_renderer->IsPlaying()) {
        SetActive(_playIcon, true);
        // The preview returns only if the video is still at its first frame; later the paused
        // picture stays visible.
        SetActive(_previewContainer, _renderer->Player()->Frame() == 0);
        _renderer->Pause();
        // Drops a pending start, so that a load finishing later does not undo the pause.
        StopWaiting();
        return;
    }
    SetActive(_playIcon, false);
    SetActive(_previewContainer, false);
    _renderer->Play();
    if (!_renderer->IsPlaying() && !_waitingForLoad) {
        // Not loaded yet: it starts once it is. Taps while it loads keep waiting on the one listener.
        _waitingForLoad = true;
        _renderer->OnLoaded.Add(this, &VideoPlayerPlayButtonWidget::OnRendererLoaded);
    }
}

void VideoPlayerPlayButtonWidget::OnRendererLoaded() {
    // Unsubscribes before playing, so a later load does not start the video again.
    StopWaiting();
    _renderer->Play();
}

void VideoPlayerPlayButtonWidget::StopWaiting() {
    _waitingForLoad = false;
    _renderer->OnLoaded.RemoveAll(this);
}

void VideoPlayerPlayButtonWidget::OnVideoEnded() {
    _hasEnded = true;
    _renderer->StopVideo();
    if (_allowReplay) {
        SetActive(_playIcon, true);
    } else {
        // Without replay the button stops reacting, and the icon stays hidden.
        _playButton->OnClick.RemoveAll(this);
    }
}

}  // namespace Brantel::Vovezur
