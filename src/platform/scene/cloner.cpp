/*
 * Copies a tree of scene objects in two passes. The first builds the objects and components and
 * notes each original beside its copy; the second uses those pairs to point references inside the
 * tree at the copies, gives the copies their own shared records and runs `AfterLoad`. References
 * can only be redirected once the whole tree exists, because a component may refer to an object
 * that is copied after it. Parent notices, the requested pose and the lifecycle follow when the
 * copy is complete.
 */
#include <algorithm>
#include <unordered_map>

#include <fmt/core.h>

#include "platform/assets/asset.h"
#include "platform/base/diagnostics.h"
#include "platform/base/errors.h"
#include "platform/base/type.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace Brantel {
namespace {

/// Whether a value of the type can hold a shared record that is no asset.
bool HoldsRecords(const TypeInfo& type, std::vector<const TypeInfo*>& visited) {
    switch (type.Kind()) {
        case TypeKind::Shared:
            return !type.Element().IsA(TypeOf<Asset>());
        case TypeKind::Optional:
        case TypeKind::List:
        case TypeKind::Map:
            return HoldsRecords(type.Element(), visited);
        case TypeKind::Class:
            // A class can contain itself, as through a list of its own type, so each is walked
            // once. False is right for a repeat, since the first visit already contributes its
            // answer to the whole search.
            if (std::ranges::find(visited, &type) != visited.end()) return false;
            visited.push_back(&type);
            return std::ranges::any_of(type.Fields(),
                                       [&](const FieldInfo& field) { return HoldsRecords(*field.type, visited); });
        default:
            return false;
    }
}

/// What is worth working out once for each class of component.
struct ClassFacts {
    /// Null for a class that cannot be copied.
    const TypeInfo* type = nullptr;
    bool holdsRefs = false;
    bool holdsRecords = false;
};

// The dynamic class is the key, and a class that cannot be copied is remembered too, with a null
// `type`, so it is looked up only once. Callers may keep the reference: entries of an
// `unordered_map` stay in place when it grows.
const ClassFacts& FactsOf(const Component& component) {
    static std::unordered_map<const std::type_info*, ClassFacts> known;
    const auto [place, isNew] = known.try_emplace(&typeid(component));
    if (const TypeInfo* type = isNew ? FindType(typeid(component)) : nullptr; type && type->CanCreate()) {
        std::vector<const TypeInfo*> visited;
        place->second = {type, type->HoldsRefs(), HoldsRecords(*type, visited)};
    }
    return place->second;
}

}  // namespace

/// Makes one copy of a tree of objects.
class Cloner {
public:
    SceneObject& Clone(const SceneObject& original, const CopyPlacement& placement);
    /// The counterpart of something inside the original; anything else maps to itself.
    Object* CopyOf(const Object* original) const;

private:
    struct Pair {
        const Object* original;
        Object* copy;
    };
    struct CopiedComponent {
        const ClassFacts* facts;
        // Start of the whole component, as its descriptor expects, which need not be where its
        // `Component` base lies.
        void* address;
    };

    SceneObject& CopyObject(const SceneObject& original, WorldScene& scene, SceneObject* parent);
    void CopyComponent(const Component& original, SceneObject& owner);
    void Rewire();
    void CopyRecords(const TypeInfo& type, void* value);
    void CopyRecord(const TypeInfo& handleType, void* handle);

    std::vector<Pair> _pairs;
    std::vector<CopiedComponent> _components;
    // Copies of shared records by the address of the original, so that handles which shared one
    // record share one copy.
    std::unordered_map<const void*, TypedValue> _records;
    // Captures `this`, so a `Cloner` must stay where it was made.
    std::function<Object*(Object*)> _remap = [this](Object* target) { return CopyOf(target); };
};

SceneObject& Cloner::Clone(const SceneObject& original, const CopyPlacement& placement) {
    SceneObject* parent = placement.Parent.Get();
    WorldScene& scene = parent ? parent->GetScene() : World::ActiveScene();
    // The copy gets its parent only when it is whole, since that may lie inside the original.
    SceneObject& copy = CopyObject(original, scene, nullptr);
    copy._name += "(Clone)";
    if (parent) copy.Relink(scene, parent);
    Rewire();

    if (parent) copy.NotifyParentChanged();
    if (placement.Rotation) copy.GetTransform().SetRotation(*placement.Rotation);
    if (placement.Position) copy.GetTransform().SetPosition(*placement.Position);
    // Comes after linking, rewiring and posing, so that hooks run from here find the copy in its
    // final state.
    Lifecycle::Instance().Refresh(copy);
    if (parent) parent->NotifyChildrenChanged();
    return copy;
}

SceneObject& Cloner::CopyObject(const SceneObject& original, WorldScene& scene, SceneObject* parent) {
    SceneObject& copy = *new SceneObject(original._name, scene, parent);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    _pairs.push_back({&original, &copy});

    copy._components.reserve(original._components.size());
    for (const auto& component : original._components) {
        CopyComponent(*component, copy);
    }
    copy._children.reserve(original._children.size());
    for (const SceneObject* child : original._children) {
        CopyObject(*child, scene, &copy);
    }
    return copy;
}

