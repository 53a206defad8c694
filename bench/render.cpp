// Times whole frames of the showcase at 540 x 960, from the scripts to the last pixel.

#include <benchmark/benchmark.h>

#include "platform/render/graphics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/world.h"
#include "tests/support/offscreen_gl.h"

namespace Brantel::Testing {
namespace {

/// One round of the railway, after which every shader is compiled and every buffer has grown.
constexpr int kLoopFrames = 300;

void DrawFrame() {
    FrameLoop::RunFrame(1.0 / 60);
    Graphics::RenderFrame();
    OffscreenGl::Finish();
}

void TimeFrames(benchmark::State& state, const char* key, bool batched) {
    const OffscreenGl gl({540, 960});
    const Ref<SceneObject> root = Assets::Load<SceneTemplate>(key)->Instantiate();
    if (!batched) {
        for (const Ref<MeshRenderer>& renderer : root->GetComponentsInChildren<MeshRenderer>()) {
            renderer->OwnMaterials();
        }
    }
    for (int frame = 0; frame < kLoopFrames; ++frame) {
        DrawFrame();
    }

    double draws = 0;
    double triangles = 0;
    for (auto _ : state) {
        DrawFrame();
        draws += Graphics::Statistics().drawCalls;
        triangles += Graphics::Statistics().triangles;
    }
    state.counters["draws"] = {draws, benchmark::Counter::kAvgIterations};
    state.counters["triangles"] = {triangles, benchmark::Counter::kAvgIterations};
    FrameLoop::Reset();
}

void OneLoop(benchmark::internal::Benchmark* run) {
    run->Iterations(kLoopFrames)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(TimeFrames, World, "showcase_world", true)->Apply(OneLoop);
BENCHMARK_CAPTURE(TimeFrames, WorldUnbatched, "showcase_world", false)->Apply(OneLoop);
BENCHMARK_CAPTURE(TimeFrames, WithInterface, "showcase", true)->Apply(OneLoop);

}  // namespace
}  // namespace Brantel::Testing

BENCHMARK_MAIN();
