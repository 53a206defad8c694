/*
 * Declares the redeeming of a promo code, with a request that fills in its own platform number.
 */
#pragma once

#include <vector>

#include "backend/rest/app_service_base.h"

namespace Brantel::Vovezur {

// Code that reads a granted reward's members has to include the full type.
struct RewardItemData;

struct PromoCodeRedeemRequest {
    static constexpr int GetPromoCodePlatform() { return 1; }

    std::string Code;
    int Platform = GetPromoCodePlatform();
};

struct PromoCodeRedeemResponse : RestResponse {
    /// What the code grants.
    std::vector<Shared<RewardItemData>> Attachments;
};

class PromoCodeService final : public AppServiceBase {
public:
    PromoCodeService() : AppServiceBase("promo_codes") {}

    Task<PromoCodeRedeemResponse> RedeemPromoCode(std::string code);
};

}  // namespace Brantel::Vovezur
