// The controller's handlers of the economy: currencies received and spent, shop purchases, free rewards, permanent
// unlocks, opened boxes, and the skips and refreshes paid with currency.

#include <fmt/core.h>

#include "analytics/analytics_event_controller.h"
#include "analytics/analytics_manager.h"
#include "analytics/run/analytics_helper.h"
#include "app/app_managers.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/progress/missions/missions_model.h"
#include "meta/progress/quests/quest_manager.h"
#include "meta/rewards/box_opened_event_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/wallet/currency.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur::Analytics {
namespace {

// Sent as the product id to both pipelines, so a revive bought with keys carries the same id in
// each.
constexpr auto kReviveId = "Revive";

// Without a profile or a wallet the balance is 0, so the caller's event still goes out instead of
// being dropped.
int32_t WalletBalance(CurrencyType currency) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile && profile->Wallet ? profile->Wallet->GetCurrency(currency) : 0;
}

// A product with no cost at all counts here too. That makes this the null guard for
// HandleCurrencySpent, which follows Cost right after a false result.
bool IsRealOrAdCost(const ProductData& product) {
    return !product.Cost || product.Cost->IsIAP() || product.Cost->IsAdCost();
}

// Empty when no hunt is running, so callers can put the result into a text without a check of
// their own.
std::string CurrentSeasonHuntId() {
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt();
    return hunt ? hunt->ID() : std::string();
}

}  // namespace

// Rewards and boot.

void AnalyticsEventController::HandleRewardsReceived(const std::vector<Shared<RewardItemData>>& rewards,
                                                     const DetailedRewardOrigin& origin) {
    // Rewards that come from a purchase are not free items; they are left out here so that they do
    // not show up as gifts.
    if (IsPurchaseSource(origin.GetOrigin())) return;
    _economyAnalyticsEvents.LogFreeItemEvent(rewards, origin);
}

void AnalyticsEventController::HandleBootstrapCompleted() {
    _economyAnalyticsEvents.LogInventoryReportEvent();
}

// Currency.

void AnalyticsEventController::HandleCurrencyReceived(const Currency& currency, int amount,
                                                      const DetailedRewardOrigin& origin) {
    // Only the type is taken from the currency; the quantity is the separate amount, which the
    // tracking method then filters.
    TrackCurrencyReceived(currency.CurrencyType, amount, origin);
}

void AnalyticsEventController::TrackCurrencyReceived(CurrencyType type, int amount,
                                                     const DetailedRewardOrigin& origin) {
    // The wallet tells of losses too; only gains with a known origin are reported.
    if (amount <= 0 || origin.GetOrigin() == RewardOrigin::Default) return;
    // The balance is read from the wallet at this moment. A caller that already knows the total
    // uses LogCurrencyReceived instead.
    AppManagers::Analytics().LogEvent(
        _currencyReceivedAnalyticsEvent.Configure(type, amount, WalletBalance(type), origin));
}

// Takes the owned total from the caller and applies none of TrackCurrencyReceived's filters, so a
// zero or negative amount or a default origin is logged as given.
void AnalyticsEventController::LogCurrencyReceived(CurrencyType type, int amount, int ownedTotal,
                                                   const DetailedRewardOrigin& origin) {
    AppManagers::Analytics().LogEvent(_currencyReceivedAnalyticsEvent.Configure(type, amount, ownedTotal, origin));
}

// Shop purchases.

void AnalyticsEventController::HandleCurrencySpent(const ProductData& product) {
    if (IsRealOrAdCost(product)) return;
    // Cost is known to be set here, because IsRealOrAdCost returns true for a product without one.
    const CurrencyType currency = product.Cost->CurrencyType;
    AppManagers::Analytics().LogEvent(
        _currencySpentAnalyticsEvent.Configure(product, WalletBalance(currency), GetCurrencyBalance(currency)));
}

void AnalyticsEventController::HandlePurchaseComplete(const ProductData& product) {
    // The null test must stand before the ad test, which follows Cost. Past this line the cost is
    // set and is either real money or in-game currency.
    if (product.IsFree() || !product.Cost || product.Cost->IsAdCost()) return;
    // In-game currency gives a buy-item event and ends here. Real money goes on to a store event,
    // which needs the transaction id that the purchase manager holds for the platform's product
    // id.
    if (!product.Cost->IsIAP()) {
        _economyAnalyticsEvents.LogBuyItemEvent(product);
        return;
    }
    const std::string transactionId = AppManagers::IAP().GetTransactionID(product.Cost->GetPlatformIAPID());
    _economyAnalyticsEvents.LogStoreBuyEvent(transactionId, product);
}

