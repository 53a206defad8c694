#pragma once

#include <typeinfo>

#include "platform/base/type.h"
#include "platform/canvas/rect_transform.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace Brantel {

/// A component that looks its object's engine components up once and keeps them. One that is missing is looked for
/// again on every use; one found is kept, even after it is destroyed. The platform has no rigid bodies, so there is
/// nothing of that kind to keep.
class CacheBehavior : public Component {
public:
    Ref<Collider> collider() { return Cached(_collider, _hasCollider); }
    Ref<Renderer> renderer() { return Cached(_renderer, _hasRenderer); }
    Ref<Transform> transform();
    Ref<SceneObject> sceneObject();
    /// Null when the object's transform is not a rect transform.
    Ref<RectTransform> rectTransform();
    /// The component's own run-time type, taken once.
    const std::type_info& GetCachedType();

private:
    template <class T>
    Ref<T> Cached(Ref<T>& cache, bool& has) {
        if (!has) {
            cache = GetComponent<T>();
            has = static_cast<bool>(cache);
        }
        return cache;
    }

    const std::type_info* _cachedType = nullptr;
    Ref<Collider> _collider;
    bool _hasCollider = false;
    Ref<Renderer> _renderer;
    bool _hasRenderer = false;
    Ref<Transform> _transform;
    bool _hasTransform = false;
    Ref<SceneObject> _sceneObject;
    bool _hasSceneObject = false;
    Ref<RectTransform> _rectTransform;
    bool _hasRectTransform = false;
};

namespace SceneObjectUtil {

/// The target's component of the type, or one added when it has none; null when the type or the target is absent.
/// The game has no inspector, so `willForceHideInInspector` changes nothing.
Ref<Component> GetOrAddComponent(const TypeInfo* type, SceneObject* target, bool willForceHideInInspector);

/// As above for a type parameter: null unless the component is a `TComponent`.
template <class TComponent>
Ref<TComponent> GetOrAddComponent(SceneObject* target, bool willForceHideInInspector = false) {
    const Ref<Component> component = GetOrAddComponent(&TypeOf<TComponent>(), target, willForceHideInInspector);
    return dynamic_cast<TComponent*>(component.Get());
}

}  // namespace SceneObjectUtil
}  // namespace Brantel
