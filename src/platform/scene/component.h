#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace Brantel {

/// A piece of behaviour or data on a scene object, which owns it. Content and cloning make components through their
/// descriptors, and carry over the described fields only. The constructor must not reach for the object.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    const std::string& ObjectName() const { return _object->Name(); }

    /// The component's own switch, whatever the state of its object.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _object->IsActiveInHierarchy(); }
    /// Whether `OnCreated` has been called.
    bool IsCreated() const { return _created; }
    /// Removes this component alone, when the frame's scripts are done.
    void DestroyComponent();

    /// Runs the routine up to its first pause. It ends when the object is deactivated or the component destroyed, but
    /// not when the component is only disabled. On an inactive object nothing starts, and a warning is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// The searches of `SceneObject`, from this component's object.
    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return _object->GetComponents<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentsInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _object->GetComponentInParent<T>();
    }

protected:
    /// Lower numbers go first: in each per-frame hook, and among the components that one call activates. It must not
    /// change.
    virtual int ExecutionOrder() const { return 0; }

    /// Once, inside the call that first makes the object active in the hierarchy, even if the component is disabled.
    virtual void OnCreated() {}
    /// Inside every call that makes the component active and enabled.
    virtual void OnEnabled() {}
    /// Once, while enabled, before the first update and before the object is first drawn.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// After `OnDisabled`, while handles to the object and its children still work. Only if it was created.
    virtual void OnDestroyed() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// The object or one of its ancestors has a new parent. Also on inactive objects, as are the next two.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed, moved among its siblings, or switched on or off.
    virtual void OnChildrenChanged() {}
    /// After `WatchTransform`: the world pose has changed, for the first time since it was last read. Only take note
    /// here; other transforms may not have been told yet.
    virtual void OnTransformChanged() {}
    void WatchTransform();

private:
    DESCRIBED(Component);
    friend class HookList;
    friend class Lifecycle;
    friend class RoutineRunner;
    friend class SceneObject;
    friend class Transform;

    // Override these like the others. They are private because these bodies take the component off the frame's lists.
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    static constexpr int32_t kUnlisted = -1;

    SceneObject* _object = nullptr;
    int32_t _updateSlot = kUnlisted;
    int32_t _lateUpdateSlot = kUnlisted;
    int32_t _routineCount = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;  // Between OnEnabled and OnDisabled.
    bool _started = false;
    bool _ending = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    bool _watchesTransform = false;
};

}  // namespace Brantel
