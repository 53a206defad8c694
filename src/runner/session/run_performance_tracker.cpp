/*
 * Turns frame times into a ring of frame-rate samples and averages them. `Update` gathers frames
 * until more than `kFpsUpdateRate` seconds have passed, then stores one sample and starts a new
 * window.
 */
#include "runner/session/run_performance_tracker.h"

#include <numeric>

namespace Brantel::Vovezur {

RunPerformanceTracker& RunPerformanceTracker::Instance() {
    static RunPerformanceTracker instance;
    return instance;
}

// The array keeps its old values; a count of 0 is what hides them.
void RunPerformanceTracker::Reset() {
    _samplesCount = 0;
    _frameCount = 0;
    _elapsedTime = 0;
    _currentFps = 0;
    _indexSample = 0;
}

void RunPerformanceTracker::Update(float deltaTime) {
    ++_frameCount;
    _elapsedTime += deltaTime;
    // With frames of 0.25 s, the fourth reaches exactly 1 and waits; the fifth gives 5 / 1.25 = 4
    // frames per second.
    if (_elapsedTime <= kFpsUpdateRate) return;
    _currentFps = static_cast<float>(_frameCount) / _elapsedTime;
    _averageFpsSamples[_indexSample] = _currentFps;
    // After index 119 it wraps to 0 and overwrites the oldest sample.
    _indexSample = (_indexSample + 1) % kSamplesCapacity;
    if (_samplesCount < kSamplesCapacity) ++_samplesCount;
    _frameCount = 0;
    _elapsedTime = 0;
}

float RunPerformanceTracker::AverageFps() const {
    if (_samplesCount == 0) {
        // Before any time has passed the rate is unknown; analytics gets 0 rather than 0/0.
        return _elapsedTime > 0 ? static_cast<float>(_frameCount) / _elapsedTime : 0;
    }
    // Filling starts at index 0, so the first `_samplesCount` slots are the valid ones, even after
    // wrapping.
    const float sum = std::accumulate(_averageFpsSamples.begin(), _averageFpsSamples.begin() + _samplesCount, 0.0f);
    return sum / static_cast<float>(_samplesCount);
}

}  // namespace Brantel::Vovezur
