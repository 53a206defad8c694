#pragma once

#include <optional>
#include <string>

namespace Brantel {

struct AdNetworkBannerSize {
    /// "BANNER", "LARGE", "RECTANGLE", "SMART", or empty for pixels.
    std::string name;
    int width = 0;
    int height = 0;
    bool adaptive = false;
};

enum class AdNetworkBannerPosition { Top, Bottom };

/// What the network puts on the screen. The game draws it (`AdMediationService::SetScreens`) and reports back.
struct AdNetworkScreen {
    enum class Kind { Rewarded, Interstitial };

    Kind kind = Kind::Rewarded;
    std::string placement;
    int countdownSeconds = 0;
    /// The close button shows from the start, not only when the countdown is over.
    bool closableAtOnce = false;
    /// Which of the network's own ads plays: they come in turn, one shown ad after another, from 0 on. The screens
    /// take it modulo the ads that they have.
    int creative = 0;
};

/// Draws the network's full-screen ads and its banner, on the main thread.
class IAdNetworkScreens {
public:
    virtual ~IAdNetworkScreens() = default;
    /// Reports `ReportScreenOpened`, then `ReportCountdownFinished`, then `ReportScreenClosed` when the player closes
    /// it.
    virtual void ShowFullScreen(const AdNetworkScreen& screen) = 0;
    /// `creative` is the banner's ad, as a full-screen ad's: each banner loaded carries the next one.
    virtual void SetBanner(std::optional<AdNetworkBannerPosition> shownAt, const AdNetworkBannerSize& size,
                           int creative) = 0;
};

}  // namespace Brantel
