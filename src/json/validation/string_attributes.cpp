/*
 * Narrows text fields to a set of constants or to a pattern. Each rule looks up the field's
 * property in the schema of its class and adds to it, and both rules on fixed sets draw their
 * values from EnumSchemaHelper.
 */
#include "json/validation/string_attributes.h"

#include <fmt/core.h>

#include "json/validation/attribute_schema_lookup.h"
#include "json/validation/json_schema.h"
#include "platform/base/diagnostics.h"

namespace Brantel {
namespace {

using AttributeSchemaLookup::Fail;
using AttributeSchemaLookup::Property;
using AttributeSchemaLookup::Type;

}  // namespace

// Asks for the property only for the sake of the type check; the group names do not enter the
// schema.
void AddressableIdsAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    Property(schema, field, Type::String, "Addressable ID must be string: ");
}

void ViewConfigIdsAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    const Shared<JsonSchema> property = Property(schema, field, Type::String, "View config ID must be string: ");
    // The class belongs to a higher layer, so it is known here by name only.
    const TypeInfo* ids = FindType("ViewConfigIds");
    if (!ids) Fail("ViewConfigIds is not described, which is needed for: ", field);
    property->SetEnumValues(EnumSchemaHelper::GetEnumValues(*ids));
}

void EnumSchemaFromAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    const Shared<JsonSchema> property = Property(schema, field);
    JsonList values = EnumSchemaHelper::GetEnumValues(*_provider);
    // Both problems are reported through Diagnostics::Error instead of Fail, and either one leaves
    // the property without an "enum". The type is tested first, so a field of the wrong type is
    // named even if the provider is empty.
    if (!property->AllowsType(Type::String)) {
        Diagnostics::Error(
            fmt::format("Can't add enum values for {}. EnumSchemaFromAttribute has to be used with a string field!",
                        field.SerializedName));
    } else if (values.empty()) {
        Diagnostics::Error(fmt::format("No enum values found for type {}. It needs static or const string fields.",
                                       _provider->Name()));
    } else {
        property->SetEnumValues(std::move(values));
    }
}

// "#1A2B3C" fits the pattern, while "#FFF" and "1A2B3C" do not.
void HexColorStringAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    Property(schema, field, Type::String, "Color string not found: ")->SetPattern(kHexPattern);
}

JsonList EnumSchemaHelper::GetEnumValues(const TypeInfo& type) {
    JsonList values;
    for (const std::string_view constant : type.Constants()) {
        values.Add(constant);
    }
    return values;
}

}  // namespace Brantel
