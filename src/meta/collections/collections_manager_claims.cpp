/*
 * Turns owned items into collection points, a finished collection into an unlocked level, and
 * golden keys into a claimed level. TryClaimCollectionItem marks the item, pays its points, opens
 * level 0 through TryUnlockUpgrade after the last item, and reports a newly reached meter tier.
 * TryClaimUpgrade takes the price, marks the level and leaves rewards and events to
 * FinishUpgradeClaim; when keys are short, those same steps run later in the callback of the
 * not-enough-currency flow. _collectionPoints has to move together with the points stored in the
 * model, because ProcessCollections later rebuilds it from them.
 */
#include "meta/collections/collections_manager.h"

#include <algorithm>

#include "app/app_managers.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/collections/collection_data.h"
#include "meta/inventory/boards/boards_inventory_model.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/rewards/reward_display_content.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_origin.h"
#include "meta/rewards/reward_view_system.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/not_enough/not_enough_currency_system.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/wallet/wallet_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

namespace {

const Log& Meta() {
    return AppLegacyLoggers::Instance().Meta;
}

}  // namespace

// The item's type decides how its id is parsed and which inventory is asked. A type other than
// board or character is never owned, and so cannot be claimed either; the same goes for a missing
// profile or inventory.
bool CollectionsManager::IsCollectionItemOwned(const CollectionItemInstance& item) const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    if (!profile) return false;
    if (item.Type == ProductType::Hoverboard) {
        return profile->Boards && profile->Boards->HasBoardUpgrade(BoardUpgradeIdentifier::FromID(item.Id));
    }
    if (item.Type == ProductType::Character) {
        return profile->Characters && profile->Characters->HasOutfit(CharacterOutfitIdentifier::FromID(item.Id));
    }
    return false;
}

bool CollectionsManager::TryClaimCollectionItem(const std::string& collectionId, const CollectionItemInstance& item) {
    // Read before any points are added, as the comparison further down needs the tier from before
    // the claim.
    const int before = GetLastClaimableTierIndex();
    if (!IsCollectionItemOwned(item)) return false;
    const Shared<CollectionModel> model = Model();
    const Shared<CollectionInstanceData> instance = model ? model->GetById(collectionId) : nullptr;
    if (!instance) return false;
    const int increment = GetItemPoints(collectionId, item.Id);
    // This is the gate against paying twice: when the model refuses the claim, the method leaves
    // before the total, the wallet or any listener is touched.
    if (!model->TryClaimItem(*instance, item.Id, increment)) return false;
    _collectionPoints += increment;
    // The wallet call takes a list of rewards with fallbacks, so the points are wrapped in one
    // that has no fallback set.
    auto points = MakeShared<RewardWithFallback>();
    points->Reward = RewardItemData::FromCurrency(CurrencyType::CollectionPoints, increment);
    AppManagers::Rewards().AddRewardsToWallet({points}, nullptr);
    // Fails until the last item of the collection is claimed, so OnProgressUpdated is raised here
    // for the completing claim and not for the ones before it.
    if (TryUnlockUpgrade(*instance, 0)) {
        OnProgressUpdated.Invoke();
        OnUpgradeUnlocked.Invoke(*instance, 0);
    }
    // The caller's item may be a copy, so the model's own instance is looked up by id. That one is
    // stamped and sent to the listeners; the argument stands in only when no match is found.
    const auto claimed = std::ranges::find_if(
        instance->Items, [&](const Shared<CollectionItemInstance>& each) { return each && each->Id == item.Id; });
    if (claimed != instance->Items.end()) model->SetLastUpdate(**claimed);
    OnItemClaimed.Invoke(collectionId, claimed != instance->Items.end() ? **claimed : item);
    const int after = GetLastClaimableTierIndex();
    // With tiers at 10, 20 and 30, a claim worth 10 that lifts the total from 15 to 25 moves the
    // index from 0 to 1 and raises the event for tier 1. A claim that passes several tiers raises
    // one event, for the highest. An index above the earlier one is at least 0, which implies that
    // the game data exists, so Data() can be dereferenced.
    if (after > before) {
        const Shared<RewardTier> tier = GetLastClaimableTier();
        OnMeterRewardUnlocked.Invoke(after, Data()->MeterTierCount(), tier ? tier->RequiredScore : 0);
    }
    // The claim in the collection and its points in the wallet land as one: written apart, a kill between them kept
    // the one without the other.
    AppManagers::Profiles().WriteAllTogether();
    return true;
}

// Requires every item to be claimed and the level to exist in the game data. The level's present
// state is not consulted, which suits the one caller here: it comes straight after a fresh item
// claim.
bool CollectionsManager::TryUnlockUpgrade(CollectionInstanceData& instance, int level) {
    if (!instance.AllItemsClaimed()) return false;
    const Shared<CollectionData> data = Data();
    const Shared<CollectionDataEntry> entry = data ? data->GetById(instance.Id) : nullptr;
    if (!entry || level < 0 || level >= std::ssize(entry->Upgrades) || !entry->Upgrades[level]) return false;
    const CollectionUpgradeData& upgrade = *entry->Upgrades[level];
    // A level with neither rewards nor perks has nothing to collect and goes straight to Claimed.
    // A reward list that is present but empty still counts as rewards here and gives Unlocked.
    Model()->SetUpgradeState(
        instance, level,
        upgrade.Rewards || upgrade.Perks ? CollectionUpgradeState::Unlocked : CollectionUpgradeState::Claimed);
    return true;
}

