/*
 * Flattens the objects below a canvas into a list of elements in drawing order, each pointing to a
 * scope that holds the alpha, hit and clip effects it inherits. The tree is walked again only when
 * its structure version changes, while the scopes are worked out anew on every update. Hit tests
 * read the list backwards and rely on an update having run before.
 */
#include "platform/canvas/canvas_contents.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/graphic.h"
#include "platform/canvas/inline_renderers.h"
#include "platform/canvas/input/pointer_event.h"
#include "platform/canvas/rect_mask.h"
#include "platform/render/renderer.h"

namespace Brantel {
namespace {

bool TakesPointers(const SceneObject& object) {
    return FindEnabled<IPressHandler>(object) != nullptr || FindEnabled<ITapHandler>(object) != nullptr ||
           FindEnabled<IDragHandler>(object) != nullptr;
}

// The clip is the box along the canvas's axes around the padded mask, so a 100 by 100 mask turned
// by 45 degrees clips to about 141 by 141.
Rect ClipOf(const RectMask& mask, const Matrix4& worldToCanvas) {
    const RectTransform& rect = mask.GetRectTransform();
    const Rect kept = Inset(rect.LocalRect(), mask.Padding());
    // Still set as a clip, which differs from having none.
    if (kept.IsEmpty()) return {};
    const Bounds local{Vector3(kept.Min(), 0), Vector3(kept.Max(), 0)};
    const Bounds onCanvas = local.Transformed(worldToCanvas * rect.LocalToWorld());
    return Rect::FromMinMax(onCanvas.min, onCanvas.max);
}

}  // namespace

void CanvasContents::Update(SceneObject& root) {
    if (_structureVersion != root.StructureVersion()) {
        _root = &root;
        _elements.clear();
        // Scope 0 is the neutral one that the root starts from.
        _scopes.assign(1, {});
        Collect(root, 0, false);
        _structureVersion = root.StructureVersion();
    }
    ResolveScopes();
}

SceneObject* CanvasContents::HitTest(Vector2 screen, const Camera* camera) const {
    const std::optional<Vector2> onCanvas = RectTransform::Of(*_root)->ScreenToLocal(screen, camera);
    if (!onCanvas) return nullptr;
    // The last element collected is drawn in front, so the search starts at the end.
    const auto hit = std::find_if(_elements.rbegin(), _elements.rend(), [&](const Element& element) {
        const Scope& scope = ScopeOf(element);
        // Renderers are ruled out first, since their elements carry no rect for the test below.
        const bool isTarget = element.graphic != nullptr ? element.graphic->TakesHits() : element.renderer == nullptr;
        return isTarget && scope.takesHits && (!scope.clip || scope.clip->Contains(*onCanvas)) &&
               element.rect->ContainsScreenPoint(screen, camera);
    });
    return hit != _elements.rend() ? &hit->rect->GetObject() : nullptr;
}

void CanvasContents::Collect(SceneObject& object, int scope, bool inlineRenderers) {
    inlineRenderers = inlineRenderers || FindEnabled<InlineRenderers>(object) != nullptr;
    scope = AddScope(scope, FindEnabled<CanvasGroup>(object), nullptr);
    AddElements(object, scope, inlineRenderers);
    // Added after the object's own elements, so a mask clips its children but not itself, whereas
    // a group also affects its own object.
    scope = AddScope(scope, nullptr, FindEnabled<RectMask>(object));
    for (SceneObject* child : object.ChildSpan()) {
        if (child->IsActiveSelf() && !child->GetComponent<Canvas>()) Collect(*child, scope, inlineRenderers);
    }
}

void CanvasContents::AddElements(SceneObject& object, int scope, bool inlineRenderers) {
    RectTransform* rect = RectTransform::Of(object);
    // Lets an object without a graphic be hit.
    if (rect != nullptr && TakesPointers(object)) _elements.push_back({.rect = rect, .scope = scope});
    for (const auto& component : object.ComponentSpan()) {
        if (!component->IsEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic != nullptr && rect != nullptr) {
            _elements.push_back({.rect = rect, .graphic = graphic, .scope = scope});
        } else if (auto* renderer = inlineRenderers ? dynamic_cast<Renderer*>(component.get()) : nullptr) {
            renderer->SetDrawnByOwner(true);
            _elements.push_back({.renderer = renderer, .scope = scope});
        }
    }
}

int CanvasContents::AddScope(int parent, const CanvasGroup* group, const RectMask* mask) {
    if (group == nullptr && mask == nullptr) return parent;
    _scopes.push_back({parent, group, mask, {}});
    // An index stays valid when the vector grows.
    return static_cast<int>(_scopes.size()) - 1;
}

void CanvasContents::ResolveScopes() {
    const Matrix4 worldToCanvas = _root->GetTransform().WorldToLocal();
    // Parents are always added before their children, so one forward pass finds each parent
    // resolved: a group of 0.5 within one of 0.5 gives 0.25.
    for (ScopeSource& source : std::span(_scopes).subspan(1)) {
        Scope effect = _scopes[source.parent].effect;
        if (source.group != nullptr) {
            effect.alpha *= Math::Clamp01(source.group->Alpha());
            effect.takesHits = effect.takesHits && source.group->TakesHits();
        } else {
            const Rect clip = ClipOf(*source.mask, worldToCanvas);
            effect.clip = effect.clip ? effect.clip->Intersection(clip) : clip;
        }
        source.effect = effect;
    }
}

}  // namespace Brantel
