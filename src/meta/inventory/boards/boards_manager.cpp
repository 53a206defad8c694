/*
 * Decides which boards are offered to the player, and grants, selects and switches them. Boards
 * and skins are first recorded under their sources, and BuildAvailableBoards then turns those
 * records into the sorted list, whose items join the game data with the profile's entry. The
 * sources must therefore be complete before the list is built. Ownership, selection and favourites
 * live in the profile's inventory. AddBoardOrUpgrade updates the sources, the list and the profile
 * together, so a grant needs no rebuild.
 */
#include "meta/inventory/boards/boards_manager.h"

#include <algorithm>

#include "app/app_managers.h"
#include "app/services/crash_reporter.h"
#include "core/gamedata/game_data_manager.h"
#include "core/random/brantel_random.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/progress/achievements/achievements_manager.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/diagnostics.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "runner/session/core_runner_manager.h"

namespace Brantel::Vovezur {

namespace {

// Fetched from the current profile on each call. A reference that is kept while another profile
// becomes current would still point to the earlier one's boards.
BoardsInventoryModel& Inventory() {
    return *AppManagers::Profiles().Current()->Boards;
}

const BoardDataCollection& Data() {
    return *GameDataManager::Instance().Boards();
}

}  // namespace

void BoardsManager::Initialize() {
    ProfileManager& profiles = AppManagers::Profiles();
    // A loaded profile only adds to the sources here; the list is made from them when the game
    // data has been processed.
    profiles.OnProfileLoaded.Add(this, [this](const Shared<ProfileModel>&) { AddDefaultAndOwnSources(); });
    profiles.OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { HandleOnProfileMerged(); });
    AppManagers::IAP().OnProductsRestored.Add(this, [this](const RestoreProductsEventData& restored) {
        // A restore that brought no boards leaves the list alone.
        if (restored.RestoredBoardCount > 0) AddBoardsFrom(ItemSource::Purchase);
    });

    GameDataManager& gameData = GameDataManager::Instance();
    // The three stages build on one another: the old sources are cleared, the default and owned
    // ones are gathered, and the list is made last. Building it any earlier would leave out boards
    // whose sources were still to come.
    gameData.OnPreGameDataProcessed.Add(this, [this] { CleanSources(); });
    gameData.OnGameDataProcessed.Add(this, &BoardsManager::AddDefaultAndOwnSources);
    gameData.OnPostGameDataProcessed.Add(this, &BoardsManager::BuildAvailableBoards);
    AppManagers::Achievements().AchievementsUpdated.Add(this, &BoardsManager::RefreshAchievements);
}

void BoardsManager::RefreshAchievements() {
    AchievementsManager& achievements = AppManagers::Achievements();
    if (const Shared<Achievement> owned = achievements.GetAchievement(AchievementTypes::OwnBoards)) {
        // The progress is set to the count and not raised by one, so calling this again gives the
        // same result.
        owned->Progress = Inventory().NumberOfOwnedBoards();
        achievements.SaveState();
    }
}

void BoardsManager::AddDefaultAndOwnSources() {
    AddDefaultBoardSources();
    AddOwnedBoards();
}

void BoardsManager::HandleOnProfileMerged() {
    // The merge may have brought new boards, and the sources must know them before the next line
    // reads the owned ones back. The list is not cleared: Refresh gives the items already there
    // the merged entry.
    AddOwnedBoards();
    AddBoardsFrom(ItemSource::Owned);
    AddBoardsFrom(ItemSource::Purchase);
}

void BoardsManager::AddDefaultBoardSources() {
    for (const std::string& id : Data().DefaultBoards.StartingBoardIDs) {
        AddSource(id, ItemSource::Default);
    }
}

void BoardsManager::AddOwnedBoards() {
    for (const auto& [id, entry] : Inventory().OwnedBoards) {
        // The plain skin is added by hand, because the upgrades need not hold "default". A board
        // with only "b", switched off, gives both the plain skin and "b", since the switch has no
        // say in ownership.
        AddSource(BoardUpgradeIdentifier(entry->ID, HoverboardConstants::NoUpgrades), ItemSource::Owned);
        for (const auto& [upgradeId, isOn] : entry->OwnedUpgrades) {
            AddSource(BoardUpgradeIdentifier(entry->ID, upgradeId), ItemSource::Owned);
        }
    }
}

