#pragma once

#include "platform/assets/content_reader.h"
#include "platform/scene/component.h"

namespace Brantel {

/// Reads the fields of one component of a template, and finds the objects that its references name.
class ComponentReader : public ContentReader {
public:
    explicit ComponentReader(Component& component) : _component(component) {}

    /// Also binds each reference that `fields` leaves out to the descendant of the field's name.
    void Fill(const ContentNode& fields);

    /// The object itself or its first component, whichever is a `wanted`; else null.
    static Object* FindOn(SceneObject& object, const TypeInfo& wanted, const Object* excluded = nullptr);

protected:
    Object* ResolveReference(const ContentNode& node, const TypeInfo& wanted) override;

private:
    void BindByName(const ContentNode& fields, const FieldInfo& field, void* handle) const;
    SceneObject& FollowPath(const ContentNode& node, std::string_view path) const;
    SceneObject& FindHolder(const ContentNode& node, const TypeInfo& type) const;

    Component& _component;
};

}  // namespace Brantel
