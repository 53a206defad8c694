/*
 * Maps shop products to and from their JSON fields and answers questions about them: the main
 * reward, the accepted payments, the contents and whether a sale applies. Most item lookups go
 * through FindItem and most payment checks through AnyCost, so a null item or an absent cost
 * counts there as no match. A DynamicProductData starts from another product and clones its items,
 * and it matches a sale on amount and price as well as on id.
 */
#include "meta/shop/products/product_data.h"

#include <algorithm>

#include "backend/gamedata/game_data_validators.h"
#include "core/gamedata/game_data_manager.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/required_attribute.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/shop/products/sales_data.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {
namespace {

// City and Bundle have no case here because no single reward type stands for them. Unlisted reward
// types give nullopt, which compares unequal to every product type.
std::optional<ProductType> ProductTypeOf(RewardType type) {
    switch (type) {
        case RewardType::LootBox:
            return ProductType::LootBox;
        case RewardType::Currency:
            return ProductType::CurrencyPack;
        case RewardType::Character:
            return ProductType::Character;
        case RewardType::Hoverboard:
            return ProductType::Hoverboard;
        case RewardType::Upgrade:
            return ProductType::Upgrade;
        case RewardType::Powerup:
            return ProductType::Powerup;
        case RewardType::SeasonHuntToken:
            return ProductType::SeasonHuntToken;
        default:
            return std::nullopt;
    }
}

// Returns the first match in list order, so the order of Items decides when several qualify.
template <class Predicate>
Shared<RewardItemData> FindItem(const ProductData& product, Predicate matches) {
    const auto found = std::ranges::find_if(product.Items, [&](const auto& item) { return item && matches(*item); });
    return found == product.Items.end() ? nullptr : *found;
}

template <class Predicate>
bool AnyCost(const ProductData& product, Predicate matches) {
    return (product.Cost && matches(*product.Cost)) || (product.AlternativeCost && matches(*product.AlternativeCost));
}

}  // namespace

DESCRIBE_ENUM(ProductType, CurrencyPack, LootBox, Character, Hoverboard, City, Upgrade, Bundle, Powerup,
              SeasonHuntToken);

DESCRIBE(ProductData) {
    FIELD(Id, "id", kJsonKey, kRequired, kForceSerialize);
    FIELD(ProductType, "productType", kEnumAsString, kRequired);
    FIELD(Name, "name");
    FIELD(Description, "description");
    FIELD(Icon, "icon");
    FIELD(IsDynamic, "isDynamic");
    // A dynamic product may come without a cost, which is why the methods below test Cost before
    // reading it.
    FIELD(Cost, "cost", RequiredIfAttribute("IsDynamic", false), ProductCostValidator());
    FIELD(AlternativeCost, "alternativeCost");
    FIELD(CanOnlyBeBoughtOnce, "canOnlyBeBoughtOnce", kRequired, kForceSerialize);
    FIELD(ReferenceIAPCost, "referenceIAPCost");
    FIELD(ReferenceIAPTier, "referenceIAPTier");
    FIELD(Items, "items", kRequired, kForceSerialize, ArrayMinItemsAttribute(1), ProductItemsValidator());
}

DESCRIBE(DynamicProductContent) {
    FIELD(ItemAmount, "itemAmount");
    FIELD(Price, "price");
}

// A bundle takes its first non-null item whatever the type; other products take the first item
// whose type fits their own. A City product therefore has no main item.
Shared<RewardItemData> ProductData::GetMainItem() const {
    return FindItem(*this, [this](const RewardItemData& item) {
        return ProductType == ProductType::Bundle || MatchesProductType(item.Type);
    });
}

// A found item counts as at least 1: a Value of 0 gives 1, and 500 gives 500. The result 0 means
// only that there is no main item.
int ProductData::GetMainQuantity() const {
    if (const Shared<RewardItemData> item = GetMainItem()) return std::max(item->Value, 1);
    Diagnostics::Warning(Format("Could not find a main item for product {0} of type {1}.", Id, EnumName(ProductType)));
    return 0;
}

bool ProductData::MatchesProductType(RewardType rewardType) const {
    return ProductTypeOf(rewardType) == ProductType;
}

// A missing cost is not free, and neither is an in-app purchase with a Value of 0. AlternativeCost
// plays no part.
bool ProductData::IsFree() const {
    return Cost && !Cost->IsIAP() && (Cost->CurrencyType == CurrencyType::None || Cost->Value == 0);
}

// Not the opposite of IsBuyableWithAds: with one ad cost and one other cost both are true, and
// with no cost at all both are false.
bool ProductData::IsBuyableWithoutAds() const {
    return AnyCost(*this, [](const Currency& cost) { return !cost.IsAdCost(); });
}

bool ProductData::IsBuyableWithAds() const {
    return AnyCost(*this, [](const Currency& cost) { return cost.IsAdCost(); });
}

