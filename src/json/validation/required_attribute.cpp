/*
 * Turns "this key must be present" into schema rules, either outright or depending on a sibling
 * field. The conditional form adds an "if" and "then" pair to the schema of the class rather than
 * to the field's property.
 */
#include "json/validation/required_attribute.h"

#include <algorithm>

#include <fmt/core.h>

#include "json/field_flag_attributes.h"
#include "json/json_class_info.h"
#include "json/validation/attribute_schema_lookup.h"
#include "json/validation/json_schema.h"

namespace Brantel {
namespace {

using AttributeSchemaLookup::Fail;

}  // namespace

constinit const RequiredAttribute kRequired;

void RequiredAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    schema.AddRequired(field.SerializedName);
    field.IsRequired = true;
}

void RequiredIfAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    const std::span<const FieldInfo> siblings = field.Field->declaringType->Fields();
    const auto condition = std::ranges::find(siblings, ConditionFieldPath, &FieldInfo::name);
    // A condition that names no field of the class could build no rule, and going on would read through a missing
    // field; the schema's author gets the field's name instead.
    if (condition == siblings.end()) Fail(fmt::format("Condition field {} not found for: ", ConditionFieldPath), field);

    const TypeInfo& conditionType = JsonContentType(*condition->type);
    // The "const" must look as the value does in JSON. If 2 is the enum member Timed and the field
    // is written as text, the rule expects "Timed"; otherwise it expects 2.
    const bool byName = conditionType.Kind() == TypeKind::Enum && condition->attributes.Has<EnumAsStringAttribute>() &&
                        ReferenceValue.AsInteger();
    const auto expected = JsonSchema::Create();
    JsonSchemaExtensions::SetConstValue(*expected,
                                        byName ? conditionType.EnumName(*ReferenceValue.AsInteger()) : ReferenceValue);
    const auto requirement = JsonSchema::Create();
    requirement->AddRequired(field.SerializedName);

    // A schema has room for a single "if", so each rule becomes its own member of "allOf". The
    // condition goes in under its serialized name, since that is the key found in JSON.
    const auto rule = JsonSchema::Create();
    JsonSchemaExtensions::If(*rule, JsonClassInfo::GetSerializedName(*condition), expected);
    JsonSchemaExtensions::Then(*rule, requirement);
    JsonSchemaExtensions::AddAllOf(schema, {rule});
}

}  // namespace Brantel
