#pragma once

#include "json/validation/json_property_validation_attribute.h"

namespace Brantel::Vovezur {

// Rules of rewards and products that tie one field to another. They only shape the generated schema.

/// What a reward's id may be, by its type.
class RewardIDValidator final : public JsonPropertyValidationAttribute {
public:
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;
};

/// Which kind of store product a real-money price must name, by the product's type.
class ProductCostValidator final : public JsonPropertyValidationAttribute {
public:
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;
};

/// How many items a product holds, and of which type.
class ProductItemsValidator final : public JsonPropertyValidationAttribute {
public:
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;
};

}  // namespace Brantel::Vovezur
