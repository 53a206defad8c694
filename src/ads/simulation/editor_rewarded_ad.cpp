#include "ads/simulation/editor_rewarded_ad.h"

#include <cctype>

#include "ads/simulation/editor_ad.h"
#include "ads/simulation/editor_ad_configuration.h"
#include "platform/base/describe.h"

namespace Brantel::Ads {

EditorRewardedAd::EditorRewardedAd(Log logger, Ref<IRewardedAdListener> listener, std::string placementName,
                                   float duration, float openDelay, float closeDelay, float failureRate,
                                   WatchFailureType failureType, int adCanvasSortOrder, std::function<void()> onAdShown,
                                   std::function<void()> onAdClosed)
    : AbstractRewardedAd(std::move(logger), std::move(placementName), std::move(listener)),
      _ad(std::make_unique<EditorAd>(duration, failureRate, openDelay, closeDelay, failureType, Color(0, 0, 1, 0.8f),
                                     "RewardedVideo", adCanvasSortOrder)),
      _onAdShown(std::move(onAdShown)),
      _onAdClosed(std::move(onAdClosed)) {
    _ad->OnShow.Add(_ad.get(), [this] {
        OnRewardedAdShown();
        if (_onAdShown) _onAdShown();
    });
    _ad->OnSuccess.Add(_ad.get(), [this] { OnRewardedAdSuccess(Placement("editor_rewarded_ad", "editor_reward", 1)); });
    _ad->OnClosed.Add(_ad.get(), [this] {
        OnRewardedAdClosed();
        if (_onAdClosed) _onAdClosed();
    });
}

void EditorRewardedAd::PresentAd() {
    _ad->Show();
}

}  // namespace Brantel::Ads
