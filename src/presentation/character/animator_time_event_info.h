#pragma once

namespace Brantel::Vovezur {

/// A moment of a state or clip.
struct AnimatorTimeEventInfo {
    /// A share of the state or clip: 0 its start, 1 its end.
    float Time = 0.0f;
};

/// A moment that also carries a switch; kept for content that sets one.
struct AnimatorTimeBoolEventInfo : AnimatorTimeEventInfo {
    bool State = false;
};

}  // namespace Brantel::Vovezur
