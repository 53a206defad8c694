#include "ads/simulation/editor_interstitial.h"

#include <cctype>

#include "ads/simulation/editor_ad.h"
#include "ads/simulation/editor_ad_configuration.h"
#include "platform/base/describe.h"

namespace Brantel::Ads {

EditorInterstitial::EditorInterstitial(Log logger, Ref<IInterstitialListener> listener, std::string placementName,
                                       float duration, float closeDelay, float failureRate, int adCanvasSortOrder,
                                       std::function<void()> onAdShown, std::function<void()> onAdClosed)
    : AbstractInterstitial(std::move(logger), std::move(placementName), std::move(listener)),
      _ad(std::make_unique<EditorAd>(duration, failureRate, 0, closeDelay, WatchFailureType::ManualClose,
                                     Color(1, 0, 1, 0.8f), "Interstitial", adCanvasSortOrder)),
      _onAdShown(std::move(onAdShown)),
      _onAdClosed(std::move(onAdClosed)) {
    _ad->OnShow.Add(_ad.get(), [this] {
        OnInterstitialShown();
        if (_onAdShown) _onAdShown();
    });
    _ad->OnClosed.Add(_ad.get(), [this] {
        OnInterstitialClosed();
        if (_onAdClosed) _onAdClosed();
    });
}

void EditorInterstitial::PresentAd() {
    _ad->Show();
}

}  // namespace Brantel::Ads
