// An idle main menu, frame by frame. This program counts the main thread's allocations, so no other file of it may.

#include <cstdint>

#include "tests/support/game/game_fixture.h"

#include "bench/allocation_count.h"

namespace Brantel::Testing {
namespace {

using IdleMenu = GameFixture;

TEST_F(IdleMenu, AllocatesOnlyInTheFramesOfItsTimers) {
    constexpr int kWarmUpFrames = 600;
    constexpr int kFrames = 300;
    Boot();
    RunFrames(kWarmUpFrames);
    int framesThatAllocated = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const std::int64_t before = allocationCount;
        RunFrames();
        if (allocationCount != before) ++framesThatAllocated;
    }
    // The connection listener checks every half second of real time and pings now and then, and those allocate. Work
    // that is done in every frame would allocate in all of them.
    EXPECT_LT(framesThatAllocated, kFrames / 2);
}

}  // namespace
}  // namespace Brantel::Testing