// Permanent unlocks.

void AnalyticsEventController::HandleBoardPermanentlyUnlocked(const BoardUpgradeIdentifier& id, RewardOrigin origin) {
    // A default upgrade stands for the board itself. Board "b" with upgrade "u" is reported as a
    // BoardAbility whose id is b, the separator and u; with the default upgrade it is a Board with
    // the id "b".
    const bool ability = !id.IsDefault();
    LogPermanentlyUnlocked(ability ? AnalyticsProductType::BoardAbility : AnalyticsProductType::Board,
                           ability ? id.Board + IItemSkinIdentifier::StringSeparator + id.Upgrade : id.Board, origin);
    // Only a board itself can touch the collectibles report; an ability never does, even when its
    // board is in that data.
    if (!ability && AnalyticsHelper::IsInCollectiblesData(id.Board)) {
        AppManagers::Characters().ConfigureAndLogCollectiblesEvent(false);
    }
}

void AnalyticsEventController::HandleCharacterPermanentlyUnlocked(const CharacterOutfitIdentifier& id,
                                                                  RewardOrigin origin) {
    const bool outfit = !id.IsDefault();
    LogPermanentlyUnlocked(outfit ? AnalyticsProductType::Outfit : AnalyticsProductType::Character,
                           outfit ? id.Character + IItemSkinIdentifier::StringSeparator + id.Outfit : id.Character,
                           origin);
    // Unlike boards, the check uses the whole id, so an outfit can lead to a collectibles report
    // as well as a character. It runs whether or not LogPermanentlyUnlocked found a profile.
    if (AnalyticsHelper::IsInCollectiblesData(id.ToString())) {
        AppManagers::Characters().ConfigureAndLogCollectiblesEvent(false);
    }
}

void AnalyticsEventController::HandlePermanentUpgradeAdded(const RewardItemData& reward, RewardOrigin origin) {
    LogPermanentlyUnlocked(AnalyticsProductType::Upgrade, reward.ID, origin);
}

// The number is left unnamed because it is not reported; the event carries the item id and origin
// alone, as for HandlePermanentUpgradeAdded.
void AnalyticsEventController::HandleUpgradePermanentlyUnlocked(const std::string& itemId, int, RewardOrigin origin) {
    LogPermanentlyUnlocked(AnalyticsProductType::Upgrade, itemId, origin);
}

// The common end of the four unlock handlers. It sends the unlock to both pipelines, and without a
// current profile to neither, since the owned counts come from it.
void AnalyticsEventController::LogPermanentlyUnlocked(AnalyticsProductType type, const std::string& itemId,
                                                      RewardOrigin origin) {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile) return;
    // The names are made once and passed to both pipelines, so the two reports agree on the type
    // and origin texts.
    const std::string typeName = EnumName(type);
    const std::string originName = EnumName(origin);
    // The board-upgrade count already leaves out each board's default upgrade, as the own pipeline's event does.
    _permanentlyUnlockedEvent.Configure(typeName, itemId, originName, profile->Characters->NumberOfOwnedCharacter(),
                                        profile->Characters->NumberOfOwnedOutfits(),
                                        profile->Boards->NumberOfOwnedBoards(),
                                        profile->Boards->NumberOfOwnedBoardUpgrades());
    // The event is a member that Configure refills for every unlock, so it has to be logged before
    // the next unlock is handled.
    AppManagers::Analytics().LogEvent(_permanentlyUnlockedEvent);
    _economyAnalyticsEvents.SendPermanentUnlockEvent(itemId, typeName, originName);
}

// Boxes and exchanges.

void AnalyticsEventController::HandleBoxOpened(const BoxOpenedEventData& data) {
    // One opened box gives two reports: the box event with its id and origin, and a buy-item event
    // made from the whole data.
    AppManagers::Analytics().LogEvent(_boxOpenedAnalyticsEvent.Configure(data.Id, data.Origin));
    _economyAnalyticsEvents.LogBuyItemEvent(data);
}

