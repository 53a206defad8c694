#include "platform/canvas/canvas_batcher.h"

#include <algorithm>

#include "platform/canvas/graphics/graphic.h"
#include "platform/canvas/text/glyph_atlas.h"

namespace Brantel {
namespace {

constexpr float kLeastVisibleAlpha = 0.5f / 255;
constexpr size_t kMostBatchesLookedBack = 32;

void AppendMesh(UiMesh& target, const UiMesh& source, const Matrix4& transform, float alpha) {
    const auto first = static_cast<std::uint32_t>(target.vertices.size());
    for (FlatVertex vertex : source.vertices) {
        vertex.position = Math::TransformPoint(transform, vertex.position);
        vertex.color.a = static_cast<std::uint8_t>(std::lround(vertex.color.a * alpha));
        target.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : source.indices) {
        target.indices.push_back(first + index);
    }
}

}  // namespace

void CanvasBatcher::Paint(const CanvasContents& contents, const Transform& canvas, Painter& painter) {
    const int atlasGeneration = GlyphAtlas::Instance().Generation();
    Survey(contents);
    if (GlyphAtlas::Instance().Generation() != atlasGeneration) {
        // The atlas filled up on the way, which voids the texts surveyed before that.
        Survey(contents);
    }
    if (_items != _batchedItems) Rebuild(canvas);

    for (const Batch& batch : std::span(_batches).first(_batchCount)) {
        if (batch.state.renderer != nullptr) {
            painter.Draw(*batch.state.renderer);
            continue;
        }
        painter.Draw({.vertices = batch.mesh.vertices,
                      .indices = batch.mesh.indices,
                      .material = batch.state.material,
                      .texture = batch.state.texture,
                      .toWorld = canvas.LocalToWorld(),
                      .clip = batch.state.clip});
    }
}

void CanvasBatcher::Survey(const CanvasContents& contents) {
    _items.clear();
    for (const CanvasContents::Element& element : contents.Elements()) {
        const CanvasContents::Scope& scope = contents.ScopeOf(element);
        if (scope.alpha < kLeastVisibleAlpha) continue;
        Graphic* graphic = element.graphic;
        if (element.renderer != nullptr) {
            _items.emplace_back().state.renderer = element.renderer;
        } else if (graphic != nullptr && graphic->Alpha() >= kLeastVisibleAlpha && !graphic->Mesh().indices.empty()) {
            _items.push_back({.state = {graphic->MainTexture(), graphic->DrawMaterial(), nullptr, scope.clip},
                              .graphic = graphic,
                              .meshVersion = graphic->MeshVersion(),
                              .poseVersion = element.rect->WorldVersion(),
                              .alpha = scope.alpha});
        }
    }
}

void CanvasBatcher::Rebuild(const Transform& canvas) {
    _batchedItems = _items;
    _batchCount = 0;
    const Matrix4 worldToCanvas = canvas.WorldToLocal();
    for (const Item& item : _items) {
        if (item.graphic != nullptr) {
            AddGraphic(item, worldToCanvas);
        } else {
            StartBatch(item.state);
        }
    }
}

void CanvasBatcher::AddGraphic(const Item& item, const Matrix4& worldToCanvas) {
    const Matrix4 toCanvas = worldToCanvas * item.graphic->GetTransform().LocalToWorld();
    const Rect extent = item.graphic->MeshExtent();
    const Bounds bounds = Bounds{Vector3(extent.Min(), 0), Vector3(extent.Max(), 0)}.Transformed(toCanvas);
    Rect area = Rect::FromMinMax(bounds.min, bounds.max);
    if (item.state.clip) area = area.Intersection(*item.state.clip);
    if (area.IsEmpty()) return;

    Batch& batch = BatchFor(item.state, area);
    batch.covered.push_back(area);
    AppendMesh(batch.mesh, item.graphic->Mesh(), toCanvas, item.alpha);
}

CanvasBatcher::Batch& CanvasBatcher::BatchFor(const DrawState& state, const Rect& area) {
    for (size_t back = 1; back <= std::min(_batchCount, kMostBatchesLookedBack); ++back) {
        Batch& batch = _batches[_batchCount - back];
        if (batch.state == state) return batch;
        const auto overlaps = [&](const Rect& other) { return area.Overlaps(other); };
        if (batch.state.renderer != nullptr || std::ranges::any_of(batch.covered, overlaps)) break;
    }
    return StartBatch(state);
}

CanvasBatcher::Batch& CanvasBatcher::StartBatch(const DrawState& state) {
    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.state = state;
    batch.mesh.Clear();
    batch.covered.clear();
    return batch;
}

}  // namespace Brantel
