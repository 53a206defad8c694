/*
 * Gives a skyline's renderers their materials, either a clone for each rendering index, queued in
 * index order, or one shared material for depth.
 */
#include "runner/track/effects/background_configuration.h"

#include <fmt/core.h>

#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(BgLayerColorMode, Full, Gradient, VertexColor);

DESCRIBE(BackgroundConfiguration) {
    FIELD(Prefab, OptionalReference());
    FIELD(ColorMode);
    FIELD(Tint);
    FIELD(GradientA);
    FIELD(GradientB);
}

DESCRIBE(DepthSortedBackgroundEntry) {
    FIELD(Renderer);
    FIELD(RenderingIndex);
}

DESCRIBE(BackgroundLayerObject) {
    FIELD(_depthSortedEntries);
    FIELD(_nonDepthObjects);
}

void BackgroundLayerObject::SetMaterialAsRendered(const Material& material) {
    for (const DepthSortedBackgroundEntry& entry : _depthSortedEntries) {
        entry.Renderer->SetSharedMaterial(GetOrCreateRenderingMaterialFrom(material, entry.RenderingIndex));
    }
}

// The cache looks at the index alone: renderers with the same index share one clone, and once it
// exists, later calls get it whatever material they pass.
Shared<Material> BackgroundLayerObject::GetOrCreateRenderingMaterialFrom(const Material& material, int indexOffset) {
    // Looking up a new index adds a null entry, and the reference lets the clone below be stored
    // straight into it.
    Shared<Material>& copy = _renderingMaterials[indexOffset];
    if (!copy) {
        copy = material.Clone();
        copy->SetName(fmt::format("{} - {}", material.Name(), indexOffset));
        // A material in queue 1900 gives index 2 the queue 1902, so higher indices are drawn
        // later.
        copy->SetQueue(material.Queue() + indexOffset);
    }
    return copy;
}

// The material is used as it is, without clones, so the parts all share its queue and their
// indices have no effect.
void BackgroundLayerObject::SetMaterialAsDepth(const Shared<Material>& material) {
    for (const DepthSortedBackgroundEntry& entry : _depthSortedEntries) {
        entry.Renderer->SetSharedMaterial(material);
    }
}

void BackgroundLayerObject::HideNonDepthObjects() {
    for (const Ref<SceneObject>& object : _nonDepthObjects) {
        object->SetActive(false);
    }
}

}  // namespace Brantel::Vovezur
