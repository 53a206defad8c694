/*
 * Describes the ability blueprints to the content reader, which fills in `Values`; the dangerous
 * floor has no fields of its own.
 */
#include "runner/character/abilities/ability_blueprints.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(JumpAbility) {
    FIELD(Values);
}

DESCRIBE(RollAbility) {
    FIELD(Values);
}

DESCRIBE(LaneChangeAbility) {
    FIELD(Values);
}

DESCRIBE(MovementAbility) {
    FIELD(Values);
}

DESCRIBE(CollisionAbility) {
    FIELD(Values);
}

DESCRIBE(DangerousFloorAbility) {}

}  // namespace Brantel::Vovezur
