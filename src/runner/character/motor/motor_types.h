#pragma once

#include "platform/base/curve.h"

namespace Brantel::Vovezur {

enum class FlightMode { None, Jetpack, Headstart };

struct JumpEventData {
    bool IsUserTriggeredJump = false;
};

/// A jump that follows a curve instead of gravity.
struct CustomJumpSettings {
    /// The share of `Height` over the jump's progress from 0 to 1.
    KeyframeCurve HeightCurve;
    float Speed = 0.0f;
    float Height = 0.0f;
    float Distance = 0.0f;
    /// The progress at which the descent begins.
    float ApexTime = 0.0f;
    bool DisableDoubleTapDuringJump = false;
    bool EnableFastDive = false;
    bool DisallowJump = false;
    bool IsUserTriggeredJump = false;
};

}  // namespace Brantel::Vovezur
