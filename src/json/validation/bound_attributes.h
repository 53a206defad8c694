#pragma once

#include "json/json_dom.h"
#include "json/validation/json_property_validation_attribute.h"

namespace Brantel {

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

}  // namespace Brantel
