#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/text/text_label.h"
#include "platform/scene/component.h"
#include "platform/sdk/ad_network_screens.h"

namespace Brantel::Vovezur {
class RichTextLocalized;
}  // namespace Brantel::Vovezur

namespace Brantel::Ads {

/// Draws the simulated network's ads over everything: a full-screen ad with its countdown and, once that is over (or
/// at once, when the network lets the player close it early), a close button; and the banner strip. It reports to the
/// network what the player sees and does, as the network's own screens would. The network has a few ads of its own, one
/// object each under the full-screen ad (`creatives`), and shows them in turn; the banner's texts (`bannerTexts`, one
/// a creative) turn too, one each banner that it loads.
class HouseAdScreen final : public Component, public IAdNetworkScreens {
    DESCRIBED(HouseAdScreen);

public:
    /// The close button.
    void Close();

    void ShowFullScreen(const AdNetworkScreen& screen) override;
    void SetBanner(std::optional<AdNetworkBannerPosition> shownAt, const AdNetworkBannerSize& size,
                   int creative) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;
    void ShowRemaining();
    void ShowCreative(int creative);

    Ref<SceneObject> _screen;
    Ref<SceneObject> _closeButton;
    Ref<TextLabel> _countdown;
    Ref<TextLabel> _rewardNote;
    Ref<SceneObject> _bannerTop;
    Ref<SceneObject> _bannerBottom;
    Ref<Vovezur::RichTextLocalized> _bannerTopText;
    Ref<Vovezur::RichTextLocalized> _bannerBottomText;
    std::vector<Ref<SceneObject>> _creatives;
    std::vector<std::string> _bannerTexts;

    std::optional<AdNetworkScreen> _showing;
    float _remainingSeconds = 0;
    int _shownSeconds = -1;
};

}  // namespace Brantel::Ads
