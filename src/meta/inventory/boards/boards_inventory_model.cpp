/*
 * Holds which boards the player owns, which upgrades of each are owned and switched on, and which
 * board is selected. The model's own changing methods finish with NotifyChanges, while a change
 * made straight on an entry or on the public maps announces nothing. Entries are handed out as
 * shared pointers, so a holder sees later changes to the same board.
 */
#include "meta/inventory/boards/boards_inventory_model.h"

#include <algorithm>

#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"

namespace Brantel::Vovezur {

DESCRIBE(OwnedBoardEntry) {
    FIELD(OwnedUpgrades, "ownedUpgrades", kForceSerialize);
}

DESCRIBE(BoardsInventoryModel) {
    FIELD(SelectedBoard, "selected");
    FIELD(OwnedBoards, "owned");
}

std::vector<std::string> OwnedBoardEntry::GetActiveUpgrades() const {
    std::vector<std::string> active;
    for (const auto& [upgradeId, isOn] : OwnedUpgrades) {
        if (isOn) active.push_back(upgradeId);
    }
    return active;
}

void OwnedBoardEntry::AddUpgrade(std::string_view upgradeId, bool autoTurnOn) {
    if (OwnedUpgrades.TryAdd(upgradeId, autoTurnOn)) return;
    Diagnostics::Error(
        fmt::format("Trying to add upgrade with id '{0}', but it's already owned. Board: {1}", upgradeId, ID));
}

void OwnedBoardEntry::SetUpgradeState(std::string_view upgradeId, bool on) {
    if (bool* isOn = OwnedUpgrades.Find(upgradeId)) {
        *isOn = on;
        return;
    }
    Diagnostics::Error(fmt::format(
        "{1}: Trying to set state for upgrade {0} that we don't own! This shouldn't be happening! ", upgradeId, ID));
}

void OwnedBoardEntry::Merge(const OwnedBoardEntry& other) {
    for (const auto& [upgradeId, isOn] : other.OwnedUpgrades) {
        // An upgrade missing here counts as off and so takes the other's state. Off here and on
        // there gives on, and an upgrade that only this entry has is not visited and keeps its
        // state.
        OwnedUpgrades.Set(upgradeId, isOn || IsUpgradeOn(upgradeId));
    }
    IsFavorite = IsFavorite || other.IsFavorite;
}

Shared<OwnedBoardEntry> BoardsInventoryModel::GetOwnedBoard(std::string_view boardId) const {
    return boardId.empty() ? nullptr : OwnedBoards.GetOrDefault(boardId);
}

bool BoardsInventoryModel::HasBoardUpgrade(const BoardUpgradeIdentifier& identifier) const {
    const Shared<OwnedBoardEntry> entry = GetOwnedBoard(identifier.Board);
    // The entry alone proves the plain board, whether or not "default" is stored among its
    // upgrades.
    return entry && (identifier.IsDefault() || entry->HasUpgrade(identifier.Upgrade));
}

std::string BoardsInventoryModel::GetFirstAvailable() const {
    // The id comes from the entry and not from the key, so the first entry must be set and carry
    // its id.
    return OwnedBoards.empty() ? std::string() : OwnedBoards.begin()->second->ID;
}

int BoardsInventoryModel::NumberOfOwnedBoards() const {
    const auto hasEntry = [](const auto& board) { return board.second != nullptr; };
    return static_cast<int>(std::ranges::count_if(OwnedBoards, hasEntry));
}

int BoardsInventoryModel::NumberOfOwnedBoardUpgrades() const {
    int count = 0;
    for (const auto& [id, entry] : OwnedBoards) {
        if (!entry) continue;
        count += entry->OwnedUpgrades.Count();
        // A stored "default" is the plain board and no upgrade: a board with "default", "a" and
        // "b" adds 3 and takes 1 back, which makes 2.
        if (entry->HasUpgrade(BoardUpgradeIdentifier::DefaultBoardUpgrade)) --count;
    }
    return count;
}

Shared<OwnedBoardEntry> BoardsInventoryModel::AddBoard(const std::string& boardId, std::string_view upgradeId) {
    // For a new id this puts a null entry in the map, and the reference lets the code below fill
    // it in place. For an owned board the entry is kept, so further calls gather upgrades on it.
    Shared<OwnedBoardEntry>& entry = OwnedBoards[boardId];
    if (!entry) {
        entry = MakeShared<OwnedBoardEntry>();
        entry->ID = boardId;
    }
    // An upgrade that is owned already is logged as an error, so callers check for it first.
    if (!upgradeId.empty()) entry->AddUpgrade(upgradeId, /*autoTurnOn=*/true);
    NotifyChanges();
    return entry;
}

void BoardsInventoryModel::SetSelectedBoard(std::string boardId) {
    SelectedBoard = std::move(boardId);
    NotifyChanges();
}

void BoardsInventoryModel::SetUpgradeState(std::string_view boardId, std::string_view upgradeId, bool on) {
    const Shared<OwnedBoardEntry> entry = GetOwnedBoard(boardId);
    if (!entry) return;
    entry->SetUpgradeState(upgradeId, on);
    NotifyChanges();
}

bool BoardsInventoryModel::ToggleBoardFavorite(std::string_view boardId) {
    const Shared<OwnedBoardEntry> entry = GetOwnedBoard(boardId);
    if (!entry) return false;
    // The flag is flipped before it is read below, so the caller gets the new state.
    entry->TriggerFavoriteChanged();
    NotifyChanges();
    return entry->IsFavorite;
}

}  // namespace Brantel::Vovezur
