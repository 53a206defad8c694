/*
 * Lays templates over each other in memory, so that a later layer wins over an earlier one. The
 * field setters that shorthands use end in `MergeComponent`, which adds a component or fills one
 * that is there, and `Merge` sends the parts of a whole recipe through the same methods.
 * Shorthands put themselves into one map as they are constructed and are looked up by key.
 * Pointers and references to recipes point into vectors, so they hold only until that vector next
 * changes.
 */
#include "platform/scene/object_recipe.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "platform/base/type.h"
#include "platform/scene/component.h"

namespace Brantel {
namespace {

std::map<std::string, TemplateShorthand::Expand, std::less<>>& Shorthands() {
    // A local static is built on first use, so a shorthand in another source file can register
    // before the statics of this file are initialized.
    static std::map<std::string, TemplateShorthand::Expand, std::less<>> shorthands;
    return shorthands;
}

// `SetField` does not search the descendants, so a position lands on this very object. A subclass
// of Transform that is already there takes the field.
const TemplateShorthand kPosition("position", [](const ContentNode& value, ObjectRecipe& object) {
    object.SetField("Transform", "position", value);
});
const TemplateShorthand kRotation("rotation", [](const ContentNode& value, ObjectRecipe& object) {
    object.SetField("Transform", "rotation", value);
});
const TemplateShorthand kScale("scale", [](const ContentNode& value, ObjectRecipe& object) {
    object.SetField("Transform", "scale", value);
});

}  // namespace

const TypeInfo& ObjectRecipe::ComponentClass(std::string_view name, const ContentNode& where) {
    const TypeInfo* type = FindType(name);
    if (!type) where.Fail(fmt::format("unknown component \"{}\"", name));
    if (!type->IsA(TypeOf<Component>())) where.Fail(fmt::format("{} is no component", name));
    return *type;
}

bool ObjectRecipe::IsAbstract() const {
    const ContentNode* abstract = _properties.Find("abstract");
    return abstract && abstract->AsBool();
}

bool ObjectRecipe::HasComponent(std::string_view component) const {
    const TypeInfo* type = FindType(component);
    return type && std::ranges::any_of(_components, [&](const ComponentRecipe& own) { return own.type->IsA(*type); });
}

// Searches depth first: with children A and B, a match anywhere below A wins over B itself.
ObjectRecipe* ObjectRecipe::FindWith(std::string_view component) {
    if (HasComponent(component)) return this;
    for (ObjectRecipe& child : _children) {
        if (ObjectRecipe* found = child.FindWith(component)) return found;
    }
    return nullptr;
}

void ObjectRecipe::SetFields(std::string_view component, const ContentNode& fields) {
    MergeComponent(ComponentClass(component, fields), "", fields);
}

void ObjectRecipe::SetField(std::string_view component, std::string_view field, const ContentNode& value) {
    ContentNode fields = value.MakeMap();
    fields.Set(field, value);
    SetFields(component, fields);
}

void ObjectRecipe::SetNearestField(std::string_view component, std::string_view field, const ContentNode& value) {
    ObjectRecipe* holder = FindWith(component);
    (holder ? holder : this)->SetField(component, field, value);
}

void ObjectRecipe::SetBuilder(const ContentNode& shorthand, Builder builder) {
    // The new step goes to the end: after a and b, setting a again leaves b, a.
    std::erase_if(_buildSteps, [&](const BuildStep& step) { return step.shorthand.Key() == shorthand.Key(); });
    _buildSteps.push_back({shorthand, std::move(builder)});
}

/// The component of that very class, or else one of a class above or below it.
ObjectRecipe::ComponentRecipe* ObjectRecipe::FindComponent(const TypeInfo& type, std::string_view label) {
    ComponentRecipe* related = nullptr;
    for (ComponentRecipe& component : _components) {
        if (component.label != label) continue;
        if (component.type == &type) return &component;
        if (!related && (component.type->IsA(type) || type.IsA(*component.type))) related = &component;
    }
    return related;
}

void ObjectRecipe::MergeComponent(const TypeInfo& type, std::string_view label, const ContentNode& fields) {
    if (!fields.IsMap()) fields.Fail("expected a map of fields");
    ComponentRecipe* present = FindComponent(type, label);
    if (!present) return _components.push_back({&type, std::string(label), fields});
    // The more derived class wins, whichever layer names it: a subclass laid over its base narrows
    // the type, while a base laid over its subclass only adds fields.
    if (type.IsA(*present->type)) present->type = &type;
    present->fields.Merge(fields);
}

ObjectRecipe* ObjectRecipe::FindChild(std::string_view name) {
    const auto found = std::ranges::find(_children, name, &ObjectRecipe::_name);
    return found == _children.end() ? nullptr : &*found;
}

/// Follows a path, each of whose names is that of the nearest descendant.
ObjectRecipe& ObjectRecipe::ChildToOverride(const ContentNode& where, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    ObjectRecipe* found = nullptr;
    for (std::vector<ObjectRecipe*> level{this}; !found && !level.empty();) {
        // `exchange` hands over one level while `level` fills with the next. A level is searched
        // to its end even after a match, so two equal names at one depth are a fault, while a
        // deeper one is not looked at.
        for (ObjectRecipe* parent : std::exchange(level, {})) {
            for (ObjectRecipe& child : parent->_children) {
                level.push_back(&child);
                if (child._name != name) continue;
                if (found) where.Fail(fmt::format("two descendants are named \"{}\"; write a path", name));
                found = &child;
            }
        }
    }
    // No recipe has the name, so a placeholder goes right below this object, for something that a
    // builder makes at whatever depth.
    if (!found) {
        found = &_children.emplace_back();
        found->_name = name;
        found->_isBuiltElsewhere = true;
        found->_properties = where.MakeMap();
    }
    return name.size() == path.size() ? *found : found->ChildToOverride(where, path.substr(name.size() + 1));
}

// Leaves `_name` alone and takes `other` as the upper layer: its values win, and its new children
// are copied in after those already here.
void ObjectRecipe::Merge(const ObjectRecipe& other) {
    _properties.Merge(other._properties);
    _exposed.Merge(other._exposed);
    for (const ComponentRecipe& component : other._components) {
        MergeComponent(*component.type, component.label, component.fields);
    }
    for (const BuildStep& step : other._buildSteps) {
        SetBuilder(step.shorthand, step.builder);
    }
    for (const ObjectRecipe& child : other._children) {
        ObjectRecipe* present = FindChild(child._name);
        present ? present->Merge(child) : _children.push_back(child);
    }
}

TemplateShorthand::TemplateShorthand(std::string_view key, Expand expand) {
    // For a shorthand at namespace scope, a duplicate throws during static initialization, where
    // nothing can catch it, so the program ends at startup.
    if (!Shorthands().emplace(key, std::move(expand)).second) {
        throw InvalidOperationException(fmt::format("Two template shorthands are named \"{}\".", key));
    }
}

// The lambda outlives the arguments, so it keeps strings of its own rather than the views.
TemplateShorthand::TemplateShorthand(std::string_view key, std::string_view component, std::string_view field)
    : TemplateShorthand(key, [component = std::string(component), field = std::string(field)](const ContentNode& value,
                                                                                              ObjectRecipe& object) {
          object.SetNearestField(component, field, value);
      }) {}

const TemplateShorthand::Expand* TemplateShorthand::Find(std::string_view key) {
    const auto found = Shorthands().find(key);
    return found == Shorthands().end() ? nullptr : &found->second;
}

}  // namespace Brantel
