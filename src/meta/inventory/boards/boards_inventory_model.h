#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/owned_item.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// One owned board.
struct OwnedBoardEntry final : BaseOwnedItem {
    bool HasUpgrade(std::string_view upgradeId) const { return OwnedUpgrades.Contains(upgradeId); }
    bool IsUpgradeOn(std::string_view upgradeId) const { return OwnedUpgrades.GetOrDefault(upgradeId); }
    std::vector<std::string> GetActiveUpgrades() const;

    /// Logs an error, and changes nothing, if it is owned already.
    void AddUpgrade(std::string_view upgradeId, bool autoTurnOn);
    /// Logs an error, and changes nothing, if it is not owned.
    void SetUpgradeState(std::string_view upgradeId, bool on);
    /// Takes the other's upgrades, and its being a favourite. What is on in either is on.
    void Merge(const OwnedBoardEntry& other);

    /// Whether each is switched on. It may also hold "default".
    OrderedMap<std::string, bool> OwnedUpgrades;
};

/// The boards and upgrades that the player owns, and the selected board. In play, `BoardsManager` writes it.
class BoardsInventoryModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "boards";
    static constexpr std::string_view FilePath = "boards_inventory.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    /// Null if it is not owned.
    Shared<OwnedBoardEntry> GetOwnedBoard(std::string_view boardId) const;
    bool IsOwned(std::string_view boardId) const { return OwnedBoards.Contains(boardId); }
    /// An owned board always has the default upgrade.
    bool HasBoardUpgrade(const BoardUpgradeIdentifier& identifier) const;
    bool OwnsSelectedBoard() const { return HasBoardUpgrade(BoardUpgradeIdentifier::FromID(SelectedBoard)); }
    /// The id of the first, or empty.
    std::string GetFirstAvailable() const;
    int NumberOfOwnedBoards() const;
    /// Does not count "default".
    int NumberOfOwnedBoardUpgrades() const;

    /// The upgrade, unless it is empty, is added switched on.
    Shared<OwnedBoardEntry> AddBoard(const std::string& boardId, std::string_view upgradeId = {});
    void SetSelectedBoard(std::string boardId);
    /// Does nothing for a board that is not owned.
    void SetUpgradeState(std::string_view boardId, std::string_view upgradeId, bool on);
    /// Returns whether it is a favourite now; never so for one that is not owned.
    bool ToggleBoardFavorite(std::string_view boardId);

    /// A board's id, without an upgrade.
    std::string SelectedBoard;
    OrderedMap<std::string, Shared<OwnedBoardEntry>> OwnedBoards;
    /// Not saved.
    Vovezur::SortingType SortingType = Vovezur::SortingType::Default;
};

}  // namespace Brantel::Vovezur