// Expects the level to be paid for and marked already, and the id and level to exist in the game
// data, since both are dereferenced unchecked. A level without rewards still raises both events.
void CollectionsManager::FinishUpgradeClaim(CollectionInstanceData& instance, int level, bool showRewards) {
    const Shared<CollectionDataEntry> entry = Data()->GetById(instance.Id);
    const std::optional<RewardWithFallbackList>& rewards = entry->Upgrades[level]->Rewards;
    if (rewards && !rewards->empty()) {
        DetailedRewardOrigin origin(RewardOrigin::Collection);
        origin.AddContext(instance.Id);
        if (showRewards) {
            // The view gets the rewards resolved to what is available, while the wallet call below
            // receives the full list with its fallbacks.
            RewardList shown = AppManagers::Rewards().GetAvailableRewards(*rewards);
            const auto collection = std::ranges::find_if(shown, [](const Shared<RewardItemData>& reward) {
                return reward && reward->Type == RewardType::Collection;
            });
            // Brings the first Collection reward to the front and keeps the order of the others:
            // A, B, C, D with C as the collection becomes C, A, B, D.
            if (collection != shown.end()) std::rotate(shown.begin(), collection, collection + 1);
            if (const Ref<RewardViewSystem> view = GetSystem<RewardViewSystem>()) {
                view->ShowGeneralRewardView(RewardDisplayContent::FromRewards(shown, RewardOrigin::Collection));
            }
        }
        AppManagers::Rewards().AddRewardsToWallet(*rewards, nullptr, origin);
    }
    OnProgressUpdated.Invoke();
    OnUpgradeClaimed.Invoke(instance, 0);
}

// Looks in the regular map only, so the id of a seasonal collection ends in the warning below. The
// checks run from the model to the game data to the wallet, and nothing is changed until all of
// them have passed.
void CollectionsManager::TryClaimUpgrade(const std::string& collectionId, int level) {
    const Shared<CollectionModel> model = Model();
    const Shared<CollectionInstanceData> instance =
        model ? model->CollectionInstances.GetOrDefault(collectionId) : nullptr;
    if (!instance) {
        Meta().WarningFormat("Error fetching collection {0}. This shouldn't happen!", collectionId);
        return;
    }
    if (!instance->AllItemsClaimed()) {
        Meta().WarningFormat("Error attempting to upgrade collection {0} - upgrade {1}. Claim individual items first!",
                             collectionId, level);
        return;
    }
    const Shared<CollectionDataEntry> entry = Data() ? Data()->GetById(collectionId) : nullptr;
    // The states come from the profile and the levels from the game data, so their lengths can
    // differ and both are checked. With 3 stored states and 4 levels in the data, level 3 is
    // refused.
    if (!entry || level < 0 || level >= std::ssize(instance->UpgradesState) || level >= std::ssize(entry->Upgrades) ||
        !entry->Upgrades[level]) {
        Meta().ErrorFormat("Error attempting to upgrade collection {0} - upgrade {1}. Upgrade level not valid!",
                           collectionId, level);
        return;
    }
    // A repeated request for a paid level ends here silently, before the wallet is looked at.
    if (instance->UpgradesState[level] == CollectionUpgradeState::Claimed) return;
    const std::optional<Currency>& cost = entry->Upgrades[level]->Cost;
    // A level without a cost has price 0 and takes the same path. Only the cost's value is read;
    // the charge is made in golden keys.
    const int price = cost ? cost->Value : 0;
    WalletModel& wallet = *AppManagers::Profiles().Current()->Wallet;
    if (!wallet.CanAfford(CurrencyType::GoldenKeys, price)) {
        const Ref<NotEnoughCurrencySystem> notEnough = GetSystem<NotEnoughCurrencySystem>();
        if (!notEnough) return;
        // The flow is asked for the price: asked for one key, it could sell a pack that still falls short, and the
        // level would then stay unclaimed after the player had paid.
        notEnough->Show(
            CurrencyType::GoldenKeys, price,
            [this, collectionId, level, price, notEnough](bool gotKeys) {
                // The flow is dismissed first, so it closes whichever of the checks below ends the
                // callback.
                if (notEnough) notEnough->Dismiss(true, false);
                const Shared<CollectionModel> current = Model();
                const Shared<CollectionInstanceData> again =
                    current ? current->CollectionInstances.GetOrDefault(collectionId) : nullptr;
                // Looked up again: a level claimed meanwhile, or a profile replaced while the flow stood open, would
                // otherwise be paid for and claimed a second time in a model that is no longer the player's.
                if (!gotKeys || !again || again->UpgradesState[level] == CollectionUpgradeState::Claimed) return;
                // What the flow brought may still fall short of the price, as a pack smaller than the gap would.
                WalletModel& purse = *AppManagers::Profiles().Current()->Wallet;
                if (!purse.CanAfford(CurrencyType::GoldenKeys, price)) return;
                purse.RemoveCurrency(CurrencyType::GoldenKeys, price, RewardOrigin::Collection);
                current->ClaimUpgrade(*again, level);
                // False leaves out the reward view; the rewards still reach the wallet and both
                // events are raised.
                FinishUpgradeClaim(*again, level, false);
            },
            true);
        return;
    }
    wallet.RemoveCurrency(CurrencyType::GoldenKeys, price, RewardOrigin::Collection);
    model->ClaimUpgrade(*instance, level);
    FinishUpgradeClaim(*instance, level, true);
}

// Without a profile there is no model to do the stamping, and the item is left as it is.
void CollectionsManager::SetLastUpdate(CollectionItemInstance& item) {
    if (const Shared<CollectionModel> model = Model()) model->SetLastUpdate(item);
}

}  // namespace Brantel::Vovezur
