/*
 * Fills the page's headers, boost cards and upgrade cards whenever the page is enabled, and runs
 * the purchases they start. Cards are matched to products by index. Both kinds of card end up in
 * Purchase, which uses one shared purchase flow, so a tap while another purchase is running comes
 * back as unsuccessful. A success refills the upgrade cards; after a boost that is not a loot box,
 * the currency counters also fly from its card.
 */
#include "meta/shop/screens/boosts_panel.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/screens/powerup_upgrade_widgets.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/products/product_group_data.h"
#include "meta/shop/screens/product_widget.h"
#include "meta/shop/screens/section_header_widget.h"
#include "meta/shop/shop_data.h"
#include "platform/base/describe.h"
#include "platform/scene/transform.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

DESCRIBE(BoostsPanel) {
    FIELD(_boostWidgets);
    FIELD(_upgradeWidgets);
    FIELD(_sectionHeaders);
}

void BoostsPanel::OnEnabled() {
    StorePanel::OnEnabled();
    PopulateHeaders();
    PopulateBoostWidgets();
    PopulateUpgradeWidgets();
}

void BoostsPanel::PopulateHeaders() {
    const auto build = [this](size_t index, const char* text, const char* tooltip) {
        // A page laid out with fewer headers, or with an empty slot, goes without that header.
        if (index >= _sectionHeaders.size() || !_sectionHeaders[index]) return;
        auto data = MakeShared<ShopWidgetData>();
        data->Text = text;
        data->Tooltip = tooltip;
        _sectionHeaders[index]->BuildElement(data, nullptr, nullptr);
    };
    build(0, SingleUseBoostsSectionTextKey, SingleUseBoostsTooltipTextKey);
    build(1, UpgradeBoostsSectionTextKey, UpgradeBoostsTooltipTextKey);
}

void BoostsPanel::PopulateBoostWidgets() {
    const Shared<ShopData>& shop = GameDataManager::Instance().Shop();
    // Missing shop data and a missing boosts section both end as a null group, and the cards are
    // then left untouched.
    const Shared<ProductGroupData> group = shop && shop->Boosts ? shop->Boosts->SingleUseGroup() : nullptr;
    if (!group) return;
    const ProductList& products = group->Products();
    // Stops at the shorter of the two lists: with 5 products and 3 cards, the last two products
    // are not shown.
    for (size_t index = 0; index < products.size() && index < _boostWidgets.size(); ++index) {
        if (!_boostWidgets[index]) continue;
        _boostWidgets[index]->SetData(
            products[index], [this](Shared<ProductData> product) { HandleTryPurchaseBoost(std::move(product)); });
    }
}

void BoostsPanel::PopulateUpgradeWidgets() {
    const std::vector<Shared<ProductData>> products = AppManagers::Rewards().GetPurchasablePowerupUpgrades();
    const UpgradesModel& model = *AppManagers::Profiles().Current()->Upgrades;
    for (size_t index = 0; index < products.size() && index < _upgradeWidgets.size(); ++index) {
        PowerupUpgradeProductWidget& widget = *_upgradeWidgets[index];
        const Shared<RewardItemData> main = products[index]->GetMainItem();
        // A product without a main item counts as level 0. Otherwise the level is read from the
        // current profile at each fill, which is why a purchase has to refill the cards.
        const int level = main ? model.GetPowerupLevel(main->ID) : 0;
        widget.SetData(products[index],
                       [this](Shared<ProductData> product) { HandleTryPurchaseUpgrade(std::move(product)); });
        widget.SetUpgradeData(level, MaxLevel);
    }
}

Task<PurchaseEventData> BoostsPanel::Purchase(Shared<ProductData> product) {
    // A box is opened in the reward view, as in the Store: bought without it, its prize only bumped the counters and
    // the player never saw what the box held.
    const bool showRewardView = product && product->ProductType == ProductType::LootBox;
    // The reward view flag is worked out before this call because the product is moved away here.
    const PurchaseEventData result = co_await _purchaseFlow.DoPurchase(std::move(product), showRewardView);
    if (result.IsSuccess()) HandleOnPurchaseSucceeded();
    co_return result;
}

void BoostsPanel::HandleOnPurchaseSucceeded() {
    PopulateUpgradeWidgets();
}

Task<> BoostsPanel::HandleTryPurchaseUpgrade(Shared<ProductData> product) {
    co_await Purchase(std::move(product));
}

Task<> BoostsPanel::HandleTryPurchaseBoost(Shared<ProductData> product) {
    // Passed as a copy, since the product is still needed after the await, for its type and to
    // find its card.
    const PurchaseEventData result = co_await Purchase(product);
    // The reward view of a box flies its prize itself.
    if (!result.IsSuccess() || product->ProductType == ProductType::LootBox) co_return;
    for (const Ref<ProductWidget>& widget : _boostWidgets) {
        if (!widget || !widget->IsRelated(*product)) continue;
        const Ref<Transform> button = widget->GetPurchaseButtonRef();
        // The counters start at the buy button of the first related card; without a button nothing
        // flies.
        if (button) result.DerivedRewardResponse.TriggerFlyingCurrencyCounters({button->Position()});
        break;
    }
}

}  // namespace Brantel::Vovezur
