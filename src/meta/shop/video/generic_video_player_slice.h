#pragma once

#include <string>

#include "ui/navigation/slice.h"
#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

class SimpleButton;
class VideoPlayerData;
class VideoPlayerPlayButtonWidget;
class VideoPlayerWidget;

/// What the full-screen video plays, and the picture it shows before the first frame.
struct GenericVideoPlayerStateInfo : StateInfo {
    Shared<VideoPlayerData> VideoData;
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
    Ref<VideoPlayerWidget> _renderer;
    Shared<GenericVideoPlayerStateInfo> _info;
};

}  // namespace Brantel::Vovezur
