#pragma once

#include <vector>

#include "meta/shop/purchase_flow_controller.h"
#include "meta/shop/screens/shop_panels.h"

namespace Brantel::Vovezur {

class PowerupUpgradeProductWidget;
class ProductWidget;
class SectionHeaderWidget;

/// The shop's page of boosts: the single-use ones of the shop data's group, and the next level of each power-up. The
/// widgets stand in the page beforehand; the page fills them each time it shows.
class BoostsPanel final : public StorePanel {
public:
    static constexpr auto SingleUseBoostsSectionTextKey = "ui.store.singleUse";
    static constexpr auto UpgradeBoostsSectionTextKey = "ui.common.upgrades";
    static constexpr auto SingleUseBoostsTooltipTextKey = "ui.store.singleUseBoostTooltip";
    static constexpr auto UpgradeBoostsTooltipTextKey = "ui.store.upgradeBoostTooltip";
    static constexpr int MaxLevel = 6;

protected:
    void OnEnabled() override;

private:
    DESCRIBED(BoostsPanel);

    void PopulateHeaders();
    void PopulateBoostWidgets();
    void PopulateUpgradeWidgets();
    Task<PurchaseEventData> Purchase(Shared<ProductData> product);
    Task<> HandleTryPurchaseBoost(Shared<ProductData> product);
    Task<> HandleTryPurchaseUpgrade(Shared<ProductData> product);
    void HandleOnPurchaseSucceeded();

    std::vector<Ref<ProductWidget>> _boostWidgets;
    std::vector<Ref<PowerupUpgradeProductWidget>> _upgradeWidgets;
    std::vector<Ref<SectionHeaderWidget>> _sectionHeaders;
    PurchaseFlowController _purchaseFlow;
};

}  // namespace Brantel::Vovezur