// Any source for a board also opens its upgrades for purchase. If "a" has the upgrades "b" and
// "c", an owned source for the plain "a" records "b", "c" and the plain skin under Purchase, and
// then the plain skin under Owned.
void BoardsManager::AddSource(const BoardUpgradeIdentifier& identifier, ItemSource source,
                              const std::string& relatedData) {
    if (const Shared<BoardData> board = Data().GetBoard(identifier.Board)) {
        for (const Shared<BoardUpgradeData>& upgrade : board->Upgrades) {
            ItemSourcedManager::AddSource(BoardUpgradeIdentifier(identifier.Board, upgrade->ID), ItemSource::Purchase);
        }
        ItemSourcedManager::AddSource(identifier, ItemSource::Purchase);
    }
    // The base class is named because a plain call would come back to this method. The source is
    // recorded even for a board that the game data lacks; AddAvailableBoard logs and skips such a
    // record later.
    ItemSourcedManager::AddSource(identifier, source, relatedData);
}

void BoardsManager::RemoveSource(const BoardUpgradeIdentifier& identifier, ItemSource source) {
    // The record goes first, so that the next rebuild does not bring the source back. What follows
    // only corrects the item that is in the list now.
    ItemSourcedManager::RemoveSource(identifier, source);
    const Shared<AvailableBoard> item = GetBoard(identifier.Board);
    if (!item) return;
    item->ClearSourceFrom(source, identifier.Upgrade);
    // The board leaves the list only when none of its skins has a source left. One that was both
    // in an event and on sale stays when the event source goes.
    if (!item->HasSourceOnAnySkin()) _available.Remove(item);
}

// Items are added source by source, without regard to priority, so one sort follows at the end.
// The listeners are told after it and see the list complete and in order. A board with several
// sources comes up once for each record, and its sources gather on one item.
void BoardsManager::BuildAvailableBoards() {
    _available.Clear();
    for (const ItemSource source : kAllItemSources) {
        AddBoardsFrom(source);
    }
    _available.SortByPriority();
    OnAvailableBoardsRefreshed();
}

void BoardsManager::AddBoardsFrom(ItemSource source) {
    for (const auto& record : GetFromSource(source)) {
        AddAvailableBoard(record.Identifier.Board, record.Identifier.Upgrade, source, record.RelatedData);
    }
}

void BoardsManager::AddAvailableBoard(std::string_view boardId, std::string_view upgradeId, ItemSource source,
                                      std::string relatedData) {
    const Shared<BoardData> board = Data().GetBoard(boardId);
    if (!board) {
        Diagnostics::Error(fmt::format("Wrong boards id in list {}", boardId));
        return;
    }
    const Shared<AvailableBoard> item = Refresh(board);
    item->AddSource(source, upgradeId);
    item->AddRelatedSourceData(source, upgradeId, std::move(relatedData));
    _available.Append(item);
}

Shared<AvailableBoard> BoardsManager::Refresh(const Shared<BoardData>& board) {
    // The item is reused if the list has one, so those who hold it see the new data.
    const Shared<AvailableBoard> item = _available.GetOrCreate(board->ID);
    // Data must be set before anything is asked of a new item, because ItemData dereferences it.
    item->Data = board;
    // Null for a board that is not owned, which is what the item's IsOwned goes by. A caller that
    // adds the board to the profile afterwards has to set State again.
    item->State = Inventory().GetOwnedBoard(board->ID);
    item->Initialize(*GameDataManager::Instance().Products());
    return item;
}

bool BoardsManager::IsAvailable(std::string_view boardId, std::string_view upgradeId) const {
    const Shared<AvailableBoard> item = GetBoard(boardId);
    // True if the board is in the list and its game data has the skin. It does not ask whether the
    // player owns either.
    return item && item->Data->ContainsSkinWithItemIdAndSkinId(boardId, upgradeId);
}

