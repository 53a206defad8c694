#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Brantel::Vovezur::Testlab {

/// What a chunk benchmark makes of a chunk's name.
enum class BenchmarkChunkKind { Wall, Throttle, Fallback };

/// Follows which chunk the character is in and marks in the test-lab results where each chunk starts and ends, so
/// that the frame rates can be put against the track.
class TestLabBenchmarkFlagger final : public Component {
public:
    static constexpr std::string_view ChunkNameWall = "wall";
    static constexpr std::string_view ChunkNameThrottle = "throttle";
    static constexpr std::string_view ChunkNameFallback = "fallback";

    static BenchmarkChunkKind Classify(std::string_view chunkName);

    void OnChunkChanged(std::string instanceName, std::string templateName);
    /// Chunks entered so far.
    int ChunksSeen() const { return _chunksSeen; }
    const std::string& CurrentChunk() const { return _currentChunk; }

private:
    DESCRIBED(TestLabBenchmarkFlagger);

    void OnCreated() override;
    void OnDestroyed() override;
    void Mark(std::string_view edge, const std::string& chunk);

    std::string _currentChunk;
    int _chunksSeen = 0;
};

/// Holds the frame rate down to 10, to see how the game copes on a slow device.
class TestlabBenchmarkThrottler final : public Component {
public:
    static constexpr int kThrottledFrameRate = 10;
    static constexpr int kFallbackFrameRate = 60;

    void ThrottleToggle(bool enabled);

private:
    DESCRIBED(TestlabBenchmarkThrottler);
};

}  // namespace Brantel::Vovezur::Testlab
