/*
 * Turns the validation attributes of a field into keywords of a JSON schema. Each AddConstraint
 * gets the schema of the class that holds the field, finds the node that its rule belongs to
 * through the lookup helpers at the top, and sets the keyword there. The node may be the field's
 * property, the schema of its elements or that of its keys. A lookup that fails throws with the
 * field's serialized name, so the rules can use the node without testing it.
 */
#include "json/validation/validation_attributes.h"

#include <algorithm>

#include <fmt/core.h>

#include "json/json_class_info.h"
#include "json/json_errors.h"
#include "json/validation/json_schema.h"
#include "platform/base/diagnostics.h"

namespace Brantel {
namespace {

using Type = JsonSchema::Type;

constexpr std::string_view kPropertyNotFound = "Property not found: ";
constexpr std::string_view kArrayNotFound = "Array property not found: ";
constexpr std::string_view kDictionaryNotFound = "Dictionary property not found: ";

// Being [[noreturn]], it lets callers go on after their test as if the tested pointer were set.
[[noreturn]] void Fail(std::string_view prefix, const JsonFieldInfo& field) {
    throw JsonSchemaGenerationException(fmt::format("{}{}", prefix, field.SerializedName));
}

Shared<JsonSchema> Found(Shared<JsonSchema> node, const JsonFieldInfo& field) {
    if (!node) Fail(kPropertyNotFound, field);
    return node;
}

Shared<JsonSchema> Property(const JsonSchema& schema, const JsonFieldInfo& field) {
    return Found(schema.GetPropertyOrNull(field.SerializedName), field);
}

// A missing property and one of the wrong type give the same message, which the caller words for
// its own rule.
Shared<JsonSchema> Property(const JsonSchema& schema, const JsonFieldInfo& field, Type type, std::string_view failure) {
    Shared<JsonSchema> property = schema.GetPropertyOrNull(field.SerializedName);
    if (!property || !property->AllowsType(type)) Fail(failure, field);
    return property;
}

/// The schema of each element of a list or value of a map; otherwise the property's own.
Shared<JsonSchema> ValueSchema(const JsonSchema& schema, const JsonFieldInfo& field) {
    const Shared<JsonSchema> property = Property(schema, field);
    const TypeInfo* collection = JsonCollectionType(*field.Field->type);
    if (!collection) return property;
    // Goes down one level only: a list keeps its element schema under "items", a map its value
    // schema under "additionalProperties".
    const bool isList = collection->Kind() == TypeKind::List;
    return Found(isList ? property->GetItemsSchemaOrNull() : property->GetAdditionalPropertiesSchema(), field);
}

// The keys of a map are described by a schema of their own, apart from the one for its values.
Shared<JsonSchema> KeySchema(const JsonSchema& schema, const JsonFieldInfo& field) {
    return Found(JsonSchemaExtensions::GetPropertyNamesSchema(*Property(schema, field)), field);
}

}  // namespace

// Constant initialization makes this ready before any dynamic initializer runs, so static field
// descriptions in other source files can refer to it in whatever order they are set up.
constinit const RequiredAttribute kRequired;

void RequiredAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    // The schema of the class lists the key, not the property, because a property's schema is not
    // applied when its key is absent.
    schema.AddRequired(field.SerializedName);
    field.IsRequired = true;
}

void RequiredIfAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    const std::span<const FieldInfo> siblings = field.Field->declaringType->Fields();
    // The condition is given by its declared name and looked up among the fields of the same class
    // only; its serialized name is fetched further down for the rule.
    const auto condition = std::ranges::find(siblings, ConditionFieldPath, &FieldInfo::name);
    if (condition == siblings.end()) Fail(fmt::format("Condition field {} not found for: ", ConditionFieldPath), field);

    const TypeInfo& conditionType = JsonContentType(*condition->type);
    // An enum written as text needs its name in the "const": a reference value of 2 for a member
    // Timed becomes "Timed". Without the attribute, or with a reference value that is no integer,
    // the value is used as it stands.
    const bool byName = conditionType.Kind() == TypeKind::Enum && condition->attributes.Has<EnumAsStringAttribute>() &&
                        ReferenceValue.AsInteger();
    const auto expected = JsonSchema::Create();
    JsonSchemaExtensions::SetConstValue(*expected,
                                        byName ? conditionType.EnumName(*ReferenceValue.AsInteger()) : ReferenceValue);
    const auto requirement = JsonSchema::Create();
    requirement->AddRequired(field.SerializedName);

    // The finished rule reads: if the condition's key has the expected value, then this field's
    // key is required. It goes into "allOf" because a schema holds one "if" only, and several
    // fields of a class may have conditions.
    const auto rule = JsonSchema::Create();
    JsonSchemaExtensions::If(*rule, JsonClassInfo::GetSerializedName(*condition), expected);
    JsonSchemaExtensions::Then(*rule, requirement);
    JsonSchemaExtensions::AddAllOf(schema, {rule});
}