// The order of ids decides, not the priority of the boards. The answer is the plain board; if none
// of the ids is in the list, an error is logged and the result is None.
BoardUpgradeIdentifier BoardsManager::GetFirstAvailableBoardIdentifier(const std::vector<std::string>& ids) const {
    for (const std::string& id : ids) {
        if (const Shared<AvailableBoard> item = GetBoard(id)) return item->AsIdentifier();
    }
    _logger.Error("GetFirstAvailableBoardIdentifier: No boards available!");
    return BoardUpgradeIdentifier::None();
}

std::string BoardsManager::GetRandomOwnedBoard() const {
    // Picks from the profile's boards, whether or not they are in the list.
    const std::vector<std::string> ids = Inventory().OwnedBoards.Keys();
    return BrantelRandomContainer::Instance().Random.RandomElement(ids);
}

Shared<BoardVariationData> BoardsManager::GetBoardVariationData(const BoardUpgradeIdentifier& identifier) const {
    // Read straight from the game data, so it also works for a board that is not in the list.
    // Unlike the item's GetVariationData, it fills in no missing description.
    const Shared<BoardData> board = Data().GetBoard(identifier.Board);
    return board ? board->GetVariation(identifier.Upgrade) : nullptr;
}

std::string BoardsManager::SelectedBoard() const {
    return Inventory().SelectedBoard;
}

Shared<OwnedBoardEntry> BoardsManager::SelectedBoardState() const {
    const Shared<AvailableBoard> item = GetSelectedBoard();
    // Null both when the selected board is not in the list and when it is listed but not owned.
    return item ? item->State : nullptr;
}

void BoardsManager::SelectBoard(std::string_view boardId) {
    // Choosing the current board again writes nothing and tells no one.
    if (IsSelectedBoard(boardId)) return;
    // An id that the game data lacks selects the fallback board instead. Ownership is not checked
    // here, so that is up to the caller.
    Inventory().SetSelectedBoard(Data().BoardExists(boardId) ? std::string(boardId)
                                                             : BoardDataCollection::kFallbackBoard);
    OnSelectedBoardChanged(GetSelectedBoard());
}

bool BoardsManager::IsFavoriteBoard(std::string_view boardId) const {
    const Shared<OwnedBoardEntry> entry = Inventory().GetOwnedBoard(boardId);
    return entry && entry->IsFavorite;
}

bool BoardsManager::ToggleFavoriteBoard(const BoardUpgradeIdentifier& identifier) {
    const bool isFavorite = Inventory().ToggleBoardFavorite(identifier.Board);
    OnFavoriteBoardChanged(identifier, isFavorite);
    return isFavorite;
}

std::vector<std::string> BoardsManager::GetBoardActiveUpgrades(std::string_view boardId) const {
    const Shared<BoardData> board = Data().GetBoard(boardId);
    const Shared<OwnedBoardEntry> entry = Inventory().GetOwnedBoard(boardId);
    if (!board || !entry) return {};

    std::vector<std::string> upgrades = entry->GetActiveUpgrades();
    // The profile may hold ids that are no upgrades, such as the "default" stored as on when a
    // plain board is granted. With "default" and "a" on and "b" off, the result is "a" alone.
    std::erase_if(upgrades, [&](const std::string& upgradeId) { return !board->GetUpgrade(upgradeId); });
    return upgrades;
}

std::vector<HoverboardPower> BoardsManager::GetSelectedPowers(std::string_view boardId) const {
    const Shared<BoardData> board = Data().GetBoard(boardId);
    const Shared<OwnedBoardEntry> entry = Inventory().GetOwnedBoard(boardId);
    if (!board || !entry) return {};

    std::vector<HoverboardPower> powers;
    // The plain board's power comes first and always counts, whatever the switches say. Those of
    // the switched-on upgrades follow in the order of the game data, not in that of the profile.
    if (board->DefaultVariation) powers.push_back(board->DefaultVariation->Power());
    for (const Shared<BoardUpgradeData>& upgrade : board->Upgrades) {
        if (upgrade->Variation && entry->IsUpgradeOn(upgrade->ID)) powers.push_back(upgrade->Variation->Power());
    }
    return powers;
}

