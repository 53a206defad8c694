#pragma once

#include "platform/base/described.h"

namespace Brantel::Vovezur {

/// How the courier moves under the player's finger: on a plane upright before the camera (in front of a flat
/// picture) or on the ground (in AR and before a three-dimensional set).
enum class InputType { TwoDimentions = 0, ThreeDimentions = 1 };

/// The limits of the courier's moves in front of one background. World units.
class InputConfig final {
public:
    InputType Type = InputType::ThreeDimentions;
    /// The courier's uniform scale stays within these; equal, it cannot be pinched.
    float MinScale = 1;
    float MaxScale = 1;
    /// Degrees of turn for each degree of a two-finger twist, in the other sense.
    float TwistSensitivity = 2;
    /// Along the world's forward axis from the camera, to the plane behind which the courier cannot go.
    float MaxDistanceFromCamera = 0;
    /// A drag that would bring the courier this near the camera, or nearer, is refused.
    float MinDistanceFromCamera = 0;

private:
    DESCRIBED(InputConfig);
};

}  // namespace Brantel::Vovezur
