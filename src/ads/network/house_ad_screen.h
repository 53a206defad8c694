#pragma once

#include <optional>

#include "platform/canvas/text/text_label.h"
#include "platform/scene/component.h"
#include "platform/sdk/ad_network_screens.h"

namespace Brantel::Ads {

/// Draws the simulated network's ads over everything: a full-screen ad with its countdown and, once that is over (or
/// at once, when the network lets the player close it early), a close button; and the banner strip. It reports to the
/// network what the player sees and does, as the network's own screens would.
class HouseAdScreen final : public Component, public IAdNetworkScreens {
    DESCRIBED(HouseAdScreen);

public:
    /// The close button.
    void Close();

    void ShowFullScreen(const AdNetworkScreen& screen) override;
    void SetBanner(std::optional<AdNetworkBannerPosition> shownAt, const AdNetworkBannerSize& size) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;
    void ShowRemaining();

    Ref<SceneObject> _screen;
    Ref<SceneObject> _closeButton;
    Ref<TextLabel> _countdown;
    Ref<TextLabel> _rewardNote;
    Ref<SceneObject> _bannerTop;
    Ref<SceneObject> _bannerBottom;

    std::optional<AdNetworkScreen> _showing;
    float _remainingSeconds = 0;
    int _shownSeconds = -1;
};

}  // namespace Brantel::Ads
