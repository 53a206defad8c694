/*
 * Turns purchases, gifts, boosters used and unlocks into economy events and posts them. A public
 * log method first asks the feature toggle, then builds maps from item name to amount, fills a
 * generated parameter object and hands it to the post helper. The purchase overloads reduce their
 * input to a map of what was used and one of what was acquired, and meet in one private method.
 * The balance is read from the current profile at the moment of the call, so whether it includes
 * the logged change depends on when the caller logs.
 */
#include "analytics/economy/economy_analytics_event_manager.h"

#include <algorithm>
#include <limits>

#include "analytics/analytics_values.h"
#include "analytics/run/analytics_helper.h"
#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "libs/analytics/generated/economy_events.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/rewards/box_opened_event_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/wallet/currency.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/session/core_runner_manager.h"

namespace Brantel::Vovezur::Analytics {
namespace {

namespace Generated = Brantel::Analytics::Generated;

constexpr auto kToggle = "analytics_economy_events";

bool IsInActiveRun() {
    return AppManagers::CoreRunner().IsInActiveRun();
}

/// Run and game numbers go with a post made during a run only.
template <class Parameters>
void SetRunNumbersIfInRun(Parameters& parameters, const AnalyticsHelper& helper) {
    // Returning here leaves both fields unset, so a post made outside a run does not carry the
    // numbers of an earlier one.
    if (!IsInActiveRun()) return;
    parameters.SetRunNo(helper.Stats.RunNumber);
    parameters.SetGameNo(AnalyticsValues::GameNumber());
}

/// Adds up the amounts of one kind of item, stopping at the largest amount that a record can hold: a sum that
/// wrapped past it would report a negative count of what the player owns.
void Increase(IntMap& items, const std::string& key, int32_t amount) {
    const int32_t* known = items.Find(key);
    // The sum is made in 64 bits because the 32-bit addition could overflow before the clamp sees
    // it: 2147483600 + 100 gives 2147483700, which is stored as 2147483647. An unknown key counts
    // as 0.
    const int64_t sum = int64_t{known != nullptr ? *known : 0} + amount;
    items.Set(key, static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max())));
}

}  // namespace

EconomyAnalyticsEventManager::EconomyAnalyticsEventManager() : _helper(AnalyticsHelper::Instance()) {}

bool EconomyAnalyticsEventManager::IsEnabled() const {
    return FeaturesToggleManager::IsFeatureOn(kToggle);
}

int32_t EconomyAnalyticsEventManager::GetLevel() const {
    return AnalyticsValues::Level();
}

std::string EconomyAnalyticsEventManager::GetLocation() const {
    return AnalyticsValues::Location();
}

// Each type's name is made once and then kept. The returned reference stays valid while other
// types are added, since a `std::map` does not move its entries.
const std::string& EconomyAnalyticsEventManager::GetCacheString(CurrencyType type) {
    auto found = _currencyTypeCacheDict.find(type);
    if (found == _currencyTypeCacheDict.end()) found = _currencyTypeCacheDict.emplace(type, EnumName(type)).first;
    return found->second;
}

// Refills the one shared map and returns it, so an earlier result changes with the next call; a
// caller that wants to keep a balance must copy it. Without a profile or wallet the map is empty,
// and the event is still posted with it.
const std::shared_ptr<IntMap>& EconomyAnalyticsEventManager::GetItemBalance() {
    _balance->Clear();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile || !profile->Wallet) return _balance;
    const WalletModel& wallet = *profile->Wallet;
    for (const auto& [type, stored] : wallet.Currencies) {
        int32_t amount = stored.Value;
        // Keys available in the run are added before the test for a positive amount, so a wallet
        // with 0 keys and a run with 3 reports 3.
        if (type == CurrencyType::Keys && IsInActiveRun()) {
            amount += AppManagers::CoreRunner().RunSessionData().AvailableKeysForUse();
        }
        if (amount > 0) _balance->Set(GetCacheString(type), amount);
    }
    for (const PendingLootboxItem& box : wallet.LootboxQueue.UnopenedLootBoxes) {
        // Boxes are counted one by one: two unopened boxes with the same id give an amount of 2
        // under that id.
        Increase(*_balance, box.LootboxID, 1);
    }
    return _balance;
}

