#pragma once

#include <cstdint>

namespace Brantel {

/// Time as the current frame sees it, in seconds. Every reading but `RealTime` holds still during a frame.
class FrameTime {
public:
    /// The most that one frame adds to scaled time, so that a stall does not throw the game forward.
    static constexpr float kMaximumDelta = 1.0f / 3.0f;

    /// The length of this frame, capped and then multiplied by the time scale.
    static float Delta() { return _delta; }
    /// The length of this frame, neither capped nor scaled.
    static float UnscaledDelta() { return _unscaledDelta; }
    /// The sum of all deltas.
    static double Time() { return _time; }
    /// The sum of all unscaled deltas.
    static double UnscaledTime() { return _unscaledTime; }
    /// The monotonic clock, read now.
    static double RealTime();
    /// The number of frames begun: 0 before the first.
    static int64_t FrameCount() { return _frameCount; }

    static float Scale() { return _scale; }
    /// Counts from the next frame. Anything but a positive finite number stops scaled time.
    static void SetScale(float scale);

private:
    friend class FrameLoop;

    static void Advance(double realSeconds);
    static void Reset();

    static inline float _delta = 0.0f;
    static inline float _unscaledDelta = 0.0f;
    static inline float _scale = 1.0f;
    static inline double _time = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline int64_t _frameCount = 0;
};

}  // namespace Brantel
