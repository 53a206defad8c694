#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/boards/board_data.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/skinnable_item.h"

namespace Brantel::Vovezur {

/// A board that the player owns or can get. `BoardsManager` makes it and keeps it up to date.
class AvailableBoard final : public SkinnableItem {
public:
    AvailableBoard() : SkinnableItem(/*productIdsIgnoreCase=*/true) {}

    const SkinnableItemData& ItemData() const override { return *Data; }
    bool IsOwned() const override { return State != nullptr; }
    bool IsSkinOwned(std::string_view skinId) const override;
    bool IsFavorite() const override { return State && State->IsFavorite; }
    int Priority() const override { return Data->Priority; }
    std::string LocalizedName() const override;

    /// The plain board.
    BoardUpgradeIdentifier AsIdentifier() const {
        return BoardUpgradeIdentifier(ID(), HoverboardConstants::NoUpgrades);
    }

    bool IsUpgradeOwned(std::string_view upgradeId) const { return State && State->HasUpgrade(upgradeId); }
    bool IsUpgradeOn(std::string_view upgradeId) const { return State && State->IsUpgradeOn(upgradeId); }
    std::vector<std::string> GetActiveUpgrades() const;
    /// Null for an unknown upgrade. One without a description is given that of the plain board.
    Shared<BoardVariationData> GetVariationData(std::string_view variationId) const;

    Shared<BoardData> Data;
    /// The profile's own record, if the board is owned.
    Shared<OwnedBoardEntry> State;

private:
    int LookUpCrewMultiplier() const override;
};

}  // namespace Brantel::Vovezur
