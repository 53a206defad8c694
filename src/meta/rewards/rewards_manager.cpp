/*
 * Grants rewards by passing them to the handler for their type, and collects what the player is to
 * be shown. The `GiveAndCalculateDerivedRewardsFrom` overloads filter the rewards, open boxes
 * where asked, and follow the further rewards that a grant brings, while the `AddRewardToWallet`
 * family grants without building a response. `RewardsReceived` is raised after the grants of a
 * batch, so code that grants through the detailed-origin overload has to raise it itself.
 * Purchases of powerups and upgrades bypass this path.
 */
#include "meta/rewards/rewards_manager.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/events/season_hunt/season_hunt_manager.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/box_opened_event_data.h"
#include "meta/rewards/handlers/currency_reward_handlers.h"
#include "meta/rewards/handlers/event_reward_handlers.h"
#include "meta/rewards/handlers/inventory_reward_handlers.h"
#include "meta/rewards/handlers/loot_box_reward_handler.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_modifier.h"
#include "meta/shop/shop_manager.h"
#include "meta/shop/wallet/wallet_model.h"
#include "platform/base/diagnostics.h"
#include "platform/base/format.h"
#include "platform/base/type.h"
#include "profile/profile_manager.h"
#include "runner/session/run_session_data.h"

namespace Brantel::Vovezur {
namespace {

// Its 64-bit type widens the product with an integer duration: 30 days are 2,592,000 seconds, and
// the resulting 2,592,000,000 milliseconds would overflow a 32-bit int.
constexpr int64_t kMillisecondsPerSecond = 1000;

// Looked up anew on each call, so it follows a change of the current profile. There must be a
// current profile; neither pointer is checked.
WalletModel& Wallet() {
    return *AppManagers::Profiles().Current()->Wallet;
}

/// What comes out of a box also tells how the box was won.
DetailedRewardOrigin OriginOfContents(const RewardItemData& box, const DetailedRewardOrigin& grantOrigin) {
    // `Default` marks a box that carries no origin of its own, and then the grant's origin is told
    // instead. A box won by `Mission` gives the origin `Box` with "Mission" first in its context.
    const bool wasQueued = box.LootBoxOriginalOrigin.GetOrigin() != RewardOrigin::Default;
    DetailedRewardOrigin origin(RewardOrigin::Box);
    origin.AddOriginAndContextFrom(wasQueued ? box.LootBoxOriginalOrigin : grantOrigin);
    return origin;
}

}  // namespace

// Handlers that appear in both tables are the same instance, so any state in them is shared
// between direct rewards and loot table entries.
RewardsManager::RewardsManager() {
    const auto currency = MakeShared<CurrencyRewardHandler>();
    const auto lootBox = MakeShared<LootBoxRewardHandler>();
    const auto trophy = MakeShared<TrophyRewardHandler>();
    const auto seasonToken = MakeShared<SeasonHuntTokenRewardHandler>();
    const auto powerup = MakeShared<PowerupRewardHandler>();
    // Kept in a member as well as in the table, because purchased upgrades are handed to it
    // directly. It also serves `ScoreMultiplier`.
    _upgradeHandler = MakeShared<UpgradeRewardHandler>(UpgradesMetaHelper::PermanentCallback(
        this, [this](Shared<RewardItemData> reward, RewardOrigin origin) { PermanentUpgradeAdded(reward, origin); }));

    // `Default` and `City` have no entry, so `GetHandler` gives null for them and callers must
    // cope with that.
    _rewardHandlers = {
        {RewardType::Currency, currency},
        {RewardType::LootBox, lootBox},
        {RewardType::Trophy, trophy},
        {RewardType::SeasonHuntToken, seasonToken},
        {RewardType::Powerup, powerup},
        {RewardType::Upgrade, _upgradeHandler},
        {RewardType::ScoreMultiplier, _upgradeHandler},
        {RewardType::Character, MakeShared<CharacterRewardHandler>()},
        {RewardType::Hoverboard, MakeShared<HoverboardRewardHandler>()},
        {RewardType::Collection, MakeShared<CollectionRewardHandler>()},
        {RewardType::EventItem, MakeShared<EventItemRewardHandler>()},
    };
    _lootTableHandlers = {
        {LootTableEntryType::Currency, currency},
        {LootTableEntryType::Token, MakeShared<TokenCurrencyRewardHandler>()},
        {LootTableEntryType::Trophy, trophy},
        {LootTableEntryType::LootBox, lootBox},
        {LootTableEntryType::SeasonHuntToken, seasonToken},
        {LootTableEntryType::Powerup, powerup},
    };
}

// Null is an ordinary answer here and is not logged, unlike in the overload for loot table
// entries.
Shared<RewardHandler> RewardsManager::GetHandler(RewardType type) const {
    const auto handler = _rewardHandlers.find(type);
    return handler != _rewardHandlers.end() ? handler->second : nullptr;
}

EventItemHandler* RewardsManager::TryGetEventItemHandler(std::string_view eventItemId) const {
    const auto handler = _rewardHandlers.find(RewardType::EventItem);
    if (handler == _rewardHandlers.end()) return nullptr;
    const Shared<EventItemRewardHandler> events = handler->second.template As<EventItemRewardHandler>();
    return events ? events->TryGetEventItemHandler(eventItemId) : nullptr;
}

Shared<LootTableRewardHandler> RewardsManager::GetHandler(LootTableEntryType type) const {
    if (const auto handler = _lootTableHandlers.find(type); handler != _lootTableHandlers.end()) return handler->second;
    Diagnostics::Warning(Format("Unrecognized LootTableEntryType : {0}. No handler.", EnumName(type)));
    return nullptr;
}

// A type without a handler counts as known, and as available below. Such a reward passes the
// filters, and the missing handler is reported when it is granted.
bool RewardsManager::IsRewardKnown(const RewardItemData& reward) const {
    const Shared<RewardHandler> handler = GetHandler(reward.Type);
    return !handler || handler->IsRewardKnown(reward);
}

bool RewardsManager::IsRewardAvailable(const RewardItemData& reward) const {
    const Shared<RewardHandler> handler = GetHandler(reward.Type);
    // The order matters: the handler is asked about availability once it has recognised the
    // reward, so it need not expect an unknown id there.
    return !handler || (handler->IsRewardKnown(reward) && handler->IsRewardAvailable(reward));
}

bool RewardsManager::CheckKnown(const Shared<RewardItemData>& reward) const {
    // A missing reward is skipped silently; an unknown one is logged as an error.
    if (!reward) return false;
    if (IsRewardKnown(*reward)) return true;
    Diagnostics::Error("Skipped the unknown reward " + reward->ToString());
    return false;
}

DerivedRewardResponse RewardsManager::GiveAndCalculateDerivedRewardsFrom(RewardList rewards,
                                                                         const DetailedRewardOrigin& origin,
                                                                         bool reportAction, bool openLootbox) {
    DerivedRewardResponse response;
    RewardList received;
    std::vector<BoxOpenedEventData> openedBoxes;
    for (const Shared<RewardItemData>& reward : rewards) {
        // A skipped reward leaves no trace in the response, in `received` or among the opened
        // boxes. No fallback is looked for here; the overload for `RewardWithFallbackList` does
        // that beforehand.
        if (!CheckKnown(reward) || !IsRewardAvailable(*reward)) continue;
        received.push_back(reward);
        const bool isBox = reward->Type == RewardType::LootBox;
        if (isBox && openLootbox) {
            const Shared<RewardItemData> contents = GetContentsOf(reward);
            // Kept for later: the events go out below, after the grants of the whole batch.
            if (reportAction) openedBoxes.push_back({reward->ID, origin.GetOrigin(), contents});
            AddRewardAndDerived(contents, OriginOfContents(*reward, origin), response, reward->ID);
        } else {
            // The origin shares the caller's context list, so texts added to it further down are
            // visible to the caller too. A box that stays closed is shown under its own id; other
            // rewards get an empty box id.
            AddRewardAndDerived(reward, DetailedRewardOrigin::FromDetailedOrigin(origin), response,
                                isBox ? reward->ID : std::string());
        }
    }
    // Reports the boxes themselves and not their contents. It is raised once per batch, even if
    // everything was skipped.
    RewardsReceived(received, origin);
    // Listeners run when the wallet already holds the rewards of the whole batch.
    for (const BoxOpenedEventData& box : openedBoxes) {
        EventProvider::Game_StateBoxOpened.DispatchEvent(box);
    }
    return response;
}

// Opens the box and returns what it held. A missing or unknown result is replaced by the fallback
// for the box, so the player does not leave empty-handed.
Shared<RewardItemData> RewardsManager::GetContentsOf(const Shared<RewardItemData>& box) {
    Shared<RewardItemData> contents = OpenLootBox(box->ID);
    // The box is spent by now, and may have been paid for.
    if (!CheckKnown(contents)) contents = GetFallbackRewardFrom({box, nullptr, {}});
    // Lets contents that are a box themselves still tell how the first one was won.
    contents->LootBoxOriginalOrigin = box->LootBoxOriginalOrigin;
    return contents;
}

DerivedRewardResponse RewardsManager::GiveAndCalculateDerivedRewardsFrom(const Shared<RewardItemData>& reward,
                                                                         const DetailedRewardOrigin& origin) {
    return GiveAndCalculateDerivedRewardsFrom(RewardList{reward}, origin);
}

DerivedRewardResponse RewardsManager::GiveAndCalculateDerivedRewardsFrom(const RewardWithFallbackList& rewards,
                                                                         const DetailedRewardOrigin& origin) {
    // Fallbacks are settled first, so a reward that has lost its sense is replaced rather than
    // dropped by the availability check.
    return GiveAndCalculateDerivedRewardsFrom(GetAvailableRewards(rewards), origin);
}

// Copies the queue into rewards, empties it, grants the contents and then writes. An empty queue
// returns early and writes nothing.
DerivedRewardResponse RewardsManager::OpenAllLootboxesAndGetRewards(bool reportAction) {
    RewardList boxes;
    for (const PendingLootboxItem& item : Wallet().LootboxQueue.UnopenedLootBoxes) {
        const Shared<RewardItemData> box = RewardItemData::Create(RewardType::LootBox, item.LootboxID);
        box->Multiplier = 1;
        // `OriginOfContents` prefers this over the `Run` origin passed below, so the contents name
        // the way the box was won.
        box->LootBoxOriginalOrigin = item.Origin;
        boxes.push_back(box);
    }
    if (boxes.empty()) return {};
    // Must follow the loop, which reads the queue, and precede the grant, so that a box queued
    // during the grant is not wiped with the old ones.
    Wallet().ClearLootBoxQueue();
    DerivedRewardResponse response =
        GiveAndCalculateDerivedRewardsFrom(std::move(boxes), RewardOrigin::Run, reportAction);
    // The emptied queue and what the boxes held land as one: written apart, a kill between them lost a courier or a
    // board that a box gave, or kept it and opened the box again.
    AppManagers::Profiles().WriteAllTogether();
    return response;
}

// With 120 coins, 2 keys and one queued box, this grants three rewards in that order. The currency
// rewards are made even for an amount of 0. Null `lootBoxes` means none. Boxes are granted
// unopened, so their contents are not in the response.
DerivedRewardResponse RewardsManager::GiveRewardsFromRun(int coins, int keys, const PendingLootboxes* lootBoxes) {
    RewardList rewards{RewardItemData::FromCurrency(CurrencyType::Coins, coins),
                       RewardItemData::FromCurrency(CurrencyType::Keys, keys)};
    if (lootBoxes != nullptr) {
        for (const PendingLootboxItem& item : lootBoxes->UnopenedLootBoxes) {
            rewards.push_back(RewardItemData::Create(RewardType::LootBox, item.LootboxID));
        }
    }
    return GiveAndCalculateDerivedRewardsFrom(std::move(rewards), RewardOrigin::Run, /*reportAction=*/false,
                                              /*openLootbox=*/false);
}

DerivedRewardResponse RewardsManager::GiveRewardsFromRun(const RunSessionData& run) {
    return GiveRewardsFromRun(run.TotalCoins(), run.AvailableKeysForUse(), &run.LootboxQueue);
}

// Lists the reward, grants it, and then does the same for whatever the grant put into `derived`.
// The response thus has a reward directly before those it brought, depth first. The recursion ends
// when a grant derives nothing, so a handler must not derive rewards in a circle.
void RewardsManager::AddRewardAndDerived(const Shared<RewardItemData>& reward, const DetailedRewardOrigin& origin,
                                         DerivedRewardResponse& response, std::string lootBoxId) {
    response.Add(RewardDisplayContent::FromReward(reward, std::move(lootBoxId), origin));
    RewardDisplayList derived;
    AddRewardToWallet(reward, &derived, origin);
    for (const Shared<RewardDisplayContent>& content : derived) {
        // Derived rewards keep the origin, but not the box id, which belongs to the reward that
        // came straight from the box.
        AddRewardAndDerived(content->RewardItemData, origin, response, {});
    }
}

void RewardsManager::AddRewardsToWallet(const RewardWithFallbackList& rewards, RewardDisplayList* derived,
                                        const DetailedRewardOrigin& origin) {
    RewardList received;
    for (const Shared<RewardWithFallback>& reward : rewards) {
        received.push_back(GetAvailableReward(*reward));
        // The detailed origin selects the overload that does not raise `RewardsReceived`, so the
        // batch is reported once, below.
        AddRewardToWallet(received.back(), derived, origin);
    }
    RewardsReceived(received, origin);
}

// The overload for a single, complete grant: it also raises `RewardsReceived`. A bare
// `RewardOrigin` selects this one, a `DetailedRewardOrigin` the one below, so changing the
// argument's type changes whether the grant is reported.
void RewardsManager::AddRewardToWallet(const Shared<RewardItemData>& reward, RewardDisplayList* derived,
                                       RewardOrigin origin) {
    // Checked here as well, so that an unknown reward is not reported as received.
    if (!CheckKnown(reward)) return;
    // The explicit conversion selects the other overload; passing `origin` as it is would call
    // this function again without end.
    AddRewardToWallet(reward, derived, DetailedRewardOrigin(origin));
    RewardsReceived({reward}, origin);
}

// The grant itself, without a report. `derived` may be null if the caller does not want to know
// what else the reward brings.
void RewardsManager::AddRewardToWallet(const Shared<RewardItemData>& reward, RewardDisplayList* derived,
                                       const DetailedRewardOrigin& origin) {
    if (!CheckKnown(reward)) return;
    if (const Shared<RewardHandler> handler = GetHandler(reward->Type))
        handler->AddRewardToWallet(reward, origin, derived);
    else
        Diagnostics::Warning(Format("{0} - Not found supported reward handler", EnumName(reward->Type)));
    // A reward that adds to the crew multiplier also yields a `ScoreMultiplier` reward: a crew
    // value of 2 gives one with the value 2. It is merely listed here; `AddRewardAndDerived`
    // grants it when it walks the list.
    if (const int crew = AppManagers::ScoreMultiplier().GetCrewMultiplier(*reward); crew != 0 && derived != nullptr) {
        derived->push_back(RewardDisplayContent::FromReward(
            RewardItemData::Create(RewardType::ScoreMultiplier, ScoreMultiplierManager::MultiplierTypeCrew, crew), {},
            origin));
    }
}

// Records the purchase but grants none of the product's items. Promotions count repeatable
// products too, which `RegisterProductAsOwned` passes over.
void RewardsManager::HandleProductPurchased(const ProductData& product, RewardOrigin origin) {
    RegisterProductAsOwned(product, origin);
    AppManagers::Shop().CountPromotionPurchase(product);
}

void RewardsManager::RegisterProductAsOwned(const ProductData& product, RewardOrigin /*origin*/) {
    if (!product.CanOnlyBeBoughtOnce) return;
    // A second purchase is logged and leaves the list of owned products unchanged.
    if (Wallet().OwnsProduct(product.Id)) {
        Diagnostics::Error("Trying to buy product " + product.Id + ", which is already owned");
        return;
    }
    Wallet().AddOwnedProduct(product.Id);
}

// Goes straight to the upgrades model, with `ID` as the powerup and `Value` as the level. No
// availability check runs, and `RewardsReceived` is not raised here.
void RewardsManager::AddPurchasedPowerup(const RewardList& rewards, RewardOrigin origin) {
    for (const Shared<RewardItemData>& reward : rewards) {
        AppManagers::Profiles().Current()->Upgrades->UpgradePowerupLevel(reward->ID, reward->Value, origin);
    }
}

void RewardsManager::AddPurchasedUpgrade(const ProductData& product, RewardOrigin origin) {
    for (const Shared<RewardItemData>& item : product.Items) {
        // The upgrade handler gets the items whatever their type, so the product must hold just
        // upgrades or score multipliers.
        _upgradeHandler->AddRewardToWallet(item, origin);
    }
}

std::vector<Shared<ProductData>> RewardsManager::GetPurchasablePowerupUpgrades() const {
    return _upgradeHandler->GetPurchasablePowerupUpgrades();
}

bool RewardsManager::HasTokensToReceive(CurrencyType token) const {
    return CurrencyRewardHandler::HasTokensToReceive(token);
}

// Returns a time in milliseconds, while `Duration` is in seconds. With now at 1,000,000, a
// duration of 3600 and a season end of 3,000,000, `Time` gives 4,600,000, and both season
// strategies give 3,000,000.
int64_t RewardsManager::GetProductExpiration(const ProductModifier& modifier) {
    const int64_t now = AppCore::Time().ClientUTCUnixTime();
    switch (modifier.ExpirationStrategy) {
        case ModifierExpirationStrategy::CurrentSeason:
        case ModifierExpirationStrategy::CurrentSeasonOrTime: {
            const int64_t seasonEnd = AppManagers::SeasonHunt().GetEventCoinsExpirationValue();
            // A season end of 0 means there is none to go by, so the duration counts even for
            // `CurrentSeason`. Without this test the result would be 0, long past.
            if (seasonEnd == 0) return now + modifier.Duration * kMillisecondsPerSecond;
            if (modifier.ExpirationStrategy == ModifierExpirationStrategy::CurrentSeason) return seasonEnd;
            // Whichever comes first: a duration of 1000 in the example above would end at
            // 2,000,000, before the season.
            return std::min(seasonEnd, now + modifier.Duration * kMillisecondsPerSecond);
        }
        case ModifierExpirationStrategy::Time:
            return now + modifier.Duration * kMillisecondsPerSecond;
        default:
            // Other strategies add no time, so the result is the current moment.
            return now;
    }
}

}  // namespace Brantel::Vovezur
