#pragma once

#include <string>
#include <vector>

#include "meta/events/scheduler/time_slot_status.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/purchase_flow_controller.h"
#include "ui/navigation/time_based_ui_close.h"
#include "ui/popups/composed_popup_slice.h"

namespace Brantel {
class Camera;
class Image;
}  // namespace Brantel

namespace Brantel::CrossPromo::Loaders {
class ImageLoader;
}  // namespace Brantel::CrossPromo::Loaders

namespace Brantel::Vovezur {

class BaseLocalized;
class ImageLoader;
class NonConsumableProductRewardItemWidget;
class PriceDisplay;
class ProductWidget;
class PromotionColorSchemaReceiver;
class RewardItemWidget;
class SimpleButton;
class ThumbnailWidget;
class UITimeUpdater;

/// A banner over a promotion's popup, picked by the name that the popup display gives. Other features derive from it.
class PromotionPopupBanner : public Component {
public:
    virtual void SetData(const PromotionData& /*promotion*/) {}
    virtual void Hide();

private:
    DESCRIBED(PromotionPopupBanner);
};

/// The base of a promotion's popups: its texts, the sale label, a banner, its colours, the countdown to the end of
/// its slot (which closes it) and its call to action. The variants lay the products out.
class PromotionPopup : public ComposedPopupSliceOf<ProductPromotionStateInfo>, public ITimeBasedWidget {
public:
    Ref<UITimeUpdater> GetTimeUpdaterReference() override { return _timeIndicator; }
    Ref<Slice> GetOwningSlice() override { return Ref<Slice>(this); }

    /// The display's call to action for the promotion. Content binds it.
    void HandleClickActionButton();
    void CloseView();
    /// Downloads the picture at a web address and shows it whole on `image` when it arrives; until then, and if it
    /// fails, the image keeps the picture it has. A later address for the same image, or hiding the popup, drops the
    /// download. An empty address does nothing.
    void SetSpriteBasedOnUrl(Ref<Image> image, std::string url);
    void Hide() override;

protected:
    void OnPrepare(ProductPromotionStateInfo& stateInfo) override;
    virtual void ApplyStateInfo(ProductPromotionStateInfo& stateInfo);
    virtual bool ShouldShowAddedValueLabel() const;
    void Refresh();
    void ApplyColorSchema();
    /// The display's call to action for that product.
    void HandleClickActionButtonForProduct(const Shared<ProductData>& product);
    const ProductList& Products() const;

    Ref<UITimeUpdater> _timeIndicator;
    Ref<BaseLocalized> _headlineText;
    Ref<BaseLocalized> _descriptionText;
    Ref<BaseLocalized> _additionalText;
    Ref<SceneObject> _saleLabelRoot;
    Ref<BaseLocalized> _saleText;
    Ref<Transform> _bannerRoot;
    std::vector<Ref<PromotionPopupBanner>> _availableBanners;
    Ref<PromotionColorSchemaReceiver> _colorSchemaReceiver;
    Ref<SimpleButton> _purchaseButton;
    bool _debug = false;

    Shared<ScheduledPromotionData> _scheduledPromotionData;
    Shared<PromotionData> _promotionData;
    Shared<PopupPromotionDisplayData> _promotionDisplayData;
    Shared<SharedPromotionDisplayData> _commonDisplayData;
    TimeSlotStatus _timeSlotStatus;
    PurchaseFlowController _purchaseFlowController;

private:
    DESCRIBED(PromotionPopup);

    void SetTexts();
    void SetBanner();
    static void SetText(const Ref<BaseLocalized>& text, const std::string& key);
    void DropPictureDownload(const Ref<Image>& image);

    /// A picture that is on its way.
    struct PictureDownload {
        Ref<Image> image;
        Ref<CrossPromo::Loaders::ImageLoader> loader;
    };

    Ref<PromotionPopupBanner> _shownBanner;
    std::vector<PictureDownload> _pictureDownloads;
};

/// One product, with its icon and picture, and a buy or a view button.
class SingleProductPromotionPopup : public PromotionPopup {
public:
    void Hide() override;

protected:
    void OnPrepare(ProductPromotionStateInfo& stateInfo) override;
    void ApplyStateInfo(ProductPromotionStateInfo& stateInfo) override;
    virtual void SetProducts();

    Ref<ProductWidget> _productWidget;

private:
    DESCRIBED(SingleProductPromotionPopup);

    void UpdateButtons();
    void LoadImages();
    void OnPurchaseComplete(Shared<ProductData> product);
    void OnLastRewardShown();

    Ref<Image> _promotionIcon;
    Ref<Image> _promotionWidgetImage;
    Ref<ImageLoader> _promotionIconLoader;
    Ref<ImageLoader> _promotionImageLoader;
    Ref<PriceDisplay> _priceDisplay;
    Ref<SimpleButton> _viewButton;
};

/// A single bundle, with its first item shown large beside it.
class BundleWithHighlightPopup final : public SingleProductPromotionPopup {
protected:
    void SetProducts() override;

private:
    DESCRIBED(BundleWithHighlightPopup);

    Ref<RewardItemWidget> _highlightedItemWidget;
    /// The item's picture as a tile, for couriers and boards, which the item widget draws only as a model.
    Ref<ThumbnailWidget> _highlightedThumbnail;
    Ref<Transform> _3dModelRoot;
    Ref<Camera> _3dRenderCamera;
};

/// Three products side by side, each bought on its own, or looked at once owned.
class ThreeSeparateProductsPromotionsPopup final : public PromotionPopup {
public:
    void Hide() override;
    /// Back on top, say from the crew screen or a purchase: what the player owns now.
    void UpdateContext() override;

protected:
    void OnPrepare(ProductPromotionStateInfo& stateInfo) override;
    void ApplyStateInfo(ProductPromotionStateInfo& stateInfo) override;

private:
    DESCRIBED(ThreeSeparateProductsPromotionsPopup);

    void SetProducts();

    std::vector<Ref<NonConsumableProductRewardItemWidget>> _rewardItemWidgets;
    Ref<Transform> _rewardItemRoot;
    Ref<Camera> _3dCamera;
};

/// Several bundles, bought in the popup, which stays open and refreshes after each purchase.
class MultipleBundlesPromotionPopup final : public PromotionPopup {
protected:
    void ApplyStateInfo(ProductPromotionStateInfo& stateInfo) override;
    bool ShouldShowAddedValueLabel() const override;

private:
    DESCRIBED(MultipleBundlesPromotionPopup);

    void SetProducts();
    Task<> TryPurchase(Shared<ProductData> product);

    std::vector<Ref<ProductWidget>> _productWidgets;
    bool _mustMatchProductCount = true;
    int _moreValueBundleIndex = 0;
};

}  // namespace Brantel::Vovezur
