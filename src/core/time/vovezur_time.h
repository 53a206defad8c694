#pragma once

#include <optional>

#include "platform/base/date_time.h"

namespace Brantel {

/// The frame's time, captured once a frame by `TimeBehavior`, which alone writes it. All is 0 until then.
struct VovezurTime {
    static inline float time = 0;
    static inline float deltaTime = 0;
    static inline float unscaledTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float realtimeSinceStartup = 0;
    static inline float timeScale = 0;
    static inline int frameCount = 0;

    /// Stands for a date that was never set.
    static constexpr DateTime MinValueUTC = DateTime::MinValue().WithKind(DateTimeKind::Utc);
    /// Stands for a time without end.
    static constexpr DateTime MaxValueUTC = DateTime::MaxValue().WithKind(DateTimeKind::Utc);

    /// These look at the reading alone, whatever its kind. An absent date is neither.
    static bool IsMinValueUTC(std::optional<DateTime> date) { return date == MinValueUTC; }
    static bool IsMaxValueUTC(std::optional<DateTime> date) { return date == MaxValueUTC; }

    /// Whether two dates are the same instant. An absent date equals nothing.
    static bool IsEqual(std::optional<DateTime> a, std::optional<DateTime> b) {
        return a && b && a->ToUniversalTime() == b->ToUniversalTime();
    }
};

}  // namespace Brantel
