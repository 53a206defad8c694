/*
 * Turns 32-bit draws into floats, bounded integers and lane numbers; results depend on the order
 * of draws, so adding or dropping one shifts what follows for a given seed.
 */
#include "core/random/brantel_random.h"

#include <limits>

#include "platform/base/clock.h"

namespace Brantel {
namespace {

constexpr uint32_t kLargestDraw = std::numeric_limits<uint32_t>::max();
constexpr uint32_t kLaneCount = 3;

}  // namespace

BrantelRandom::BrantelRandom() : BrantelRandom(Clock::LocalNow().Ticks() % kLargestDraw) {}

Shared<IRandomGen> BrantelRandom::MakeRandomGen(uint32_t seed) {
    return MakeShared<MTRandomGen>(seed);
}

float BrantelRandom::Value() {
    // Conversion to float rounds the largest draws up to 2^32, which is how 1 can come out.
    return static_cast<float>(NextUint()) * 0x1p-32f;
}

int BrantelRandom::Range(int min, int max) {
    if (max <= min) return min;
    // Unsigned arithmetic keeps wide ranges from overflowing int. Range(-1, 2) has a span of 3; a
    // draw of 7 leaves 1 and gives 0.
    const uint32_t span = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    const uint32_t limit = kLargestDraw - kLargestDraw % span;
    uint32_t draw = NextUint();
    while (draw > limit) {
        draw = NextUint();
    }
    return static_cast<int>(static_cast<uint32_t>(min) + draw % span);
}

float BrantelRandom::Range(float min, float max) {
    return max <= min ? min : min + (max - min) * Value();
}

BrantelRandomContainer& BrantelRandomContainer::Instance() {
    static BrantelRandomContainer instance;
    return instance;
}

int BrantelRandomContainer::RandomLaneNumber() {
    // A draw of 5 leaves 2 and gives lane 1.
    return static_cast<int>(Random.NextUint() % kLaneCount) - 1;
}

}  // namespace Brantel
