/*
 * Describes five power configs, none of which lists a content field of its own.
 */
#include "runner/powers/power_configs.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(PowerConfigJetpack) {}
DESCRIBE(PowerConfigMagnet) {}
DESCRIBE(PowerConfigSuperSneaker) {}
DESCRIBE(PowerConfigDoubleScore) {}
DESCRIBE(PowerConfigSpeedBoost) {}

}  // namespace Brantel::Vovezur
