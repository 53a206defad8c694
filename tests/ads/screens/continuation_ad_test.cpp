/*
 * Checks that the null continuation ad ignores a request and runs its callback at once on each
 * Play, since no frames pass between the call and the count.
 */
#include <gtest/gtest.h>

#include "ads/screens/continuation_ad.h"

namespace Brantel::Vovezur {
namespace {

TEST(NullContinuationAd, AsksForNothingAndGoesStraightOnWhenPlayed) {
    int done = 0;
    NullContinuationAd ad([&] { ++done; });
    IContinuationAd& continuation = ad;
    continuation.RequestAd(InterstitialLocation::BeforeEndRun, Ads::RequestType::Multiple, CancellationTokenSource());
    EXPECT_EQ(done, 0);
    continuation.Play("BeforeEndRun");
    continuation.Play("BeforeEndRun");
    EXPECT_EQ(done, 2);
    NullContinuationAd(nullptr).Play("BeforeEndRun");  // no callback: nothing to call
}

}  // namespace
}  // namespace Brantel::Vovezur
