#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// The base of a named set of colours, sprites and text styles for one kind of widget.
struct UIColorSchema {
    virtual ~UIColorSchema() = default;

    /// Unique within its group, in any case.
    std::string ID;
};

/// The schemas of one class, each of which names it as its "type" in content. The group names that class as its
/// "schemaType", so that it knows it while it is still empty.
class UIColorSchemaGroup final : public ConfigAsset {
public:
    /// The class of "schemaType"; where that is not given, that of the first schema, and `void` while it has none.
    std::type_index GetSchemaType() const;
    /// These two ignore case, and give null for an unknown id.
    Shared<UIColorSchema> GetSchema(std::string_view id) const;
    Shared<UIColorSchema> GetDefaultSchema(std::string_view id) const;
    /// One class of group serves every schema type here, so this is the same for all groups.
    std::type_index GetGroupType() const { return typeid(UIColorSchemaGroup); }
    /// Adds those that the list lacks, defaults first.
    void GetAllSchemaIDs(std::vector<std::string>& ids) const;
    std::vector<std::string> GetAllSchemaIDs() const {
        std::vector<std::string> ids;
        GetAllSchemaIDs(ids);
        return ids;
    }
    /// Replaces a schema of the same id. One that is not of the schema type is refused with an error.
    void AddSchema(Shared<UIColorSchema> schema, bool asDefault);

private:
    DESCRIBED(UIColorSchemaGroup);

    const TypeInfo* SchemaTypeInfo() const;

    std::string _schemaType;
    std::vector<Shared<UIColorSchema>> _schemas;
    std::vector<Shared<UIColorSchema>> _defaultSchemas;
};

/// All groups of schemas: the asset `ui_color_schemas`.
class UIColorSchemaCollection final : public ConfigAsset {
public:
    /// Null if there is none.
    Shared<UIColorSchema> Get(std::string_view id, std::type_index type) const;
    /// Null also for a schema that is not a `T`.
    template <class T>
    Shared<T> Get(std::string_view id) const {
        return Get(id, typeid(T)).template As<T>();
    }
    /// The first group whose schemas are of that class; else the first whose schemas or whose own class it is.
    Shared<UIColorSchemaGroup> GetGroup(std::type_index type) const;
    /// The group of the schemas of class `T`.
    template <class T>
    Shared<UIColorSchemaGroup> GetGroup() const {
        return GetGroup(typeid(T));
    }
    /// The ids of `GetGroup(type)`; none without one.
    std::vector<std::string> GetGroupSchemas(std::type_index type) const;
    template <class T>
    std::vector<std::string> GetGroupSchemas() const {
        return GetGroupSchemas(typeid(T));
    }
    std::vector<std::string> GetAllSchemaIDs() const;

private:
    DESCRIBED(UIColorSchemaCollection);

    std::vector<Shared<UIColorSchemaGroup>> _groups;
};

/// Serves the schemas; see `UIManager::Schemas`. The shared scene's setup hands it the collection as it starts.
class UIColorSchemaProvider final : public Component {
public:
    /// Null if there is none.
    Shared<UIColorSchema> Get(std::string_view id, std::type_index type) const { return _schemas->Get(id, type); }
    template <class T>
    Shared<T> Get(std::string_view id) const {
        return Get(id, typeid(T)).template As<T>();
    }
    template <class T>
    std::vector<std::string> GetGroupSchemas() const {
        return _schemas->GetGroupSchemas(typeid(T));
    }
    std::vector<std::string> GetAllSchemaIDs() const { return _schemas->GetAllSchemaIDs(); }
    void SetSchemas(Shared<UIColorSchemaCollection> schemas) { _schemas = std::move(schemas); }
    const Shared<UIColorSchemaCollection>& Schemas() const { return _schemas; }

private:
    DESCRIBED(UIColorSchemaProvider);

    Shared<UIColorSchemaCollection> _schemas;
};

}  // namespace Brantel::Vovezur
