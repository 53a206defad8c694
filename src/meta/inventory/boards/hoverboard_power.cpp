/*
 * Describes the power types and the power record by field, and gives a power's text from its type
 * alone, whatever its custom effect.
 */
#include "meta/inventory/boards/hoverboard_power.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(HoverboardPowerType, None, SuperJump, StayLow, SuperSpeed, Speed, DoubleJump, SmoothDrift, ZapSideways,
              Vanity);

DESCRIBE(HoverboardPower) {
    FIELD(PowerType);
    FIELD(CustomPowerEffectId);
}

std::string HoverboardPower::ToString() const {
    return EnumName(PowerType);
}

}  // namespace Brantel::Vovezur
