#include "meta/shop/video/video_play_button.h"

#include "app/assets/image_loaders.h"
#include "meta/shop/video/video_player_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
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

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void VideoPlayerPlayButtonWidget::OnCreated() {
    _playButton->OnClick.Add(this, &VideoPlayerPlayButtonWidget::OnClick);
    _renderer->OnVideoEnded.Add(this, &VideoPlayerPlayButtonWidget::OnVideoEnded);
    _active = true;
}

void VideoPlayerPlayButtonWidget::OnDestroyed() {
    if (_playButton) _playButton->OnClick.RemoveAll(this);
    if (_renderer) {
        _renderer->OnVideoEnded.RemoveAll(this);
        _renderer->OnVideoPrepared.RemoveAll(this);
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

void VideoPlayerPlayButtonWidget::SetButtonActiveState(bool state) {
    _active = state;
    SetActive(_playIcon, state);
}

void VideoPlayerPlayButtonWidget::OnClick() {
    if (!_active) return;
    if (_hasEnded) {
        _hasEnded = false;
        _renderer->Rewind();
    }
    if (_renderer->IsPlaying() || _waitingForLoad) {
        SetActive(_playIcon, true);
        SetActive(_previewContainer, _renderer->Frame() == 0);
        _renderer->PauseVideo();
        StopWaiting();
        return;
    }
    SetActive(_playIcon, false);
    SetActive(_previewContainer, false);
    _renderer->PlayVideo();
    if (!_renderer->IsPlaying()) {
        // Not loaded yet: it starts once it is.
        _waitingForLoad = true;
        _renderer->OnVideoPrepared.Add(this, &VideoPlayerPlayButtonWidget::OnRendererLoaded);
    }
}

void VideoPlayerPlayButtonWidget::OnRendererLoaded() {
    StopWaiting();
    _renderer->PlayVideo();
}

void VideoPlayerPlayButtonWidget::StopWaiting() {
    _waitingForLoad = false;
    _renderer->OnVideoPrepared.RemoveAll(this);
}

void VideoPlayerPlayButtonWidget::OnVideoEnded() {
    _hasEnded = true;
    _renderer->StopVideo();
    if (_allowReplay) {
        SetActive(_playIcon, true);
    } else {
        _playButton->OnClick.RemoveAll(this);
    }
}

}  // namespace Brantel::Vovezur
