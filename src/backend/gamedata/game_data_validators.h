#pragma once

#include "json/validation/json_property_validation_attribute.h"
#include "platform/base/shared.h"

namespace Brantel {
class TypeInfo;
}

namespace Brantel::Vovezur {

enum class ProductType;
enum class RewardType;

// Rules of rewards and products that tie one field to another. They only shape the generated schema.

/// What a reward's id may be, by its type.
class RewardIDValidator final : public JsonPropertyValidationAttribute {
public:
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

    static Shared<JsonSchema> GetCurrencyRewardSchema();
    static Shared<JsonSchema> GetLootboxRewardSchema();
    static Shared<JsonSchema> GetCharacterRewardSchema();
    static Shared<JsonSchema> GetHoverboardRewardSchema();
    static Shared<JsonSchema> GetOtherRewardsSchema();
    /// The id of a reward of that type names a record of the referenced type.
    static Shared<JsonSchema> GetIdRewardSchema(RewardType type, const TypeInfo& referencedType);
};

/// Which kind of store product a real-money price must name, by the product's type.
class ProductCostValidator final : public JsonPropertyValidationAttribute {
public:
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

    static Shared<JsonSchema> GetNonConsumableIAPSchema();
    static Shared<JsonSchema> GetConsumableIAPSchema();
};

/// How many items a product holds, and of which type.
class ProductItemsValidator final : public JsonPropertyValidationAttribute {
public:
    void AddConstraint(JsonSchema& schema, JsonFieldInfo& field) const override;

    static Shared<JsonSchema> GetItemCountValidationSchema();
    static Shared<JsonSchema> GetProductItemTypeSchema(ProductType productType, RewardType rewardType);
};

}  // namespace Brantel::Vovezur