// Contexts "a", "" and "b" add ",a,b" to the origin's name; skipping the empty one avoids a
// doubled comma. The length is not limited here, unlike in `CurrencyReceivedEvent`. The buffer is
// overwritten by each call, and the caller gets a copy.
std::string EconomyAnalyticsEventManager::GetSourceParam(const DetailedRewardOrigin& source) {
    _builder.assign(EnumName(source.GetOrigin()));
    for (const std::string& context : source.GetAdditionalContext()) {
        if (context.empty()) continue;
        _builder += Separator;
        _builder += context;
    }
    return _builder;
}

void EconomyAnalyticsEventManager::AddItemParamsFromReward(IntMap& items, const RewardItemData& reward) {
    // A reward without an id is counted under the name of its type, so several of them with the
    // same type add up to one entry. Two rewards with the same id and values 2 and 3 become 5.
    Increase(items, reward.ID.empty() ? EnumName(reward.Type) : reward.ID, reward.Value);
}

std::shared_ptr<IntMap> EconomyAnalyticsEventManager::GetItemsParamFromProduct(const ProductData& product) {
    auto items = std::make_shared<IntMap>();
    for (const Shared<RewardItemData>& item : product.Items) {
        if (item) AddItemParamsFromReward(*items, *item);
    }
    return items;
}

// The amount is stored with the sign it has in `currency`. Whether it was paid or gained shows
// only in the parameter that the map is put under.
std::shared_ptr<IntMap> EconomyAnalyticsEventManager::GetCurrencyParam(const Currency& currency) {
    auto map = std::make_shared<IntMap>();
    map->Set(GetCacheString(currency.CurrencyType), currency.Value);
    return map;
}

void EconomyAnalyticsEventManager::LogInventoryReportEvent() {
    if (!IsEnabled()) return;
    Generated::EcnInventoryParameters parameters;
    parameters.SetItmBalance(GetItemBalance());
    Generated::AnalyticsPostEventHelper::PostEcnInventoryEvent(parameters);
}

// The common end of the purchase overloads. It does not ask the toggle, so each public overload
// has to do that before calling. Both maps are handed over and must be separate from the shared
// balance map, which is refilled here.
void EconomyAnalyticsEventManager::LogBuyItemEvent(std::shared_ptr<IntMap> use, std::shared_ptr<IntMap> acquired) {
    Generated::EcnItemBuyParameters parameters;
    parameters.SetItmBalance(GetItemBalance());
    parameters.SetItmAcquired(std::move(acquired));
    parameters.SetItmUse(std::move(use));
    parameters.SetLevel(GetLevel());
    parameters.SetLocation(GetLocation());
    SetRunNumbersIfInRun(parameters, _helper);
    Generated::AnalyticsPostEventHelper::PostEcnItemBuyEvent(parameters);
}

void EconomyAnalyticsEventManager::LogBuyItemEvent(const ProductData& product) {
    // A product without a cost has nothing to report as used; following the missing cost would throw into the
    // purchase that called.
    if (!IsEnabled() || !product.Cost) return;
    LogBuyItemEvent(GetCurrencyParam(*product.Cost), GetItemsParamFromProduct(product));
}

void EconomyAnalyticsEventManager::LogBuyItemEvent(const Currency& cost, const std::string& id) {
    if (!IsEnabled()) return;
    auto acquired = std::make_shared<IntMap>();
    // A single thing bought by id always counts as 1.
    acquired->Set(id, 1);
    LogBuyItemEvent(GetCurrencyParam(cost), std::move(acquired));
}

void EconomyAnalyticsEventManager::LogBuyItemEvent(const Currency& cost, const Currency& gain) {
    if (!IsEnabled()) return;
    LogBuyItemEvent(GetCurrencyParam(cost), GetCurrencyParam(gain));
}

void EconomyAnalyticsEventManager::LogBuyItemEvent(const BoxOpenedEventData& data) {
    if (!IsEnabled()) return;
    auto use = std::make_shared<IntMap>();
    use->Set(data.Id, 1);
    auto acquired = std::make_shared<IntMap>();
    // A box without a reward is still logged as used, with an empty map of acquired items.
    if (data.Reward) AddItemParamsFromReward(*acquired, *data.Reward);
    LogBuyItemEvent(std::move(use), std::move(acquired));
}

