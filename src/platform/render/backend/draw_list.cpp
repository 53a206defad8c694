/*
 * Gathers what a camera shows, or the overlays, and hands it to a DrawContext in drawing order.
 * Collect or CollectOverlays empties and refills two lists, one of solid items and one of blended
 * ones; Submit then sorts them in place, and neighbours with equal batch keys become one instanced
 * draw. Items hold plain pointers to meshes, materials and layers, so a list has to be submitted
 * while those still exist.
 */
#include "platform/render/backend/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/base/diagnostics.h"
#include "platform/render/backend/draw_context.h"
#include "platform/render/backend/render_world.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Brantel {

namespace {

/// Widens the bounds to wherever the renderer's materials move it.
Bounds WithDisplacement(const Bounds& bounds, const Renderer& renderer) {
    // The bounds at rest stay included: 0 to 1 along the forward axis with a displacement of 0.5
    // becomes 0 to 1.5.
    Bounds all = bounds;
    for (const Shared<Material>& material : renderer.SharedMaterials()) {
        const float displacement = material ? DisplacementOf(*material) : 0;
        if (displacement == 0) continue;
        const Vector3 shift = renderer.GetTransform().Forward() * displacement;
        all.Encapsulate(Bounds{bounds.min + shift, bounds.max + shift});
    }
    return all;
}

// An orthographic view measures depth along its direction, which is negative behind the eye, hence
// the abs in AddRenderer.
float DistanceTo(Vector3 point, const Viewpoint& eye) {
    return eye.orthographic ? glm::dot(point - eye.position, eye.forward) : glm::distance(point, eye.position);
}

}  // namespace

void DrawList::Collect(const Camera& camera, const View& view, bool markVisible) {
    Reset();
    const Frustum frustum(view);
    for (Renderer* renderer : RenderWorld::Get().renderers) {
        if (renderer->IsDrawnByOwner() || !camera.CullingMask().Contains(renderer->GetObject().Layer())) continue;
        const bool shown = AddRenderer(*renderer, view, frustum);
        ++(shown ? _shown : _culled);
        if (shown && markVisible) renderer->MarkVisible();
    }
    AddLooseMeshes(camera, view);
    AddLayers(&camera);
}

void DrawList::CollectOverlays() {
    Reset();
    AddLayers(nullptr);
}

void DrawList::Submit(DrawContext& context) {
    context.statistics.renderers += _shown;
    context.statistics.culled += _culled;
    SubmitSolid(context);
    SubmitBlended(context);
}

void DrawList::Reset() {
    _solid.clear();
    _blended.clear();
    _shown = _culled = 0;
}

bool DrawList::AddRenderer(Renderer& renderer, const View& view, const Frustum& frustum) {
    const std::optional<Bounds> bounds = renderer.WorldBounds();
    if (!bounds || !frustum.MaySee(WithDisplacement(*bounds, renderer))) return false;
    const float distance = DistanceTo(bounds->Center(), view.viewpoint);
    if (!renderer.IsShownAt(std::abs(distance))) return false;
    // Left until the tests above have passed, so that renderers culled by them prepare nothing.
    const Renderer::Geometry geometry = renderer.PrepareGeometry(view.viewpoint);
    if (!geometry.mesh) return false;

    for (int subMesh = 0; subMesh < geometry.mesh->SubMeshCount(); ++subMesh) {
        Add({.mesh = geometry.mesh,
             .subMesh = subMesh,
             .material = renderer.MaterialFor(subMesh),
             .toWorld = geometry.toWorld,
             .sortingOrder = renderer.SortingOrder(),
             .distance = distance});
    }
    return true;
}

