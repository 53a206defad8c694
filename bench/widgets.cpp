// Undrawn frames of the kit's controls at rest, and of a recycling list of 10,000 rows.

#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "platform/assets/catalog.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_template.h"
#include "ui/widgets/lists/scroll_list_snapping.h"
#include "ui/widgets/lists/scrolling_grid_controller.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kRows = 10'000;
constexpr int kFrames = 120;
constexpr double kFrameSeconds = 1.0 / 60;

// The callback runs before warm-up and timed frames alike, so a list that scrolls is already
// moving when timing starts. Allocations made by the callback count along with those of the frame.
void TimeFrames(benchmark::State& state, const std::function<void()>& beforeFrame) {
    for (int i = 0; i < kFrames; ++i) {
        beforeFrame();
        FrameLoop::RunFrame(kFrameSeconds);
    }
    // Taken after the warm-up, so what the first 120 frames allocate is left out.
    const std::int64_t allocationsBefore = Testing::allocationCount;
    for (auto _ : state) {
        beforeFrame();
        FrameLoop::RunFrame(kFrameSeconds);
    }
    const auto allocations = static_cast<double>(Testing::allocationCount - allocationsBefore);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    FrameLoop::Reset();
}

void IdleControls(benchmark::State& state) {
    Assets::Load<SceneTemplate>("kit_gallery")->Instantiate();
    TimeFrames(state, [] {});
}

void LongList(benchmark::State& state, float stepPerFrame) {
    // The template must be registered before Load asks for it by name. Its row is inactive because
    // it only serves as the pattern passed to Setup, while the list is what scrolls.
    Catalog::AddInline("long_list", "template", R"({"components": {"Canvas": {}}, "children": {
        "row": {"extends": "kit/empty_cell", "active": false},
        "list": {"extends": "kit/recycling_grid", "cells": {"cell": [1000, 160], "columns": 1}}}})");
    const Ref<SceneObject> root = Assets::Load<SceneTemplate>("long_list")->Instantiate();
    const auto row = root->Find("row")->GetComponent<UIRecycleScrollingElement>();
    root->GetComponentInChildren<ScrollingGridController>()->Setup(kRows, row, nullptr);
    const auto snapping = root->GetComponentInChildren<ScrollListSnapping>();
    // Each step starts from the current position. With a step of 0 the position is still set every
    // frame, so the idle case includes the cost of that call.
    TimeFrames(state, [&] { snapping->SetScrollPos(snapping->GetNormalizedPos() - stepPerFrame); });
}

void FixedRun(benchmark::internal::Benchmark* run) {
    // A fixed count keeps the scrolled distance the same from run to run: 120 warm-up and 120
    // timed frames.
    run->Iterations(kFrames)->Unit(benchmark::kMillisecond);
}

BENCHMARK(IdleControls)->Apply(FixedRun);
BENCHMARK_CAPTURE(LongList, Idle, 0.0f)->Apply(FixedRun);
BENCHMARK_CAPTURE(LongList, Scrolling, 0.3f / kRows)->Apply(FixedRun);

}  // namespace
}  // namespace Brantel::Vovezur

BENCHMARK_MAIN();
