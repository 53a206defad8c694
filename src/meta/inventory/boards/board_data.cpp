/*
 * Maps the board records of the game data to their JSON fields and answers look-ups of boards,
 * upgrades and variations. Skins are counted with the plain board first, so a skin index is one
 * more than the index of its upgrade. Records can also be made in code with CreateBoardDataFromID,
 * and they join a collection through one of the two AddBoardsData: the static one overwrites, the
 * member one extends the board that is there.
 */
#include "meta/inventory/boards/board_data.h"

#include "core/gamedata/game_data_section.h"
#include "json/field_flag_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

namespace {

const GameDataSection<BoardDataCollection> kBoardsSection;

// The product id is joined with an underscore: board "a" and upgrade "b" give "a_b". The power is
// not set, so it stays None.
Shared<BoardVariationData> MakeUpVariation(const std::string& boardId, const std::string& upgradeId) {
    const auto variation = MakeShared<BoardVariationData>();
    variation->UnlockProduct = boardId + "_" + upgradeId;
    variation->ReferenceId = IItemSkinIdentifier::BuildString(boardId, upgradeId);
    return variation;
}

}  // namespace

DESCRIBE(BoardVariationData) {
    FIELD(PowerType, "powerType", kEnumAsString, kRequired, kForceSerialize);
    FIELD(UnlockProduct, "unlockProduct", TypedKeyReferenceAttribute(TypeOf<ProductData>()));
    FIELD(ReferenceId, "referenceId", ReferenceableAsAttribute(TypeOf<BoardData>()));
    FIELD(OverrideIcon, "overrideIcon");
    FIELD(IconForegroundColor, "iconForeground");
    FIELD(IconBackgroundColor, "iconBackground");
    FIELD(BoardName, "boardName");
    FIELD(VariationName, "variationName");
    FIELD(CustomPowerEffectId, "customPowerEffect");
    FIELD(Description, "description");
    FIELD(ThumbnailPreset, "thumbnailPreset");
}

DESCRIBE(BoardUpgradeData) {
    FIELD(ID, "id", kRequired, kForceSerialize);
    FIELD(Variation, "variation");
}

DESCRIBE(BoardData) {
    FIELD(ID, "id", kJsonKey, kForceSerialize);
    FIELD(Upgrades, "upgrades");
    FIELD(DefaultVariation, "defaultVariation");
    FIELD(ShowDescriptionLabel, "showDescriptionLabel", kRequired, kForceSerialize);
    FIELD(Priority, "priority");
}

DESCRIBE(DefaultBoardsData) {
    FIELD(StartingBoardIDs, "startingBoards");
}

DESCRIBE(BoardDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(DefaultBoards, "defaultBoards");
    FIELD(Boards, "boards", ReferenceableDictionaryAttribute());
}

bool BoardVariationData::HasIconVisualOverride() const {
    // One of the three is enough, so a variation with only a background colour counts as having
    // its own look.
    return !OverrideIcon.empty() || !IconForegroundColor.empty() || !IconBackgroundColor.empty();
}

Shared<BoardData> BoardData::CreateBoardDataFromID(const std::string& id, const std::vector<std::string>& upgradeIds,
                                                   int priority) {
    const auto board = MakeShared<BoardData>();
    board->ID = id;
    board->ShowDescriptionLabel = true;
    board->Priority = priority;
    // The plain board follows the same pattern as an upgrade: for id "a" its product becomes
    // "a_default".
    board->DefaultVariation = MakeUpVariation(id, HoverboardConstants::NoUpgrades);
    for (const std::string& upgradeId : upgradeIds) {
        const auto upgrade = MakeShared<BoardUpgradeData>();
        upgrade->ID = upgradeId;
        upgrade->Variation = MakeUpVariation(id, upgradeId);
        // The order of upgradeIds is kept, as the look-ups by index depend on it.
        board->Upgrades.push_back(upgrade);
    }
    return board;
}

const ISkinData* BoardData::GetSkinData(int index) const {
    // Skin 0 is the board and skin 1 is upgrade 0. With two upgrades, index 3 asks for upgrade 2,
    // which is out of range and gives null. The pointer does not own the skin, so the board must
    // outlive its use.
    if (index == 0) return this;
    return GetUpgrade(index - 1).Get();
}

std::string BoardData::SkinProductId() const {
    return DefaultVariation ? DefaultVariation->UnlockProduct : std::string();
}

Shared<BoardUpgradeData> BoardData::GetUpgrade(int index) const {
    return index >= 0 && index < GetUpgradeCount() ? Upgrades[index] : nullptr;
}

Shared<BoardUpgradeData> BoardData::GetUpgrade(std::string_view upgradeId) const {
    if (Strings::IsBlank(upgradeId)) return nullptr;
    for (const Shared<BoardUpgradeData>& upgrade : Upgrades) {
        // The first match in list order wins when two ids differ only in case.
        if (Strings::EqualsIgnoreCase(upgrade->ID, upgradeId)) return upgrade;
    }
    return nullptr;
}

Shared<BoardVariationData> BoardData::GetVariation(std::string_view upgradeId) const {
    // The plain board has no entry in Upgrades, so its ids are answered before the search. The
    // result is null if the board has no default variation.
    if (upgradeId.empty() || upgradeId == HoverboardConstants::NoUpgrades) return DefaultVariation;
    const Shared<BoardUpgradeData> upgrade = GetUpgrade(upgradeId);
    return upgrade ? upgrade->Variation : nullptr;
}

std::vector<std::string> BoardData::GetAllUpgradeIds() const {
    std::vector<std::string> ids;
    for (const Shared<BoardUpgradeData>& upgrade : Upgrades) {
        ids.push_back(upgrade->ID);
    }
    return ids;
}

Shared<BoardData> BoardDataCollection::GetBoard(std::string_view boardId) const {
    return boardId.empty() ? nullptr : Boards.GetOrDefault(boardId);
}

Shared<BoardData> BoardDataCollection::GetBoardIgnoreCase(std::string_view boardId) const {
    for (const auto& [id, board] : Boards) {
        // This walks the whole map, since the keys keep the case they were written in; GetBoard is
        // the direct look-up for an id already in the right spelling.
        if (Strings::EqualsIgnoreCase(id, boardId)) return board;
    }
    return nullptr;
}

void BoardDataCollection::AddBoardsData(const std::vector<Shared<BoardData>>& records,
                                        BoardDataCollection& collection) {
    for (const Shared<BoardData>& record : records) {
        // The whole record is replaced, so upgrades that only the earlier one had are gone.
        collection.Boards.Set(record->ID, record);
    }
}

void BoardDataCollection::AddBoardsData(const std::vector<Shared<BoardData>>& records) {
    for (const Shared<BoardData>& record : records) {
        const Shared<BoardData> existing = GetBoard(record->ID);
        if (!existing) {
            Boards.Set(record->ID, record);
            // Only the upgrades are taken over: the known board keeps its priority, label flag and
            // plain variation. They go to the end, so the indices of the earlier upgrades stay
            // valid, and a look-up by an id that both have still finds the earlier one.
            Diagnostics::Info(fmt::format(" [Add new content] Added new board {0}", record->ID));
        } else if (existing != record && !record->Upgrades.empty()) {
            // The record that is already there would be appended to itself: a list that grows while it is copied.
            existing->Upgrades.insert(existing->Upgrades.end(), record->Upgrades.begin(), record->Upgrades.end());
            Diagnostics::Info(fmt::format(" [Add new content] Added upgrade to board {0}", record->ID));
        }
    }
}

}  // namespace Brantel::Vovezur
