#include "tools/debug/ads_testing_initializer.h"

#include "ads/ad_manager.h"
#include "ads/data/ad_user_data.h"
#include "ads/services/ad_request.h"
#include "core/async/cancellation_extensions.h"
#include "libs/core/settings/settings.h"
#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "tools/testlab/testlab_profiler_metrics.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kFakeUserLevel = 999;

constexpr int kFakeUserAge = 18;

constexpr int kFakeUserDaysOld = 7;

}  // namespace

DESCRIBE(AdsTestingInitializer) {}

void AdsTestingInitializer::OnStart() {
    Ads::AdManager& ads = Ads::AdManager::Instance();
    ads.OnProviderInitialized.Add(this, [this] {
        _sdkInitialized = true;
        OnReady();
    });
    const Log log(LogChannels::Engine("AdManager", LogLevel::Error));
    auto user = MakeShared<Ads::AdUserData>("FAKE_ID", kFakeUserLevel, kFakeUserAge, 0, false,
                                            Clock::LocalNow().AddDays(-kFakeUserDaysOld));
    if (!ads.IsInitialized()) ads.Initialize(log, user, /*disableAutoAdLoading=*/false);
    if (ads.IsInitialized()) _sdkInitialized = true;
    _tokenSource.emplace();
    ads.RequestInterstitial(std::string(kInterstitialPlacement), Ads::RequestType::Multiple, _tokenSource,
                            Ads::AdResponseCallback(this, [this](const Ads::AdResponse& response) {
                                _interstitialLoaded = true;
                                _interstitialReady = response.Status == Ads::ResponseStatus::Success;
                                OnReady();
                            }));
    ads.RequestRewardedAd(std::string(kRewardedPlacement), Ads::RequestType::Multiple, _tokenSource,
                          Ads::AdResponseCallback(this, [this](const Ads::AdResponse& response) {
                              _rewardedReady = response.Status == Ads::ResponseStatus::Success;
                              OnReady();
                          }));
}

void AdsTestingInitializer::OnDestroyed() {
    if (Ads::AdManager::HasInstance()) Ads::AdManager::Instance().OnProviderInitialized.RemoveAll(this);
    CancelAndDispose(_tokenSource);
}

void AdsTestingInitializer::OnReady() {
    if (AllReady()) Diagnostics::Info(Testlab::TestLabProfilerMetrics::Instance().Finish());
}

}  // namespace Brantel::Vovezur
