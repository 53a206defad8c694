/*
 * Links the product modifiers of the game data with the modifiers and power-up levels of the
 * current profile. A grant goes from the item's id to a `ProductModifier`, and each modifier
 * listed there is stored in `UpgradesModel`, for a time or for good. The queries start from an id
 * in the same way but change nothing. The profile is looked up anew at each use, so whatever
 * touches the upgrades needs a current profile.
 */
#include "meta/inventory/upgrades/upgrades_meta_helper.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data_collection.h"
#include "meta/shop/shop_data.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {

namespace {

UpgradesModel& Upgrades() {
    return *AppManagers::Profiles().Current()->Upgrades;
}

Shared<ProductModifier> FindProductModifier(std::string_view id) {
    return GameDataManager::Instance().Products()->GetProductModifier(id);
}

}  // namespace

void UpgradesMetaHelper::HandleModifierPurchased(const Shared<RewardItemData>& item, RewardOrigin origin) const {
    const Shared<ProductModifier> productModifier = FindProductModifier(item->ID);
    if (!productModifier) return;
    for (const Shared<ModifierData>& data : productModifier->Modifiers) {
        // The strategy belongs to the product, so all of its modifiers take the same branch.
        if (productModifier->ExpirationStrategy != ModifierExpirationStrategy::None) {
            Upgrades().SetTimedModifier(*data, RewardsManager::GetProductExpiration(*productModifier));
            continue;
        }
        Upgrades().SetPermanentModifier(*data);
        // Runs once per modifier, after it is stored: an item with three permanent modifiers calls
        // back three times.
        if (_onPermanent) _onPermanent(item, origin);
    }
}

std::vector<Shared<ProductData>> UpgradesMetaHelper::GetProductsForPowerupUpgrade() {
    std::vector<Shared<ProductData>> products;
    for (const Shared<UpgradesList>& list : GameDataManager::Instance().Shop()->Boosts->UpgradesList) {
        const std::vector<Shared<ProductData>> levels = list->Levels();
        if (levels.empty()) continue;
        // The level held is also the index of the next product, since entry k buys level k + 1.
        // With six entries, level 2 picks entry 2, which buys level 3, and level 6 is clamped to
        // entry 5, the last.
        const int next =
            std::clamp(Upgrades().GetPowerupLevel(list->UpgradeType), 0, static_cast<int>(levels.size()) - 1);
        // A power-up whose product is unknown is left out, so positions in the result need not
        // match those in the shop's list.
        if (levels[next]) products.push_back(levels[next]);
    }
    return products;
}

bool UpgradesMetaHelper::IsProductHasModifierActive(std::string_view productModifierId) {
    const Shared<ProductModifier> productModifier = FindProductModifier(productModifierId);
    // One held modifier is enough, and one whose time is up still counts until `CheckExpired`
    // removes it.
    const auto isHeld = [](const Shared<ModifierData>& data) { return Upgrades().HasModifierFor(data->ID); };
    return productModifier && std::ranges::any_of(productModifier->Modifiers, isHeld);
}

int64_t UpgradesMetaHelper::GetActiveProductModifierTime(std::string_view productModifierId) {
    const Shared<ProductModifier> productModifier = FindProductModifier(productModifierId);
    if (!productModifier) return -1;
    for (const Shared<ModifierData>& data : productModifier->Modifiers) {
        const int64_t remaining = Upgrades().GetRemainingTimeFor(AppCore::Time().ClientUTCUnixTime(), *data);
        // The first modifier with time left decides. Absent and permanent ones give -1 and are
        // passed over.
        if (remaining > 0) return remaining;
    }
    return -1;
}

int64_t UpgradesMetaHelper::GetProductModifierTime(std::string_view productModifierId) {
    const Shared<ProductModifier> productModifier = FindProductModifier(productModifierId);
    return productModifier ? productModifier->Duration : 0;
}

bool UpgradesMetaHelper::IsDoubleCoins(std::string_view id) {
    return id == DoubleCoinsUpgradeId;
}

bool UpgradesMetaHelper::IsTokenMultiplier(std::string_view id) {
    return id == LowTokenMultiplierUpgradeId || id == HighTokenMultiplierUpgradeId || id == AdsTokenMultiplierUpgradeID;
}

}  // namespace Brantel::Vovezur
