// Frames of a full screen of interface with a list of a hundred rows, at the default window size; and the making of a
// glyph's distance field, which a text's first appearance waits for.

#include <optional>

#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "platform/assets/asset.h"
#include "platform/canvas/input/scroll_view.h"
#include "platform/canvas/text/distance_field.h"
#include "platform/canvas/text/font.h"
#include "platform/canvas/text/glyph_atlas.h"
#include "platform/render/graphics.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_template.h"
#include "tests/support/offscreen_gl.h"

namespace Brantel::Testing {
namespace {

constexpr int kRows = 100;
constexpr int kWarmUpFrames = 120;
constexpr double kFrameSeconds = 1.0 / 60;

enum class Motion { Idle, Scrolling };
enum class Picture { None, Drawn };

// Rows that the gallery template already holds count towards the hundred: with 8 of them, 92 are
// added, and with a hundred or more, none.
Ref<ScrollView> ShowGallery() {
    const Ref<SceneObject> gallery = Assets::Load<SceneTemplate>("canvas_gallery")->Instantiate();
    const Ref<ScrollView> list = gallery->GetComponentInChildren<ScrollView>();
    while (list->Content()->GetObject().ChildCount() < kRows) {
        Assets::Load<SceneTemplate>("canvas_gallery_row")->Instantiate(list->Content());
    }
    return list;
}

// Runs the warm-up frames and then the timed ones through the same lambda, so both do the same
// work. `gl` stays empty for `Picture::None`, and a frame then ends after its logic.
void TimeFrames(benchmark::State& state, Motion motion, Picture picture) {
    std::optional<OffscreenGl> gl;
    if (picture == Picture::Drawn) gl.emplace(glm::ivec2(540, 960));
    const Ref<ScrollView> list = ShowGallery();
    int frame = 0;
    const auto runFrame = [&] {
        // The position climbs in steps of 1/120 and wraps: frame 1 gives 1/120, frame 119 gives
        // 119/120, frame 120 gives 0. The warm-up is one such sweep, so the timed frames 121 to
        // 240 visit the same positions again.
        if (motion == Motion::Scrolling)
            list->SetVerticalPosition(static_cast<float>(++frame % kWarmUpFrames) / kWarmUpFrames);
        FrameLoop::RunFrame(kFrameSeconds);
        if (!gl) return;
        Graphics::RenderFrame();
        OffscreenGl::Finish();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        runFrame();
    }

    const std::int64_t allocationsBefore = allocationCount;
    for (auto _ : state) {
        runFrame();
    }
    const auto allocations = static_cast<double>(allocationCount - allocationsBefore);
    // `kAvgIterations` divides by the iterations, so 240 allocations in 120 frames show as 2 a
    // frame.
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    // Read once after the loop and shown undivided, unlike the allocations.
    if (gl) state.counters["draws"] = Graphics::Statistics().drawCalls;
    FrameLoop::Reset();
}

void FixedRun(benchmark::internal::Benchmark* run) {
    // With a fixed count the library calls the function once a repetition, rather than again with
    // growing counts, which would rebuild the gallery and repeat the warm-up for each try.
    run->Iterations(kWarmUpFrames)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

/// One glyph of the typeface after another, as the atlas makes them: coverage at twice the size, then the field.
void MakeGlyphs(benchmark::State& state, const char* typeface) {
    const FontFace& face = Assets::Load<Typeface>(typeface)->Face();
    std::uint32_t glyph = 1;
    for (auto _ : state) {
        const GlyphCoverage coverage = face.Rasterise(glyph, GlyphAtlas::kTexelsPerEm * 2);
        benchmark::DoNotOptimize(BuildDistanceField(coverage, 2, GlyphAtlas::kReachTexels));
        // Cycles through glyphs 1 to 200: 199 leads to 200, and 200 back to 1, so index 0 is never
        // asked for.
        glyph = glyph % 200 + 1;
    }
}

BENCHMARK_CAPTURE(MakeGlyphs, Latin, "typeface_body")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MakeGlyphs, Cjk, "typeface_cjk")->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(TimeFrames, Idle, Motion::Idle, Picture::None)->Apply(FixedRun);
BENCHMARK_CAPTURE(TimeFrames, Scrolling, Motion::Scrolling, Picture::None)->Apply(FixedRun);
BENCHMARK_CAPTURE(TimeFrames, IdleDrawn, Motion::Idle, Picture::Drawn)->Apply(FixedRun);
BENCHMARK_CAPTURE(TimeFrames, ScrollingDrawn, Motion::Scrolling, Picture::Drawn)->Apply(FixedRun);

}  // namespace
}  // namespace Brantel::Testing

BENCHMARK_MAIN();
