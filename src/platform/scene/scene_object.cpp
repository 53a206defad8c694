/*
 * Links scene objects into a tree and keeps links, active state, structure versions and hooks in
 * step as the tree changes. An object hangs in one list, its parent's children or its scene's
 * roots, and Siblings picks that list from the parent and scene fields, so both must be right when
 * it is called. Public changes alter the links or flags first, then have Lifecycle refresh the
 * active state, and then tell the parents. Searches by name or component type walk the same lists,
 * depth first and in child order.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/scene/layer_table.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace Brantel {
namespace {

// Counts both kinds of object, so ids differ even without their sign: a first object in an inert
// scene gets 1, a second in a live scene gets -2.
int lastInstanceNumber = 0;

}  // namespace

DESCRIBE(SceneObject) {
    METHOD(SetActive);
    METHOD(Destroy);
}

ObjectArgument::ObjectArgument(const Component* component) : _object(component ? &component->GetObject() : nullptr) {}

SceneObject::SceneObject(std::string name, WorldScene& scene, SceneObject* parent)
    : _name(std::move(name)),
      _scene(&scene),
      _parent(parent),
      _instanceId(scene._inert ? ++lastInstanceNumber : -++lastInstanceNumber) {
    Siblings().push_back(this);
}

// Does not take the object out of its siblings' list. The children are detached from the list
// before the first is deleted, so nothing reaches a half-deleted child through it.
SceneObject::~SceneObject() {
    MarkDestroyed();
    for (const SceneObject* child : std::exchange(_children, {})) {
        delete child;
    }
    // The transform goes last, since the others' destructors may still look at it.
    while (!_components.empty()) {
        // Taken out of the list before it dies at the end of the loop body, so its destructor sees
        // only the components that remain.
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

Ref<SceneObject> SceneObject::Create(std::string name, ObjectArgument parent) {
    return &CreateIn(parent.Get() ? parent.Get()->GetScene() : World::ActiveScene(), parent.Get(), std::move(name));
}

SceneObject& SceneObject::CreateIn(WorldScene& scene, SceneObject* parent, std::string name) {
    SceneObject& object = *new SceneObject(std::move(name), scene, parent);
    // The transform must be there before the refresh, which may run hooks, and before the parent
    // hears of the new child.
    object.Adopt(std::make_unique<Transform>());
    Lifecycle::Instance().Refresh(object);
    if (parent) parent->NotifyChildrenChanged();
    return object;
}

void SceneObject::Destroy() {
    // The template test comes first, so a template never gets the flag. The exchange lets only the
    // first call through to the queue.
    if (IsTemplate() || std::exchange(_destroyRequested, true)) return;
    Lifecycle::Instance().DestroyLater(*this);
}

void SceneObject::DestroyChildren() {
    std::ranges::for_each(_children, &SceneObject::Destroy);
}

// The flag is set only on the object Destroy was called on, so descendants find out by climbing.
bool SceneObject::IsDestroyPending() const {
    return _destroyRequested || (_parent && _parent->IsDestroyPending());
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerTable::kCount) {
        throw ArgumentOutOfRangeException(fmt::format("'{}' cannot go on layer {}.", Path(), layer));
    }
    if (std::exchange(_layer, layer) != layer) NoteStructureChange();
}

// A bad layer throws at the topmost object, before any object has changed.
void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (SceneObject* child : _children) {
        child->SetLayerRecursively(layer);
    }
}

bool SceneObject::IsTemplate() const {
    return _scene->_inert;
}

// Moves the whole tree from its root, since parent and child have to share a scene. No parent
// changes, so no hooks run.
void SceneObject::KeepAcrossScenes() {
    if (!IsTemplate() && _scene != &World::PersistentScene()) Root().Relink(World::PersistentScene(), nullptr);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    NoteStructureChange();
    Lifecycle::Instance().Refresh(*this);
    if (_parent) _parent->NotifyChildrenChanged();
}

// Relies on the parent's stored state, which must be current before its children are asked. A
// template's root yields false, and so everything below it does too.
bool SceneObject::ShouldBeActive() const {
    return _activeSelf && !_ending && (_parent ? _parent->_activeInHierarchy : !IsTemplate());
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(ObjectArgument parent, Keep keep) {
    SceneObject* target = parent.Get();
    if (target == _parent) return;
    // An object counts as its own descendant, so this also refuses to make it its own parent.
    if (target && target->IsDescendantOf(this)) {
        throw InvalidOperationException(fmt::format("'{}' cannot become a child of '{}'.", Path(), target->Path()));
    }
    if (target && target->IsTemplate() != IsTemplate()) {
        throw InvalidOperationException(fmt::format("'{}' cannot move into or out of a template.", Path()));
    }
    MoveTo(target ? *target->_scene : *_scene, target, keep);
}

// Shared by both ways of keeping the pose. For example, an object at world x 6 that moves under an
// unrotated, unscaled parent at x 2 ends with local x 4.
void SceneObject::MoveTo(WorldScene& scene, SceneObject* parent, Keep keep) {
    SceneObject* const oldParent = _parent;
    if (keep == Keep::WorldPose) {
        // Read before the relink, because afterwards the same calls would answer for the new
        // parent.
        const Vector3 position = _transform->Position();
        const Quaternion rotation = _transform->Rotation();
        const Vector3 scale = _transform->WorldScale();
        Relink(scene, parent);
        NotifyParentChanged();
        _transform->SetPositionAndRotation(position, rotation);
        // SetWorldScale resets the local scale and divides anew. Skipping it when the scale
        // already fits leaves the local scale exactly as it was.
        if (!Math::Approximately(_transform->WorldScale(), scale)) _transform->SetWorldScale(scale);
    } else {
        Relink(scene, parent);
        NotifyParentChanged();
    }
    // Comes after the pose is restored, so hooks that run because the active state changed find
    // the object in its final place.
    Lifecycle::Instance().Refresh(*this);
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::Relink(WorldScene& scene, SceneObject* parent) {
    // Versions are bumped up the parent chain, so this must run once for the old ancestors and
    // again below for the new ones.
    NoteStructureChange();
    // Has to precede the changes to parent and scene, or Siblings would return the new list and
    // leave a stale pointer in the old one.
    std::erase(Siblings(), this);
    _parent = parent;
    if (_scene != &scene) AssignScene(scene);
    Siblings().push_back(this);
    NoteStructureChange();
    _transform->Invalidate();
}

// Only the pointers change. Descendants stay in their parents' lists, so just the topmost object
// has to move between lists.
void SceneObject::AssignScene(WorldScene& scene) {
    _scene = &scene;
    for (SceneObject* child : _children) {
        child->AssignScene(scene);
    }
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

bool SceneObject::IsDescendantOf(ObjectArgument ancestor) const {
    return this == ancestor.Get() || (_parent && _parent->IsDescendantOf(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return At(_children, index);
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    // The object itself is in the list, so the size is at least one and the result is a valid
    // index.
    if (index < 0 || index >= std::ssize(siblings)) index = static_cast<int>(siblings.size()) - 1;
    if (siblings[index] == this) return;
    // Removing first makes the index the final one: moving A to 2 in A, B, C leaves B, C, then
    // inserts at the end.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    if (_parent) _parent->NotifyChildrenChanged();
}

// Takes one name per call: "panel/title" looks for "panel" here and "title" in it. Only the first
// child of a name is followed, even if a later namesake holds the rest of the path.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &SceneObject::Name);
    if (child == _children.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (child->_name == name) return child;
        if (const Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

Ref<Component> SceneObject::AddComponent(std::unique_ptr<Component> component) {
    const bool isTransform = Is<Transform>(component.get());
    Component& added = isTransform ? ReplaceTransform(std::move(component)) : Adopt(std::move(component));
    NoteStructureChange();
    Lifecycle::Instance().Refresh(added);
    return &added;
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.IsA(TypeOf<Component>()) || !type.CanCreate()) {
        throw ArgumentException(fmt::format("{} is no component that can be constructed.", type.Name()));
    }
    return AddComponent(std::unique_ptr<Component>(type.New().As<Component>()));
}

// The first component adopted is taken for the transform without a check, so a new object must
// adopt its transform before anything else.
Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    component->_object = this;
    if (!_transform) _transform = static_cast<Transform*>(component.get());
    return *_components.emplace_back(std::move(component));
}

Component& SceneObject::ReplaceTransform(std::unique_ptr<Component> transform) {
    Transform& old = *_transform;
    // Also marks the transforms below as stale, so none keeps a matrix worked out from the one
    // being replaced.
    old.Invalidate();
    transform->_object = this;
    _transform = static_cast<Transform*>(transform.get());
    // Without this flag, components that watch the transform would no longer hear of changes.
    _transform->_watched = old._watched;
    // Slot zero stays the transform's, and the local pointer now owns the old one. That keeps the
    // old pose readable until it is retired below.
    _components.front().swap(transform);
    _transform->SetLocalPose(old._localPosition, old._localRotation, old._localScale);
    Lifecycle::Instance().Retire(std::move(transform));
    return *_transform;
}

Component* SceneObject::FindOwn(Filter filter) const {
    const auto found = std::ranges::find_if(_components, filter, &std::unique_ptr<Component>::get);
    return found == _components.end() ? nullptr : found->get();
}

// Tests each child's own switch, not its state in the hierarchy, so a search that starts below an
// inactive object still works. A skipped child hides its whole subtree.
Component* SceneObject::FindBelow(Filter filter, Inactive inactive) const {
    if (Component* own = FindOwn(filter)) return own;
    for (const SceneObject* child : _children) {
        if (!child->_activeSelf && inactive == Inactive::Skip) continue;
        if (Component* found = child->FindBelow(filter, inactive)) return found;
    }
    return nullptr;
}

Component* SceneObject::FindAbove(Filter filter) const {
    Component* own = FindOwn(filter);
    return own || !_parent ? own : _parent->FindAbove(filter);
}

std::vector<Component*> SceneObject::CollectOwn(Filter filter) const {
    std::vector<Component*> found;
    for (const auto& component : _components) {
        if (filter(component.get())) found.push_back(component.get());
    }
    return found;
}

// Visits in the same order as FindBelow, so the first entry is the one FindBelow would return.
void SceneObject::CollectBelow(Filter filter, Inactive inactive, std::vector<Component*>& found) const {
    for (const auto& component : _components) {
        if (filter(component.get())) found.push_back(component.get());
    }
    for (const SceneObject* child : _children) {
        if (child->_activeSelf || inactive == Inactive::Include) child->CollectBelow(filter, inactive, found);
    }
}

// Bumps every ancestor too, so comparing one number at the top of a tree reveals a change anywhere
// in it.
void SceneObject::NoteStructureChange() {
    for (SceneObject* object = this; object; object = object->_parent) {
        ++object->_structureVersion;
    }
}

// The hooks may add components and children, so these walk by index.

void SceneObject::NotifyComponents(void (Component::*hook)()) {
    if (IsTemplate() || _ending) return;
    // The size is read anew each round, so a component that a hook adds is called in the same
    // walk.
    for (size_t index = 0; index < _components.size(); ++index) {
        Diagnostics::Guard([&] { (*_components[index].*hook)(); });
    }
}

void SceneObject::NotifyChildrenChanged() {
    NoteStructureChange();
    NotifyComponents(&Component::OnChildrenChanged);
}

void SceneObject::NotifyParentChanged() {
    NotifyComponents(&Component::OnParentChanged);
    for (size_t index = 0; index < _children.size(); ++index) {
        _children[index]->NotifyParentChanged();
    }
}

}  // namespace Brantel