void BoardsManager::TurnOnUpgrade(const BoardUpgradeIdentifier& identifier) {
    // The switch is set before the board is selected, so listeners to the selection already find
    // the upgrade on. Its own event comes last.
    SetUpgradeState(identifier, true);
    SelectBoard(identifier.Board);
    OnBoardUpgradeStateChanged(identifier);
}

void BoardsManager::TurnOffUpgrade(BoardUpgradeIdentifier identifier) {
    // An empty upgrade stands for the plain board. The identifier is taken by value so that it can
    // be changed here, and the event below carries the changed one. Switching off leaves the
    // selection as it is.
    if (identifier.Upgrade.empty()) {
        CrashReporter::Log("[TurnOffUpgrade] " + identifier.Board +
                           " without providing an upgradeID. Default Updrade applied.");
        identifier.Upgrade = HoverboardConstants::NoUpgrades;
    }
    SetUpgradeState(identifier, false);
    OnBoardUpgradeStateChanged(identifier);
}

void BoardsManager::SetUpgradeState(const BoardUpgradeIdentifier& identifier, bool on) {
    Inventory().SetUpgradeState(identifier.Board, identifier.Upgrade, on);
}

void BoardsManager::AddBoardOrUpgrade(const BoardUpgradeIdentifier& identifier, RewardOrigin origin) {
    // The case of the given ids is ignored here and in the upgrade look-up; from here on the
    // records found supply the ids.
    const Shared<BoardData> board = Data().GetBoardIgnoreCase(identifier.Board);
    const Shared<BoardUpgradeData> upgrade = board ? board->GetUpgrade(identifier.Upgrade) : nullptr;
    // Checked before anything is granted, for an owned board as for a new one: marking the skin owned first, or
    // recording an upgrade that the game data lacks, shows the player a board or upgrade as theirs that the game
    // cannot give them.
    if (!board || (!upgrade && !identifier.IsDefault())) {
        CrashReporter::LogVovezurException(fmt::format("No upgrade found for {0}", identifier.ToString()));
        return;
    }
    // This is only reported, and the grant goes on. Origins that count as external may bring
    // boards that are not in the list without a report.
    if (!GetBoard(board->ID) && !IsExternalRewardOrigin(origin)) {
        CrashReporter::LogVovezurException(
            fmt::format("Trying to add non-available board: {0} via {1}", identifier.ToString(), EnumName(origin)));
    }
    // Makes the item if the list lacks it. It is then put in its place by priority, as no sort
    // follows a single grant.
    const Shared<AvailableBoard> item = Refresh(board);
    InsertBoardByPriority(item);

    // The game data's spelling is stored, since any other would be dropped at the next start.
    const BoardUpgradeIdentifier added(board->ID, upgrade ? upgrade->ID : HoverboardConstants::NoUpgrades);
    // The plain board is marked too: an upgrade earned first brings its board, whose plain skin would otherwise be
    // told as not owned, with a price, until the next rebuild of the list.
    MarkOwned(*item, HoverboardConstants::NoUpgrades);
    MarkOwned(*item, added.Upgrade);
    // For a skin owned already, the marking above is all that happens. Going on would announce it
    // a second time, and AddBoard would log an error for the repeated upgrade.
    if (Inventory().HasBoardUpgrade(added)) return;

    // Chosen before State is set, because after that a new board would count as owned too. A board
    // that comes with its first upgrade is thus announced with OnBoardAdded.
    const auto& announce = item->IsOwned() ? OnBoardUpgradeAdded : OnBoardAdded;
    item->State = Inventory().AddBoard(added.Board, added.Upgrade);
    // Sent once the profile and the item agree, so that listeners find the skin owned.
    announce(added, origin);
    RefreshAchievements();

    // A skin without a product has no offers to clear, but it can still be selected below.
    if (const Shared<ProductData> product = item->GetProduct(added.Upgrade)) {
        InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
        if (product->IsFree()) {
            // A free product can have two badges, one for the gift on this skin and one for the
            // offer itself, and both are out of date once it is owned.
            RemoveBoardUpgradeNotification(added, UINotificationType::Gift);
            notifications.RemoveNotification(InGameNotificationsHelper::OffersFreeNonConsumable(product->Id),
                                             UINotificationType::Generic);
        }
        // A live event's offer badges the board until the board is the player's.
        if (product->Origin == ProductOrigin::Event) {
            notifications.RemoveNotification(InGameNotificationsHelper::BoardNotification(added.Board),
                                             UINotificationType::Event);
        }
    }
    if (!ShouldAutoSelectWhenAdded(origin)) return;
    // Null for the plain board, which has no switch to turn on. TurnOnUpgrade selects the board as
    // well, so each branch ends with it selected.
    if (upgrade) {
        TurnOnUpgrade(added);
    } else {
        SelectBoard(added.Board);
    }
}

