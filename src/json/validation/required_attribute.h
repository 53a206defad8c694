#pragma once

#include <string>
#include <type_traits>

#include "json/json_dom.h"
#include "json/validation/json_property_validation_attribute.h"

namespace Brantel {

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

extern const RequiredAttribute kRequired;

}  // namespace Brantel
