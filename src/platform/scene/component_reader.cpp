/*
 * Fills one component from content and finds the scene objects that its references mean. `Fill`
 * reads the written fields first, then tries to bind the scene references that were left out and
 * are still unset, using the field's own name. `ResolveReference` handles references written as
 * text: it splits them into a path and a class, picks an object with `FollowPath` or `FindHolder`,
 * and takes the fitting part of it with `FindOn`. The tree searches share two helpers, one that
 * looks only below an object and one that also climbs, and both treat a tie as a fault, not as a
 * choice.
 */
#include "platform/scene/component_reader.h"

#include <fmt/core.h>

#include "platform/assets/asset.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/text.h"
#include "platform/scene/transform.h"

namespace Brantel {
namespace {

using Match = std::function<bool(SceneObject&)>;

/// The matching descendant that is the fewest levels down. Two at that level are a fault.
SceneObject* FindNearestBelow(SceneObject& top, const Match& match, const ContentNode& where) {
    SceneObject* found = nullptr;
    // `level` holds the parents whose children are looked at next; the exchange empties it so that
    // those children can become the next level. The loop ends only after a whole level, so a
    // second match beside the first is still noticed, while a match further down is never reached.
    // `top` itself is not tested.
    for (std::vector<SceneObject*> level{&top}; !found && !level.empty();) {
        for (const SceneObject* parent : std::exchange(level, {})) {
            for (SceneObject* child : parent->ChildSpan()) {
                level.push_back(child);
                if (!match(*child)) continue;
                if (found) where.Fail(fmt::format("both {} and {} fit; write a path", found->Path(), child->Path()));
                found = child;
            }
        }
    }
    return found;
}

/// Looks below the object, then at and below each ancestor in turn.
SceneObject* FindNearest(SceneObject& from, const Match& match, const ContentNode& where) {
    // Each wider scope covers the narrower one again, which is known to have no match by then.
    // From a `Button` under `Panel`, the order is: below `Button`, `Button`, below `Panel`,
    // `Panel`, and so on up to the root.
    for (SceneObject* scope = &from; scope; scope = scope->ParentPointer()) {
        if (SceneObject* found = FindNearestBelow(*scope, match, where)) return found;
        if (match(*scope)) return scope;
    }
    return nullptr;
}

// The returned match keeps only a view of the name, so the text must outlive it.
Match Named(std::string_view name) {
    return [name](const SceneObject& object) { return Strings::EqualsIgnoreCase(object.Name(), name); };
}

// The order of the tests matters: `Element()` is asked for only once the field is known to be a
// `Ref`.
bool IsSceneReference(const FieldInfo& field) {
    return field.type->Kind() == TypeKind::Ref && !field.type->Element().IsA(TypeOf<Asset>()) &&
           !field.attributes.Has<NonSerializedMarker>();
}

}  // namespace

Object* ComponentReader::FindOn(SceneObject& object, const TypeInfo& wanted, const Object* excluded) {
    if (CastTo(wanted, object)) return &object;
    for (const auto& component : object.ComponentSpan()) {
        if (component.get() != excluded && CastTo(wanted, *component)) return component.get();
    }
    return nullptr;
}

// The written fields must be read first, because binding by name skips a reference that already
// has a value.
void ComponentReader::Fill(const ContentNode& fields) {
    const TypedPointer component = Reflect(_component);
    ReadFields(fields, component);
    for (const FieldInfo& field : component.type->Fields()) {
        if (!IsSceneReference(field) || IsWritten(fields, *component.type, field)) continue;
        void* handle = field.Address(component.address);
        // Each field has its own `ReportFaults`, so one name that cannot be bound does not keep
        // the later fields from being tried.
        if (!field.type->GetRef(handle)) ReportFaults([&] { BindByName(fields, field, handle); });
    }
}

void ComponentReader::BindByName(const ContentNode& fields, const FieldInfo& field, void* handle) const {
    SceneObject& object = _component.GetObject();
    const TypeInfo& wanted = field.type->Element();
    // Name and type must fit together: a descendant with the right name but without the wanted
    // type is passed over, and the search goes on below it.
    const Match fits = [&](SceneObject& candidate) {
        return Named(field.Key())(candidate) && FindOn(candidate, wanted);
    };
    if (SceneObject* descendant = FindNearestBelow(object, fits, fields)) {
        field.type->SetRef(handle, FindOn(*descendant, wanted));
        return;
    }
    // This comes before the fallback to the component's own object, so an optional reference stays
    // null even if a component right beside it would fit.
    if (field.attributes.Has<OptionalReference>()) return;

    // Every object is a scene object and has a transform, so taking those would hide a misspelt name.
    const bool fitsAnyObject = CastTo(wanted, object) || CastTo(wanted, object.GetTransform());
    // The component being filled is excluded, or a field of its own type would end up pointing at
    // itself.
    if (Object* own = fitsAnyObject ? nullptr : FindOn(object, wanted, &_component)) {
        field.type->SetRef(handle, own);
    } else {
        fields.Fail(fmt::format("\"{0}\" of the {1} on {2} is unbound: no descendant \"{0}\" has a {3}", field.Key(),
                                Reflect(_component).type->Name(), object.Path(), wanted.Name()));
    }
}

// The text has the form `path:Class`, and either part may be left out. `Door/Handle:Lever` gives
// the path `Door/Handle` and the class `Lever`; `Door/Handle` alone keeps the wanted type;
// `:Lever` has an empty path and goes to `FindHolder`.
Object* ComponentReader::ResolveReference(const ContentNode& node, const TypeInfo& wanted) {
    const std::string_view text = node.AsText();
    if (text.starts_with('@') || wanted.IsA(TypeOf<Asset>())) return ContentReader::ResolveReference(node, wanted);

    const std::string_view path = text.substr(0, text.find(':'));
    const TypeInfo* type = &wanted;
    if (path.size() < text.size()) {
        const std::string_view className = text.substr(path.size() + 1);
        type = FindType(className);
        if (!type) node.Fail(fmt::format("unknown component \"{}\"", className));
    }
    // Without this test an empty text would count as an empty path and quietly bind to the nearest
    // holder of the wanted type.
    if (text.empty()) node.Fail("an empty reference; write null for none");
    SceneObject& object = path.empty() ? FindHolder(node, *type) : FollowPath(node, path);
    Object* target = FindOn(object, *type);
    if (!target) node.Fail(fmt::format("{} has no {}", object.Path(), type->Name()));
    return target;
}

SceneObject& ComponentReader::FollowPath(const ContentNode& node, std::string_view path) const {
    SceneObject* object = &_component.GetObject();
    // Only the very first step may climb to find its name. `Icon` looks around the object and
    // outwards, but `./Icon` looks only below it, because the `.` has used up the first step. A
    // leading `/` starts at the root and has the same effect.
    bool isFirstStep = !path.starts_with('/');
    if (!isFirstStep) object = &object->Root();
    for (const std::string& step : Strings::Split(path, '/', Strings::EmptyParts::Remove)) {
        SceneObject& from = *object;
        if (step == "..") {
            object = from.ParentPointer();
        } else if (step != ".") {
            // A name need not be a direct child: `Panel/Icon` also finds an `Icon` several levels
            // below `Panel`, as long as it is the nearest.
            object = isFirstStep ? FindNearest(from, Named(step), node) : FindNearestBelow(from, Named(step), node);
        }
        // A `..` above the root ends up here as well. `from` is kept because `object` is null by
        // now and the message needs the starting point.
        if (!object) node.Fail(fmt::format("found no object \"{}\" from {}", step, from.Path()));
        isFirstStep = false;
    }
    return *object;
}

/// The component's own object or the nearest ancestor that has one, else the nearest other object.
SceneObject& ComponentReader::FindHolder(const ContentNode& node, const TypeInfo& type) const {
    const Match holds = [&](SceneObject& candidate) { return FindOn(candidate, type) != nullptr; };
    SceneObject& own = _component.GetObject();
    for (SceneObject* object = &own; object; object = object->ParentPointer()) {
        if (holds(*object)) return *object;
    }
    // The object and its ancestors have been ruled out above, so this can only find something
    // beside or below them. Calling it alone would prefer a descendant to the object itself.
    SceneObject* other = FindNearest(own, holds, node);
    if (!other) node.Fail(fmt::format("no object of {} has a {}", own.Root().Name(), type.Name()));
    return *other;
}

}  // namespace Brantel