// On a list of prices, a bound of 0 applies to each price and not to the length of the list.
void MinimumValueAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    ValueSchema(schema, field)->SetMinimum(_bound);
}

void MaximumValueAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    ValueSchema(schema, field)->SetMaximum(_bound);
}

// Here the property itself is wanted, not its elements, and it must allow an array.
void ArrayMinItemsAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    Property(schema, field, Type::Array, kArrayNotFound)->SetMinItems(_minItems);
}

void ArrayMaxItemsAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    Property(schema, field, Type::Array, kArrayNotFound)->SetMaxItems(_maxItems);
}

// A map is an object in JSON, so its size is bounded by the number of properties.
void DictionaryMinItemsAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    Property(schema, field, Type::Object, kDictionaryNotFound)->SetMinProperties(_minItems);
}

void DictionaryMaxItemsAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    Property(schema, field, Type::Object, kDictionaryNotFound)->SetMaxProperties(_maxItems);
}

// Adds no keyword: the lookup is made only so that a field that is not text throws. The group
// names stay readable through GroupNames.
void AddressableIdsAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    Property(schema, field, Type::String, "Addressable ID must be string: ");
}

void ViewConfigIdsAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    const Shared<JsonSchema> property = Property(schema, field, Type::String, "View config ID must be string: ");
    // The class belongs to a higher layer, so it is known here by name only.
    const TypeInfo* ids = FindType("ViewConfigIds");
    // Without the description there would be no constants to offer, so generation stops here.
    if (!ids) Fail("ViewConfigIds is not described, which is needed for: ", field);
    property->SetEnumValues(EnumSchemaHelper::GetEnumValues(*ids));
}

void TypedKeyReferenceAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    const TypeInfo* collection = JsonCollectionType(*field.Field->type);
    // The choice of keys counts only for a map. On a list or a plain field the reference goes to
    // the values, even if keys were asked for.
    const bool byKey = _referenceByKey && collection && collection->Kind() == TypeKind::Map;
    (byKey ? KeySchema(schema, field) : ValueSchema(schema, field))->SetBrantelClassReference(*_referencedType);
}

void ReferenceableAsAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    Property(schema, field)->SetBrantelReferenceable(*_referencedType);
}

// The class comes from the map's value type, so the attribute needs no argument. The key schema is
// looked up before ValueType is read, so a field without one throws first.
void ReferenceableDictionaryAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    KeySchema(schema, field)->SetBrantelReferenceable(*field.ValueType);
}

void EnumSchemaFromAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    const Shared<JsonSchema> property = Property(schema, field);
    JsonList values = EnumSchemaHelper::GetEnumValues(*_provider);
    // Neither problem throws here: it is reported, and the property stays without an "enum".
    // Testing the type first means that a wrong field is named even when the provider has no
    // constants.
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

// The field must allow text. The pattern is anchored at both ends, so "#1A2B3C" fits and
// "#1A2B3C4D" does not.
void HexColorStringAttribute::AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const {
    Property(schema, field, Type::String, "Color string not found: ")->SetPattern(kHexPattern);
}

// Keeps the order in which the class lists its constants. A class without any gives an empty list,
// which the caller has to deal with.
JsonList EnumSchemaHelper::GetEnumValues(const TypeInfo& type) {
    JsonList values;
    for (const std::string_view constant : type.Constants()) {
        values.Add(constant);
    }
    return values;
}

}  // namespace Brantel
