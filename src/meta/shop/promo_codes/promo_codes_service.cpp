/*
 * Maps the promo-code request and its answer to their JSON fields and posts the request to the
 * redeem endpoint.
 */
#include "meta/shop/promo_codes/promo_codes_service.h"

#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(PromoCodeRequest) {
    FIELD(Code, "code");
    FIELD(Platform, "platform", kForceSerialize);
    FIELD(ClaimId, "claimId");
}

// Only the rewards are described here; the status that callers check comes from `BaseResponse`.
DESCRIBE(PromoCodeResponse) {
    FIELD(Attachments, "attachments");
}

Task<PromoCodeResponse> PromoCodesService::Redeem(const PromoCodeRequest& request) {
    return CallAsync<PromoCodeResponse>("promocode/redeem", Post(request));
}

}  // namespace Brantel::Vovezur
