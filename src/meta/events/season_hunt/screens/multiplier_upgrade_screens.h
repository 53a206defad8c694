#pragma once

#include <string>

#include "meta/inventory/upgrades/modifier_data.h"
#include "platform/base/task.h"
#include "platform/scene/component.h"
#include "ui/navigation/state_info.h"
#include "ui/popups/composed_popup_slice.h"
#include "ui/popups/popup_base_state_info.h"

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;
class PriceDisplay;
class PurchaseFlowController;
class SeasonHuntTokenImageLoader;
class SimpleButton;
class UITimeUpdater;
struct ProductData;
struct ProductModifier;

/// A run multiplier for sale: the product, and its name and description as the shop shows them.
struct MultiplierUpgradeStateInfo final : UIPopupBaseStateInfo {
    Shared<ProductData> Product;
    std::string Text;
    std::string Description;
};

/// A multiplier and its countdown: the player's active ones of its kind, or the one of a product it is forced to.
class MultiplierUpgradeWidget final : public Component {
public:
    void Show();
    void OnUpgradesChanged();
    void ForceShowMultiplier(std::string id, ModifierSubType subType);
    /// The product's main item names its modifier; an unknown product stands for itself.
    void ForceShowProduct(std::string_view productId, ModifierSubType subType);
    void SetState(bool state);
    int GetShownValue() const;
    std::string GetMultiplierText() const;

private:
    DESCRIBED(MultiplierUpgradeWidget);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Unsubscribe();

    Ref<BaseLocalized> _textLocalized;
    Ref<SceneObject> _graphics;
    Ref<SceneObject> _background;
    Ref<UITimeUpdater> _timeIndicator;
    bool _autoShow = true;
    bool _forceEnabled = false;
    ModifierSubType _modifierSubType = ModifierSubType::Coin;
    std::string _overrideMultiplierId;
    bool _subscribed = false;
};

/// Offers one run multiplier: its picture or the season's token, the multiplier and how long it lasts, and its price.
class MultiplierUpgradeSlice final : public ComposedPopupSliceOf<MultiplierUpgradeStateInfo> {
public:
    ModifierSubType GetMultipliedType() const;
    std::string GetRemainingTime() const;
    void OnPurchasedClicked();

private:
    DESCRIBED(MultiplierUpgradeSlice);

    void OnCreated() override;
    void OnPrepare(MultiplierUpgradeStateInfo& info) override;
    void PrepareHide() override;
    void HandlePurchaseCompleted(const Shared<ProductData>& product);
    Shared<ProductModifier> MainModifier() const;
    Task<> Purchase();

    Ref<SimpleButton> _purchaseButton;
    Ref<PriceDisplay> _priceDisplay;
    Ref<MultiplierUpgradeWidget> _multiplierWidget;
    Ref<SeasonHuntTokenImageLoader> _tokenLoader;
    Ref<BaseLocalized> _durationTimeField;
    Ref<SceneObject> _iconContainer;
    Ref<ImageLoader> _iconLoader;
    Shared<ProductData> _currentProduct;
    Shared<PurchaseFlowController> _purchaseFlowController;
};

/// A token-boost product in a reward's preview: the season's token and the product's multiplier.
class MeshTokenBoostPreview final : public Component {
public:
    void SetData(std::string_view productId);

private:
    DESCRIBED(MeshTokenBoostPreview);

    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
    Ref<MultiplierUpgradeWidget> _multiplierWidget;
};

}  // namespace Brantel::Vovezur
