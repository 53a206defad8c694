/*
 * Hands the renderers below the object to the canvas or back, inactive ones included, so one
 * activated later is already set.
 */
#include "platform/canvas/inline_renderers.h"

#include "platform/base/describe.h"
#include "platform/render/renderer.h"

namespace Brantel {

DESCRIBE(InlineRenderers) {}

void InlineRenderers::SetDrawnByCanvas(bool byCanvas) const {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->SetDrawnByOwner(byCanvas);
    }
}

}  // namespace Brantel
