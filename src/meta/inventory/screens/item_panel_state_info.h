#pragma once

#include <memory>
#include <string_view>

#include "meta/inventory/item_identifiers.h"
#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

/// Opens the characters or boards panel on one item and skin: a `CharacterOutfitIdentifier` for the characters, a
/// `BoardUpgradeIdentifier` for the boards. Each panel takes only its own kind.
struct ItemPanelStateInfo final : StateInfo {
    explicit ItemPanelStateInfo(std::shared_ptr<const IItemSkinIdentifier> autoSelectItem)
        : AutoSelectItem(std::move(autoSelectItem)) {}

    /// "character.outfit"; without a dot the outfit is "default".
    static Shared<ItemPanelStateInfo> ForCharacter(std::string_view id) {
        return MakeShared<ItemPanelStateInfo>(
            std::make_shared<CharacterOutfitIdentifier>(CharacterOutfitIdentifier::FromID(id)));
    }
    /// "board.upgrade".
    static Shared<ItemPanelStateInfo> ForBoard(std::string_view id) {
        return MakeShared<ItemPanelStateInfo>(
            std::make_shared<BoardUpgradeIdentifier>(BoardUpgradeIdentifier::FromID(id)));
    }

    std::shared_ptr<const IItemSkinIdentifier> AutoSelectItem;
};

}  // namespace Brantel::Vovezur