void EconomyAnalyticsEventManager::LogFreeItemEvent(const std::vector<Shared<RewardItemData>>& rewards,
                                                    const DetailedRewardOrigin& source) {
    if (!IsEnabled()) return;
    auto acquired = std::make_shared<IntMap>();
    for (const Shared<RewardItemData>& reward : rewards) {
        // Null entries are skipped; if nothing remains, the event still goes out with an empty
        // map.
        if (reward) AddItemParamsFromReward(*acquired, *reward);
    }
    Generated::EcnItemFreeParameters parameters;
    parameters.SetItmBalance(GetItemBalance());
    parameters.SetItmAcquired(std::move(acquired));
    parameters.SetSource(GetSourceParam(source));
    parameters.SetLevel(GetLevel());
    parameters.SetLocation(GetLocation());
    SetRunNumbersIfInRun(parameters, _helper);
    Generated::AnalyticsPostEventHelper::PostEcnItemFreeEvent(parameters);
}

void EconomyAnalyticsEventManager::LogItemsUsedInRun() {
    if (!IsEnabled()) return;
    const RunStatsGroup& run = _helper.Stats.CurrentRunStats;
    auto used = std::make_shared<IntMap>();
    // A booster that was not used gets no entry: 2 hoverboards, 0 headstarts and 1 score booster
    // give a map with two keys.
    if (run.HoverboardsUsed >= 1) used->Set(GetCacheString(CurrencyType::Hoverboards), run.HoverboardsUsed);
    if (run.HeadstartsUsed > 0) used->Set(GetCacheString(CurrencyType::HeadStarts), run.HeadstartsUsed);
    if (run.ScoreBoostersUsed > 0) used->Set(GetCacheString(CurrencyType::ScoreBoosters), run.ScoreBoostersUsed);
    if (used->Empty()) return;
    Generated::EcnItemUseParameters parameters;
    parameters.SetItmBalance(GetItemBalance());
    parameters.SetItmUse(std::move(used));
    parameters.SetLevel(GetLevel());
    parameters.SetLocation(GetLocation());
    // Set directly rather than through `SetRunNumbersIfInRun`, so the numbers go out even when the
    // run no longer counts as active.
    parameters.SetRunNo(_helper.Stats.RunNumber);
    parameters.SetGameNo(AnalyticsValues::GameNumber());
    Generated::AnalyticsPostEventHelper::PostEcnItemUseEvent(parameters);
}

// Only what was acquired is reported, with no map of used items, because the payment is not made
// in a game currency.
void EconomyAnalyticsEventManager::LogStoreBuyEvent(const std::string& transactionId, const ProductData& productData) {
    if (!IsEnabled()) return;
    Generated::EcnStoreBuyParameters parameters;
    parameters.SetTransactionId(transactionId);
    parameters.SetProductId(productData.Id);
    parameters.SetItmBalance(GetItemBalance());
    parameters.SetItmAcquired(GetItemsParamFromProduct(productData));
    parameters.SetLevel(GetLevel());
    parameters.SetLocation(GetLocation());
    SetRunNumbersIfInRun(parameters, _helper);
    Generated::AnalyticsPostEventHelper::PostEcnStoreBuyEvent(parameters);
}

void EconomyAnalyticsEventManager::SendPermanentUnlockEvent(const std::string& itemId, const std::string& type,
                                                            const std::string& source) {
    if (!IsEnabled()) return;
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile) return;
    Generated::PermanentlyUnlockedParameters parameters;
    parameters.SetItemId(itemId);
    parameters.SetItemType(type);
    parameters.SetSource(source);
    // The counts are read now, so the new item is included only if the caller has already added it
    // to the profile.
    parameters.SetCharacters(profile->Characters->NumberOfOwnedCharacter());
    parameters.SetOutfits(profile->Characters->NumberOfOwnedOutfits());
    parameters.SetBoards(profile->Boards->NumberOfOwnedBoards());
    // The boards' own "default" upgrades are not counted.
    parameters.SetBoardAbilities(profile->Boards->NumberOfOwnedBoardUpgrades());
    Generated::AnalyticsPostEventHelper::PostPermanentlyUnlockedEvent(parameters);
}

}  // namespace Brantel::Vovezur::Analytics
