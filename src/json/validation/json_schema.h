#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "json/json_dom.h"
#include "platform/base/described.h"

namespace Brantel {

/// A node of a JSON Schema (draft 07). Setters return the node. One whose keyword the node's "type" does not admit
/// throws `JsonSchemaGenerationException` and changes nothing; a node without a "type" admits all.
class JsonSchema : public JsonDict {
public:
    enum class Type { Null, Boolean, Object, Array, Number, Integer, String };

    enum class StringFormatType {
        Default,
        DateTime,
        Time,
        Date,
        Email,
        IdnEmail,
        Hostname,
        IdnHostname,
        Ipv4,
        Ipv6,
        Uri,
        UriReference,
        Iri,
        IriReference,
        UriTemplate,
        JsonPointer,
        RelativeJsonPointer,
        Regex
    };

    static constexpr std::string_view kTypeKey = "type";
    static constexpr std::string_view kEnumKey = "enum";
    static constexpr std::string_view kItemsKey = "items";
    static constexpr std::string_view kPropertiesKey = "properties";
    static constexpr std::string_view kAdditionalPropertiesKey = "additionalProperties";
    static constexpr std::string_view kPropertyNamesKey = "propertyNames";
    static constexpr std::string_view kRequiredKey = "required";
    static constexpr std::string_view kFormatKey = "format";
    static constexpr std::string_view kPatternKey = "pattern";
    static constexpr std::string_view kMinItemsKey = "minItems";
    static constexpr std::string_view kMaxItemsKey = "maxItems";
    static constexpr std::string_view kMinPropertiesKey = "minProperties";
    static constexpr std::string_view kMaxPropertiesKey = "maxProperties";
    static constexpr std::string_view kMinimumKey = "minimum";
    static constexpr std::string_view kMaximumKey = "maximum";
    static constexpr std::string_view kDefinitionsKey = "definitions";
    static constexpr std::string_view kRefKey = "$ref";
    static constexpr std::string_view kBrantelClassReferenceKey = "$brantelClassReference";
    static constexpr std::string_view kBrantelReferenceableKey = "$brantelReferenceable";

    JsonSchema() = default;
    explicit JsonSchema(Type type) { OverrideType(type); }

    static Shared<JsonSchema> Create() { return MakeShared<JsonSchema>(); }
    static Shared<JsonSchema> Create(Type type) { return MakeShared<JsonSchema>(type); }
    static std::string_view GetTypeString(Type type);

    JsonSchema& OverrideType(Type type);
    /// Throws `KeyNotFoundException` for a node without a "type".
    JsonSchema& AddType(Type type);
    bool AllowsType(Type type) const;
    void AssertType(std::string_view reason, std::initializer_list<Type> types) const;

    /// Throws `ArgumentException` for a name that is already there.
    JsonSchema& AddProperty(std::string_view name, const Shared<JsonSchema>& schema);
    JsonSchema& AddRequired(std::string_view name);
    JsonSchema& SetMinItems(int count);
    JsonSchema& SetMaxItems(int count);
    JsonSchema& SetMinProperties(int count);
    JsonSchema& SetMaxProperties(int count);
    /// The bound is an integer or a double.
    JsonSchema& SetMinimum(JsonValue bound);
    JsonSchema& SetMaximum(JsonValue bound);
    JsonSchema& SetItemsSchema(const Shared<JsonSchema>& schema);
    /// A schema node, or a bool.
    JsonSchema& SetAdditionalPropertiesSchema(JsonValue schema);
    JsonSchema& SetPropertyNamesSchema(const Shared<JsonSchema>& schema);
    JsonSchema& SetStringFormat(StringFormatType format);
    JsonSchema& SetPattern(std::string_view pattern);

    JsonSchema& SetEnumValues(JsonList values);
    JsonSchema& AddDefinitionSchema(const TypeInfo& dataType, const Shared<JsonSchema>& schema);
    JsonSchema& SetSchemaRef(const TypeInfo& target);
    /// The value must be the key of a record of that class.
    JsonSchema& SetBrantelClassReference(const TypeInfo& target);
    /// The values here are keys under which records of that class can be referred to.
    JsonSchema& SetBrantelReferenceable(const TypeInfo& type);
    JsonSchema& SetJsonSchema7();

    /// The schema node under a keyword; null if it is absent or something else.
    Shared<JsonSchema> GetSchemaOrNull(std::string_view keyword) const;
    Shared<JsonSchema> GetPropertyOrNull(std::string_view name) const;
    Shared<JsonList> GetEnumValuesOrNull() const;
    Shared<JsonSchema> GetItemsSchemaOrNull() const { return GetSchemaOrNull(kItemsKey); }
    Shared<JsonSchema> GetAdditionalPropertiesSchema() const { return GetSchemaOrNull(kAdditionalPropertiesKey); }
    bool HasDefinitionSchema(const TypeInfo& dataType) const;

private:
    JsonSchema& With(std::string_view keyword, JsonValue value);
};

enum class JsonSchemaCombinationMethod { AllOf, OneOf, AnyOf };

/// The conditional and combining keywords.
namespace JsonSchemaExtensions {

inline constexpr std::string_view kAllOfKey = "allOf";
inline constexpr std::string_view kOneOfKey = "oneOf";
inline constexpr std::string_view kAnyOfKey = "anyOf";
inline constexpr std::string_view kNotKey = "not";
inline constexpr std::string_view kConstKey = "const";
inline constexpr std::string_view kIfKey = "if";
inline constexpr std::string_view kThenKey = "then";

JsonSchema& SetConstValue(JsonSchema& schema, JsonValue value);
JsonSchema& Not(JsonSchema& schema, const Shared<JsonSchema>& negated);
/// These add a property to the "if" or "then" node, which is created on first use.
void If(JsonSchema& schema, std::string_view propertyName, const Shared<JsonSchema>& propertySchema);
void Then(JsonSchema& schema, std::string_view propertyName, const Shared<JsonSchema>& propertySchema);
void Then(JsonSchema& schema, const Shared<JsonSchema>& thenSchema);
Shared<JsonSchema> GetOrCreateSchema(JsonSchema& schema, std::string_view keyword);

void AddAllOf(JsonSchema& schema, const JsonList& conditions);
void AddOneOf(JsonSchema& schema, const JsonList& conditions);
void AddAnyOf(JsonSchema& schema, const JsonList& conditions);
void AddSchemaCombination(JsonSchema& schema, JsonSchemaCombinationMethod method, const JsonList& conditions);
std::optional<std::string_view> GetCombinationMethodKey(JsonSchemaCombinationMethod method);
Shared<JsonSchema> GetPropertyNamesSchema(const JsonSchema& schema);

}  // namespace JsonSchemaExtensions
}  // namespace Brantel
