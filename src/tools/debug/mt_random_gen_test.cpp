/*
 * Draws 10000 numbers from one generator, builds a second from the seed and increment the first
 * then reports, and compares the next 100 draws of both. Mismatches are gathered into the returned
 * text.
 */
#include "tools/debug/mt_random_gen_test.h"

#include "ads/services/ad_request.h"
#include "core/random/random_gen.h"
#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

std::string MTRandomGenTest::TestIncrement() {
    constexpr uint32_t kSeed = 123554;
    constexpr int kWarmUpDraws = 10000;
    constexpr int kComparedDraws = 100;
    MTRandomGen first(kSeed, 0);
    for (int draw = 0; draw < kWarmUpDraws; ++draw)
        first.NextUint();
    MTRandomGen second(first.Seed(), first.SeedIncrement());
    std::string failures;
    for (int draw = 0; draw < kComparedDraws; ++draw) {
        const uint32_t a = first.NextUint();
        const uint32_t b = second.NextUint();
        // The number printed counts from the first generator's start, so the first compared draw
        // is 10000.
        if (a != b) failures += fmt::format(" Increment: {} {}/{} FAIL\n", kWarmUpDraws + draw, a, b);
    }
    return failures.empty() ? "MTRandomGenTest.TestIncrement: SUCCESS"
                            : "MTRandomGenTest.TestIncrement: FAILED\n" + failures;
}

}  // namespace Brantel::Vovezur
