#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "json/json_attributes.h"
#include "json/json_dom.h"
#include "platform/base/described.h"

// The rules that valid game data meets: FIELD(Price, "price", kRequired, MinimumValueAttribute(0)).
// The game never asks them; `JsonSchemaGenerator` turns them into a schema.

namespace Brantel {

class JsonSchema;

/// A rule on a field.
class JsonPropertyValidationAttribute : public Attribute {
public:
    /// `schema` describes the class that holds the field, and already has a property for each of its fields. Throws
    /// `JsonSchemaGenerationException` if the rule does not suit the field.
    virtual void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const = 0;
};

/// The key must be present.
class RequiredAttribute final : public JsonPropertyValidationAttribute {
public:
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;
};

/// The key must be present when another field of the class, given by its declared name, has a certain value.
class RequiredIfAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit RequiredIfAttribute(std::string conditionFieldPath, JsonValue referenceValue = true)
        : ConditionFieldPath(std::move(conditionFieldPath)), ReferenceValue(std::move(referenceValue)) {}
    template <class E>
        requires std::is_enum_v<E>
    RequiredIfAttribute(std::string conditionFieldPath, E referenceValue)
        : RequiredIfAttribute(std::move(conditionFieldPath), JsonValue(static_cast<int64_t>(referenceValue))) {}

    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

    std::string ConditionFieldPath;
    JsonValue ReferenceValue;
};

/// A lower bound, an integer or a double; on a list or map, for each of its values.
class MinimumValueAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit MinimumValueAttribute(JsonValue bound) : _bound(std::move(bound)) {}
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

private:
    JsonValue _bound;
};

/// An upper bound, an integer or a double; on a list or map, for each of its values.
class MaximumValueAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit MaximumValueAttribute(JsonValue bound) : _bound(std::move(bound)) {}
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

private:
    JsonValue _bound;
};

/// The fewest elements of a list.
class ArrayMinItemsAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit ArrayMinItemsAttribute(int count) : _minItems(count) {}
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

private:
    int _minItems;
};

/// The most elements of a list.
class ArrayMaxItemsAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit ArrayMaxItemsAttribute(int count) : _maxItems(count) {}
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

private:
    int _maxItems;
};

/// The fewest entries of a map.
class DictionaryMinItemsAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit DictionaryMinItemsAttribute(int count) : _minItems(count) {}
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

private:
    int _minItems;
};

/// The most entries of a map.
class DictionaryMaxItemsAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit DictionaryMaxItemsAttribute(int count) : _maxItems(count) {}
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

private:
    int _maxItems;
};

/// The key of an asset in one of these content groups.
class AddressableIdsAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit AddressableIdsAttribute(std::initializer_list<std::string> groupNames = {}) : _groupNames(groupNames) {}
    const std::vector<std::string>& GroupNames() const { return _groupNames; }
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

private:
    std::vector<std::string> _groupNames;
};

/// One of the constants of the game's `ViewConfigIds`.
class ViewConfigIdsAttribute final : public JsonPropertyValidationAttribute {
public:
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;
};

/// The key of a record of that type; in a list or map each value is one, or with `referenceByKey` each key of the map.
class TypedKeyReferenceAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit TypedKeyReferenceAttribute(const TypeInfo& referencedType, bool referenceByKey = false)
        : _referencedType(&referencedType), _referenceByKey(referenceByKey) {}
    const TypeInfo& ReferencedType() const { return *_referencedType; }
    bool ReferenceByKey() const { return _referenceByKey; }
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

private:
    const TypeInfo* _referencedType;
    bool _referenceByKey;
};

/// The value is a key under which records of that type are referred to.
class ReferenceableAsAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit ReferenceableAsAttribute(const TypeInfo& referencedType) : _referencedType(&referencedType) {}
    const TypeInfo& ReferencedType() const { return *_referencedType; }
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

private:
    const TypeInfo* _referencedType;
};

/// The map's keys are those under which its values are referred to.
class ReferenceableDictionaryAttribute final : public JsonPropertyValidationAttribute {
public:
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;
};

/// One of the described string constants of a class.
class EnumSchemaFromAttribute final : public JsonPropertyValidationAttribute {
public:
    explicit EnumSchemaFromAttribute(const TypeInfo& provider) : _provider(&provider) {}
    const TypeInfo& EnumSchemaProvider() const { return *_provider; }
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

private:
    const TypeInfo* _provider;
};

/// A colour written as "#RRGGBB".
class HexColorStringAttribute final : public JsonPropertyValidationAttribute {
public:
    static constexpr std::string_view kHexPattern = "^#([0-9a-fA-F]{6})$";

    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;
};

/// On a class: a root of the game data, for which a schema is made.
class ValidatableDataAttribute final : public Attribute {};

/// On a class: its schema refuses keys that it does not declare.
class FailOnAdditionalPropertiesAttribute final : public Attribute {};

extern const RequiredAttribute kRequired;

namespace EnumSchemaHelper {

/// The described string constants of a class, in order.
JsonList GetEnumValues(const TypeInfo& type);

}  // namespace EnumSchemaHelper
}  // namespace Brantel
