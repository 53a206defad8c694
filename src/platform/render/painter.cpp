/*
 * Lists a layer with the render world while it is shown; the early return keeps it from being
 * listed twice.
 */
#include "platform/render/painter.h"

#include "platform/render/backend/render_world.h"

namespace Brantel {

void PaintLayer::SetPainted(bool painted) {
    if (painted == _painted) return;
    _painted = painted;
    if (painted) {
        RenderWorld::Get().layers.push_back(this);
    } else {
        std::erase(RenderWorld::Get().layers, this);
    }
}

}  // namespace Brantel
