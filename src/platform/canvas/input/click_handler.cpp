/*
 * Describes the tap callbacks under the name `onClick`.
 */
#include "platform/canvas/input/click_handler.h"

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(ClickHandler) {
    FIELD(OnClick, "onClick");
}

}  // namespace Brantel