void DrawList::AddLooseMeshes(const Camera& camera, const View& view) {
    for (const RenderWorld::LooseMesh& loose : RenderWorld::Get().looseMeshes) {
        // A mesh never given a camera goes to each camera that shows its layer.
        const bool forOtherCamera = loose.camera.Handle().WasAssigned() && loose.camera != &camera;
        if (forOtherCamera || !camera.CullingMask().Contains(loose.layer)) continue;
        Add({.mesh = loose.mesh.Get(),
             .subMesh = loose.subMesh,
             .material = loose.material.Get(),
             .toWorld = loose.toWorld,
             .distance = DistanceTo(loose.toWorld[3], view.viewpoint)});
    }
}

void DrawList::AddLayers(const Camera* camera) {
    for (PaintLayer* layer : RenderWorld::Get().layers) {
        if (!layer->IsPaintedBy(camera)) continue;
        // Layers skip Add, which would drop them for having no mesh. Their infinite distance puts
        // them before meshes of the same order and queue.
        _blended.push_back({.layer = layer,
                            .queue = RenderQueue::kTransparent,
                            .sortingOrder = layer->PaintOrder(),
                            .distance = Math::kInfinity,
                            .sequence = _blended.size()});
    }
}

void DrawList::Add(Item item) {
    // A NaN distance has no place in an order, and would break the sorts.
    if (!item.mesh || !item.material || std::isnan(item.distance)) return;
    item.queue = item.material->Queue();
    item.mirrored = IsMirrored(item.toWorld);
    std::vector<Item>& items = item.queue < RenderQueue::kFirstSorted ? _solid : _blended;
    item.sequence = items.size();
    items.push_back(item);
}

void DrawList::SubmitSolid(DrawContext& context) {
    // Puts equal keys side by side with the nearest first, so that a batch's first item stands for
    // it in the next sort.
    std::ranges::sort(_solid, {},
                      [](const Item& item) { return std::tuple(item.BatchKey(), item.distance, item.sequence); });
    _batches.clear();
    for (std::size_t first = 0; first < _solid.size(); first += _batches.back().count) {
        _batches.push_back({first, BatchLength(std::span(_solid).subspan(first))});
    }

    // A batch with items at 2 and 50 is drawn whole before one of the same queue at 10. Batches
    // hold positions in _solid, which must keep its order from here on.
    std::ranges::sort(_batches, {}, [this](const Batch& batch) {
        const Item& nearest = _solid[batch.first];
        return std::tuple(nearest.queue, nearest.distance, nearest.sequence);
    });
    for (const Batch& batch : _batches) {
        Draw(context, std::span(_solid).subspan(batch.first, batch.count));
    }
}

void DrawList::SubmitBlended(DrawContext& context) {
    std::ranges::sort(_blended, {}, [](const Item& item) {
        return std::tuple(item.sortingOrder, item.queue, -item.distance, item.sequence);
    });
    for (std::span<const Item> rest = _blended; !rest.empty();) {
        // Only neighbours are joined, since reaching further would break the order from back to
        // front. Layers have equal keys, with no mesh or material, so they are taken one at a
        // time.
        const std::size_t count = rest.front().layer ? 1 : BatchLength(rest);
        Draw(context, rest.first(count));
        rest = rest.subspan(count);
    }
}

void DrawList::Draw(DrawContext& context, std::span<const Item> batch) {
    const Item& first = batch.front();
    if (first.layer) {
        Diagnostics::Guard([&] { first.layer->Paint(context); });
        return;
    }
    _matrices.clear();
    for (const Item& item : batch) {
        // The batch key includes mirrored, so these matrices meet DrawMesh's rule of all or none.
        _matrices.push_back(item.toWorld);
    }
    context.DrawMesh(*first.mesh, first.subMesh, *first.material, _matrices);
}

std::size_t DrawList::BatchLength(std::span<const Item> items) {
    // Needs at least one item. The first matches itself, so the length is never zero and the
    // callers' loops move on.
    const auto key = items.front().BatchKey();
    return std::ranges::find_if(items, [&](const Item& item) { return item.BatchKey() != key; }) - items.begin();
}

}  // namespace Brantel
