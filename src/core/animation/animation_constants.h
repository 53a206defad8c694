/*
 * Gives the shared animator parameters one spelling in code, so that features do not each repeat
 * the string. Every identifier is a compile-time constant whose text equals its own name. The text
 * has to match the parameter in the animator's content, so a rename here needs the same rename
 * there.
 */
#pragma once

#include "platform/animation/animator_types.h"

/// The animator parameters that several features share.
namespace Brantel::AnimationConstants {

inline constexpr AnimatorId Activate{"Activate"};
inline constexpr AnimatorId InCooldown{"InCooldown"};
inline constexpr AnimatorId Visible{"Visible"};
inline constexpr AnimatorId Selected{"Selected"};
inline constexpr AnimatorId Position{"Position"};
inline constexpr AnimatorId Show{"Show"};
inline constexpr AnimatorId Hide{"Hide"};
inline constexpr AnimatorId Play{"Play"};
inline constexpr AnimatorId Loop{"Loop"};
inline constexpr AnimatorId GameSpeed{"GameSpeed"};
inline constexpr AnimatorId Direction{"Direction"};
inline constexpr AnimatorId LaneChangingStarted{"LaneChangingStarted"};
inline constexpr AnimatorId Reset{"Reset"};
inline constexpr AnimatorId Start{"Start"};
inline constexpr AnimatorId Open{"Open"};
inline constexpr AnimatorId Squeeze{"Squeeze"};
inline constexpr AnimatorId Idle{"Idle"};
inline constexpr AnimatorId Pop{"Pop"};
inline constexpr AnimatorId Shake{"Shake"};

}  // namespace Brantel::AnimationConstants
