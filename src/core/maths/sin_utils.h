#pragma once

#include "platform/scene/component.h"

namespace Brantel {

/// In radians a second.
enum class SinFrequency { x2 = 2, x4 = 4, x8 = 8, x16 = 16, x32 = 32 };

/// Sine waves of the frame's time, for all that pulses. They stand still unless a `SinBehaviour` runs.
struct SinUtils {
    static inline float Sin2X = 0.0f;
    static inline float Sin4X = 0.0f;
    static inline float Sin8X = 0.0f;
    static inline float Sin16X = 0.0f;
    static inline float Sin32X = 0.0f;

    static void Update();
    /// 0 for a number that is no frequency.
    static float GetSin(SinFrequency frequency);
};

/// Updates `SinUtils` once a frame.
class SinBehaviour : public Component {
    void OnUpdate() override { SinUtils::Update(); }
};

}  // namespace Brantel
