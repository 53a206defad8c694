/*
 * Redeems a promo code with a single POST and returns the rewards it grants as attachments.
 */
#include "backend/rest/promo_code_service.h"

#include "meta/rewards/reward_item_data.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(PromoCodeRedeemRequest) {
    FIELD(Code, "code");
    FIELD(Platform, "platform");
}

DESCRIBE(PromoCodeRedeemResponse) {
    FIELD(Attachments, "attachments");
}

// Platform is not named in the initialiser, so it keeps its default of 1.
Task<PromoCodeRedeemResponse> PromoCodeService::RedeemPromoCode(std::string code) {
    return CallAsync<PromoCodeRedeemResponse>("promocode/redeem",
                                              Post(PromoCodeRedeemRequest{.Code = std::move(code)}));
}

}  // namespace Brantel::Vovezur
