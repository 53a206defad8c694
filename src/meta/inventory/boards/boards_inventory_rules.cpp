/*
 * Brings a stored board inventory up to the current model, then patches, merges and repairs it,
 * and fills a new one. Each older version has a model of its own stored shape and a migrator that
 * goes straight to the current model, without passing through the versions between. The rules that
 * use the game data first remove the boards it lacks, since they then look up the record of each
 * remaining board and dereference it. The declaration at the end ties all of this to the profile's
 * Boards.
 */
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/boards/board_data.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/owned_item_rules.h"
#include "platform/base/describe.h"
#include "profile/models/expirable_value_description.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {

// The entry of versions 1 and 2, which differ only in holding the boards as a list or as a map. It
// knows no favourites, so the current entry keeps its default for that.
struct OwnedBoardEntryV1 {
    Shared<OwnedBoardEntry> ToCurrent() const {
        const auto entry = MakeShared<OwnedBoardEntry>();
        entry->ID = ID;
        entry->OwnedUpgrades = OwnedUpgrades;
        // An empty key names no upgrade. The others keep their on or off state.
        entry->OwnedUpgrades.Remove("");
        return entry;
    }

    std::string ID;
    OrderedMap<std::string, bool> OwnedUpgrades;
};

/// From the time when upgrades could be lent.
struct OwnedBoardEntryV3 : BaseOwnedItem {
    Shared<OwnedBoardEntry> ToCurrent() const {
        const auto entry = MakeShared<OwnedBoardEntry>();
        entry->ID = ID;
        entry->IsFavorite = IsFavorite;
        for (const auto& [upgradeId, isOn] : OwnedUpgrades) {
            // Only upgrades without an expiration pass, however much time a lent one had left.
            // From "a", on and permanent, and "b", on and lent, the result holds "a" alone.
            if (upgradeId.empty() || isOn.ExpirationType != ExpirationType::None) continue;
            entry->OwnedUpgrades.Set(upgradeId, isOn.Value);
        }
        return entry;
    }

    OrderedMap<std::string, ExpirableValue<bool>> OwnedUpgrades;
};

/// What the inventories of versions 1 to 3 have in common.
class OlderBoardsInventoryModel : public ModelBase {
public:
    std::string_view Identifier() const override { return BoardsInventoryModel::StaticIdentifier; }
    std::string_view FileName() const override { return BoardsInventoryModel::FilePath; }

    // Carries over the selection only, and each migrator adds the boards in its own way. The
    // selected board may be one that the migrator then drops, so a later repair has to settle the
    // selection.
    Shared<BoardsInventoryModel> ToInventoryWithoutBoards() const {
        const auto inventory = MakeShared<BoardsInventoryModel>();
        inventory->SelectedBoard = SelectedBoard;
        return inventory;
    }

    std::string SelectedBoard;
};

class BoardsInventoryModelV1 final : public OlderBoardsInventoryModel {
public:
    // In a list, unlike the later maps, an id can occur twice, and the id stands only in the
    // entry.
    std::vector<Shared<OwnedBoardEntryV1>> OwnedBoards;
};

class BoardsInventoryModelV2 final : public OlderBoardsInventoryModel {
public:
    OrderedMap<std::string, Shared<OwnedBoardEntryV1>> OwnedBoards;
};

class BoardsInventoryModelV3 final : public OlderBoardsInventoryModel {
public:
    // The board itself can be lent, apart from its upgrades, which carry expirations of their own.
    OrderedMap<std::string, ExpirableValue<Shared<OwnedBoardEntryV3>>> OwnedBoards;
    /// Read so that the file maps whole; the migration drops it.
    std::string LastPermanentSelectedBoard;
};

DESCRIBE(OwnedBoardEntryV1) {
    FIELD(ID, "id");
    FIELD(OwnedUpgrades, "ownedUpgrades");
}

DESCRIBE(OwnedBoardEntryV3) {
    FIELD(OwnedUpgrades, "ownedUpgrades");
}

REGISTER_TYPE(ExpirableValue<Shared<OwnedBoardEntryV3>>);

DESCRIBE(OlderBoardsInventoryModel) {
    FIELD(SelectedBoard, "selected");
}

DESCRIBE(BoardsInventoryModelV1) {
    FIELD(OwnedBoards, "owned");
}

