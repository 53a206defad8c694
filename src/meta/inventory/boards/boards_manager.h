#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "libs/core/logging/log.h"
#include "meta/inventory/available_item_list.h"
#include "meta/inventory/boards/available_board.h"
#include "meta/inventory/sources/item_sourced_manager.h"
#include "meta/rewards/reward_origin.h"
#include "platform/base/event.h"

namespace Brantel::Vovezur {

enum class UINotificationType : int32_t;

/// Which boards the player can get, owns and has selected, and which of their upgrades are on. Reached as
/// `AppManagers::Boards()`.
class BoardsManager : public ItemSourcedManager<BoardItemSourceMap, BoardUpgradeIdentifier> {
public:
    static constexpr auto BoardsProductGroupId = "boards";

    void Initialize();

    // Sources.

    using ItemSourcedManager::AddSource;
    using ItemSourcedManager::RemoveSource;
    /// Any source puts that skin and all of the board's upgrades on sale. The list follows at its next rebuild.
    void AddSource(const BoardUpgradeIdentifier& identifier, ItemSource source,
                   const std::string& relatedData = {}) override;
    /// A board with no source left leaves the list.
    void RemoveSource(const BoardUpgradeIdentifier& identifier, ItemSource source) override;
    BoardUpgradeIdentifier ConvertIdToIdentifier(std::string_view id) const override {
        return BoardUpgradeIdentifier::FromID(id);
    }

    // The list.

    void BuildAvailableBoards();
    /// These two change the list without sorting it or raising an event.
    void AddBoardsFrom(ItemSource source);
    void AddAvailableBoard(std::string_view boardId, std::string_view upgradeId, ItemSource source,
                           std::string relatedData);

    const std::vector<Shared<AvailableBoard>>& GetAvailableBoards() const { return _available.Items(); }
    /// Ignores case; null if it is not listed.
    Shared<AvailableBoard> GetBoard(std::string_view id) const { return _available.Find(id); }
    bool IsAvailable(std::string_view boardId, std::string_view upgradeId = {}) const;
    /// The first that is listed; else `None`, after an error.
    BoardUpgradeIdentifier GetFirstAvailableBoardIdentifier(const std::vector<std::string>& ids) const;
    std::string GetRandomOwnedBoard() const;
    /// Null if the game data lacks it.
    Shared<BoardVariationData> GetBoardVariationData(const BoardUpgradeIdentifier& identifier) const;
    /// Whether the running season's ladder gives it.
    bool IsSeasonHuntRewardBoard(const BoardUpgradeIdentifier& identifier) const;
    /// A plain id is the plain board.
    bool IsSeasonHuntRewardBoard(std::string_view boardId) const {
        return IsSeasonHuntRewardBoard(BoardUpgradeIdentifier::FromID(boardId));
    }
    bool IsSeasonHuntRewardBoard(std::string boardId, std::string upgradeId) const {
        return IsSeasonHuntRewardBoard(BoardUpgradeIdentifier(std::move(boardId), std::move(upgradeId)));
    }
    /// Takes the badge of one skin away; an empty upgrade is the plain board.
    static void RemoveBoardUpgradeNotification(const BoardUpgradeIdentifier& identifier, UINotificationType type);

    // The selection.

    std::string SelectedBoard() const;
    Shared<AvailableBoard> GetSelectedBoard() const { return GetBoard(SelectedBoard()); }
    /// Null if it is not listed, or not owned.
    Shared<OwnedBoardEntry> SelectedBoardState() const;
    bool IsSelectedBoard(std::string_view boardId) const { return SelectedBoard() == boardId; }
    /// Does not ask whether it is owned. An unknown id gives the default board.
    void SelectBoard(std::string_view boardId);

    bool IsFavoriteBoard(std::string_view boardId) const;
    /// Returns whether it is a favourite now.
    bool ToggleFavoriteBoard(const BoardUpgradeIdentifier& identifier);

    // Upgrades. A board that is not owned has neither upgrades nor powers.

    /// Without "default", and without those that the game data has dropped.
    std::vector<std::string> GetBoardActiveUpgrades(std::string_view boardId) const;
    /// That of the plain board, even if it is `None`, and then those of the upgrades that are on.
    std::vector<HoverboardPower> GetSelectedPowers(std::string_view boardId) const;
    /// Also selects the board.
    virtual void TurnOnUpgrade(const BoardUpgradeIdentifier& identifier);
    virtual void TurnOffUpgrade(BoardUpgradeIdentifier identifier);
    /// Raises no event.
    void SetUpgradeState(const BoardUpgradeIdentifier& identifier, bool on);

    // Gaining boards.

    /// An upgrade brings its board along. What the game data lacks is reported and refused.
    void AddBoardOrUpgrade(const BoardUpgradeIdentifier& identifier, RewardOrigin origin);
    bool ShouldAutoSelectWhenAdded(RewardOrigin origin) const;

    // Grants that raise no event of their own, for developers.

    void DebugGetAllBoards();
    void DebugGetBoard(const BoardData& board, bool doBuild);
    void DebugGetBoardUpgrade(const BoardUpgradeIdentifier& identifier);

    /// Carries null when the selected board is not listed: a listener must check.
    Event<Shared<AvailableBoard>> OnSelectedBoardChanged;
    Event<BoardUpgradeIdentifier> OnBoardUpgradeStateChanged;
    /// One of these two is raised for a grant, by whether the board was new.
    Event<BoardUpgradeIdentifier, RewardOrigin> OnBoardAdded;
    Event<BoardUpgradeIdentifier, RewardOrigin> OnBoardUpgradeAdded;
    Event<> OnAvailableBoardsRefreshed;
    Event<BoardUpgradeIdentifier, bool> OnFavoriteBoardChanged;

private:
    /// Keeps the achievement of owned boards at their number.
    virtual void RefreshAchievements();
    void AddDefaultAndOwnSources();
    void HandleOnProfileMerged();
    void AddDefaultBoardSources();
    void AddOwnedBoards();

    /// The board's one object, brought up to date with the game data and the profile.
    Shared<AvailableBoard> Refresh(const Shared<BoardData>& board);
    void MarkOwned(AvailableBoard& item, const std::string& upgradeId);
    /// Lists it ahead of the first listed board of no higher priority.
    void InsertBoardByPriority(const Shared<AvailableBoard>& item) { _available.InsertByPriority(item); }

    AvailableItemList<AvailableBoard> _available;
    Log _logger{LogChannels::Engine("BoardsManager", LogLevel::Error | LogLevel::Warning | LogLevel::Info)};
};

}  // namespace Brantel::Vovezur
