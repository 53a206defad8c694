/*
 * Describes the pointer-catching graphic to the content system, with no fields of its own.
 */
#include "ui/widgets/buttons/hit_box.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(HitBox) {}

}  // namespace Brantel::Vovezur
