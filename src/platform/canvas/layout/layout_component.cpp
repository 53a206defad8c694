/*
 * Registers `MarkLayoutDirty` as the change handler that layout components share.
 */
#include "platform/canvas/layout/layout_component.h"

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(LayoutComponent) {
    ON_CHANGED(MarkLayoutDirty);
}

}  // namespace Brantel
