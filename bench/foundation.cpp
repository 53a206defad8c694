/*
 * Times an event dispatch to ten listeners and a spawn and despawn through a warm pool, and counts
 * their allocations. Both benchmarks set up first, then hand one operation to a shared helper that
 * owns the timed loop. That operation must be repeatable, as it runs once before the loop and once
 * an iteration.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "bench/allocation_count.h"
#include "core/events/event_provider.h"
#include "core/pooling/pool_manager.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {
namespace {

/// Times `work` after one warm-up call, and counts its allocations.
template <class Work>
void MeasureWarm(benchmark::State& state, Work work) {
    work();
    const std::int64_t before = Testing::allocationCount;
    for ([[maybe_unused]] auto iteration : state) {
        work();
    }
    const auto allocations = static_cast<double>(Testing::allocationCount - before);
    // The loop's total, not an average: one allocation in each of 1000 iterations shows as 1000.
    state.counters["allocations"] = allocations;
}

struct Purse : Object {
    void Add(int amount) { coins += amount; }
    std::int64_t coins = 0;
};

void DispatchToTenListeners(benchmark::State& state) {
    std::array<Purse, 10> purses;
    for (Purse& purse : purses) {
        EventProvider::Gained_Coins.AddListener(&purse, &Purse::Add);
    }
    MeasureWarm(state, [] { EventProvider::Gained_Coins.DispatchEvent(1); });
}

void SpawnAndDespawnFromAWarmPool(benchmark::State& state) {
    const Ref<SpawnPool> pool = PoolManager::Pools().Create("Coins");
    const Ref<SceneObject> chunk = SceneObject::Create("chunk");
    const Ref<SceneObject> coin = SceneObject::Create("coin");
    SceneObject::Create("model", coin);
    // Warm as in a running game: the instance has lived through a frame, so it has started.
    const Ref<SceneObject> first = pool->Spawn(coin, chunk);
    FrameLoop::RunFrame(1.0 / 60);
    pool->Despawn(first);
    // The despawn gives the coin back within the same call, so that the next spawn can reuse it.
    MeasureWarm(state, [&] { pool->Despawn(pool->Spawn(coin, chunk)); });
    FrameLoop::Reset();
}

BENCHMARK(DispatchToTenListeners);
BENCHMARK(SpawnAndDespawnFromAWarmPool);

}  // namespace
}  // namespace Brantel

BENCHMARK_MAIN();
