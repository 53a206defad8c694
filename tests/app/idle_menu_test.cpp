// An idle main menu, frame by frame. This program counts the main thread's allocations, so no other file of it may.

#include <cstdint>

#include "tests/support/game/game_fixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VOVEZUR_SANITIZED_ALLOCATOR 1
#endif
#endif

#ifdef VOVEZUR_SANITIZED_ALLOCATOR
// A sanitizer owns operator new and delete, and a replacement would be mixed with its own. It can report instead.
#include <sanitizer/allocator_interface.h>

namespace Brantel::Testing {
namespace {

thread_local std::int64_t allocationCount = 0;

void CountAllocation(const volatile void* /*memory*/, std::size_t /*size*/) {
    ++allocationCount;
}

void IgnoreRelease(const volatile void* /*memory*/) {}

/// Both hooks are required.
[[maybe_unused]] const int kHooks = __sanitizer_install_malloc_and_free_hooks(&CountAllocation, &IgnoreRelease);

}  // namespace
}  // namespace Brantel::Testing
#else
#include "bench/allocation_count.h"
#endif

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
