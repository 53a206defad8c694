/*
 * Describes the padding by which a mask's cut is inset.
 */
#include "platform/canvas/rect_mask.h"

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(RectMask) {
    FIELD(_padding);
}

}  // namespace Brantel
