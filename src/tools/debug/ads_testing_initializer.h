#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scenes/scene_context.h"
#include "app/scenes/scene_systems.h"
#include "platform/base/cancellation.h"
#include "ui/navigation/slice.h"

namespace Brantel::Vovezur {

/// A test scene that starts the ad system for a made-up player and logs the test-lab results once the network has
/// started and an interstitial and a rewarded ad are ready.
class AdsTestingInitializer final : public Component {
public:
    static constexpr std::string_view kInterstitialPlacement = "ReturnToMain";
    static constexpr std::string_view kRewardedPlacement = "ReviveWithAd";

    bool AllReady() const { return _sdkInitialized && _interstitialReady && _interstitialLoaded && _rewardedReady; }

private:
    DESCRIBED(AdsTestingInitializer);

    void OnStart() override;
    void OnDestroyed() override;
    void OnReady();

    bool _sdkInitialized = false;
    bool _interstitialReady = false;
    bool _interstitialLoaded = false;
    bool _rewardedReady = false;
    std::optional<CancellationTokenSource> _tokenSource;
};

}  // namespace Brantel::Vovezur
