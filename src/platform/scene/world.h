#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace Brantel {

/// A group of objects that is loaded and unloaded as one. It owns them.
class WorldScene final : public Object {
public:
    const std::string& Name() const { return _name; }
    /// Any change to the hierarchy invalidates the span.
    std::span<SceneObject* const> Roots() const { return _roots; }
    /// The object at a path that starts with the name of a root.
    Ref<SceneObject> Find(std::string_view path) const;

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class World;

    WorldScene(std::string name, bool inert) : _name(std::move(name)), _inert(inert) {}

    std::string _name;
    std::vector<SceneObject*> _roots;
    bool _inert;
    bool _unloading = false;
};

/// The scenes that are open side by side. Main thread only.
class World {
public:
    /// Opens the scene asset beside the others. Its created and enabled hooks run before this returns, and what they
    /// create goes into the new scene. Throws if the asset is missing or broken.
    static Ref<WorldScene> LoadScene(std::string_view key);
    static Ref<WorldScene> CreateScene(std::string name);
    /// Destroys the scene and its objects when `SceneObject::Destroy` would.
    static void UnloadScene(Ref<WorldScene> scene);
    /// By name, ignoring case. A loaded scene's name is its key.
    static Ref<WorldScene> FindScene(std::string_view name);

    /// The scene that takes new objects: the one chosen, else the oldest open one, else the persistent one.
    static WorldScene& ActiveScene();
    static void SetActiveScene(Ref<WorldScene> scene);
    /// Holds the objects that survive every unload.
    static WorldScene& PersistentScene();

    /// An empty root that is never active, for a loader that builds a template in code. It lives until the reset.
    static Ref<SceneObject> CreateTemplate(std::string name);

    /// The roots of all open scenes, oldest scene first and the persistent one last.
    static std::vector<Ref<SceneObject>> Roots();
    /// The first object of that name anywhere, active or not. Slow, as are the next two.
    static Ref<SceneObject> FindObject(std::string_view name);

    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Component*> found;
        for (const Ref<SceneObject>& root : Roots()) {
            if (!root->IsActiveSelf() && inactive == Inactive::Skip) continue;
            root->CollectBelow(&SceneObject::Is<T>, inactive, found);
        }
        return SceneObject::CastAll<T>(found);
    }
    template <class T>
    static Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
        const std::vector<Ref<T>> all = FindAll<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Lifecycle;

    static WorldScene& TemplateScene();
    /// Catches the objects that came into a scene after it was told to unload.
    static void DoomObjectsOfUnloadedScenes();
    /// Frees the scenes that were unloaded and have no objects left.
    static void CloseUnloadedScenes();
    /// Also destroys the objects of the persistent scene.
    static void UnloadAllScenes();
};

}  // namespace Brantel
