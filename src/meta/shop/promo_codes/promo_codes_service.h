#pragma once

#include "backend/rest/app_service_base.h"
#include "meta/rewards/reward_item_data.h"

namespace Brantel::Vovezur {

struct PromoCodeRequest {
    std::string Code;
    /// The store's platform, as the backend knows it: always 1 here.
    int Platform = 1;
    /// The game's own id for this redeem, by which the backend answers it again the same way.
    std::string ClaimId;
};

struct PromoCodeResponse : BaseResponse {
    RewardList Attachments;
};

/// Redeems a promo code for the player whose identity the call carries.
class PromoCodesService final : public AppServiceBase {
public:
    PromoCodesService() : AppServiceBase("promo_codes") {}

    Task<PromoCodeResponse> Redeem(const PromoCodeRequest& request);
};

}  // namespace Brantel::Vovezur
