/*
 * Describes the mystery configs without any fields, since they add none of their own to
 * `PowerConfig`.
 */
#include "runner/powers/mystery_power_configs.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(PowerConfigMysteryBase) {}
DESCRIBE(PowerConfigMysteryDoubleJump) {}
DESCRIBE(PowerConfigMysteryDoubleCoin) {}
DESCRIBE(PowerConfigMysteryPlus10ScoreMultiplier) {}

}  // namespace Brantel::Vovezur
