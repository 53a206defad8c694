#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object_recipe.h"

namespace Brantel {

/// Builds the inert objects of a template or scene file in two steps, so that every object is there before the first
/// reference is looked for.
class TemplateBuilder {
public:
    /// Makes the objects and their components.
    explicit TemplateBuilder(const ObjectRecipe& recipe);

    SceneObject& Root() const { return *_root; }
    void FillComponents();

private:
    struct Unfilled {
        Ref<Component> component;
        ContentNode fields;
    };

    void Build(const ObjectRecipe& recipe, SceneObject& object);
    static void ApplyProperty(const ContentNode& value, SceneObject& object);
    void AddComponents(const ObjectRecipe& recipe, SceneObject& object);
    static SceneObject& ObjectFor(const ObjectRecipe& child, SceneObject& parent);

    Ref<SceneObject> _root;
    std::vector<Unfilled> _unfilled;
};

}  // namespace Brantel
