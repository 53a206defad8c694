/*
 * Passes a modifier's changes on to the graphic on the same object, whose mesh is then marked for
 * rebuilding.
 */
#include "platform/canvas/graphics/mesh_modifier.h"

#include "platform/base/describe.h"
#include "platform/canvas/graphics/graphic.h"

namespace Brantel {

DESCRIBE(MeshModifier) {
    ON_CHANGED(MarkMeshDirty);
}

void MeshModifier::MarkMeshDirty() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->MarkMeshDirty();
}

}  // namespace Brantel
