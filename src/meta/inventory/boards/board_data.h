#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/boards/hoverboard_power.h"
#include "meta/inventory/skinnable_item_data.h"
#include "meta/inventory/thumbnail_preset.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct HoverboardConstants {
    /// The upgrade id that stands for the plain board.
    static constexpr auto NoUpgrades = "default";
    /// The active upgrades of a plain board: none.
    static inline const std::vector<std::string> NoUpgradesList;
};

/// The look, power and product of a plain board or of one of its upgrades.
struct BoardVariationData {
    bool HasIconVisualOverride() const;
    HoverboardPower Power() const { return {PowerType, CustomPowerEffectId}; }

    HoverboardPowerType PowerType = HoverboardPowerType::None;
    std::string CustomPowerEffectId;
    std::string UnlockProduct;
    /// "board.upgrade", by which other records refer to it.
    std::string ReferenceId;
    std::string OverrideIcon;
    std::string IconForegroundColor;
    std::string IconBackgroundColor;
    /// Text keys. An upgrade without a name shows that of its power.
    std::string BoardName;
    std::string VariationName;
    std::string Description;
    Vovezur::ThumbnailPreset ThumbnailPreset;
};

/// One upgrade of a board. Any number of them can be on at once.
struct BoardUpgradeData final : ISkinData {
    std::string SkinId() const override { return ID; }
    std::string SkinProductId() const override { return Variation ? Variation->UnlockProduct : std::string(); }

    std::string ID;
    Shared<BoardVariationData> Variation;
};

/// A board. It is its own first skin, and its upgrades are the others.
struct BoardData final : SkinnableItemData, ISkinData {
    /// Makes up a record for art that the game data lacks.
    static Shared<BoardData> CreateBoardDataFromID(const std::string& id, const std::vector<std::string>& upgradeIds,
                                                   int priority);

    const std::string& JsonKey() const { return ID; }
    const std::string& ItemId() const override { return ID; }
    RewardType ItemType() const override { return RewardType::Hoverboard; }
    int SkinCount() const override { return GetUpgradeCount() + 1; }
    const ISkinData* GetSkinData(int index) const override;
    std::string SkinId() const override { return HoverboardConstants::NoUpgrades; }
    std::string SkinProductId() const override;

    /// These give null if there is none. Ids ignore case.
    Shared<BoardUpgradeData> GetUpgrade(int index) const;
    Shared<BoardUpgradeData> GetUpgrade(std::string_view upgradeId) const;
    /// An empty id, or "default", gives that of the plain board.
    Shared<BoardVariationData> GetVariation(std::string_view upgradeId) const;
    int GetUpgradeCount() const { return static_cast<int>(Upgrades.size()); }
    std::vector<std::string> GetAllUpgradeIds() const;

    std::string ID;
    std::vector<Shared<BoardUpgradeData>> Upgrades;
    Shared<BoardVariationData> DefaultVariation;
    bool ShowDescriptionLabel = false;
    /// The highest is listed first.
    int Priority = 0;
};

struct DefaultBoardsData {
    /// The first is also selected when the selected board is gone.
    std::vector<std::string> StartingBoardIDs;
};

/// The section "boards". Its look-ups give null for an unknown id.
struct BoardDataCollection {
    /// What is ridden when nothing else is left. The game data must hold it.
    static constexpr auto kFallbackBoard = "default";

    bool BoardExists(std::string_view boardId) const { return GetBoard(boardId) != nullptr; }
    Shared<BoardData> GetBoard(std::string_view boardId) const;
    Shared<BoardData> GetBoardIgnoreCase(std::string_view boardId) const;

    /// Replaces the records of the same ids.
    static void AddBoardsData(const std::vector<Shared<BoardData>>& records, BoardDataCollection& collection);
    /// A record whose id is taken adds its upgrades to that board.
    void AddBoardsData(const std::vector<Shared<BoardData>>& records);

    DefaultBoardsData DefaultBoards;
    OrderedMap<std::string, Shared<BoardData>> Boards;
};

}  // namespace Brantel::Vovezur
