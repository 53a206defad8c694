#pragma once

#include <array>

namespace Brantel::Vovezur {

/// Samples the frame rate of the runs once a second, keeping the last two minutes, for the end-of-run statistics.
class RunPerformanceTracker {
public:
    static constexpr int kSamplesCapacity = 120;
    static constexpr float kFpsUpdateRate = 1;

    static RunPerformanceTracker& Instance();

    /// All three clear the samples.
    void Start() { Reset(); }
    void Reset();
    void Stop() { Reset(); }
    /// Each playing frame, with its unscaled seconds.
    void Update(float deltaTime);
    /// The mean of the samples, or of the frames so far before the first sample; 0 before any time has passed.
    float AverageFps() const;

private:
    std::array<float, kSamplesCapacity> _averageFpsSamples{};
    int _frameCount = 0;
    float _elapsedTime = 0;
    float _currentFps = 0;
    int _indexSample = 0;
    int _samplesCount = 0;
};

}  // namespace Brantel::Vovezur
