#pragma once

#include <map>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Material;
class Renderer;
}  // namespace Brantel

namespace Brantel::Vovezur {

struct DepthSortedBackgroundEntry {
    Ref<Brantel::Renderer> Renderer;
    /// Higher ones are drawn over lower ones.
    int RenderingIndex = 0;
};

/// The root of a skyline, which lists its parts in the order in which they are drawn.
class BackgroundLayerObject : public Component {
    DESCRIBED(BackgroundLayerObject);

public:
    /// Gives each part a copy of the material that is drawn as much later as its index says.
    void SetMaterialAsRendered(const Material& material);
    void SetMaterialAsDepth(const Shared<Material>& material);
    void HideNonDepthObjects();

private:
    Shared<Material> GetOrCreateRenderingMaterialFrom(const Material& material, int indexOffset);

    std::vector<DepthSortedBackgroundEntry> _depthSortedEntries;
    std::vector<Ref<SceneObject>> _nonDepthObjects;
    std::map<int, Shared<Material>> _renderingMaterials;
};

enum class BgLayerColorMode { Full, Gradient, VertexColor };

/// A city's skyline and how it is coloured.
struct BackgroundConfiguration {
    Ref<BackgroundLayerObject> Prefab;
    BgLayerColorMode ColorMode = BgLayerColorMode::Full;
    Color Tint = Color::White();
    Color GradientA = Color::White();
    Color GradientB = Color::White();
};

}  // namespace Brantel::Vovezur
