/*
 * Reads the product data from JSON, answers look-ups over its maps and takes sales off the
 * products again. The maps hold shared handles, so a product that a look-up returns is the same
 * object that `CleanSalesInfo` later restores, not a snapshot. Searches by content go through a
 * map or list in its order and stop at the first match, while the modifier total visits every
 * entry.
 */
#include "meta/shop/products/product_data_collection.h"

#include <algorithm>
#include <utility>

#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_section.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {
namespace {

const GameDataSection<ProductDataCollection> kProductsSection;

}  // namespace

DESCRIBE(CurrencyPackVisualData) {
    FIELD(IconId, "iconId");
    FIELD(ModelId, "modelId");
    FIELD(Min, "min", kRequired);
    FIELD(Max, "max", kRequired);
}

DESCRIBE(CurrencyPackVisualsCollection) {
    FIELD(ID, "id");
    FIELD(IconId, "iconId");
    FIELD(Packs, "packs");
}

DESCRIBE(ProductDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(Products, "products", kRequired, ReferenceableDictionaryAttribute());
    FIELD(Modifiers, "modifiers", kRequired);
    FIELD(CurrencyPackVisuals, "currencyPackVisuals");
    FIELD(RewardDescription, "rewardsDescription");
    FIELD(ProductsWithPurchasedScoreMultiplier, "productsWithPurchasedScoreMultiplier", kRequired,
          TypedKeyReferenceAttribute(TypeOf<ProductData>()));
}

Shared<ProductData> ProductDataCollection::GetProduct(std::string_view id) const {
    return id.empty() ? nullptr : Products.GetOrDefault(id);
}

Shared<ProductData> ProductDataCollection::GetProductDataForRewardItemData(const RewardItemData& reward) const {
    for (const auto& [id, product] : Products) {
        if (std::ranges::any_of(product->Items, [&](const auto& item) { return item->Equals(reward); })) return product;
    }
    return nullptr;
}

void ProductDataCollection::AddProductsData(const ProductList& products) {
    for (const Shared<ProductData>& product : products) {
        Products.TryAdd(product->Id, product);
    }
}

Shared<ProductModifier> ProductDataCollection::GetProductModifier(std::string_view id) const {
    return id.empty() ? nullptr : Modifiers.GetOrDefault(id);
}

Shared<ModifierData> ProductDataCollection::GetModifier(std::string_view productModifierId,
                                                        std::string_view modifierId) const {
    const Shared<ProductModifier> productModifier = GetProductModifier(productModifierId);
    if (!productModifier || modifierId.empty()) return nullptr;
    for (const auto& modifier : productModifier->Modifiers) {
        if (modifier->ID == modifierId) return modifier;
    }
    return nullptr;
}

float ProductDataCollection::GetModifierMaxValue(ModifierType type, ModifierSubType subType) const {
    float total = 0;
    for (const auto& [id, modifier] : Modifiers) {
        // A sum over the whole map, not the largest entry: 0.5 in one product modifier and 0.25 in
        // another make 0.75.
        total += modifier->GetTotalModifierValue(subType, type);
    }
    return total;
}

std::string ProductDataCollection::GetIdForPurchasedMultiplier() const {
    for (const std::string& id : ProductsWithPurchasedScoreMultiplier) {
        const Shared<ProductData> product = GetProduct(id);
        // An unknown id is passed over, as is a product without a score multiplier. What comes
        // back is the item's id, not the product's.
        if (!product) continue;
        if (const auto item = product->TryGetRewardOfType(RewardType::ScoreMultiplier)) return item->ID;
    }
    return {};
}

void ProductDataCollection::RegisterReferences() {
    // The lambdas capture `this` and read the maps when they are called, so the collection has to
    // outlive their use.
    TypedKeyReferences::CreateEntry<ProductData>().Register([this] { return Products; });
    TypedKeyReferences::CreateEntry<Vovezur::RewardDescription>().Register([this] { return RewardDescription; });
}

void ProductDataCollection::CleanSalesInfo() {
    for (const auto& [id, product] : Products) {
        // Taking the info off first leaves the product without a sale on every path, and a second
        // call finds nothing to undo. The local handle keeps the replaced content alive while it
        // is copied back.
        const Shared<ProductSalesInfo> sale = std::exchange(product->ProductSalesInfo, nullptr);
        if (!sale) continue;
        // A replaced product brings back its cost along with the rest, so the old price matters
        // only where the content stayed.
        if (sale->ReplacedProduct) {
            product->OverwriteProductContent(*sale->ReplacedProduct);
        } else if (sale->ReplacedPrice) {
            product->Cost = sale->ReplacedPrice;
        }
    }
}

}  // namespace Brantel::Vovezur
