/*
 * Checks with a table of status codes that AsFailure gives six of them a result of their own and
 * turns the others listed, such as 408, 500 and 0, into Unknown.
 */
#include <gtest/gtest.h>

#include "meta/shop/promo_codes/promo_codes_manager.h"

namespace Brantel::Vovezur {
namespace {

TEST(PromoCodes, EachAnswerOfTheBackendHasItsOwnResult) {
    using enum PromoCodeResultCode;
    const std::pair<int, PromoCodeResultCode> cases[] = {
        {400, BadRequest},        {403, NonSupported}, {404, NotFound}, {409, AlreadyRedeemed}, {429, Expired},
        {503, ServerUnavailable}, {408, Unknown},      {500, Unknown},  {502, Unknown},         {0, Unknown},
    };
    for (const auto& [status, code] : cases) {
        EXPECT_EQ(PromoCodeRedeemResult::AsFailure(status).Result, code) << status;
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
