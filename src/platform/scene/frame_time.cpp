/*
 * Keeps a raw clock and a capped, scaled one, which `FrameLoop` moves forward once per frame.
 */
#include "platform/scene/frame_time.h"

#include <algorithm>
#include <cmath>

#include "platform/base/clock.h"

namespace Brantel {

double FrameTime::RealTime() {
    return Clock::MonotonicSeconds();
}

void FrameTime::SetScale(float scale) {
    _scale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

void FrameTime::Advance(double realSeconds) {
    // A negative or NaN duration counts as zero, so time never runs backwards.
    const double elapsed = realSeconds > 0.0 ? realSeconds : 0.0;
    _unscaledDelta = static_cast<float>(elapsed);
    // The cap comes before the scale: a stall of 2 s at scale 0.5 adds about 0.167 s.
    _delta = std::min(_unscaledDelta, kMaximumDelta) * _scale;
    _unscaledTime += elapsed;
    _time += _delta;
}

void FrameTime::Reset() {
    _delta = _unscaledDelta = 0.0f;
    _scale = 1.0f;
    _time = _unscaledTime = 0.0;
    _frameCount = 0;
}

}  // namespace Brantel
