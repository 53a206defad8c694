#pragma once

#include "json/validation/json_schema.h"

namespace Brantel {

struct JsonFieldInfo;

/// Builds the schema of a data class from its mapped fields and their validation attributes.
class JsonSchemaGenerator {
public:
    /// A whole document, with every class that the type reaches under "definitions".
    static Shared<JsonSchema> Generate(const TypeInfo& type);

private:
    Shared<JsonSchema> ValueSchema(const TypeInfo& declared, const JsonFieldInfo& field);
    Shared<JsonSchema> CollectionSchema(const TypeInfo& collection, const JsonFieldInfo& field);
    void Define(const TypeInfo& type);

    Shared<JsonSchema> _root = JsonSchema::Create();
};

}  // namespace Brantel
