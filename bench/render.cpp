// Times whole frames of the showcase at 540 x 960, from the scripts to the last pixel.

#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_template.h"
#include "tests/support/offscreen_gl.h"

namespace Brantel::Testing {
namespace {

/// One round of the railway, after which every shader is compiled and every buffer has grown.
constexpr int kLoopFrames = 300;

// Scripts run before rendering, so the picture shows this frame's state. Finish is part of the
// frame, so its cost is timed too.
void DrawFrame() {
    FrameLoop::RunFrame(1.0 / 60);
    Graphics::RenderFrame();
    OffscreenGl::Finish();
}

// The plain baseline. TimeFrames calls its pointer unconditionally, so even this case needs a
// function.
void LeaveAsItIs(SceneObject& /*showcase*/) {}

// OwnMaterials is called for its effect on each renderer; the result is not used.
void PreventBatching(SceneObject& showcase) {
    for (const Ref<MeshRenderer>& renderer : showcase.GetComponentsInChildren<MeshRenderer>()) {
        renderer->OwnMaterials();
    }
}

// The showcase must have descendants with both names, as the results are used unchecked.
void OpenPopup(SceneObject& showcase) {
    showcase.FindDescendant("popup")->SetActive(true);
    showcase.FindDescendant("studio")->SetActive(true);
}

void SmoothEdges(SceneObject& /*showcase*/) {
    Graphics::SetEdgeSmoothing(true);
}

void TimeFrames(benchmark::State& state, void (*prepare)(SceneObject&)) {
    // Declared first so that it exists before the showcase loads and is destroyed only after
    // FrameLoop::Reset.
    const OffscreenGl gl({540, 960});
    // Preparation comes before the warm-up, so its one-time costs fall outside the timing.
    prepare(*Assets::Load<SceneTemplate>("showcase")->Instantiate());
    for (int frame = 0; frame < kLoopFrames; ++frame) {
        DrawFrame();
    }

    double draws = 0;
    double triangles = 0;
    double allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = allocationCount;
        DrawFrame();
        allocations += static_cast<double>(allocationCount - before);
        // Read after DrawFrame, so the figures belong to the frame just drawn.
        draws += Graphics::Statistics().drawCalls;
        triangles += Graphics::Statistics().triangles;
    }
    // The library divides the sum by the iterations: 4,500 draws over 300 frames are reported as
    // 15.
    state.counters["draws"] = {draws, benchmark::Counter::kAvgIterations};
    state.counters["triangles"] = {triangles, benchmark::Counter::kAvgIterations};
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    FrameLoop::Reset();
}

void OneLoop(benchmark::internal::Benchmark* run) {
    // The fixed count matches one round, so the averages cover each part of the railway equally.
    // Process CPU time includes every thread, not just the main one.
    run->Iterations(kLoopFrames)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(TimeFrames, Run, LeaveAsItIs)->Apply(OneLoop);
BENCHMARK_CAPTURE(TimeFrames, Unbatched, PreventBatching)->Apply(OneLoop);
BENCHMARK_CAPTURE(TimeFrames, Popup, OpenPopup)->Apply(OneLoop);
BENCHMARK_CAPTURE(TimeFrames, Smoothed, SmoothEdges)->Apply(OneLoop);

}  // namespace
}  // namespace Brantel::Testing

BENCHMARK_MAIN();
