#include "ui/widgets/colors/color_schemas.h"

#include <algorithm>
#include <utility>

#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {
namespace {

using Schemas = std::vector<Shared<UIColorSchema>>;

auto HasId(std::string_view id) {
    return [id](const Shared<UIColorSchema>& schema) { return Strings::EqualsIgnoreCase(schema->ID, id); };
}

// Schemas and groups are looked up in their lists, the first of a kind winning, rather than in maps built at the first
// lookup: a repeated id or schema type, which content may hold, would stop such a map's building midway with an error
// at that lookup, and every schema or group after the repeat would never be found.
Shared<UIColorSchema> FindIn(const Schemas& schemas, std::string_view id) {
    const auto found = std::ranges::find_if(schemas, HasId(id));
    return found == schemas.end() ? nullptr : *found;
}

}  // namespace

DESCRIBE(UIColorSchema) {
    FIELD(ID);
}

DESCRIBE(UIColorSchemaGroup) {
    FIELD(_schemaType);
    FIELD(_schemas);
    FIELD(_defaultSchemas);
}

DESCRIBE(UIColorSchemaCollection) {
    FIELD(_groups);
}

DESCRIBE(UIColorSchemaProvider) {
    FIELD(_schemas);
}

const TypeInfo* UIColorSchemaGroup::SchemaTypeInfo() const {
    if (!_schemaType.empty()) {
        if (const TypeInfo* declared = FindType(_schemaType)) return declared;
    }
    const Schemas& schemas = _schemas.empty() ? _defaultSchemas : _schemas;
    return schemas.empty() ? nullptr : Reflect(*schemas.front()).type;
}

std::type_index UIColorSchemaGroup::GetSchemaType() const {
    const TypeInfo* type = SchemaTypeInfo();
    return type != nullptr ? std::type_index(type->Id()) : std::type_index(typeid(void));
}

Shared<UIColorSchema> UIColorSchemaGroup::GetSchema(std::string_view id) const {
    const Shared<UIColorSchema> schema = FindIn(_schemas, id);
    return schema ? schema : GetDefaultSchema(id);
}

Shared<UIColorSchema> UIColorSchemaGroup::GetDefaultSchema(std::string_view id) const {
    return FindIn(_defaultSchemas, id);
}

void UIColorSchemaGroup::GetAllSchemaIDs(std::vector<std::string>& ids) const {
    for (const Schemas* schemas : {&_defaultSchemas, &_schemas}) {
        for (const Shared<UIColorSchema>& schema : *schemas) {
            if (std::ranges::count(ids, schema->ID) == 0) ids.push_back(schema->ID);
        }
    }
}

void UIColorSchemaGroup::AddSchema(Shared<UIColorSchema> schema, bool asDefault) {
    const TypeInfo* type = SchemaTypeInfo();
    if (type != nullptr && !Reflect(*schema).type->IsA(*type)) {
        return AppLegacyLoggers::Instance().UI.ErrorFormat(
            "Trying to add a schema of the wrong type. Should be T instead of {0}", Reflect(*schema).type->Name());
    }
    // A schema of an id that the group has already takes the old one's place in both lists. Kept beside it, the two
    // would be found by turns depending on which list a lookup read first, and a designer's replacement could go
    // unseen.
    std::erase_if(_schemas, HasId(schema->ID));
    std::erase_if(_defaultSchemas, HasId(schema->ID));
    (asDefault ? _defaultSchemas : _schemas).push_back(std::move(schema));
}

Shared<UIColorSchemaGroup> UIColorSchemaCollection::GetGroup(std::type_index type) const {
    auto found = std::ranges::find(_groups, type, [](const auto& group) { return group->GetSchemaType(); });
    if (found == _groups.end()) {
        found = std::ranges::find(_groups, type, [](const auto& group) { return group->GetGroupType(); });
    }
    return found == _groups.end() ? nullptr : *found;
}

Shared<UIColorSchema> UIColorSchemaCollection::Get(std::string_view id, std::type_index type) const {
    const auto group = std::ranges::find(_groups, type, [](const auto& found) { return found->GetSchemaType(); });
    return group == _groups.end() ? nullptr : (*group)->GetSchema(id);
}

std::vector<std::string> UIColorSchemaCollection::GetGroupSchemas(std::type_index type) const {
    std::vector<std::string> ids;
    if (const Shared<UIColorSchemaGroup> group = GetGroup(type)) group->GetAllSchemaIDs(ids);
    return ids;
}

std::vector<std::string> UIColorSchemaCollection::GetAllSchemaIDs() const {
    std::vector<std::string> ids;
    for (const Shared<UIColorSchemaGroup>& group : _groups) {
        group->GetAllSchemaIDs(ids);
    }
    return ids;
}

}  // namespace Brantel::Vovezur
