/*
 * Builds and queries JSON Schema nodes, which are JSON dictionaries with checked setters. A setter
 * that depends on a type first asks whether the node's "type" admits the keyword, then writes
 * through one private helper and returns the node for chaining. Definitions are stored under a
 * class's full name, and references are built from the same name, so the two must stay in step.
 * The free functions for conditions and combinations write their keywords without a type check,
 * and the getters give null for a value that is not a schema node.
 */
#include "json/validation/json_schema.h"

#include <algorithm>

#include <fmt/core.h>

#include "json/json_errors.h"
#include "platform/base/type.h"

namespace Brantel {
namespace {

// Indexed by the value of `Type`, so both orders must stay the same: `Integer` is 5 and gives
// "integer".
constexpr std::string_view kTypeTexts[] = {"null", "boolean", "object", "array", "number", "integer", "string"};

// Indexed by the value of `StringFormatType`, so a new format needs its text at the same place:
// `DateTime` is 1 and gives "date-time".
constexpr std::string_view kFormatTexts[] = {"",
                                             "date-time",
                                             "time",
                                             "date",
                                             "email",
                                             "idn-email",
                                             "hostname",
                                             "idn-hostname",
                                             "ipv4",
                                             "ipv6",
                                             "uri",
                                             "uri-reference",
                                             "iri",
                                             "iri-reference",
                                             "uri-template",
                                             "json-pointer",
                                             "relative-json-pointer",
                                             "regex"};

// A bool, such as the false that "additionalProperties" may hold, gives null just as an absent
// keyword does; callers cannot tell the two apart.
Shared<JsonSchema> AsSchema(const JsonValue* value) {
    return value ? value->AsDict().As<JsonSchema>() : nullptr;
}

}  // namespace

std::string_view JsonSchema::GetTypeString(Type type) {
    const auto index = static_cast<size_t>(type);
    if (index >= std::size(kTypeTexts)) throw JsonSchemaGenerationException("Invalid schema type.");
    return kTypeTexts[index];
}

JsonSchema& JsonSchema::With(std::string_view keyword, JsonValue value) {
    Set(keyword, std::move(value));
    return *this;
}

JsonSchema& JsonSchema::OverrideType(Type type) {
    return With(kTypeKey, GetTypeString(type));
}

// The first call turns a single type into a list: "string" with `Null` added becomes ["string",
// "null"]. Later calls append to that same list.
JsonSchema& JsonSchema::AddType(Type type) {
    const JsonValue& current = At(kTypeKey);
    const Shared<JsonList> types = current.AsList() ? current.AsList() : MakeShared<JsonList>(JsonList{current});
    types->Add(GetTypeString(type));
    return With(kTypeKey, types);
}

// Compares texts exactly, so "integer" does not count as a kind of "number" here. A check that
// accepts both has to name both, as `SetMinimum` does.
bool JsonSchema::AllowsType(Type type) const {
    const JsonValue* current = Find(kTypeKey);
    if (!current) return true;
    const JsonValue text = GetTypeString(type);
    return current->AsList() ? current->AsList()->Contains(text) : *current == text;
}

// One admitted type out of `types` is enough. Setters call this before they write, which is what
// leaves the node unchanged on a throw; an empty `types` throws unless nothing calls for it, so
// pass at least one.
void JsonSchema::AssertType(std::string_view reason, std::initializer_list<Type> types) const {
    if (std::ranges::none_of(types, [this](Type type) { return AllowsType(type); })) {
        throw JsonSchemaGenerationException(fmt::format("This schema does not allow {}", reason));
    }
}

JsonSchema& JsonSchema::AddProperty(std::string_view name, const Shared<JsonSchema>& schema) {
    AssertType("object properties", {Type::Object});
    // The dictionary is made on the first property, so a class without fields has no "properties"
    // from here.
    GetOrCreateDict(kPropertiesKey)->Add(name, schema);
    return *this;
}

JsonSchema& JsonSchema::AddRequired(std::string_view name) {
    AssertType("object property requirements", {Type::Object});
    GetOrCreateList(kRequiredKey)->Add(name);
    return *this;
}

JsonSchema& JsonSchema::SetMinItems(int count) {
    AssertType("array length constraint", {Type::Array});
    return With(kMinItemsKey, count);
}

JsonSchema& JsonSchema::SetMaxItems(int count) {
    AssertType("array length constraint", {Type::Array});
    return With(kMaxItemsKey, count);
}

JsonSchema& JsonSchema::SetMinProperties(int count) {
    AssertType("dictionary length constraint", {Type::Object});
    return With(kMinPropertiesKey, count);
}

JsonSchema& JsonSchema::SetMaxProperties(int count) {
    AssertType("dictionary length constraint", {Type::Object});
    return With(kMaxPropertiesKey, count);
}

JsonSchema& JsonSchema::SetMinimum(JsonValue bound) {
    AssertType("the minimum keyword", {Type::Integer, Type::Number});
    return With(kMinimumKey, std::move(bound));
}

JsonSchema& JsonSchema::SetMaximum(JsonValue bound) {
    AssertType("the maximum keyword", {Type::Integer, Type::Number});
    return With(kMaximumKey, std::move(bound));
}

JsonSchema& JsonSchema::SetItemsSchema(const Shared<JsonSchema>& schema) {
    AssertType("array elements", {Type::Array});
    return With(kItemsKey, schema);
}

JsonSchema& JsonSchema::SetAdditionalPropertiesSchema(JsonValue schema) {
    AssertType("object property schemas", {Type::Object});
    return With(kAdditionalPropertiesKey, std::move(schema));
}

JsonSchema& JsonSchema::SetPattern(std::string_view pattern) {
    AssertType("setting string pattern", {Type::String});
    return With(kPatternKey, pattern);
}

JsonSchema& JsonSchema::SetPropertyNamesSchema(const Shared<JsonSchema>& schema) {
    AssertType("property names schemas", {Type::Object});
    // Stricter than `AllowsType`: the node must have "string" as its one type, so a node without a
    // "type" fails too. `schema` must not be null.
    if (schema->GetString(kTypeKey) != GetTypeString(Type::String)) {
        throw JsonSchemaGenerationException("propertyNames schemas MUST be 'string' type schemas");
    }
    return With(kPropertyNamesKey, schema);
}

JsonSchema& JsonSchema::SetStringFormat(StringFormatType format) {
    AssertType("setting string format", {Type::String});
    // The qualifier is needed because the inherited member `At` would hide the free function.
    const std::string_view text = Brantel::At(kFormatTexts, static_cast<int>(format));
    return With(kFormatKey, text.empty() ? JsonValue() : JsonValue(text));
}

// No type check, because "enum" may hold values of any type. A second call replaces the list.
JsonSchema& JsonSchema::SetEnumValues(JsonList values) {
    return With(kEnumKey, std::move(values));
}

JsonSchema& JsonSchema::AddDefinitionSchema(const TypeInfo& dataType, const Shared<JsonSchema>& schema) {
    GetOrCreateDict(kDefinitionsKey)->Set(dataType.FullName(), schema);
    return *this;
}

// The pointer starts at the document's root, so it resolves only if `AddDefinitionSchema` was
// called on the root node, not on the node that holds the reference.
JsonSchema& JsonSchema::SetSchemaRef(const TypeInfo& target) {
    return With(kRefKey, fmt::format("#/{0}/{1}", kDefinitionsKey, target.FullName()));
}

// This keyword is no part of the standard, and ordinary validators ignore it. The caller sets the
// "string" type that constrains the value itself.
JsonSchema& JsonSchema::SetBrantelClassReference(const TypeInfo& target) {
    return With(kBrantelClassReferenceKey, target.FullName());
}

JsonSchema& JsonSchema::SetBrantelReferenceable(const TypeInfo& type) {
    return With(kBrantelReferenceableKey, type.FullName());
}

JsonSchema& JsonSchema::SetJsonSchema7() {
    return With("$schema", "http://json-schema.org/draft-07/schema#");
}

Shared<JsonSchema> JsonSchema::GetSchemaOrNull(std::string_view keyword) const {
    return AsSchema(Find(keyword));
}

Shared<JsonSchema> JsonSchema::GetPropertyOrNull(std::string_view name) const {
    return AsSchema(GetDict(kPropertiesKey)->Find(name));
}

Shared<JsonList> JsonSchema::GetEnumValuesOrNull() const {
    const JsonValue* values = Find(kEnumKey);
    return values ? values->AsList() : nullptr;
}

bool JsonSchema::HasDefinitionSchema(const TypeInfo& dataType) const {
    return GetDict(kDefinitionsKey)->ContainsKey(dataType.FullName());
}

namespace JsonSchemaExtensions {

JsonSchema& SetConstValue(JsonSchema& schema, JsonValue value) {
    schema.Set(kConstKey, std::move(value));
    return schema;
}

JsonSchema& Not(JsonSchema& schema, const Shared<JsonSchema>& negated) {
    schema.Set(kNotKey, negated);
    return schema;
}

// Further calls add to the same "if" node, so all the named properties must match together. By the
// standard, "properties" does not demand that a property is present, so an object that lacks it
// also meets the condition.
void If(JsonSchema& schema, std::string_view propertyName, const Shared<JsonSchema>& propertySchema) {
    GetOrCreateSchema(schema, kIfKey)->AddProperty(propertyName, propertySchema);
}

void Then(JsonSchema& schema, std::string_view propertyName, const Shared<JsonSchema>& propertySchema) {
    GetOrCreateSchema(schema, kThenKey)->AddProperty(propertyName, propertySchema);
}

// Replaces the whole "then" node, along with properties the other overload put there. Later calls
// of that overload add to `thenSchema` itself.
void Then(JsonSchema& schema, const Shared<JsonSchema>& thenSchema) {
    schema.Set(kThenKey, thenSchema);
}

// The new node has no "type", so `AddProperty` accepts it. If the keyword already holds something
// other than a schema, `Add` throws because the key is taken.
Shared<JsonSchema> GetOrCreateSchema(JsonSchema& schema, std::string_view keyword) {
    if (!schema.GetSchemaOrNull(keyword)) schema.Add(keyword, JsonSchema::Create());
    return schema.GetSchemaOrNull(keyword);
}

void AddAllOf(JsonSchema& schema, const JsonList& conditions) {
    AddSchemaCombination(schema, JsonSchemaCombinationMethod::AllOf, conditions);
}

void AddOneOf(JsonSchema& schema, const JsonList& conditions) {
    AddSchemaCombination(schema, JsonSchemaCombinationMethod::OneOf, conditions);
}

void AddAnyOf(JsonSchema& schema, const JsonList& conditions) {
    AddSchemaCombination(schema, JsonSchemaCombinationMethod::AnyOf, conditions);
}

// Appends to the keyword's list instead of replacing it. Calling `AddOneOf` with A and B, then
// with C, leaves one "oneOf" of three, of which exactly one must match.
void AddSchemaCombination(JsonSchema& schema, JsonSchemaCombinationMethod method, const JsonList& conditions) {
    const std::optional<std::string_view> keyword = GetCombinationMethodKey(method);
    if (!keyword) throw JsonSchemaGenerationException();
    const Shared<JsonList> combined = schema.GetOrCreateList(*keyword);
    for (const JsonValue& condition : conditions) {
        combined->Add(condition);
    }
}

std::optional<std::string_view> GetCombinationMethodKey(JsonSchemaCombinationMethod method) {
    switch (method) {
        case JsonSchemaCombinationMethod::AllOf:
            return kAllOfKey;
        case JsonSchemaCombinationMethod::OneOf:
            return kOneOfKey;
        case JsonSchemaCombinationMethod::AnyOf:
            return kAnyOfKey;
    }
    // Reached only by a value outside the enum, which `AddSchemaCombination` turns into an
    // exception before it touches the schema.
    return std::nullopt;
}

Shared<JsonSchema> GetPropertyNamesSchema(const JsonSchema& schema) {
    return schema.GetSchemaOrNull(JsonSchema::kPropertyNamesKey);
}

}  // namespace JsonSchemaExtensions
}  // namespace Brantel
