/*
 * Builds a tree of inert objects from a recipe, then fills in their components. The constructor
 * walks the recipe and queues each component with its fields; FillComponents must follow once the
 * tree stands, because fields may refer to any object in it. Faults are reported against the
 * content, and the rest of the build goes on.
 */
#include "platform/scene/template_builder.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/scene/component_reader.h"
#include "platform/scene/layer_table.h"
#include "platform/scene/needs_transform.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace Brantel {
namespace {

// Climbs from the component's own type to its bases. A transform that already fits is kept, so a
// derived type's more specific kind also serves a base that asks for a general one.
void ProvideTransform(const TypeInfo& component, SceneObject& object) {
    for (const TypeInfo* type = &component; type != nullptr; type = type->Base()) {
        const auto* needed = type->Attributes().Find<NeedsTransform>();
        if (needed && !CastTo(*needed->Kind, object.GetTransform())) object.AddComponent(*needed->Kind);
    }
}

}  // namespace

TemplateBuilder::TemplateBuilder(const ObjectRecipe& recipe) : _root(World::CreateTemplate(recipe.Name())) {
    Build(recipe, *_root);
}

// The order matters: builders run first, so the recipe's own properties override what they set,
// and components they added can be claimed rather than doubled.
void TemplateBuilder::Build(const ObjectRecipe& recipe, SceneObject& object) {
    for (const ObjectRecipe::BuildStep& step : recipe._buildSteps) {
        try {
            step.builder(object);
        } catch (const std::exception& error) {
            step.shorthand.Report(error.what());
        }
    }
    for (const ContentNode& property : recipe._properties.Members()) {
        ReportFaults([&] { ApplyProperty(property, object); });
    }
    AddComponents(recipe, object);
    // The objects that builders make may lie below any of the others, so they are looked for last.
    for (const bool builtElsewhere : {false, true}) {
        for (const ObjectRecipe& child : recipe._children) {
            if (child._isBuiltElsewhere == builtElsewhere)
                ReportFaults([&] { Build(child, ObjectFor(child, object)); });
        }
    }
}

void TemplateBuilder::ApplyProperty(const ContentNode& value, SceneObject& object) {
    if (value.Key() == "name") object.SetName(value.AsText());
    if (value.Key() == "tag") object.SetTag(value.AsText());
    if (value.Key() == "active") object.SetActive(value.AsBool());
    // Goes down the tree because builders may already have made objects below. Children made later
    // copy the layer from their parent.
    if (value.Key() == "layer") object.SetLayerRecursively(LayerTable::Read(value));
}

SceneObject& TemplateBuilder::ObjectFor(const ObjectRecipe& child, SceneObject& parent) {
    if (child._isBuiltElsewhere) {
        const Ref<SceneObject> built = parent.FindDescendant(child.Name());
        if (!built) child._properties.Fail(fmt::format("{} has no descendant \"{}\"", parent.Path(), child.Name()));
        return *built;
    }
    if (const Ref<SceneObject> built = parent.Find(child.Name())) return *built;
    SceneObject& object = *SceneObject::Create(child.Name(), parent);
    // Only a starting value, since the child's own "layer" is applied afterwards in Build.
    object.SetLayer(parent.Layer());
    return object;
}

void TemplateBuilder::AddComponents(const ObjectRecipe& recipe, SceneObject& object) {
    // Transforms are settled before the components are listed, as a replacement would leave the
    // list pointing at a retired one.
    for (const ObjectRecipe::ComponentRecipe& wanted : recipe._components) {
        ProvideTransform(*wanted.type, object);
    }
    std::vector<Ref<Component>> unclaimed = object.GetComponents<Component>();
    for (const ObjectRecipe::ComponentRecipe& wanted : recipe._components) {
        const auto present = std::ranges::find_if(
            unclaimed, [&](const Ref<Component>& component) { return component && CastTo(*wanted.type, *component); });
        if (present != unclaimed.end()) {
            // Clearing the slot means each component is claimed once: with one present and two
            // wanted of a type, the first entry takes it and the second adds another.
            _unfilled.push_back({std::exchange(*present, nullptr), wanted.fields});
        } else if (wanted.type->CanCreate()) {
            _unfilled.push_back({object.AddComponent(*wanted.type), wanted.fields});
        } else {
            wanted.fields.Report(fmt::format("a {} cannot be constructed; name a subclass", wanted.type->Name()));
        }
    }
}

void TemplateBuilder::FillComponents() {
    // A component queued earlier may have gone since, such as a transform that was replaced.
    std::erase_if(_unfilled, [](const Unfilled& unfilled) { return !unfilled.component; });
    for (const auto& [component, fields] : _unfilled) {
        ComponentReader(*component).Fill(fields);
        if (const Ref<Transform> transform = component.As<Transform>()) {
            // Filling bypasses the setters, so the cached world values must be marked stale here.
            TypeOf<Transform>().NotifyChanged(transform.Get());
        }
    }
    // A separate pass, so that each component's after-load step runs when the fields of all the
    // others are filled.
    for (const auto& [component, fields] : std::exchange(_unfilled, {})) {
        try {
            const TypedPointer filled = Reflect(*component);
            filled.type->AfterLoad(filled.address);
        } catch (const std::exception& error) {
            fields.Report(error.what());
        }
    }
}

}  // namespace Brantel
