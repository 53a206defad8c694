#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/mediation/network_links.h"
#include "app/scenes/scene_context.h"
#include "core/systems/scene_systems.h"
#include "platform/base/cancellation.h"
#include "ui/navigation/slice.h"

namespace Brantel::Vovezur {

/// A test scene that starts the ad system for a made-up player and logs the test-lab results once the network has
/// started, has an interstitial and a rewarded video ready, and has answered the scene's interstitial request; and
/// again on every later one of those reports.
class AdsTestingInitializer final : public Component {
public:
    static constexpr std::string_view kInterstitialPlacement = "ReturnToMain";

    /// Whether the scene's interstitial request has been answered, with an ad or without.
    bool RequestAnswered() const { return _interstitialLoaded; }
    bool AllReady() const { return _sdkInitialized && _interstitialReady && _interstitialLoaded && _rewardedReady; }

private:
    DESCRIBED(AdsTestingInitializer);

    void OnStart() override;
    void OnDestroyed() override;
    /// Sets a flag on the main thread, from whichever thread the network reports on.
    void Report(bool AdsTestingInitializer::* flag);
    void OnReady();

    bool _sdkInitialized = false;
    bool _interstitialReady = false;
    bool _interstitialLoaded = false;
    bool _rewardedReady = false;
    std::optional<CancellationTokenSource> _tokenSource;
    Ads::NetworkLinks _networkLinks;
};

}  // namespace Brantel::Vovezur
