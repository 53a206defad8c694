/*
 * Registers the enum's names, in the order of their values.
 */
#include "runner/session/revive/revive_choice_type.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ReviveChoiceType, None, Key, Ad, Ad_With_Bonus);

}  // namespace Brantel::Vovezur
