/*
 * Takes components through their hooks: created, enabled, started, disabled, destroyed. `Refresh`
 * compares the state that objects and components should have with the flags they carry, and calls
 * hooks for the difference. Newly enabled components wait in `_unstarted` until `RunStarts` puts
 * them on the update lists. Doomed objects and components gather in lists that `FinishDestruction`
 * works off when the frame loop asks. Hooks may call back into this class, so flags are set before
 * a hook runs, and lists are swapped out, copied or walked by index.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>

#include "platform/base/diagnostics.h"
#include "platform/scene/world.h"

namespace Brantel {

Lifecycle& Lifecycle::Instance() {
    static auto* const instance = new Lifecycle;  // Never destroyed: no hook may run while statics are torn down.
    return *instance;
}

Lifecycle::Lifecycle()
    : _updates(&Component::OnUpdate, &Component::_updateSlot),
      _lateUpdates(&Component::OnLateUpdate, &Component::_lateUpdateSlot) {}

void Lifecycle::Refresh(std::span<SceneObject* const> objects) {
    // `_switched` serves as a stack. A hook below may cause a nested `Refresh`, which appends
    // beyond `last` and trims back to it, so the outer range stays intact. The vector may be
    // reallocated meanwhile, hence indices and not iterators.
    const size_t first = _switched.size();
    for (SceneObject* object : objects) {
        const bool active = object->ShouldBeActive();
        if (active != object->_activeInHierarchy) Propagate(*object, active);
    }
    const size_t last = _switched.size();
    // All flags are switched before the first hook runs, so hooks see the whole tree in its new
    // state and run in execution order across all the objects.
    SortByExecutionOrder(std::span(_switched).subspan(first));
    for (size_t index = first; index < last; ++index) {
        Refresh(*_switched[index]);
    }
    _switched.resize(first);
}

void Lifecycle::Refresh(SceneObject& object) {
    SceneObject* const only[] = {&object};
    Refresh(only);
}

void Lifecycle::Propagate(SceneObject& object, bool active) {
    object._activeInHierarchy = active;
    for (const auto& component : object._components) {
        _switched.push_back(component.get());
    }
    for (SceneObject* child : object._children) {
        // A child that already has the right state is skipped together with everything below it.
        if (child->ShouldBeActive() != child->_activeInHierarchy) Propagate(*child, active);
    }
}

void Lifecycle::SortByExecutionOrder(std::span<Component*> components) {
    // The usual case is already sorted, and `stable_sort` may allocate memory. Equal orders keep
    // the sequence in which they arrived.
    if (std::ranges::is_sorted(components, {}, &Component::ExecutionOrder)) return;
    std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
}

// Any hook may switch anything, so each step looks at the state afresh.
void Lifecycle::Refresh(Component& component) {
    const SceneObject& object = component.GetObject();
    // `OnCreated` runs once, when the object is first active, even if the component itself is
    // disabled.
    if (!component._created && !component._ending && object.IsActiveInHierarchy()) {
        component._created = true;
        Diagnostics::Guard([&] { component.OnCreated(); });
    }
    // Worked out after `OnCreated`, so a component that switches itself off there never gets
    // `OnEnabled`.
    const bool live = component.IsActiveAndEnabled() && !component._ending;
    if (live != component._live) live ? Enable(component) : Disable(component);
    // Disabling just the component leaves its routines running; only an inactive object stops
    // them.
    if (!object.IsActiveInHierarchy()) component.StopAllRoutines();
}

void Lifecycle::Enable(Component& component) {
    component._live = true;
    // A component that has started before goes straight back on the update lists; a new one must
    // wait for `OnStart`.
    component._started ? List(component) : _unstarted.push_back(&component);
    Diagnostics::Guard([&] { component.OnEnabled(); });
}

void Lifecycle::Disable(Component& component) {
    component._live = false;
    // An entry in `_unstarted` is left behind here, and `RunStarts` passes over it.
    _updates.Remove(component);
    _lateUpdates.Remove(component);
    Diagnostics::Guard([&] { component.OnDisabled(); });
}

void Lifecycle::List(Component& component) {
    if (component._hasUpdate) _updates.Add(component);
    if (component._hasLateUpdate) _lateUpdates.Add(component);
}

void Lifecycle::RunStarts() {
    while (!_unstarted.empty()) {
        // The swap lets `OnStart` enable further components without disturbing the list being
        // walked. They form the next batch, so they too start within this call.
        _starting.swap(_unstarted);
        SortByExecutionOrder(_starting);
        for (Component* component : _starting) {
            // A component that was enabled, disabled and enabled again is queued twice. The first
            // entry starts it and the second is skipped.
            if (!component->_live || component->_started) continue;
            component->_started = true;
            // Listing comes before `OnStart`, so that a component that disables itself there is
            // taken off the lists again.
            List(*component);
            Diagnostics::Guard([&] { component->OnStart(); });
        }
        _starting.clear();
    }
}

void Lifecycle::ForEachCreated(const std::function<void(Component&)>& visit) {
    // Collected before the first visit, so components that a hook adds are not visited in this
    // round.
    std::vector<Component*> components;
    for (const Ref<Component>& component : World::FindAll<Component>()) {
        if (component->_created) components.push_back(component.Get());
    }
    SortByExecutionOrder(components);
    for (Component* component : components) {
        Diagnostics::Guard([&] { visit(*component); });
    }
}

void Lifecycle::NotifyPause(bool paused) {
    ForEachCreated([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::NotifyFocus(bool focused) {
    ForEachCreated([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::NotifyQuit() {
    ForEachCreated([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::End(Component& component) {
    // Set first, so that no `Refresh` caused by the hooks below can create or enable the component
    // again.
    component._ending = true;
    if (component._live) Disable(component);
    component.StopAllRoutines();
    if (component._created) Diagnostics::Guard([&] { component.OnDestroyed(); });
}

void Lifecycle::Retire(std::unique_ptr<Component> component) {
    End(*component);
    component->MarkDestroyed();
    // Ownership is kept until `FinishDestruction`, because plain pointers to the component may
    // still be in use further up the call stack.
    _retired.push_back(std::move(component));
}

/// Returns whether there were any, in which case their hooks may have added more.
bool Lifecycle::EndComponentsBelow(SceneObject& root) {
    std::vector<Component*> components;
    // Components that have already ended are left out, so a repeated call finds only newcomers.
    root.CollectBelow([](Component* component) { return !component->_ending; }, Inactive::Include, components);
    for (Component* component : components) {
        // A hook may have rescued an object by giving it another parent.
        if (!component->_ending && component->GetObject().IsDescendantOf(root)) End(*component);
    }
    return !components.empty();
}

void Lifecycle::Remove(Component& component) {
    SceneObject& object = component.GetObject();
    End(component);
    component.MarkDestroyed();
    // Looked up after `End`, since a hook may have changed the object's component list.
    const auto place = std::ranges::find(object._components, &component, &std::unique_ptr<Component>::get);
    _retired.push_back(std::move(*place));
    object._components.erase(place);
    object.NoteStructureChange();
}

void Lifecycle::Remove(SceneObject& object) {
    object._ending = true;
    Refresh(object);
    while (EndComponentsBelow(object)) {
    }

    std::vector<Component*> components;
    object.CollectBelow([](Component*) { return true; }, Inactive::Include, components);
    for (Component* component : components) {
        component->MarkDestroyed();
    }
    // Must come before the delete: the entries are plain pointers, and `IsDestroyed` reads the
    // component.
    std::erase_if(_unstarted, [](const Component* component) { return component->IsDestroyed(); });

    // Fetched now, because the object is gone by the time its parent is told.
    SceneObject* parent = object._parent;
    std::erase(object.Siblings(), &object);
    delete &object;
    if (parent) parent->NotifyChildrenChanged();
}

void Lifecycle::FinishDestruction() {
    World::DoomObjectsOfUnloadedScenes();
    // Hooks may doom more while a batch is removed, so this repeats until both lists stay empty. A
    // `Ref` can be null here if an earlier removal, such as that of a parent, took its target
    // along.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) Remove(*component);
        }
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            if (object) Remove(*object);
        }
        World::DoomObjectsOfUnloadedScenes();
    }
    if (!_retired.empty()) {
        // Pointers to retired components must leave the queue before `clear` frees them.
        std::erase_if(_unstarted, [](const Component* component) { return component->IsDestroyed(); });
        _retired.clear();
    }
    World::CloseUnloadedScenes();
}

void Lifecycle::DestroyEverything() {
    // Hooks that run during the teardown may create new root objects, so unloading repeats until
    // none are left.
    do {
        World::UnloadAllScenes();
        FinishDestruction();
    } while (!World::Roots().empty());

    // Template objects are destroyed separately, after the ordinary scenes are empty.
    for (SceneObject* root : World::TemplateScene().Roots()) {
        DestroyLater(*root);
    }
    FinishDestruction();
}

}  // namespace Brantel