bool ProductData::IsBuyableWithOrPackOfEventCoins() const {
    if (IsBuyableWith(CurrencyType::EventCoins)) return true;
    // Only the main item counts, so event coins listed after another currency in the pack are not
    // noticed.
    const Shared<RewardItemData> main = ProductType == ProductType::CurrencyPack ? GetMainItem() : nullptr;
    return main && main->GetCurrencyType() == CurrencyType::EventCoins;
}

bool ProductData::IsBuyableWith(CurrencyType type) const {
    return AnyCost(*this, [type](const Currency& cost) { return cost.CurrencyType == type; });
}

// The placement of Cost wins; that of AlternativeCost is used only when Cost is absent or names
// none.
AdPlacementOptionsId ProductData::GetAdPlacement() const {
    if (Cost && !Cost->AdPlacement.empty()) return AdPlacementOptionsId(Cost->AdPlacement);
    return AdPlacementOptionsId(AlternativeCost ? AlternativeCost->AdPlacement : std::string());
}

// Judges by product type alone, so a bundle holding nothing but consumables still gives false.
// ContainsNonConsumable looks at the items instead.
bool ProductData::IsConsumableType() const {
    return ProductType == ProductType::CurrencyPack || ProductType == ProductType::LootBox ||
           ProductType == ProductType::SeasonHuntToken;
}

bool ProductData::IsCharacterTokenPack() const {
    return Items.size() == 1 && Currency::IsTokenType(Items.front()->GetCurrencyType());
}

bool ProductData::ContainsNonConsumable() const {
    return FindItem(*this, [](const RewardItemData& item) { return !item.IsConsumable(); }) != nullptr;
}

bool ProductData::ContainsCurrencyOfType(CurrencyType type) const {
    const auto matches = [type](const RewardItemData& item) {
        return item.IsCurrency() && item.GetCurrencyType() == type;
    };
    return FindItem(*this, matches) != nullptr;
}

bool ProductData::ContainsItem(const RewardItemData& item) const {
    return FindItem(*this, [&](const RewardItemData& own) { return own.MatchesContent(item); }) != nullptr;
}

// Nullopt means the product is no bundle, while an empty list means a bundle without consumables.
// The filtering works on a copy of the list, so Items keeps its entries.
std::optional<RewardList> ProductData::GetConsumablesInBundle() const {
    if (ProductType != ProductType::Bundle) return std::nullopt;
    RewardList consumables = Items;
    std::erase_if(consumables, [](const auto& item) { return !item->IsConsumable(); });
    return consumables;
}

Shared<RewardItemData> ProductData::TryGetRewardOfType(RewardType type) const {
    return FindItem(*this, [type](const RewardItemData& item) { return item.Type == type; });
}

// Null has two causes: no loot box item, which is silent, or an id the game data lacks, which logs
// a warning.
Shared<LootBoxData> ProductData::GetAssociatedLootBox() const {
    const Shared<RewardItemData> item = TryGetRewardOfType(RewardType::LootBox);
    if (!item) return nullptr;
    const Shared<LootBoxData> box = GameDataManager::Instance().LootBoxes()->GetLootBoxData(item->ID);
    if (!box) Diagnostics::Warning(Format("No loot box found with id {0} for shop item {1}.", item->ID, Id));
    return box;
}

// Leaves AlternativeCost, IsDynamic and CanOnlyBeBoughtOnce untouched. The copied list still
// points to the same item objects as the other product.
void ProductData::OverwriteProductContent(const ProductData& other) {
    ProductType = other.ProductType;
    Id = other.Id;
    Name = other.Name;
    Description = other.Description;
    Icon = other.Icon;
    Cost = other.Cost;
    Items = other.Items;
}

bool ProductData::MatchesSale(const SalesData& sale) const {
    return sale.IsProductSale() && Strings::EqualsIgnoreCase(sale.ProductID, Id);
}

DynamicProductData::DynamicProductData(const ProductData& source) {
    OverwriteProductContent(source);
    AlternativeCost = source.AlternativeCost;
    IsDynamic = source.IsDynamic;
    CanOnlyBeBoughtOnce = source.CanOnlyBeBoughtOnce;
    // Replaces the shared items by clones, so that changing an amount here does not alter the
    // source product.
    for (Shared<RewardItemData>& item : Items) {
        item = item->Clone();
    }
}

// The id alone is not enough: the sale must also name this product's current amount and price.
// With 500 coins at a cost of 20, a sale of 500 for 20 matches and one of 500 for 10 does not.
// Cost is tested before it is dereferenced.
bool DynamicProductData::MatchesSale(const SalesData& sale) const {
    return ProductData::MatchesSale(sale) && Cost &&
           DynamicProductContent{GetMainQuantity(), *Cost}.MatchesContent(sale);
}

// A sale without a discount price matches no content.
bool DynamicProductContent::MatchesContent(const SalesData& sale) const {
    return sale.DiscountPrice && ItemAmount == sale.ItemAmount && *sale.DiscountPrice == Price;
}

}  // namespace Brantel::Vovezur
