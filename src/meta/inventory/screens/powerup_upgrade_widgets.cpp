/*
 * Draws the power-up upgrade rows and runs the purchase of a next level. The panel pairs products
 * with rows by index, gives each pair its product and then the level held in the current profile.
 * A row turns that level into the state of its pips, its finished banner and its buy button, with
 * durations read from the upgrade system. A successful purchase fills the rows again, so they show
 * the new level.
 */
#include "meta/inventory/screens/powerup_upgrade_widgets.h"

#include <cmath>

#include "app/app_managers.h"
#include "core/assets/image_loaders.h"
#include "core/localization/localized_texts.h"
#include "core/systems/scene_systems.h"
#include "meta/inventory/upgrades/upgrades_meta_helper.h"
#include "meta/inventory/upgrades/upgrades_model.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/purchase_flow_controller.h"
#include "meta/shop/wallet/currency.h"
#include "meta/widgets/price_display.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/powers/power_config.h"
#include "runner/powers/upgrade_system.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

DESCRIBE(PowerupUpgradeLevelWidget) {
    FIELD(_ownedLevelVisuals);
    FIELD(_nextLevelVisuals);
    FIELD(_maxLevelVisuals);
    FIELD(_durationFormatKey);
}

DESCRIBE(PowerupUpgradeProductWidget) {
    FIELD(_upgradeCompletedBanner);
    FIELD(_levelWidgets);
}

DESCRIBE(PowerupUpgradesPanel) {
    FIELD(_upgradeWidgets);
}

DESCRIBE(BoostsPopupSlice) {}

namespace {

std::string FormatDuration(std::string_view key, int seconds) {
    return AppManagers::Localization().FormatString(key, seconds);
}

/// The seconds of a level's power, rounded up.
int DurationAt(const Shared<PowerConfigSet>& set, int level) {
    // A missing set or level counts as 0 seconds. A duration of 12.2 gives 13.
    if (!set) return 0;
    const Shared<PowerConfig>& power = set->GetPowerAtLevel(level);
    return power ? static_cast<int>(std::ceil(power->BaseDuration)) : 0;
}

}  // namespace

void PowerupUpgradeLevelWidget::ShowOwnedLevel() {
    _ownedLevelVisuals->SetActive(true);
    _nextLevelVisuals->SetActive(false);
    _maxLevelVisuals->SetActive(false);
}

void PowerupUpgradeLevelWidget::ShowNextLevel(int duration) {
    _ownedLevelVisuals->SetActive(false);
    // Switched on before the label is looked up, because this search, unlike the one in
    // `ShowMaxLevelVisuals`, does not ask for inactive objects.
    _nextLevelVisuals->SetActive(true);
    _maxLevelVisuals->SetActive(false);
    if (const Ref<TextLabel> label = _nextLevelVisuals->GetComponentInChildren<TextLabel>()) {
        label->SetText(FormatDuration(_durationFormatKey, duration));
    }
}

void PowerupUpgradeLevelWidget::ShowMaxLevelVisuals(int duration) {
    _ownedLevelVisuals->SetActive(false);
    _nextLevelVisuals->SetActive(false);
    _maxLevelVisuals->SetActive(true);
    // Inactive objects are included because an earlier call with a duration below 1 may have
    // switched the label off, and it must be found to be switched on again.
    const Ref<TextLabel> label = _maxLevelVisuals->GetComponentInChildren<TextLabel>(Inactive::Include);
    if (!label) return;
    label->GetObject().SetActive(duration >= 1);
    if (duration >= 1) label->SetText(FormatDuration(_durationFormatKey, duration));
}

// The main item's id is the key for both the power's configuration and the profile's level. A
// product without a main item leaves it empty.
void PowerupUpgradeProductWidget::SetProductItemVisuals(const ProductData& product) {
    ProductWidget::SetProductItemVisuals(product);
    const Shared<RewardItemData> item = product.GetMainItem();
    _upgradeId = item ? item->ID : std::string();
}

// Pips count from 0 and levels from 1, so pip `currentLevel` stands for level `currentLevel + 1`.
// With six pips, level 2 of 6 shows pips 0 and 1 as owned, pip 2 as next with the duration of
// level 3, and hides pips 3 to 5.
void PowerupUpgradeProductWidget::SetUpgradeData(int currentLevel, int maxLevel) {
    const Ref<UpgradeSystem> upgrades = GetSystem<UpgradeSystem>();
    const Shared<PowerConfigSet> set = upgrades ? upgrades->GetPowerConfigSet(_upgradeId) : nullptr;
    const int count = static_cast<int>(_levelWidgets.size());
    for (int index = 0; index < count; ++index) {
        PowerupUpgradeLevelWidget& pip = *_levelWidgets[index];
        // An earlier call may have hidden this pip, so it is switched on before its state is
        // chosen.
        pip.GetObject().SetActive(true);
        if (currentLevel == maxLevel) {
            // At the last level each pip takes the finished look, but only the final one names the
            // duration; -1 hides the label on the rest.
            pip.ShowMaxLevelVisuals(index == count - 1 ? DurationAt(set, currentLevel) : -1);
        } else if (index < currentLevel) {
            pip.ShowOwnedLevel();
        } else if (index == currentLevel) {
            pip.ShowNextLevel(DurationAt(set, currentLevel + 1));
        } else {
            pip.GetObject().SetActive(false);
        }
    }
    _upgradeCompletedBanner->SetActive(currentLevel == maxLevel);
    if (_purchaseButton) _purchaseButton->GetObject().SetActive(currentLevel != maxLevel);
}

PowerupUpgradesPanel::PowerupUpgradesPanel() : _purchaseFlowController(std::make_unique<PurchaseFlowController>()) {}

// Defined here, where `PurchaseFlowController` is a complete type, as the `unique_ptr` needs in
// order to delete it; the header only declares the class.
PowerupUpgradesPanel::~PowerupUpgradesPanel() = default;

void PowerupUpgradesPanel::PopulateUpgradeWidgets() {
    const std::vector<Shared<ProductData>> products = UpgradesMetaHelper::GetProductsForPowerupUpgrade();
    const UpgradesModel& model = *AppManagers::Profiles().Current()->Upgrades;
    // Stops at the shorter list, so surplus products are not shown and surplus rows are left as
    // they were.
    for (int index = 0; index < std::ssize(products) && index < std::ssize(_upgradeWidgets); ++index) {
        PowerupUpgradeProductWidget& widget = *_upgradeWidgets[index];
        widget.SetData(products[index], [this](Shared<ProductData> product) { Purchase(std::move(product)); });
        // Must follow `SetData`: `UpgradeId()` belongs to the product the row was last given, and
        // the level is looked up by it.
        widget.SetUpgradeData(model.GetPowerupLevel(widget.UpgradeId()), MaxLevel);
    }
}

Task<> PowerupUpgradesPanel::Purchase(Shared<ProductData> product) {
    const PurchaseEventData result = co_await _purchaseFlowController->DoPurchase(std::move(product), false);
    // A purchase that does not succeed leaves the rows as they are.
    if (result.IsSuccess()) PopulateUpgradeWidgets();
}

}  // namespace Brantel::Vovezur
