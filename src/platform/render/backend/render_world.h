#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/maths.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

namespace Brantel {

class Camera;
class Material;
class Mesh;
class PaintLayer;
class Renderer;

/// Everything that can be drawn at present. Cameras, renderers and layers enter and leave by themselves.
struct RenderWorld {
    /// A mesh that is drawn in one frame only.
    struct LooseMesh {
        Shared<Mesh> mesh;
        Matrix4 toWorld;
        Shared<Material> material;
        int layer;
        Ref<Camera> camera;
        int subMesh;
    };

    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<PaintLayer*> layers;
    std::vector<LooseMesh> looseMeshes;
    /// The number of the last frame that was drawn into the window, or 0.
    std::int64_t lastShownFrame = 0;

    static RenderWorld& Get();
};

}  // namespace Brantel
