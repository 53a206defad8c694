/*
 * Tells whether an id names this item or one of its skins, by splitting the text and comparing
 * both parts without regard to letter case.
 */
#include "meta/inventory/skinnable_item_data.h"

#include "meta/inventory/item_identifiers.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

bool SkinnableItemData::ContainsSkinWithId(std::string_view id) const {
    const ItemSkinIdentifier skin = ItemSkinIdentifier::FromId(id);
    return ContainsSkinWithItemIdAndSkinId(skin.ItemId(), skin.SkinId());
}

bool SkinnableItemData::ContainsSkinWithItemIdAndSkinId(std::string_view itemId, std::string_view skinId) const {
    if (!Strings::EqualsIgnoreCase(itemId, ItemId())) return false;
    // With no skin given, the item's match is enough, even if SkinCount is 0.
    if (skinId.empty()) return true;
    for (int index = 0; index < SkinCount(); ++index) {
        const ISkinData* skin = GetSkinData(index);
        if (skin != nullptr && Strings::EqualsIgnoreCase(skin->SkinId(), skinId)) return true;
    }
    return false;
}

}  // namespace Brantel::Vovezur
