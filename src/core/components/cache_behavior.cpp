/*
 * Fills each cached handle on request and answers later requests from the field, and separately
 * finds or adds a component by run-time type.
 */
#include "core/components/cache_behavior.h"

namespace Brantel {

Ref<Transform> CacheBehavior::transform() {
    if (!_hasTransform) {
        _transform = &GetTransform();
        _hasTransform = true;
    }
    return _transform;
}

Ref<SceneObject> CacheBehavior::sceneObject() {
    if (!_hasSceneObject) {
        _sceneObject = &GetObject();
        _hasSceneObject = true;
    }
    return _sceneObject;
}

Ref<RectTransform> CacheBehavior::rectTransform() {
    if (!_hasRectTransform) {
        // The cast gives null for any other transform; the flag then stays false, so the next call
        // casts again.
        _rectTransform = dynamic_cast<RectTransform*>(&GetTransform());
        _hasRectTransform = static_cast<bool>(_rectTransform);
    }
    return _rectTransform;
}

const std::type_info& CacheBehavior::GetCachedType() {
    if (_cachedType == nullptr) _cachedType = &typeid(*this);
    return *_cachedType;
}

namespace SceneObjectUtil {

Ref<Component> GetOrAddComponent(const TypeInfo* type, SceneObject* target, bool willForceHideInInspector) {
    static_cast<void>(willForceHideInInspector);
    if (type == nullptr || target == nullptr) return nullptr;
    for (const std::unique_ptr<Component>& component : target->ComponentSpan()) {
        const Component& present = *component;
        // The first component whose type passes `IsA` wins, and one whose type `FindType` does not
        // know is passed over. Adding waits until the whole span has been searched.
        const TypeInfo* own = FindType(typeid(present));
        if (own != nullptr && own->IsA(*type)) return component.get();
    }
    return target->AddComponent(*type);
}

}  // namespace SceneObjectUtil
}  // namespace Brantel
