#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/maths.h"
#include "platform/base/ref.h"

namespace Brantel {

class Component;
class WorldScene;
class SceneObject;
class Transform;
class TypeInfo;

/// Whether a search goes into descendants that are switched off.
enum class Inactive { Skip, Include };
/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A parameter that takes a scene object or any of its components, by reference, pointer or `Ref`; or null.
class ObjectArgument {
public:
    ObjectArgument(std::nullptr_t = nullptr) {}
    ObjectArgument(SceneObject* object) : _object(object) {}
    ObjectArgument(SceneObject& object) : _object(&object) {}
    ObjectArgument(const Component* component);
    ObjectArgument(const Component& component) : ObjectArgument(&component) {}
    template <class T>
    ObjectArgument(const Ref<T>& target) : ObjectArgument(target.Get()) {}

    SceneObject* Get() const { return _object; }

private:
    SceneObject* _object = nullptr;
};

/// A node of a scene: a name, a transform, components and children. Its scene owns it; hold it by `Ref`.
/// Include "platform/scene/component.h" to use the templates.
class SceneObject final : public Object {
public:
    /// An empty, active object under `parent`, or else in the active scene.
    static Ref<SceneObject> Create(std::string name, ObjectArgument parent = nullptr);
    ~SceneObject() override;

    /// Destroys the object and its descendants once the frame's scripts are done: before layout and drawing, or else
    /// at the very end. Until then everything works as before. Harmless when repeated; ignored by a template.
    void Destroy();
    void DestroyChildren();
    /// Whether `Destroy` was called on it or on an ancestor.
    bool IsDestroyPending() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    /// Throws for a number that is no layer.
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    /// Unique. Positive for what was loaded from content, negative for what was made or cloned at run time.
    int InstanceId() const { return _instanceId; }

    WorldScene& GetScene() const { return *_scene; }
    /// Part of a template: it can be read, called and cloned, but is never active in the hierarchy.
    bool IsTemplate() const;
    /// Moves the object's root into the scene that is never unloaded.
    void KeepAcrossScenes();

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Calls the created, enabled and disabled hooks before it returns.
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }

    Ref<SceneObject> Parent() const { return _parent; }
    SceneObject& Root();
    /// Becomes the last child of `parent`, or a root of its scene for null. Throws if that would make a cycle.
    void SetParent(ObjectArgument parent, Keep keep = Keep::WorldPose);
    /// True also of the object itself.
    bool IsDescendantOf(ObjectArgument ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws for a bad index.
    Ref<SceneObject> Child(int index) const;
    /// A copy of the list, which is safe to walk while the hierarchy changes.
    std::vector<Ref<SceneObject>> Children() const { return {_children.begin(), _children.end()}; }
    int SiblingIndex() const;
    /// An index out of range, such as -1, means last.
    void SetSiblingIndex(int index);
    /// The descendant at a path of child names, such as "panel/title", active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first descendant of that name, depth first, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    /// For walks that must not allocate. Any change to the hierarchy or the components invalidates the spans.
    SceneObject* ParentPointer() const { return _parent; }
    std::span<SceneObject* const> ChildSpan() const { return _children; }
    std::span<const std::unique_ptr<Component>> ComponentSpan() const { return _components; }
    /// Moves on whenever, in this object or below it, a child or component comes or goes, siblings are reordered, a
    /// layer changes, or an object or component is switched on or off.
    uint32_t StructureVersion() const { return _structureVersion; }

    /// On an active object, the created and enabled hooks run inside the call. A subclass of `Transform` takes the
    /// place and the pose of the present transform.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        AddComponent(std::move(component));
        return added;
    }
    Ref<Component> AddComponent(std::unique_ptr<Component> component);
    /// Throws unless the type is a component that can be constructed.
    Ref<Component> AddComponent(const TypeInfo& type);
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }

    /// `T` is a class, a base class or an interface. Disabled components are found too.
    template <class T>
    Ref<T> GetComponent() const {
        return dynamic_cast<T*>(FindOwn(&Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return CastAll<T>(CollectOwn(&Is<T>));
    }
    /// Searches the object itself, active or not, then its descendants: parents first, in child order.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return dynamic_cast<T*>(FindBelow(&Is<T>, inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Component*> found;
        CollectBelow(&Is<T>, inactive, found);
        return CastAll<T>(found);
    }
    /// Searches the object itself, then its ancestors, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return dynamic_cast<T*>(FindAbove(&Is<T>));
    }

private:
    friend class Cloner;
    friend class Component;
    friend class Lifecycle;
    friend class WorldScene;
    friend class Transform;
    friend class World;

    using Filter = bool (*)(Component*);

    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Component*>& components) {
        std::vector<Ref<T>> result;
        result.reserve(components.size());
        for (Component* component : components) {
            result.emplace_back(dynamic_cast<T*>(component));
        }
        return result;
    }

    /// Takes its place among its siblings and tells nobody. The caller gives it its transform.
    SceneObject(std::string name, WorldScene& scene, SceneObject* parent);

    static SceneObject& CreateIn(WorldScene& scene, SceneObject* parent, std::string name);

    Component* FindOwn(Filter filter) const;
    Component* FindBelow(Filter filter, Inactive inactive) const;
    Component* FindAbove(Filter filter) const;
    std::vector<Component*> CollectOwn(Filter filter) const;
    void CollectBelow(Filter filter, Inactive inactive, std::vector<Component*>& found) const;

    Component& Adopt(std::unique_ptr<Component> component);
    Component& ReplaceTransform(std::unique_ptr<Component> transform);
    std::vector<SceneObject*>& Siblings() const;
    void MoveTo(WorldScene& scene, SceneObject* parent, Keep keep);
    void Relink(WorldScene& scene, SceneObject* parent);
    void AssignScene(WorldScene& scene);
    bool ShouldBeActive() const;
    void NoteStructureChange();
    void NotifyChildrenChanged();
    void NotifyParentChanged();
    void NotifyComponents(void (Component::*hook)());

    std::string _name;
    std::string _tag;
    WorldScene* _scene;
    SceneObject* _parent;
    Transform* _transform = nullptr;
    std::vector<SceneObject*> _children;                  // Owned.
    std::vector<std::unique_ptr<Component>> _components;  // The transform is the first.
    int _instanceId;
    int _layer = 0;
    uint32_t _structureVersion = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyRequested = false;
    bool _ending = false;
};

/// Where `Instantiate` puts the copy. Without a position and a rotation it keeps the original's local ones.
struct CopyPlacement {
    ObjectArgument Parent = nullptr;
    /// In world space.
    std::optional<Vector3> Position = {};
    std::optional<Quaternion> Rotation = {};
};

/// Copies an object (a template or a live one) with its descendants and their described fields, and names the copy
/// "<name>(Clone)". References and bound callbacks that point inside the original point inside the copy; assets are
/// shared. If the copy is active, its created and enabled hooks run before this returns.
Ref<SceneObject> Instantiate(const SceneObject& original, const CopyPlacement& placement = {});
/// Copies the component's whole object, and returns the component's counterpart.
Ref<Component> Instantiate(const Component& original, const CopyPlacement& placement = {});

template <class T>
Ref<T> Instantiate(const Ref<T>& original, ObjectArgument parent = nullptr) {
    return Instantiate(*original, CopyPlacement{.Parent = parent}).template As<T>();
}
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation, ObjectArgument parent = nullptr) {
    return Instantiate(*original, CopyPlacement{parent, position, rotation}).template As<T>();
}

}  // namespace Brantel