void Cloner::CopyComponent(const Component& original, SceneObject& owner) {
    const ClassFacts& facts = FactsOf(original);
    if (!facts.type) {
        Diagnostics::Error(
            fmt::format("The {} of '{}' was not copied: it needs a description and a default constructor.",
                        ShortTypeName(typeid(original)), original.GetObject().Path()));
        // Keeps the copy from being left without a transform when the one that failed was its
        // transform.
        if (!owner._transform) owner.Adopt(std::make_unique<Transform>());
        return;
    }
    // Descriptors work on the whole object, whose start differs from the `Component` part when
    // that is not the first base. If the part lies 16 bytes in, `source` is 16 bytes before
    // `&original`, and `copy` is 16 bytes after `address`.
    const void* source = dynamic_cast<const void*>(&original);
    void* address = facts.type->New().address;
    // Both are of one class, so the component lies equally far into each.
    const std::ptrdiff_t offset = reinterpret_cast<const std::byte*>(&original) - static_cast<const std::byte*>(source);
    auto* copy = reinterpret_cast<Component*>(static_cast<std::byte*>(address) + offset);
    // The owner takes the component before its fields are copied, so a copy that throws does not
    // leak it.
    owner.Adopt(std::unique_ptr<Component>(copy));
    facts.type->Copy(address, source);
    _pairs.push_back({&original, copy});
    _components.push_back({&facts, address});
}

void Cloner::Rewire() {
    // `CopyOf` searches by halves, so it gives right answers only from here on, and no pair may be
    // added afterwards.
    std::ranges::sort(_pairs, {}, &Pair::original);
    for (const auto& [facts, address] : _components) {
        if (facts->holdsRefs) facts->type->RemapRefs(address, _remap);
        if (facts->holdsRecords) CopyRecords(*facts->type, address);
    }
    // A loop of its own, so that `AfterLoad` of one component never meets another whose references
    // still lead into the original.
    for (const CopiedComponent& component : _components) {
        Diagnostics::Guard([&] { component.facts->type->AfterLoad(component.address); });
    }
}

Object* Cloner::CopyOf(const Object* original) const {
    const auto found = std::ranges::lower_bound(_pairs, original, {}, &Pair::original);
    return found != _pairs.end() && found->original == original ? found->copy : const_cast<Object*>(original);
}

/// Gives the copy records of its own in place of those that it shares with the original.
void Cloner::CopyRecords(const TypeInfo& type, void* value) {
    switch (type.Kind()) {
        case TypeKind::Shared:
            return CopyRecord(type, value);
        case TypeKind::Optional:
        case TypeKind::List:
            for (size_t index = 0; index < type.Count(value); ++index) {
                CopyRecords(type.Element(), type.At(value, index));
            }
            return;
        // Only the values are walked; keys stay as they were copied.
        case TypeKind::Map:
            for (const MapEntry& entry : type.Entries(value)) {
                CopyRecords(type.Element(), entry.value);
            }
            return;
        case TypeKind::Class:
            for (const FieldInfo& field : type.Fields()) {
                CopyRecords(*field.type, field.Address(value));
            }
            return;
        default:
            return;
    }
}

void Cloner::CopyRecord(const TypeInfo& handleType, void* handle) {
    const TypedPointer original = handleType.Target(handle);
    // Assets stay shared, as do records that cannot be created. The check uses the record's actual
    // type, because a handle declared for a plain base may hold an asset.
    if (!original || original.type->IsA(TypeOf<Asset>()) || !original.type->CanCreate()) return;

    const TypeInfo& type = *original.type;
    TypedValue& copy = _records[original.address];
    if (!copy) {
        // The entry is filled before the record's own fields are walked, so records that refer to
        // each other in a ring find the copy already there and the recursion ends. `copy` stays a
        // valid reference while that recursion adds entries.
        copy = type.Create();
        type.Copy(copy.Address(), original.address);
        type.RemapRefs(copy.Address(), _remap);
        CopyRecords(type, copy.Address());
        type.AfterLoad(copy.Address());
    }
    handleType.SetShared(handle, copy);
}

Ref<SceneObject> Instantiate(const SceneObject& original, const CopyPlacement& placement) {
    return &Cloner().Clone(original, placement);
}

// Copies the whole object that owns the component, with its children. The result is null when the
// component itself could not be copied: it then has no pair, and `CopyOf` hands back the original.
Ref<Component> Instantiate(const Component& original, const CopyPlacement& placement) {
    Cloner cloner;
    cloner.Clone(original.GetObject(), placement);
    Object* copy = cloner.CopyOf(&original);
    return copy == &original ? nullptr : static_cast<Component*>(copy);
}

}  // namespace Brantel
