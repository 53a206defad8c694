#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/backend/view.h"
#include "platform/render/renderer.h"

namespace Brantel {

class Camera;
class DrawContext;
class PaintLayer;

/// What one camera shows, culled and put in order. It keeps its memory from one use to the next.
class DrawList {
public:
    /// Gathers what the camera sees. With `markVisible`, the renderers are told.
    void Collect(const Camera& camera, const View& view, bool markVisible);
    /// Gathers the overlays.
    void CollectOverlays();

    /// Solid things go first, batched and from front to back; then all that blends, from back to front.
    void Submit(DrawContext& context);

private:
    struct Item {
        /// Either a layer, or a sub-mesh with its material.
        PaintLayer* layer = nullptr;
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        const Material* material = nullptr;
        Matrix4 toWorld{1};
        bool mirrored = false;
        int queue = 0;
        int sortingOrder = 0;
        float distance = 0;
        std::size_t sequence = 0;

        /// Equal for items that can be drawn in one call.
        auto BatchKey() const { return std::tuple(queue, material, mesh, subMesh, mirrored); }
    };

    /// A run of solid items, whose first is the nearest.
    struct Batch {
        std::size_t first;
        std::size_t count;
    };

    void Reset();
    /// False if it was culled.
    bool AddRenderer(Renderer& renderer, const View& view, const Frustum& frustum);
    void AddLooseMeshes(const Camera& camera, const View& view);
    void AddLayers(const Camera* camera);
    void Add(Item item);

    void SubmitSolid(DrawContext& context);
    void SubmitBlended(DrawContext& context);
    void Draw(DrawContext& context, std::span<const Item> batch);
    /// How many items at the front can be drawn in one call.
    static std::size_t BatchLength(std::span<const Item> items);

    std::vector<Item> _solid;
    std::vector<Item> _blended;
    std::vector<Batch> _batches;
    std::vector<Matrix4> _matrices;
    int _shown = 0;
    int _culled = 0;
};

}  // namespace Brantel
