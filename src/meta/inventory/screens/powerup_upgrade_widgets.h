#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/shop/screens/product_widget.h"
#include "platform/base/listener.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"
#include "ui/navigation/slice.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;
class PriceDisplay;
class PurchaseFlowController;
class SimpleButton;
class UpgradeSystem;
struct ProductData;

/// One pip of a power-up's upgrade row: a level owned, the next one with its duration, or the last one.
class PowerupUpgradeLevelWidget final : public Component {
public:
    void ShowOwnedLevel();
    /// In whole seconds.
    void ShowNextLevel(int duration);
    /// Below 1, no label.
    void ShowMaxLevelVisuals(int duration);

private:
    DESCRIBED(PowerupUpgradeLevelWidget);

    Ref<SceneObject> _ownedLevelVisuals;
    Ref<SceneObject> _nextLevelVisuals;
    Ref<SceneObject> _maxLevelVisuals;
    std::string _durationFormatKey = "ui.timer.seconds";
};

/// A power-up's upgrade row, a product widget of the shop: its name, description, price and icon, a pip for each
/// level, the banner of a finished power-up and the button that buys the next level.
class PowerupUpgradeProductWidget final : public ProductWidget {
public:
    void SetUpgradeData(int currentLevel, int maxLevel);
    const std::string& UpgradeId() const { return _upgradeId; }

protected:
    void SetProductItemVisuals(const ProductData& product) override;

private:
    DESCRIBED(PowerupUpgradeProductWidget);

    Ref<SceneObject> _upgradeCompletedBanner;
    std::vector<Ref<PowerupUpgradeLevelWidget>> _levelWidgets;

    std::string _upgradeId;
};

/// Fills the upgrade rows with the product of each power-up's next level, and buys it.
class PowerupUpgradesPanel final : public Component {
public:
    static constexpr int MaxLevel = 6;

    PowerupUpgradesPanel();
    ~PowerupUpgradesPanel() override;

    void PopulateUpgradeWidgets();

protected:
    void OnEnabled() override { PopulateUpgradeWidgets(); }

private:
    DESCRIBED(PowerupUpgradesPanel);

    Task<> Purchase(Shared<ProductData> product);

    std::vector<Ref<PowerupUpgradeProductWidget>> _upgradeWidgets;
    std::unique_ptr<PurchaseFlowController> _purchaseFlowController;
};

/// The power-up upgrades in a popup, as the end of a run offers them.
class BoostsPopupSlice final : public ComposedPopupSlice {
private:
    DESCRIBED(BoostsPopupSlice);
};

}  // namespace Brantel::Vovezur
