#pragma once

// Finding the schema of the field that a rule applies to, which the rules' own .cpp files share. Include it nowhere
// else.

#include <string_view>

#include <fmt/core.h>

#include "json/json_class_info.h"
#include "json/json_errors.h"
#include "json/validation/json_schema.h"

namespace Brantel::AttributeSchemaLookup {

using Type = JsonSchema::Type;

constexpr std::string_view kPropertyNotFound = "Property not found: ";

[[noreturn]] inline void Fail(std::string_view prefix, const JsonFieldInfo& field) {
    throw JsonSchemaGenerationException(fmt::format("{}{}", prefix, field.SerializedName));
}

inline Shared<JsonSchema> Found(Shared<JsonSchema> node, const JsonFieldInfo& field) {
    if (!node) Fail(kPropertyNotFound, field);
    return node;
}

inline Shared<JsonSchema> Property(const JsonSchema& schema, const JsonFieldInfo& field) {
    return Found(schema.GetPropertyOrNull(field.SerializedName), field);
}

inline Shared<JsonSchema> Property(const JsonSchema& schema, const JsonFieldInfo& field, Type type,
                                   std::string_view failure) {
    Shared<JsonSchema> property = schema.GetPropertyOrNull(field.SerializedName);
    if (!property || !property->AllowsType(type)) Fail(failure, field);
    return property;
}

/// The schema of each element of a list or value of a map; otherwise the property's own.
inline Shared<JsonSchema> ValueSchema(const JsonSchema& schema, const JsonFieldInfo& field) {
    const Shared<JsonSchema> property = Property(schema, field);
    const TypeInfo* collection = JsonCollectionType(*field.Field->type);
    if (!collection) return property;
    const bool isList = collection->Kind() == TypeKind::List;
    return Found(isList ? property->GetItemsSchemaOrNull() : property->GetAdditionalPropertiesSchema(), field);
}

inline Shared<JsonSchema> KeySchema(const JsonSchema& schema, const JsonFieldInfo& field) {
    return Found(JsonSchemaExtensions::GetPropertyNamesSchema(*Property(schema, field)), field);
}

}  // namespace Brantel::AttributeSchemaLookup
