#pragma once

#include "platform/base/attribute.h"

// The rules that valid game data meets: FIELD(Price, "price", kRequired, MinimumValueAttribute(0)).
// The game never asks them; `JsonSchemaGenerator` turns them into a schema.

namespace Brantel {

class JsonSchema;
struct JsonFieldInfo;

/// A rule on a field.
class JsonPropertyValidationAttribute : public Attribute {
public:
    /// `schema` describes the class that holds the field, and already has a property for each of its fields. Throws
    /// `JsonSchemaGenerationException` if the rule does not suit the field.
    virtual void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const = 0;
};

}  // namespace Brantel
