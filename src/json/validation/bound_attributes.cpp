/*
 * Turns each bound rule of a field into one JSON Schema keyword. A rule looks up the field's
 * property in the schema of its class, settles on the node that the bound belongs to and calls a
 * single setter there, so the properties must exist before a rule runs. A lookup that fails throws
 * with the field's serialized name.
 */
#include "json/validation/bound_attributes.h"

#include <string_view>

#include "json/validation/attribute_schema_lookup.h"
#include "json/validation/json_schema.h"

namespace Brantel {
namespace {

using AttributeSchemaLookup::Property;
using AttributeSchemaLookup::Type;
using AttributeSchemaLookup::ValueSchema;

constexpr std::string_view kArrayNotFound = "Array property not found: ";
constexpr std::string_view kDictionaryNotFound = "Dictionary property not found: ";

}  // namespace

// The bound goes one level down at most: for a list of lists it meets the inner array's node, and
// the setter throws.
void MinimumValueAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    ValueSchema(schema, field)->SetMinimum(_bound);
}

void MaximumValueAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    ValueSchema(schema, field)->SetMaximum(_bound);
}

// The lookup tests the type before the setter does, so a rule on a field that is no list fails
// with the field's name.
void ArrayMinItemsAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    Property(schema, field, Type::Array, kArrayNotFound)->SetMinItems(_minItems);
}

void ArrayMaxItemsAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    Property(schema, field, Type::Array, kArrayNotFound)->SetMaxItems(_maxItems);
}

void DictionaryMinItemsAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    Property(schema, field, Type::Object, kDictionaryNotFound)->SetMinProperties(_minItems);
}

void DictionaryMaxItemsAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    Property(schema, field, Type::Object, kDictionaryNotFound)->SetMaxProperties(_maxItems);
}

}  // namespace Brantel
