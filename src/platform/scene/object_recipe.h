#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/content_node.h"

namespace Brantel {

class SceneObject;
class TypeInfo;

/// One object of a template or scene, with all that it extends laid over each other, before anything is built.
/// Components are named by their class, and a name also matches a subclass.
class ObjectRecipe {
public:
    /// Adds what content cannot spell, such as the nodes of a model. It gets the bare object; children and components
    /// that it makes are then filled in by recipes of the same name or class, and can be referred to.
    using Builder = std::function<void(SceneObject&)>;

    const std::string& Name() const { return _name; }
    /// Only there to be extended, and so never built by itself.
    bool IsAbstract() const;

    bool HasComponent(std::string_view component) const;
    /// This object if it has the component, else the first descendant that does, else null.
    ObjectRecipe* FindWith(std::string_view component);
    /// Adds the component unless it is there, and lays the map `fields` over its fields.
    void SetFields(std::string_view component, const ContentNode& fields);
    void SetField(std::string_view component, std::string_view field, const ContentNode& value);
    /// Sets the field on the object that `FindWith` finds, or else on this one.
    void SetNearestField(std::string_view component, std::string_view field, const ContentNode& value);
    /// Replaces the builder that the same shorthand set in a template further down.
    void SetBuilder(const ContentNode& shorthand, Builder builder);

private:
    friend class RecipeReader;
    friend class TemplateBuilder;

    struct ComponentRecipe {
        const TypeInfo* type;
        /// Tells two components of one class apart: what follows "#" in the key.
        std::string label;
        ContentNode fields;
    };
    struct BuildStep {
        ContentNode shorthand;
        Builder builder;
    };

    static const TypeInfo& ComponentClass(std::string_view name, const ContentNode& where);

    ComponentRecipe* FindComponent(const TypeInfo& type, std::string_view label);
    void MergeComponent(const TypeInfo& type, std::string_view label, const ContentNode& fields);
    ObjectRecipe* FindChild(std::string_view name);
    ObjectRecipe& ChildToOverride(const ContentNode& where, std::string_view path);
    void Merge(const ObjectRecipe& other);

    std::string _name;
    /// Stands for a descendant, at any depth, that a builder makes.
    bool _isBuiltElsewhere = false;
    /// A map of "name", "active", "layer" and "tag"; its place is where the object was last written.
    ContentNode _properties = ContentNode().MakeMap();
    /// A map from a key of the template's own to "descendant:key".
    ContentNode _exposed = ContentNode().MakeMap();
    std::vector<ComponentRecipe> _components;
    std::vector<BuildStep> _buildSteps;
    std::vector<ObjectRecipe> _children;
};

/// Adds a key to those that an object of a template may have. Declare one at namespace scope:
///
///     const TemplateShorthand kSprite("sprite", "Image", "sprite");
///     const TemplateShorthand kRect("rect", &ExpandRect);
///
/// It is applied after the object's "extends", "components" and "children".
class TemplateShorthand {
public:
    using Expand = std::function<void(const ContentNode& value, ObjectRecipe& object)>;

    /// `expand` calls `value.Fail` for a bad value.
    TemplateShorthand(std::string_view key, Expand expand);
    /// Stands for one field, which it sets with `SetNearestField`.
    TemplateShorthand(std::string_view key, std::string_view component, std::string_view field);

    /// Null for an unknown key.
    static const Expand* Find(std::string_view key);
};

}  // namespace Brantel
