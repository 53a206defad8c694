#pragma once

#include <functional>
#include <optional>
#include <string>

#include "meta/shop/wallet/currency.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Brantel {
class Camera;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AdsButtonWidget;
class BrantelButton;
class ButtonBase;
class DerivedRewardResponse;
class BaseLocalized;
struct AdPlacementData;
class BaseRewardWidget;
class ImageLoader;
class PriceDisplay;
class PromotionInfoWidget;
class ScrollableThumbnailsWidget;
class SimpleButton;
class ThumbnailWidget;
class ThumbnailsElasticRowWidget;
struct ProductData;
struct RewardItemData;

/// Shows one product: its name and description, its picture, its price, whether it is owned, and its buy control.
/// Holders give it a product; those that wire their own controls pass no callback.
class ProductWidget : public Component {
public:
    using PurchaseCallback = std::function<void(Shared<ProductData>)>;
    using AdSuccessCallback = std::function<void(Shared<RewardItemData>)>;
    using AdFailureCallback = std::function<void()>;

    virtual void SetData(Shared<ProductData> product, PurchaseCallback onPurchase = nullptr,
                         AdSuccessCallback onAdSuccess = nullptr, AdFailureCallback onAdFailure = nullptr);
    virtual void Refresh();
    virtual void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot);
    virtual void Cleanup();
    bool IsRelated(const ProductData& product) const { return _product.Get() == &product; }
    /// Where effects of a purchase start.
    Ref<Transform> GetPurchaseButtonRef() const;
    static std::optional<std::string> GetIconID(const ProductData& product);

    const Shared<ProductData>& Product() const { return _product; }
    bool IsOwned() const { return _isOwned; }

protected:
    virtual void SetProductItemVisuals(const ProductData& product);
    virtual void SetNameAndDescription(const ProductData& product);
    virtual void SetPrice(const ProductData& product);
    virtual void InitializeButtons();
    /// What a widget does once an ad's reward is given, before the grant is dismissed.
    virtual void OnHandleAdsReward(const DerivedRewardResponse& /*response*/) {}
    void OnPurchaseClicked();
    void OnWatchAdSuccess();
    void OnWatchAdFailure();
    bool IsBuyableWithAds() const;
    /// The button that buys: the animated one when the template has it, else the simple one.
    ButtonBase* BuyButton() const;

    Ref<BaseLocalized> _productName;
    Ref<BaseLocalized> _productDescription;
    Ref<PriceDisplay> _priceDisplay;
    Ref<ImageLoader> _productIconLoader;
    /// Shows the product's main item with the art of the item visuals, for products without an icon of their own.
    Ref<BaseRewardWidget> _mainItemWidget;
    /// Or the same as a tile of the thumbnail renderers, for couriers and boards.
    Ref<ThumbnailWidget> _thumbnail;
    Ref<SceneObject> _ownedGroup;
    /// A template has one of the two purchase buttons: the simple one, or the animated one of `kit/animated_button`.
    Ref<SimpleButton> _purchaseButton;
    Ref<BrantelButton> _animatedPurchaseButton;
    /// Shown for a product that an uncapped ad placement pays.
    Ref<AdsButtonWidget> _watchAdButton;
    Shared<AdPlacementData> _adPlacementData;
    Shared<ProductData> _product;
    PurchaseCallback _onPurchase;
    AdSuccessCallback _onAdSuccess;
    AdFailureCallback _onAdFailure;
    bool _isOwned = false;

private:
    DESCRIBED(ProductWidget);
};

/// A currency pack that also shows how much of the currency the player holds.
class CurrencyProductWidget : public ProductWidget {
protected:
    void SetProductItemVisuals(const ProductData& product) override;
    /// Flies the currency that the ad gave from the watch-ad button, once the screen has settled for two frames.
    void OnHandleAdsReward(const DerivedRewardResponse& response) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(CurrencyProductWidget);

    void ShowBalance(int balance);
    Routine FlyAdReward(DerivedRewardResponse response);

    RoutineHandle _feedbackRoutine;

    Ref<TextLabel> _ownedCurrencyText;
    CurrencyType _currencyType = CurrencyType::None;
};

enum class InfoButtonDisplayMode { AlwaysShow, ShowIfContainsNonConsumable, DontShow };

/// A bundle, as a row of its consumables or a scroll of every item, couriers and boards first.
class BundleWidget : public ProductWidget {
public:
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) override;
    void Cleanup() override;
    /// Couriers, then boards, then the rest; a courier's own default outfit before its others.
    static void SortByContent(std::vector<Shared<RewardItemData>>& items);

protected:
    void SetProductItemVisuals(const ProductData& product) override;

private:
    DESCRIBED(BundleWidget);

    bool _onlyShowConsumables = true;
    Ref<ThumbnailsElasticRowWidget> _thumbnailsElasticRow;
    Ref<ScrollableThumbnailsWidget> _scrollableThumbnails;
    InfoButtonDisplayMode _infoButtonDisplayMode = InfoButtonDisplayMode::ShowIfContainsNonConsumable;
    /// Opens the panel of the bundle's items, with what the player owns of them.
    Ref<SimpleButton> _infoButton;
    Ref<PromotionInfoWidget> _promotionInfoWidget;

    void ShowInfo();
};

enum class PurchaseDisplayState { None, View, Purchase };

/// The price area of a card: the price, an owned mark, or a view label.
class PurchaseDisplay : public Component {
public:
    void Refresh(PurchaseDisplayState state, const Currency& cost, bool isOwned);

private:
    DESCRIBED(PurchaseDisplay);

    Ref<PriceDisplay> _priceDisplay;
    Ref<SceneObject> _viewLabelRoot;
    Ref<SceneObject> _costRoot;
    Ref<SceneObject> _ownedGroup;
};

}  // namespace Brantel::Vovezur
