/*
 * Keeps the list of enabled renderers in RenderWorld and the materials and visibility of each.
 * Enabling appends a renderer to that list and disabling or destroying removes it, with `_slot`
 * remembering its index. Materials stay shared until OwnMaterials swaps in copies.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/render/backend/render_world.h"
#include "platform/scene/frame_time.h"

namespace Brantel {

DESCRIBE(Renderer) {
    FIELD(_materials);
    FIELD(_sortingOrder);
    FIELD(_minDistance);
    FIELD(_maxDistance);
}

Renderer::~Renderer() {
    // Does nothing if the renderer was already disabled, as the slot is then empty.
    Unregister();
}

void Renderer::SetSharedMaterials(std::vector<Shared<Material>> materials) {
    _materials = std::move(materials);
}

Shared<Material> Renderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::SetSharedMaterial(Shared<Material> material) {
    if (_materials.empty()) _materials.emplace_back();
    _materials.front() = std::move(material);
}

const std::vector<Shared<Material>>& Renderer::OwnMaterials() {
    for (Shared<Material>& material : _materials) {
        // Materials copied by an earlier call are recognized and kept; one set since then is
        // copied now.
        if (material && std::ranges::find(_ownMaterials, material) == _ownMaterials.end()) material = material->Clone();
    }
    _ownMaterials = _materials;
    return _materials;
}

Shared<Material> Renderer::OwnMaterial() {
    OwnMaterials();
    return SharedMaterial();
}

void Renderer::SetDistanceRange(float minDistance, float maxDistance) {
    _minDistance = minDistance;
    _maxDistance = maxDistance;
}

bool Renderer::IsVisible() const {
    const std::int64_t lastShown = RenderWorld::Get().lastShownFrame;
    // Frames count as shown if the last was this one or the one before: at frame 100, 99 will do
    // and 98 will not.
    const bool framesAreShown = lastShown != 0 && lastShown + 1 >= FrameTime::FrameCount();
    return _slot.has_value() && (!framesAreShown || _visibleInFrame == lastShown);
}

void Renderer::MarkVisible() {
    _visibleInFrame = RenderWorld::Get().lastShownFrame;
}

const Material* Renderer::MaterialFor(int subMesh) const {
    if (_materials.empty()) return nullptr;
    // With two materials, sub-mesh 5 takes the one at index 1.
    return _materials[std::min<std::size_t>(subMesh, _materials.size() - 1)].Get();
}

void Renderer::OnEnabled() {
    std::vector<Renderer*>& renderers = RenderWorld::Get().renderers;
    _slot = renderers.size();
    renderers.push_back(this);
}

void Renderer::OnDisabled() {
    Unregister();
}

void Renderer::Unregister() {
    if (!_slot) return;
    std::vector<Renderer*>& renderers = RenderWorld::Get().renderers;
    // The last renderer fills the gap and learns its new index, so removal is quick but does not
    // keep the order. If this is the last one, it is written onto itself, so its slot must be
    // reset afterwards.
    renderers[*_slot] = renderers.back();
    renderers[*_slot]->_slot = _slot;
    renderers.pop_back();
    _slot.reset();
}

}  // namespace Brantel
