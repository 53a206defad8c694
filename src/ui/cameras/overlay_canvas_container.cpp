/*
 * Lists the canvases and the tooltip object as fields in the component's description.
 */
#include "ui/cameras/overlay_canvas_container.h"

#include "platform/base/describe.h"
#include "platform/canvas/canvas.h"

namespace Brantel::Vovezur {

DESCRIBE(OverlayCanvasContainer) {
    FIELD(_canvases);
    FIELD(_tooltipContainer);
}

}  // namespace Brantel::Vovezur
