#include "tools/debug/ads_testing_initializer.h"

#include "ads/ad_manager.h"
#include "ads/data/ad_user_data.h"
#include "ads/services/ad_request.h"
#include "core/async/cancellation_extensions.h"
#include "libs/core/settings/settings.h"
#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/scheduler.h"
#include "platform/sdk/ad_mediation_service.h"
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
    AdMediationService& network = AdMediationService::Instance();
    _networkLinks.Add(network.InitializationCompleted, [this] { Report(&AdsTestingInitializer::_sdkInitialized); });
    _networkLinks.Add(network.InterstitialReady,
                      [this](const AdNetworkInfo&) { Report(&AdsTestingInitializer::_interstitialReady); });
    _networkLinks.Add(network.RewardedVideoAvailabilityChanged, [this](const bool& available) {
        if (available) Report(&AdsTestingInitializer::_rewardedReady);
    });

    const Log log(LogChannels::Engine("AdManager", LogLevel::Error));
    auto user = MakeShared<Ads::AdUserData>("FAKE_ID", kFakeUserLevel, kFakeUserAge, 0, false,
                                            Clock::LocalNow().AddDays(-kFakeUserDaysOld));
    Ads::AdManager& ads = Ads::AdManager::Instance();
    ads.Initialize(log, user, /*disableAutoAdLoading=*/false);
    // The game's boot has usually started the network before this scene opens, and then the network does not report
    // again what it has already reported, so the flags would never all be set and the results never written: what it
    // has is taken as reported.
    _sdkInitialized = network.IsInitialized();
    _interstitialReady = network.IsInterstitialReady();
    _rewardedReady = network.IsRewardedVideoAvailable();

    _tokenSource.emplace();
    ads.RequestInterstitial(std::string(kInterstitialPlacement), Ads::RequestType::Multiple, _tokenSource,
                            Ads::AdResponseCallback(this, [this](const Ads::AdResponse& /*response*/) {
                                _interstitialLoaded = true;
                                OnReady();
                            }));
}

void AdsTestingInitializer::Report(bool AdsTestingInitializer::* flag) {
    // The network calls back on its own thread, and the flags and the results belong to the main thread.
    Scheduler::Post([self = Ref<AdsTestingInitializer>(this), flag] {
        if (!self) return;
        self.Get()->*flag = true;
        self->OnReady();
    });
}

void AdsTestingInitializer::OnDestroyed() {
    _networkLinks.Clear();
    CancelAndDispose(_tokenSource);
}

void AdsTestingInitializer::OnReady() {
    if (AllReady()) Diagnostics::Info(Testlab::TestLabProfilerMetrics::Instance().Finish());
}

}  // namespace Brantel::Vovezur
