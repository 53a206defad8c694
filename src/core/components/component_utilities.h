#pragma once

#include <functional>
#include <string>

#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace Brantel {

/// Pins the chosen parts of its object's pose, after everything else has moved it.
class FixedTransform : public Component {
    DESCRIBED(FixedTransform);

    void OnLateUpdate() override;

    bool _fixPosition = false;
    bool _localPosition = false;
    Vector3 _position = Math::kZero;
    bool _fixRotation = false;
    bool _localRotation = false;
    Vector3 _rotation = Math::kZero;
    bool _fixScale = false;
    Vector3 _scale = Math::kOne;
};

/// Switches its object on or off when it is created.
class SetActiveComponent : public Component {
    DESCRIBED(SetActiveComponent);

    void OnCreated() override;

    bool _isActiveOnAwake = true;
};

/// Keeps the first object that carries it across scenes, and destroys any that comes while that one lives.
class SingletonInScenes : public Component {
    void OnCreated() override;
};

/// The object's component of type `T`, looked for only until `cache` holds one.
template <class T>
Ref<T> CacheComponent(const SceneObject& object, Ref<T>& cache) {
    if (!cache) cache = object.GetComponent<T>();
    return cache;
}

/// Whether the object was made while the game runs, rather than loaded from content.
inline bool IsRuntimeInstantiated(const SceneObject& object) {
    return object.InstanceId() < 0;
}

namespace DebugUtils {

using LineDrawFunc = std::function<void(Vector3 start, Vector3 end)>;

/// The names from the root down to the object, one a line, indented by depth.
std::string FormattedTransformHierarchyString(ObjectArgument object);
/// Joins `segments` evenly spaced samples of a curve with lines.
void DrawFunction(const std::function<Vector3(float)>& curve, float from, float to, int segments,
                  const LineDrawFunc& draw);

}  // namespace DebugUtils
}  // namespace Brantel
