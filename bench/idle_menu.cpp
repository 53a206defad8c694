// Frames of the real game while it stands in the main menu, with nothing drawn.

#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "tests/support/game/game_fixture.h"

namespace Brantel::Testing {
namespace {

constexpr int kWarmUpFrames = 600;
constexpr int kFrames = 600;

class IdleGame final : public GameFixture {
public:
    void Measure(benchmark::State& state) {
        Boot();
        // Warm-up runs before the timed loop, so neither its time nor its allocations reach the
        // result.
        RunFrames(kWarmUpFrames);
        int framesThatAllocated = 0;
        for (auto _ : state) {
            const std::int64_t before = allocationCount;
            RunFrames();
            // A frame counts once however many allocations it makes, so the counter lies between 0
            // and kFrames.
            if (allocationCount != before) ++framesThatAllocated;
        }
        state.counters["frames_that_allocated"] = framesThatAllocated;
        // IdleMenu drives the object by hand, so Boot has to be paired with TearDown here.
        TearDown();
    }

private:
    void TestBody() override {}
};

void IdleMenu(benchmark::State& state) {
    IdleGame().Measure(state);
}

BENCHMARK(IdleMenu)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Brantel::Testing

BENCHMARK_MAIN();
