/*
 * Builds JSON Schema fragments that tie one field of a reward or product to another. Small helpers
 * make the pieces, such as name lists, constants and if/then pairs, and the static getters combine
 * them into one rule each. The AddConstraint overrides then join a validator's rules with allOf on
 * the schema they are given. Each rule is conditional, so a value outside its condition passes
 * that rule.
 */
#include "backend/gamedata/game_data_validators.h"

#include "json/validation/json_schema.h"
#include "meta/inventory/boards/board_data.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/type.h"

namespace Brantel::Vovezur {
namespace {

using namespace JsonSchemaExtensions;
using Schema = Shared<JsonSchema>;

Schema AnyString() {
    return JsonSchema::Create(JsonSchema::Type::String);
}

template <class E>
Schema OneOfNames(const std::vector<E>& values) {
    JsonList names;
    for (const E value : values) {
        names.Add(EnumName(value));
    }
    const Schema schema = AnyString();
    schema->SetEnumValues(std::move(names));
    return schema;
}

// No type is set, since the constant alone already admits a single value.
template <class E>
Schema Named(E value) {
    const Schema schema = JsonSchema::Create();
    SetConstValue(*schema, EnumName(value));
    return schema;
}

// Nests a rule one level down, so that a condition can look inside a field such as `cost`.
Schema ObjectWith(std::string_view key, const Schema& value) {
    const Schema schema = JsonSchema::Create(JsonSchema::Type::Object);
    schema->AddProperty(key, value);
    return schema;
}

Schema Condition(std::string_view ifKey, const Schema& ifValue, std::string_view thenKey, const Schema& thenValue) {
    const Schema schema = JsonSchema::Create();
    If(*schema, ifKey, ifValue);
    Then(*schema, thenKey, thenValue);
    return schema;
}

// Ties the store kind to the product type for real-money prices. With {CurrencyPack, LootBox} and
// Consumable, a LootBox product whose cost is in IAP must have the iapType Consumable there, while
// one priced in another currency is left alone.
Schema GetIAPSchema(const std::vector<ProductType>& productTypes, IAPType storeType) {
    const Schema schema =
        Condition("productType", OneOfNames(productTypes), "cost", ObjectWith("iapType", Named(storeType)));
    If(*schema, "cost", ObjectWith("currencyType", Named(CurrencyType::IAP)));
    return schema;
}

}  // namespace

// The allowed ids come from the currency list itself, so a currency added there is accepted here
// without a change.
Schema RewardIDValidator::GetCurrencyRewardSchema() {
    return Condition("type", OneOfNames<RewardType>({RewardType::Currency}), "id",
                     OneOfNames(Currency::AllCurrencyTypes()));
}

Schema RewardIDValidator::GetIdRewardSchema(RewardType type, const TypeInfo& referencedType) {
    // A fresh string schema is made for each call, so the class reference set on it does not leak
    // into another rule.
    const Schema id = AnyString();
    id->SetBrantelClassReference(referencedType);
    return Condition("type", Named(type), "id", id);
}

Schema RewardIDValidator::GetLootboxRewardSchema() {
    return GetIdRewardSchema(RewardType::LootBox, TypeOf<LootBoxData>());
}

Schema RewardIDValidator::GetCharacterRewardSchema() {
    return GetIdRewardSchema(RewardType::Character, TypeOf<CharacterData>());
}

Schema RewardIDValidator::GetHoverboardRewardSchema() {
    return GetIdRewardSchema(RewardType::Hoverboard, TypeOf<BoardData>());
}

// A trophy's id has to be a string but is tied to no record type.
Schema RewardIDValidator::GetOtherRewardsSchema() {
    return Condition("type", Named(RewardType::Trophy), "id", AnyString());
}

// A product type in neither this list nor the consumable one, such as Bundle, gets no rule on its
// store kind.
Schema ProductCostValidator::GetNonConsumableIAPSchema() {
    return GetIAPSchema({ProductType::Character, ProductType::Hoverboard, ProductType::Upgrade},
                        IAPType::NonConsumable);
}

Schema ProductCostValidator::GetConsumableIAPSchema() {
    return GetIAPSchema({ProductType::CurrencyPack, ProductType::LootBox}, IAPType::Consumable);
}

Schema ProductItemsValidator::GetItemCountValidationSchema() {
    const Schema noBundle = JsonSchema::Create();
    // The negated constant makes the condition hold for product types other than Bundle. A
    // Character product with two items fails the limit below, a Bundle with two passes, and an
    // empty list passes for both.
    Not(*noBundle, Named(ProductType::Bundle));
    const Schema items = JsonSchema::Create(JsonSchema::Type::Array);
    items->SetMaxItems(1);
    return Condition("productType", noBundle, "items", items);
}

Schema ProductItemsValidator::GetProductItemTypeSchema(ProductType productType, RewardType rewardType) {
    const Schema items = JsonSchema::Create(JsonSchema::Type::Array);
    // The item schema applies to each element, so one Currency reward among the items of a
    // Character product is enough to reject it.
    items->SetItemsSchema(ObjectWith("type", Named(rewardType)));
    return Condition("productType", Named(productType), "items", items);
}

void RewardIDValidator::AddConstraint(JsonSchema& schema, JsonFieldInfo&) const {
    AddAllOf(schema, {GetCurrencyRewardSchema(), GetLootboxRewardSchema(), GetCharacterRewardSchema(),
                      GetHoverboardRewardSchema(), GetOtherRewardsSchema()});
}

void ProductCostValidator::AddConstraint(JsonSchema& schema, JsonFieldInfo&) const {
    AddAllOf(schema, {GetNonConsumableIAPSchema(), GetConsumableIAPSchema()});
}

// Bundles and currency packs have no item-type rule here; currency packs still fall under the
// count limit.
void ProductItemsValidator::AddConstraint(JsonSchema& schema, JsonFieldInfo&) const {
    AddAllOf(schema,
             {GetItemCountValidationSchema(), GetProductItemTypeSchema(ProductType::Character, RewardType::Character),
              GetProductItemTypeSchema(ProductType::Hoverboard, RewardType::Hoverboard),
              GetProductItemTypeSchema(ProductType::LootBox, RewardType::LootBox),
              GetProductItemTypeSchema(ProductType::Upgrade, RewardType::Upgrade)});
}

}  // namespace Brantel::Vovezur
