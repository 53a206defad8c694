#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/canvas/canvas_contents.h"
#include "platform/canvas/graphics/ui_mesh.h"

namespace Brantel {

class Transform;

/// Joins the meshes of a canvas into as few draws as it can: an element joins an earlier draw of the same texture,
/// material and clip unless something drawn in between overlaps it. The draws are kept until an element changes.
class CanvasBatcher {
public:
    void Paint(const CanvasContents& contents, const Transform& canvas, Painter& painter);

private:
    /// What elements must share to be drawn together.
    struct DrawState {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        Renderer* renderer = nullptr;
        std::optional<Rect> clip;

        bool operator==(const DrawState&) const = default;
    };

    /// Everything that decides how one visible element is drawn.
    struct Item {
        DrawState state;
        Graphic* graphic = nullptr;
        std::uint64_t meshVersion = 0;
        std::uint64_t poseVersion = 0;
        float alpha = 1;

        bool operator==(const Item&) const = default;
    };

    struct Batch {
        DrawState state;
        UiMesh mesh;
        std::vector<Rect> covered;
    };

    void Survey(const CanvasContents& contents);
    void Rebuild(const Transform& canvas);
    void AddGraphic(const Item& item, const Matrix4& worldToCanvas);
    Batch& BatchFor(const DrawState& state, const Rect& area);
    Batch& StartBatch(const DrawState& state);

    std::vector<Item> _items;
    std::vector<Item> _batchedItems;
    /// Those past the count are spares that keep their memory.
    std::vector<Batch> _batches;
    size_t _batchCount = 0;
};

}  // namespace Brantel
