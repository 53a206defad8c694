#pragma once

#include <string>

#include "ui/navigation/slice.h"
#include "ui/navigation/state_info.h"

namespace Brantel::CrossPromo {
template <class T>
class RendererData;
class VideoXpRenderer;
}  // namespace Brantel::CrossPromo

namespace Brantel {
class VideoPlayer;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SimpleButton;
class VideoPlayerPlayButtonWidget;

/// Silences the game's sound for as long as a menu's video plays; every video that asks shares one reason.
void MuteGameForVideo(bool playing);

/// What the full-screen video plays, and the picture it shows before the first frame.
struct GenericVideoPlayerStateInfo : StateInfo {
    /// A clip, or a file by its address.
    Shared<CrossPromo::RendererData<VideoPlayer>> VideoData;
    /// The asset key of the preview sprite.
    std::string VideoPreviewImage;
};

/// One video on the whole screen, with its play button and a close button that goes back.
class GenericVideoPlayerSlice final : public Slice {
public:
    void PrepareHide() override;
    bool TryCustomBackButtonHandling() override {
        NavigationManagerGoBack();
        return true;
    }

protected:
    void OnPrepare() override;

private:
    DESCRIBED(GenericVideoPlayerSlice);

    static void NavigationManagerGoBack();

    Ref<VideoPlayerPlayButtonWidget> _playButton;
    Ref<SimpleButton> _closeButton;
    Ref<CrossPromo::VideoXpRenderer> _renderer;
    Shared<GenericVideoPlayerStateInfo> _info;
};

}  // namespace Brantel::Vovezur
