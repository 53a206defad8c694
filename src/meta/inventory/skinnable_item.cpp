/*
 * Answers questions about an item's skins from its record and from two stores filled at run time,
 * the products and the per-skin source states. Initialize has to run before GetProduct can find
 * anything. The source methods use the skin id as given, while GetProduct reads an empty id as the
 * default skin.
 */
#include "meta/inventory/skinnable_item.h"

#include "meta/shop/products/product_data_collection.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

namespace {

constexpr std::string_view kDefaultSkin = "default";

}  // namespace

std::string SkinnableItem::GetSkinId(int index) const {
    const ISkinData* skin = ItemData().GetSkinData(index);
    return skin != nullptr ? skin->SkinId() : std::string();
}

bool SkinnableItem::IsNamePartialMatched(std::string_view input) const {
    if (input.empty()) return true;
    // An item whose name is empty matches any search, so it is not filtered out for lacking a
    // text.
    const std::string name = LocalizedName();
    return name.empty() || Strings::ContainsIgnoreCase(name, input);
}

void SkinnableItem::Initialize(const ProductDataCollection& products) {
    for (int index = 0; index < SkinCount(); ++index) {
        const ISkinData* skin = ItemData().GetSkinData(index);
        if (skin == nullptr) continue;
        Shared<ProductData> product = products.GetProduct(skin->SkinProductId());
        // Only one of the two maps is filled, and GetProduct chooses by the same flag.
        if (_productIdsIgnoreCase) {
            _skinProductsIgnoringCase.Set(skin->SkinId(), std::move(product));
        } else {
            _skinProducts.Set(skin->SkinId(), std::move(product));
        }
    }
}

Shared<ProductData> SkinnableItem::GetProduct(std::string_view skinId) const {
    const std::string_view id = skinId.empty() ? kDefaultSkin : skinId;
    return _productIdsIgnoreCase ? _skinProductsIgnoringCase.GetOrDefault(id) : _skinProducts.GetOrDefault(id);
}

int SkinnableItem::GetCrewMultiplier() {
    // The optional, not a zero, marks a missing answer, so a multiplier of 0 is also looked up
    // just once.
    if (!_crewMultiplier) _crewMultiplier = LookUpCrewMultiplier();
    return *_crewMultiplier;
}

void SkinnableItem::AddRelatedSourceData(ItemSource source, std::string_view skinId, std::string data) {
    GetOrCreateState(skinId).AddRelatedSourceData(source, std::move(data));
}

void SkinnableItem::ClearSourceFrom(ItemSource source, std::string_view skinId) {
    // Find, unlike GetOrCreateState, adds no empty state for a skin that was never asked after.
    if (SourceState* state = _sourceStates.Find(skinId)) state->RemoveSource(source);
}

bool SkinnableItem::HasExactSource(ItemSource source, std::string_view skinId) const {
    return StateOf(skinId).HasExactSource(source);
}

bool SkinnableItem::HasSourceOnAnySkin() const {
    for (int index = 0; index < SkinCount(); ++index) {
        // Asking creates an empty state for each skin visited, even though the method is const.
        if (HasAnySource(GetSkinId(index))) return true;
    }
    return false;
}

bool SkinnableItem::CheckDefaultSource(ItemSource source) const {
    return HasSource(source, kDefaultSkin);
}

std::string SkinnableItem::GetRelatedSourceData(ItemSource source, std::string_view skinId) const {
    return StateOf(skinId).GetRelatedSourceData(source);
}

}  // namespace Brantel::Vovezur
