/*
 * Shows the simulated network's full-screen ad and banner, driven by calls from the network and by
 * the frame update. ShowFullScreen stores the ad in `_showing` and starts the countdown, OnUpdate
 * runs it down and reports its end once, and Close clears `_showing` and reports the closing.
 * `_showing` marks an ad as open, so both the update and the close button do nothing without it.
 * The banner keeps no state here and can change while an ad is open.
 */
#include "ads/network/house_ad_screen.h"

#include <algorithm>
#include <cmath>

#include "core/localization/localized_texts.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/ad_mediation_service.h"
#include "ui/translate.h"

namespace Brantel::Ads {

using Vovezur::Translate;

DESCRIBE(HouseAdScreen) {
    FIELD(_screen);
    FIELD(_closeButton);
    FIELD(_countdown);
    FIELD(_rewardNote);
    FIELD(_bannerTop);
    FIELD(_bannerBottom);
    FIELD(_bannerTopText);
    FIELD(_bannerBottomText);
    FIELD(_creatives);
    FIELD(_bannerTexts);
    METHOD(Close);
}

void HouseAdScreen::OnCreated() {
    _screen->SetActive(false);
    _bannerTop->SetActive(false);
    _bannerBottom->SetActive(false);
    // The network is handed a plain pointer to this component, which is why OnDestroyed takes it
    // back.
    AdMediationService::SetScreens(this);
}

void HouseAdScreen::OnDestroyed() {
    AdMediationService::SetScreens(nullptr);
}

void HouseAdScreen::ShowFullScreen(const AdNetworkScreen& screen) {
    _showing = screen;
    _remainingSeconds = static_cast<float>(screen.countdownSeconds);
    // No countdown reaches -1, so the label is written for the new ad even if it starts at the
    // number that the last one showed.
    _shownSeconds = -1;
    ShowCreative(screen.creative);
    _closeButton->SetActive(screen.closableAtOnce);
    const bool rewarded = screen.kind == AdNetworkScreen::Kind::Rewarded;
    _rewardNote->SetText(rewarded && screen.closableAtOnce ? Translate("ui.adNetwork.closeEarly") : std::string());
    ShowRemaining();
    _screen->SetActive(true);
    AdMediationService::Instance().ReportScreenOpened();
}

void HouseAdScreen::OnUpdate() {
    // The second test keeps a finished ad, which stays open until the player closes it, from
    // reporting its end again on later frames.
    if (!_showing || _remainingSeconds <= 0) return;
    // The ad keeps real time whatever the game's time scale.
    _remainingSeconds -= FrameTime::UnscaledDelta();
    if (_remainingSeconds > 0) {
        ShowRemaining();
        return;
    }
    _remainingSeconds = 0;
    const bool rewarded = _showing->kind == AdNetworkScreen::Kind::Rewarded;
    _countdown->SetText(Translate(rewarded ? "ui.adNetwork.rewardEarned" : "ui.adNetwork.finished"));
    _rewardNote->SetText(std::string());
    _closeButton->SetActive(true);
    AdMediationService::Instance().ReportCountdownFinished();
}

void HouseAdScreen::ShowRemaining() {
    // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; the label never says 0 while time
    // remains. The text is rebuilt only when this whole number changes.
    const int seconds = static_cast<int>(std::ceil(_remainingSeconds));
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    const bool rewarded = _showing && _showing->kind == AdNetworkScreen::Kind::Rewarded;
    _countdown->SetText(Format(Translate(rewarded ? "ui.adNetwork.rewardIn" : "ui.adNetwork.endsIn"), seconds));
}

void HouseAdScreen::ShowCreative(int creative) {
    if (_creatives.empty()) return;
    // Wraps around the list: with 3 creatives, number 7 shows index 1. A negative number counts as
    // 0.
    const size_t shown = static_cast<size_t>(std::max(creative, 0)) % _creatives.size();
    for (size_t i = 0; i < _creatives.size(); ++i) {
        if (_creatives[i]) _creatives[i]->SetActive(i == shown);
    }
}

void HouseAdScreen::Close() {
    if (!_showing) return;
    // Cleared before the report, so an ad that the network opens in answer to it is not wiped.
    _showing.reset();
    _screen->SetActive(false);
    AdMediationService::Instance().ReportScreenClosed();
}

void HouseAdScreen::SetBanner(std::optional<AdNetworkBannerPosition> shownAt, const AdNetworkBannerSize&,
                              int creative) {
    if (shownAt && !_bannerTexts.empty()) {
        const std::string& key = _bannerTexts[static_cast<size_t>(std::max(creative, 0)) % _bannerTexts.size()];
        if (_bannerTopText) _bannerTopText->SetKey(key);
        if (_bannerBottomText) _bannerBottomText->SetKey(key);
    }
    // An empty `shownAt` equals neither position, so it hides both strips.
    _bannerTop->SetActive(shownAt == AdNetworkBannerPosition::Top);
    _bannerBottom->SetActive(shownAt == AdNetworkBannerPosition::Bottom);
}

}  // namespace Brantel::Ads
