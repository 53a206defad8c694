#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_modifier.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

struct CurrencyPackVisualData {
    std::string IconId;
    std::string ModelId;
    int Min = 0;
    int Max = 0;
};

/// How piles of one currency look, by amount.
struct CurrencyPackVisualsCollection {
    std::string ID;
    std::string IconId;
    std::vector<CurrencyPackVisualData> Packs;
};

/// The section "products". Its look-ups give null for an empty or unknown id.
struct ProductDataCollection {
    using ProductMap = OrderedMap<std::string, Shared<ProductData>>;
    using DescriptionMap = OrderedMap<std::string, Shared<Vovezur::RewardDescription>>;

    const ProductMap& GetProducts() const { return Products; }
    const DescriptionMap& GetDescriptions() const { return RewardDescription; }
    Shared<ProductData> GetProduct(std::string_view id) const;
    /// The first that holds an equal item.
    Shared<ProductData> GetProductDataForRewardItemData(const RewardItemData& reward) const;
    /// Leaves out those whose id is taken.
    void AddProductsData(const ProductList& products);

    Shared<ProductModifier> GetProductModifier(std::string_view id) const;
    Shared<ModifierData> GetModifier(std::string_view productModifierId, std::string_view modifierId) const;
    /// What all modifiers of that kind come to together.
    float GetModifierMaxValue(ModifierType type, ModifierSubType subType) const;
    /// The id of the score multiplier that can be bought, or empty.
    std::string GetIdForPurchasedMultiplier() const;

    void RegisterReferences();
    /// Undoes every sale.
    void CleanSalesInfo();

    ProductMap Products;
    OrderedMap<std::string, Shared<ProductModifier>> Modifiers;
    OrderedMap<std::string, CurrencyPackVisualsCollection> CurrencyPackVisuals;
    DescriptionMap RewardDescription;
    std::vector<std::string> ProductsWithPurchasedScoreMultiplier;
};

}  // namespace Brantel::Vovezur
