#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/maths.h"

namespace Brantel {

class Camera;
class CanvasGroup;
class Graphic;
class RectMask;
class RectTransform;
class Renderer;
class SceneObject;

/// The active elements of one canvas as a flat list in drawing order, with what their groups and masks do to them.
/// The hierarchy is walked only when its structure has changed; any such change invalidates the list.
class CanvasContents {
public:
    /// The combined effect of the groups and masks above an element.
    struct Scope {
        float alpha = 1;
        bool takesHits = true;
        std::optional<Rect> clip;  ///< In the canvas's local space.
    };

    /// A graphic, an inline renderer, or else the bare rectangle of a pointer handler.
    struct Element {
        RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        Renderer* renderer = nullptr;
        int scope = 0;
    };

    void Update(SceneObject& root);

    std::span<const Element> Elements() const { return _elements; }
    const Scope& ScopeOf(const Element& element) const { return _scopes[element.scope].effect; }
    /// The front object that takes a hit at this screen point, or null.
    SceneObject* HitTest(Vector2 screen, const Camera* camera) const;

private:
    struct ScopeSource {
        int parent = 0;
        const CanvasGroup* group = nullptr;
        const RectMask* mask = nullptr;
        Scope effect;
    };

    void Collect(SceneObject& object, int scope, bool inlineRenderers);
    void AddElements(SceneObject& object, int scope, bool inlineRenderers);
    int AddScope(int parent, const CanvasGroup* group, const RectMask* mask);
    void ResolveScopes();

    SceneObject* _root = nullptr;
    std::optional<std::uint32_t> _structureVersion;
    std::vector<Element> _elements;
    std::vector<ScopeSource> _scopes;
};

}  // namespace Brantel
