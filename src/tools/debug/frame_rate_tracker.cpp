/*
 * Samples the frame rate in `OnLateUpdate` into a ring of fixed size and turns that ring into CSV
 * on request. `OnStart` sizes the ring and fetches the systems; while the ring is empty, updates
 * return at once. Separate timers pace the chunk lookup and the sampling, so a sample carries the
 * chunk name found at the latest successful lookup. `_sampleIndex` is the slot written next and
 * `_sampleCount` the number of filled slots, and the report needs both to find the oldest sample.
 */
#include "tools/debug/frame_rate_tracker.h"

#include <cmath>

#include "app/app_managers.h"
#include "core/systems/system_provider.h"
#include "platform/base/describe.h"
#include "platform/scene/frame_time.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "profile/stats/user_stats_model.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/session/core_runner_manager.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/chunks/chunk_builder.h"
#include "runner/track/route/route_generation_system.h"
#include "tools/authoring/current_chunk_finder.h"

namespace Brantel::Vovezur {
namespace {

// One source for all trackers; while it is empty, the frame clock is used.
std::function<float()> frameRateSource;

/// The frame-rate monitor: a source that a test gives, else the frame clock. The frame clock is always on, so the
/// monitor's frame-rate module never reads as off.
float CurrentFrameRate() {
    if (frameRateSource) return frameRateSource();
    const float delta = FrameTime::UnscaledDelta();
    // A frame of 0.02 s gives 50; a delta of zero gives 0 instead of a division by zero.
    return delta > 0 ? 1 / delta : 0;
}

}  // namespace

DESCRIBE_ENUM(FPSTrackMode, Default, FromRunStart, StopWhenPaused);

DESCRIBE(FrameRateTracker) {
    FIELD(_chunkNameRefreshRate);
    FIELD(_maxTrackInterval);
    FIELD(_sampleRate);
    FIELD(_trackMode);
}

void FrameRateTracker::SetFrameRateSource(std::function<float()> source) {
    frameRateSource = std::move(source);
}

void FrameRateTracker::OnStart() {
    _runPaused = VariableProvider::GetBool(BoolVariableId::RunPaused);
    _characterSystem = GetSystem<MainCharacterSystem>();
    _routeSystem = GetSystem<RouteGenerationSystem>();
    // With the default values, 600 s at 0.1 s per sample makes 6000 slots. At least one slot is
    // kept, since `TakeSample` takes the index modulo the capacity.
    const auto capacity = static_cast<int>(std::lround(_maxTrackInterval / _sampleRate));
    // Every sample is written in place, so that sampling allocates nothing.
    _sampleData.assign(static_cast<std::size_t>(std::max(capacity, 1)), FPSSample{.ChunkName = std::string(64, ' ')});
    // Clearing leaves the strings' storage in place, so a later `assign` of up to 64 characters
    // can reuse it.
    for (FPSSample& sample : _sampleData)
        sample.ChunkName.clear();
}

int FrameRateTracker::TotalRuns() const {
    if (!AppManagers::HasInstance() || !AppManagers::Profiles().Current()) return 0;
    return static_cast<int>(AppManagers::Profiles().Current()->Stats->GetUserStat(UserStatKind::TotalRuns));
}

void FrameRateTracker::OnLateUpdate() {
    if (_sampleData.empty()) return;
    const bool inRun = AppManagers::HasInstance() && AppManagers::CoreRunner().IsInActiveRun();
    if (!inRun && _trackMode != FPSTrackMode::Default) return;
    if (_trackMode == FPSTrackMode::FromRunStart && _runPaused && _runPaused->Value()) return;

    const float delta = FrameTime::UnscaledDelta();
    // Reached only on frames that the track mode lets through, so `Time` in the report leaves out
    // the menus and pauses that the mode skips.
    _trackTimer += delta;
    _chunkNameRefreshTimer += delta;
    if (_chunkNameRefreshTimer >= _chunkNameRefreshRate) {
        _chunkNameRefreshTimer = 0;
        // The courier and the route's builder come after the systems; until they are there a lookup would follow a
        // null.
        if (_characterSystem && _routeSystem && _characterSystem->MainCharacter() &&
            _routeSystem->Context().ChunkBuilder) {
            const Ref<CharacterMotor> motor = _characterSystem->MainCharacter()->Motor();
            // When no chunk is found, the last known name stays.
            if (const Ref<Chunk> chunk =
                    motor ? _routeSystem->Context().ChunkBuilder->FindCurrentChunk(motor->WorldBodyCenterPosition())
                          : nullptr) {
                const std::string& name = chunk->GetObject().Name();
                // Cuts the suffix off: "Bridge(Clone)" becomes "Bridge". Without the suffix `find`
                // returns `npos`, and `assign` takes the whole name.
                _currentChunkName.assign(name, 0, name.find("(Clone)"));
            }
        }
    }
    _sampleTimer += delta;
    if (_sampleTimer >= _sampleRate) {
        // Starts again from zero and drops the excess, so samples fall on whole frames: at 0.03 s
        // a frame, one is taken every fourth frame, 0.12 s apart.
        _sampleTimer = 0;
        TakeSample(CurrentFrameRate());
    }
}

void FrameRateTracker::TakeSample(float fps) {
    FPSSample& sample = _sampleData[static_cast<std::size_t>(_sampleIndex)];
    sample.Time = _trackTimer;
    sample.CurrentFPS = fps;
    sample.ChunkName.assign(_currentChunkName);
    sample.RunNumber = TotalRuns();
    _sampleIndex = (_sampleIndex + 1) % Capacity();
    _sampleCount = std::min(_sampleCount + 1, Capacity());
}

std::string FrameRateTracker::GetCsvReport() const {
    std::string report = fmt::format("Time{0}CurrentFPS{0}ChunkName{0}RunNumber{1}", CsvSeparator, NewLine);
    // In a full ring the slot to be written next holds the oldest sample. With three slots and
    // four samples taken, the fourth has replaced the first in slot 0, `_sampleIndex` is 1, and
    // the report starts there with the second. Before the ring is full, slot 0 is the oldest.
    const int oldest = _sampleCount == Capacity() ? _sampleIndex : 0;
    for (int taken = 0; taken < _sampleCount; ++taken) {
        const FPSSample& sample = _sampleData[static_cast<std::size_t>((oldest + taken) % Capacity())];
        if (taken > 0) {
            const FPSSample& previous = _sampleData[static_cast<std::size_t>((oldest + taken - 1) % Capacity())];
            // Only a rising run number starts a new block; the first row never has a separator
            // before it.
            if (sample.RunNumber > previous.RunNumber) report += RunSeparator;
        }
        // Always a decimal point: a decimal comma would make a column of its own.
        report += fmt::format("{:.2f}{}{}{}{}{}{}{}", sample.Time, CsvSeparator,
                              static_cast<int64_t>(std::nearbyint(sample.CurrentFPS)), CsvSeparator, sample.ChunkName,
                              CsvSeparator, sample.RunNumber, NewLine);
    }
    return report;
}

}  // namespace Brantel::Vovezur
