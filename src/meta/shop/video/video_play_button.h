#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Brantel::CrossPromo {
class VideoXpRenderer;
}  // namespace Brantel::CrossPromo

namespace Brantel::Vovezur {

class ImageLoader;
class SimpleButton;
class TextureLoader;

/// A play and pause button over a video renderer, with a preview until the first picture. A tap while the video loads
/// starts it once loaded, and so does every further tap before that. At the end the video stops on its last picture:
/// with replay allowed a tap plays it from the start, without it the button takes no more taps.
class VideoPlayerPlayButtonWidget : public Component {
public:
    void InitializeUrl(const std::string& id, const std::string& url, bool allowReplay);
    void InitializeAddressables(const std::string& assetId, bool allowReplay);
    void ForcePlayClick() { OnClick(); }
    /// Inactive, the play icon hides and taps do nothing; a screen makes it so when its video fails.
    void SetButtonActiveState(bool state);
    bool IsButtonActive() const { return _active; }
    const Ref<CrossPromo::VideoXpRenderer>& Renderer() const { return _renderer; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DESCRIBED(VideoPlayerPlayButtonWidget);

    void OnClick();
    void OnVideoEnded();
    void OnRendererLoaded();
    void StopWaiting();

    Ref<CrossPromo::VideoXpRenderer> _renderer;
    Ref<SimpleButton> _playButton;
    Ref<SceneObject> _playIcon;
    Ref<SceneObject> _previewContainer;
    Ref<TextureLoader> _textureLoader;
    Ref<SceneObject> _textureLoaderContainer;
    Ref<ImageLoader> _imageLoader;
    Ref<SceneObject> _imageLoaderContainer;
    bool _allowReplay = true;
    bool _active = true;
    bool _hasEnded = false;
    bool _waitingForLoad = false;
};

}  // namespace Brantel::Vovezur
