/*
 * Lists the `PowerType` values for the describe layer, in the same order as the enum.
 */
#include "runner/powers/power_type.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(PowerType, Unknown, DefaultBoard, Jetpack, Magnet, SuperSneakers, DoubleScore, DoubleJump, DoubleCoins,
              Plus10ScoreMultiplier, RandomBoard, Headstart, SpeedBoost);

}  // namespace Brantel::Vovezur
