#include "ads/services/ad_service.h"

#include "platform/base/describe.h"

namespace Brantel::Ads {

// The library's own services take part in the search for a service and refuse, so that only an adapter's is chosen.
DESCRIBE(BaseRewardedAdService) {}
REGISTER_AD_CANDIDATE(BaseRewardedAdService, BaseRewardedAdService);

DESCRIBE(BaseInterstitialAdService) {}
REGISTER_AD_CANDIDATE(BaseInterstitialAdService, BaseInterstitialAdService);

}  // namespace Brantel::Ads
