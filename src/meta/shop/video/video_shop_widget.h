#pragma once

#include <string>

#include "meta/shop/screens/shop_widget.h"

namespace Brantel::CrossPromo {
class VideoXpRenderer;
}  // namespace Brantel::CrossPromo

namespace Brantel::Vovezur {

class BaseLocalized;
class VideoPlayerPlayButtonWidget;

/// A card of the shop that plays a clip of the content where it stands, and opens it on the whole screen.
class VideoShopWidget final : public ShopWidget {
public:
    void RefreshWidget() override;
    void CleanupElement() override;
    void OpenFullScreen();

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(VideoShopWidget);

    Ref<CrossPromo::VideoXpRenderer> _video;
    Ref<VideoPlayerPlayButtonWidget> _playButton;
    Ref<BaseLocalized> _headlineText;
    /// The clip's asset key, and that of the picture shown before it plays.
    std::string _clip;
    std::string _preview;
    bool _initialized = false;
};

}  // namespace Brantel::Vovezur
