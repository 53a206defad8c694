/*
 * Turns the character's progress along the track into start and end markers in the test-lab
 * results, and can hold the frame rate down. The chunk finder calls the flagger on a change of
 * chunk; the flagger sorts the chunk by its name and hands the marker to the shared profiler
 * metrics. The throttler works apart from that and changes only the screen's target frame rate.
 */
#include "tools/testlab/testlab_benchmark.h"

#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/device/screen.h"
#include "tools/authoring/current_chunk_finder.h"
#include "tools/testlab/testlab_profiler_metrics.h"

namespace Brantel::Vovezur::Testlab {

DESCRIBE_ENUM(BenchmarkChunkKind, Wall, Throttle, Fallback);
DESCRIBE(TestLabBenchmarkFlagger) {}
DESCRIBE(TestlabBenchmarkThrottler) {
    METHOD(ThrottleToggle);
}

// The order decides when a name holds both words: "Wall_Throttle" is a Wall. Only the chunk's name
// is lowered, so the constants must stay in lower case.
BenchmarkChunkKind TestLabBenchmarkFlagger::Classify(std::string_view chunkName) {
    const std::string lowered = Strings::ToLower(chunkName);
    if (lowered.find(ChunkNameWall) != std::string::npos) return BenchmarkChunkKind::Wall;
    if (lowered.find(ChunkNameThrottle) != std::string::npos) return BenchmarkChunkKind::Throttle;
    return BenchmarkChunkKind::Fallback;
}

void TestLabBenchmarkFlagger::OnCreated() {
    _currentChunk.clear();
    CurrentChunkFinder::Instance().AddListener(
        CurrentChunkFinder::CurrentChunkChanged(this, &TestLabBenchmarkFlagger::OnChunkChanged));
}

void TestLabBenchmarkFlagger::OnDestroyed() {
    CurrentChunkFinder::Instance().RemoveListener(
        CurrentChunkFinder::CurrentChunkChanged(this, &TestLabBenchmarkFlagger::OnChunkChanged));
}

void TestLabBenchmarkFlagger::OnChunkChanged(std::string /*instanceName*/, std::string templateName) {
    // Neighbouring chunks of one template count as one stretch, with no new markers.
    if (templateName == _currentChunk) return;
    if (!_currentChunk.empty()) Mark("end", _currentChunk);
    if (templateName.empty()) return;
    _currentChunk = std::move(templateName);
    ++_chunksSeen;
    Mark("start", _currentChunk);
}

// Entering "Wall_A" tracks "chunk_start_wall_Wall_A": the kind in lower case, the name as it came.
void TestLabBenchmarkFlagger::Mark(std::string_view edge, const std::string& chunk) {
    TestLabProfilerMetrics::Instance().TrackMarker(
        fmt::format("chunk_{}_{}_{}", edge, Strings::ToLower(EnumName(Classify(chunk))), chunk));
}

void TestlabBenchmarkThrottler::ThrottleToggle(bool enabled) {
    if (enabled) {
        Screen::SetTargetFrameRate(kThrottledFrameRate);
        return;
    }
    const int refresh = Screen::RefreshRate();
    // A reported rate below 1 is no usable target, so 60 takes its place.
    Screen::SetTargetFrameRate(refresh < 1 ? kFallbackFrameRate : refresh);
}

}  // namespace Brantel::Vovezur::Testlab
