/*
 * Describes the sizing wishes that `Layout::Measure` and the groups read; nothing is computed
 * here.
 */
#include "platform/canvas/layout/layout_element.h"

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(LayoutElement) {
    FIELD(_ignoreLayout);
    FIELD(_minWidth);
    FIELD(_minHeight);
    FIELD(_preferredWidth);
    FIELD(_preferredHeight);
    FIELD(_flexibleWidth);
    FIELD(_flexibleHeight);
    FIELD(_grow);
    FIELD(_priority);
}

}  // namespace Brantel