void AnalyticsEventController::HandleCurrencyExchange(const Currency& spent, const Currency& acquired) {
    _economyAnalyticsEvents.LogBuyItemEvent(spent, acquired);
}

// Skips, refreshes and revives paid with currency.

void AnalyticsEventController::LogCurrencySpent(const Currency& cost, AnalyticsProgressActionType type,
                                                const std::string& productId) {
    // Each call stands for a single skip, refresh or revive, so the quantity is fixed and the
    // price is the full cost.value.
    constexpr int32_t kQuantity = 1;
    AppManagers::Analytics().LogEvent(_currencySpentAnalyticsEvent.Configure(
        cost.CurrencyType, cost.Value, WalletBalance(cost.CurrencyType), GetCurrencyBalance(cost.CurrencyType),
        EnumName(type), productId, kQuantity));
}

// The two pipelines get slightly different ids: for target T, condition C and goal 50 the buy-item
// event has "T,C,50" and the currency event "T, C,50", with a space after the first comma. One
// text therefore cannot serve both.
void AnalyticsEventController::HandleMissionPurchased(const MissionEntry& mission) {
    const Currency cost = AppManagers::Missions().GetMissionSkipCost();
    const std::string target = EnumName(mission.Target);
    const std::string condition = EnumName(mission.Condition);
    _economyAnalyticsEvents.LogBuyItemEvent(cost, fmt::format("{},{},{}", target, condition, mission.Goal));
    LogCurrencySpent(cost, AnalyticsProgressActionType::MissionSkip,
                     fmt::format("{}, {},{}", target, condition, mission.Goal));
}

// A skip is both a payment and an unlock, so it leaves here as a currency event, a buy-item event
// and, last, a tier unlock marked as made with keys. Callers must not report that unlock again.
void AnalyticsEventController::HandleSeasonHuntTierSkipped(const SeasonHuntTier& tier, const Currency& cost) {
    const std::string hunt = CurrentSeasonHuntId();
    // With hunt H and tier index 3 this gives "H + Tier 3", while the buy-item event gets the
    // action name, H and 3 separated by commas. With no hunt the id part is empty and the payment
    // is still reported, but the unlock at the end is not.
    LogCurrencySpent(cost, AnalyticsProgressActionType::SeasonHuntSkip,
                     fmt::format("{} + Tier {}", hunt, tier.TierIndex));
    _economyAnalyticsEvents.LogBuyItemEvent(
        cost, fmt::format("{},{},{}", EnumName(AnalyticsProgressActionType::SeasonHuntSkip), hunt, tier.TierIndex));
    HandleSeasonHuntTierUnlockedWithKeys(tier);
}

// The currency event carries the action as its own field and the bare item id. The buy-item event
// has one text for both, so the action name is put before the item id with a comma.
void AnalyticsEventController::HandleCooldownSkipped(const std::string& itemId, const Currency& cost) {
    LogCurrencySpent(cost, AnalyticsProgressActionType::CooldownSkip, itemId);
    _economyAnalyticsEvents.LogBuyItemEvent(
        cost, fmt::format("{},{}", EnumName(AnalyticsProgressActionType::CooldownSkip), itemId));
}

void AnalyticsEventController::HandleQuestsRefreshed(QuestRefreshCost type, int amount) {
    // A refresh paid by an ad costs no currency.
    if (type != QuestRefreshCost::Keys) return;
    const Currency cost(CurrencyType::Keys, amount);
    // A refresh has no item of its own, so the action's name doubles as the product id in both
    // pipelines.
    const std::string id = EnumName(AnalyticsProgressActionType::QuestRefresh);
    LogCurrencySpent(cost, AnalyticsProgressActionType::QuestRefresh, id);
    _economyAnalyticsEvents.LogBuyItemEvent(cost, id);
}

// The cost is a plain number of keys and is wrapped as a currency here, so that the revive can
// take the same two paths as the skips. It is filed under the Run action.
void AnalyticsEventController::NotifyRevivePurchasedWithKeys(int cost) {
    const Currency keys(CurrencyType::Keys, cost);
    LogCurrencySpent(keys, AnalyticsProgressActionType::Run, kReviveId);
    _economyAnalyticsEvents.LogBuyItemEvent(keys, kReviveId);
}

}  // namespace Brantel::Vovezur::Analytics