void BoardsManager::MarkOwned(AvailableBoard& item, const std::string& upgradeId) {
    // The item is marked so that the current list is right at once, and the manager's own record
    // below keeps the skin owned when the list is rebuilt.
    item.AddSource(ItemSource::Owned, upgradeId);
    AddSource(BoardUpgradeIdentifier(item.ID(), upgradeId), ItemSource::Owned);
}

bool BoardsManager::ShouldAutoSelectWhenAdded(RewardOrigin origin) const {
    // The selected board must not change under a run in progress. Restored purchases are kept out
    // as well: several can arrive in a row, and each would take the selection from the one before.
    if (AppManagers::CoreRunner().IsInActiveRun()) return false;
    return origin != RewardOrigin::PurchaseRestored;
}

void BoardsManager::DebugGetAllBoards() {
    for (const auto& [id, board] : Data().Boards) {
        // The rebuild is put off until all boards are granted, so it runs once and not once for
        // each board.
        DebugGetBoard(*board, /*doBuild=*/false);
    }
    BuildAvailableBoards();
}

void BoardsManager::DebugGetBoard(const BoardData& board, bool doBuild) {
    // Without an upgrade, this call leaves a board that is owned already as it was and logs no
    // error. The profile is written directly, without the events and achievement progress of a
    // normal grant.
    const Shared<OwnedBoardEntry> entry = Inventory().AddBoard(board.ID);
    for (const std::string& upgradeId : board.GetAllUpgradeIds()) {
        // AddBoard would log an error for an upgrade that is owned already.
        if (!entry->HasUpgrade(upgradeId)) Inventory().AddBoard(board.ID, upgradeId);
    }
    // The grant reaches the profile alone; a board that no feature offers would be left off the list that the rebuild
    // makes from the sources, though the player now owns it.
    AddOwnedBoards();
    if (doBuild) BuildAvailableBoards();
}

void BoardsManager::DebugGetBoardUpgrade(const BoardUpgradeIdentifier& identifier) {
    // The board must be in the game data, as the result is dereferenced at once.
    const std::vector<std::string> upgrades = Data().GetBoard(identifier.Board)->GetAllUpgradeIds();
    // The id has to match exactly, in case too. For an upgrade that is not listed, the board alone
    // is granted.
    const bool listed = std::ranges::find(upgrades, identifier.Upgrade) != upgrades.end();
    const Shared<OwnedBoardEntry> entry = Inventory().AddBoard(identifier.Board);
    if (listed && !entry->HasUpgrade(identifier.Upgrade)) Inventory().AddBoard(identifier.Board, identifier.Upgrade);
    // As for a whole board: the granted skins reach the list only through their sources.
    AddOwnedBoards();
    BuildAvailableBoards();
}

void BoardsManager::RemoveBoardUpgradeNotification(const BoardUpgradeIdentifier& identifier, UINotificationType type) {
    // An empty upgrade is turned into "default", so that the name of the notification is that of
    // the plain skin.
    const BoardUpgradeIdentifier skin(
        identifier.Board, identifier.Upgrade.empty() ? HoverboardConstants::NoUpgrades : identifier.Upgrade);
    AppManagers::InGameNotifications().RemoveNotification(InGameNotificationsHelper::BoardUpgradeNotification(skin),
                                                          type);
}

bool BoardsManager::IsSeasonHuntRewardBoard(const BoardUpgradeIdentifier& identifier) const {
    return AppManagers::SeasonHunt().FindSeasonHuntItemReward(identifier) != nullptr;
}

}  // namespace Brantel::Vovezur