DESCRIBE(BoardsInventoryModelV2) {
    FIELD(OwnedBoards, "owned");
}

DESCRIBE(BoardsInventoryModelV3) {
    FIELD(OwnedBoards, "owned");
    FIELD(LastPermanentSelectedBoard, "lastPermanentSelectedBoard");
}

namespace {

using Inventory = BoardsInventoryModel;

/// Each starting id that is not owned as it is written, parsed: a plain id is its board with the upgrade "default".
void AddStartingBoards(Inventory& inventory, const BoardDataCollection& data) {
    for (const std::string& id : data.DefaultBoards.StartingBoardIDs) {
        if (inventory.IsOwned(id)) continue;
        const BoardUpgradeIdentifier board = BoardUpgradeIdentifier::FromID(id);
        inventory.AddBoard(board.Board, board.Upgrade);
    }
}

class BoardsInventoryModelMigratorV1 final : public ModelMigrator<BoardsInventoryModelV1, Inventory> {
    Shared<Inventory> MigrateInner(const BoardsInventoryModelV1& other) override {
        const Shared<Inventory> inventory = other.ToInventoryWithoutBoards();
        for (const Shared<OwnedBoardEntryV1>& entry : other.OwnedBoards) {
            // The first entry of an id wins, as TryAdd leaves a taken key alone. An entry that is
            // null or has no id cannot be given a key and is left out.
            if (entry && !entry->ID.empty()) inventory->OwnedBoards.TryAdd(entry->ID, entry->ToCurrent());
        }
        return inventory;
    }
};

class BoardsInventoryModelMigratorV2 final : public ModelMigrator<BoardsInventoryModelV2, Inventory> {
    Shared<Inventory> MigrateInner(const BoardsInventoryModelV2& other) override {
        const Shared<Inventory> inventory = other.ToInventoryWithoutBoards();
        for (const auto& [id, entry] : other.OwnedBoards) {
            // The key decides which board this is. The entry's own id is copied as stored, and the
            // valid data sanitizer sets it to the key.
            if (entry && !id.empty()) inventory->OwnedBoards.Set(id, entry->ToCurrent());
        }
        return inventory;
    }
};

/// Drops what was only lent.
class BoardsInventoryModelMigratorV3 final : public ModelMigrator<BoardsInventoryModelV3, Inventory> {
    Shared<Inventory> MigrateInner(const BoardsInventoryModelV3& other) override {
        const Shared<Inventory> inventory = other.ToInventoryWithoutBoards();
        for (const auto& [id, entry] : other.OwnedBoards) {
            // A lent board goes with all its upgrades, even those that were permanent. A permanent
            // board stays, and ToCurrent then sorts out its lent upgrades.
            if (id.empty() || !entry.Value || entry.ExpirationType != ExpirationType::None) continue;
            inventory->OwnedBoards.Set(id, entry.Value->ToCurrent());
        }
        return inventory;
    }
};

/// Drops what the game data lacks, and adds the starting boards.
class BoardsInventoryModelPatcherV1 final : public ModelPatcher<Inventory> {
    void ApplyPatchesInner(Inventory& inventory) override {
        const BoardDataCollection& data = *GameDataManager::Instance().Boards();
        // This has to come before the loop, which dereferences the game data record of each board
        // that is left.
        RemoveUnknownItems(inventory.OwnedBoards, data.Boards);
        for (const auto& [id, entry] : inventory.OwnedBoards) {
            // A stored null entry is passed over: it would throw here and stop the patch with the rest of the
            // inventory unrepaired, while the repairs of the structure that follow take it away.
            if (!entry) continue;
            const BoardData& board = *data.GetBoard(id);
            // A stored "default" goes too, unless the board lists an upgrade of that name. The
            // player loses nothing by it, as HasBoardUpgrade grants the plain board on the entry
            // alone.
            entry->OwnedUpgrades.RemoveIf([&](const auto& upgrade) { return !board.GetUpgrade(upgrade.first); });
        }
        // Runs after the removal above, so the "default" that comes with a newly added board is
        // not taken out again by this patch.
        AddStartingBoards(inventory, data);

        const std::vector<std::string>& starting = data.DefaultBoards.StartingBoardIDs;
        // This asks only whether the game data knows the selected board. One that is known but not
        // owned stays selected here and is replaced by the valid data sanitizer.
        if (!data.BoardExists(inventory.SelectedBoard) && !starting.empty()) inventory.SelectedBoard = starting.front();
    }
};

/// The selection stays.
class BoardsInventoryModelMerger final : public ModelMerger<Inventory> {
    void MergeInner(Inventory& source, const Inventory& other, const MergeGameSnapshot&) override {
        MergeOwnedItems(source.OwnedBoards, other.OwnedBoards);
    }
};

class BoardsInventoryInitializer final : public ModelInitializer<Inventory> {
    void Initialize(Inventory& inventory, const VovezurGameData& gameData) override {
        AddStartingBoards(inventory, *gameData.Boards);
        // The boards must have been added by now, as the selection is the first of them. Without
        // starting boards it is empty.
        inventory.SelectedBoard = inventory.GetFirstAvailable();
    }
};

class BoardInventoryEnsureDataStructureSanitizer final : public ModelSanitizer<Inventory> {
    // Needs no game data. It is listed ahead of the valid data sanitizer, which writes to each
    // entry without testing it for null.
    void Sanitize(Inventory& inventory) override { CleanCorrupted(inventory.OwnedBoards); }
};

class BoardInventoryEnsureValidDataSanitizer final : public ModelSanitizer<Inventory> {
    void Sanitize(Inventory& inventory, const VovezurGameData& gameData) override {
        const BoardDataCollection& data = *gameData.Boards;
        // Removes unknown boards first, for the same reason as in the patch: the loop relies on a
        // record for each id.
        RemoveUnknownItems(inventory.OwnedBoards, data.Boards);
        for (const auto& [id, entry] : inventory.OwnedBoards) {
            const BoardData& board = *data.GetBoard(id);
            // The key wins over the stored id. GetFirstAvailable and the sources that
            // BoardsManager makes read the id from the entry, so one that differed would point
            // them to another board.
            entry->ID = id;
            // The test is made against the board's skins, of which the plain one is the first, and
            // not against its upgrades as in the patch.
            entry->OwnedUpgrades.RemoveIf(
                [&](const auto& upgrade) { return !board.ContainsSkinWithItemIdAndSkinId(board.ID, upgrade.first); });
        }
        // Whatever is still owned is in the game data.
        if (inventory.IsOwned(inventory.SelectedBoard)) return;
        // With nothing owned, only the id of the fallback board is set here. This rule grants no
        // board; that is left to the next one.
        inventory.SelectedBoard =
            inventory.OwnedBoards.empty() ? BoardDataCollection::kFallbackBoard : inventory.GetFirstAvailable();
    }
};

class BoardInventoryEnsureInitialDataSanitizer final : public ModelSanitizer<Inventory> {
    void Sanitize(Inventory& inventory, const VovezurGameData& gameData) override {
        // Acts only on an empty inventory. A player with a single board left gets no starting
        // boards from this rule.
        if (!inventory.OwnedBoards.empty()) return;
        for (const std::string& id : gameData.Boards->DefaultBoards.StartingBoardIDs) {
            inventory.AddBoard(id, BoardUpgradeIdentifier::DefaultBoardUpgrade);
        }
    }
};

// The current version is 4, and each migrator is registered under the version that it reads. The
// sanitizers are listed from structure to valid data to initial boards, and each relies on what
// the one before it has put right.
const ModelDeclaration kBoards(&ProfileModel::Boards, 4, [](ModelRules& rules) {
    rules.Migrator<BoardsInventoryModelMigratorV1>(1);
    rules.Migrator<BoardsInventoryModelMigratorV2>(2);
    rules.Migrator<BoardsInventoryModelMigratorV3>(3);
    rules.Patch<BoardsInventoryModelPatcherV1>();
    rules.Patch<DummyModelPatcher<Inventory>>();
    rules.Merger<BoardsInventoryModelMerger>();
    rules.Sanitizer<BoardInventoryEnsureDataStructureSanitizer>();
    rules.Sanitizer<BoardInventoryEnsureValidDataSanitizer>();
    rules.Sanitizer<BoardInventoryEnsureInitialDataSanitizer>();
    rules.Initializer<BoardsInventoryInitializer>();
});

}  // namespace

}  // namespace Brantel::Vovezur
