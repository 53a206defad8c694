// An idle main menu, frame by frame. This program counts the main thread's allocations, so no other file of it may.

#include <cstdint>
#include <vector>

#include "platform/canvas/rect_transform.h"
#include "platform/scene/world.h"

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

// The fireworks of the main menu burst while the game's local clock stands between the last day of 2022 and the
// next noon. Each burst puts one of them somewhere new, and its frame allocates no more than a resting one: now and
// then the connection listener's check may fall in the same frame, but a burst that made its fade anew would
// allocate in every one.
TEST_F(IdleMenu, NewYearsFireworksBurstWithoutAllocating) {
    constexpr int kWarmUpFrames = 600;
    constexpr int kFrames = 600;
    TestClock().SetUtcNow(DateTime::Utc(2022, 12, 31, 20));
    Boot();
    RunFrames(kWarmUpFrames);
    std::vector<Ref<RectTransform>> bursts;
    for (const char* name : {"burst1", "burst2", "burst3", "burst4"}) {
        const Ref<SceneObject> burst = World::FindObject(name);
        ASSERT_TRUE(burst) << name;
        bursts.push_back(burst->GetComponent<RectTransform>());
    }
    std::vector<Vector2> places(bursts.size());
    int burstFrames = 0;
    int burstFramesThatAllocated = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (std::size_t i = 0; i < bursts.size(); ++i)
            places[i] = bursts[i]->AnchoredPosition();
        const std::int64_t before = allocationCount;
        RunFrames();
        const bool allocated = allocationCount != before;
        bool burst = false;
        for (std::size_t i = 0; i < bursts.size(); ++i)
            burst |= places[i] != bursts[i]->AnchoredPosition();
        burstFrames += burst ? 1 : 0;
        burstFramesThatAllocated += burst && allocated ? 1 : 0;
    }
    EXPECT_GT(burstFrames, kFrames / 60) << "one burst or more a second";
    EXPECT_LE(burstFramesThatAllocated, burstFrames / 4);
}

}  // namespace
}  // namespace Brantel::Testing
