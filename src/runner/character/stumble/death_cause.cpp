/*
 * Lists the fields of `DeathAnimationSet`, the trigger and catch-up time, for description.
 */
#include "runner/character/stumble/death_cause.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(DeathAnimationSet) {
    FIELD(Trigger);
    FIELD(CatchupTime);
}

}  // namespace Brantel::Vovezur
