#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/hook_list.h"

namespace Brantel {

/// Calls the hooks of components and frees what was destroyed. For the scene module's own use.
///
/// Objects and components are freed in `FinishDestruction` alone, when no hook is on the stack, so a plain pointer to
/// one is good for as long as any hook runs.
class Lifecycle {
public:
    static Lifecycle& Instance();

    /// Brings objects and their descendants in line with their own switches and their parents', calling hooks.
    void Refresh(std::span<SceneObject* const> objects);
    void Refresh(SceneObject& object);
    void Refresh(Component& component);

    void RunStarts();
    HookList& Updates() { return _updates; }
    HookList& LateUpdates() { return _lateUpdates; }
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(&object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(&component); }
    /// Ends a component that has been taken off its object.
    void Retire(std::unique_ptr<Component> component);
    void FinishDestruction();
    /// Unloads every scene and frees every object, templates included.
    void DestroyEverything();

private:
    Lifecycle();

    void Propagate(SceneObject& object, bool active);
    void Enable(Component& component);
    void Disable(Component& component);
    void List(Component& component);
    void ForEachCreated(const std::function<void(Component&)>& visit);
    static void SortByExecutionOrder(std::span<Component*> components);

    void End(Component& component);
    bool EndComponentsBelow(SceneObject& root);
    void Remove(Component& component);
    void Remove(SceneObject& object);

    HookList _updates;
    HookList _lateUpdates;
    /// The components whose objects were just switched. Nested refreshes stack theirs on top.
    std::vector<Component*> _switched;
    std::vector<Component*> _unstarted;
    std::vector<Component*> _starting;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Component>> _retired;
};

}  // namespace Brantel
