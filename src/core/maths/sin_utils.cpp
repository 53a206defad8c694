/*
 * Caches five sine waves of `VovezurTime::time`: `SinBehaviour` has `Update` recompute them
 * together, and `GetSin` picks one, so callers between two updates read the same values.
 */
#include "core/maths/sin_utils.h"

#include <cmath>

#include "core/time/vovezur_time.h"
#include "platform/base/describe.h"

namespace Brantel {

void SinUtils::Update() {
    // A full wave takes 2π divided by the factor: about 3.14 seconds here, about 0.2 seconds for
    // `Sin32X`.
    Sin2X = std::sin(2.0f * VovezurTime::time);
    Sin4X = std::sin(4.0f * VovezurTime::time);
    Sin8X = std::sin(8.0f * VovezurTime::time);
    Sin16X = std::sin(16.0f * VovezurTime::time);
    Sin32X = std::sin(32.0f * VovezurTime::time);
}

float SinUtils::GetSin(SinFrequency frequency) {
    switch (frequency) {
        case SinFrequency::x2:
            return Sin2X;
        case SinFrequency::x4:
            return Sin4X;
        case SinFrequency::x8:
            return Sin8X;
        case SinFrequency::x16:
            return Sin16X;
        case SinFrequency::x32:
            return Sin32X;
    }
    return 0.0f;
}

DESCRIBE_ENUM(SinFrequency, x2, x4, x8, x16, x32);

DESCRIBE(SinBehaviour) {}

}  // namespace Brantel
