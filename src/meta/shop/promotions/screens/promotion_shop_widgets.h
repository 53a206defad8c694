#pragma once

#include <string>
#include <vector>

#include "meta/shop/products/product_data.h"
#include "meta/shop/screens/shop_cards.h"
#include "meta/shop/screens/shop_widget.h"
#include "platform/base/date_time.h"

namespace Brantel {
class SpawnPool;
class Image;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class CurrencySalesColorSchemaReceiver;
class ImageLoader;
class ProductWidget;
class PromotionColorSchemaReceiver;
class PurchaseDisplay;
class RewardItemWidget;
class SimpleButton;
class ThumbnailWidget;
class UITimeUpdater;
struct PromotionData;
struct ScheduledPromotionData;
struct ShopPromotionDisplayData;

/// A shop widget that shows one running promotion: its texts, picture, added-value badge, colours and countdown, and
/// its call to action on the widget's button. It shows while the promotion is valid for the shop and something of it
/// is not owned yet, and looks again after every purchase and every processing of the promotions.
class BasePromotionShopWidget : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void RefreshWidget() override;
    /// Shows or hides itself by `ShouldShowWidget`.
    bool UpdateVisibility();

    const Shared<ScheduledPromotionData>& ScheduledPromotion() const { return _scheduledPromotionData; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void BuildPromotion();
    virtual bool TryValidatePromotion();
    virtual void BuildProducts() = 0;
    virtual bool ShouldShowAddedValueLabel() const;
    /// The running entry for the data: the first resolved one that it names and that the shop may show.
    virtual Shared<ScheduledPromotionData> FindValidPromotionData(const ShopWidgetData& data) const;
    void ClickAction();
    const ProductList& Products() const;

    Ref<BaseLocalized> _headerText;
    Ref<BaseLocalized> _bodyText;
    Ref<Image> _backgroundImage;
    Ref<ImageLoader> _backgroundImageLoader;
    Ref<UITimeUpdater> _timeIndicator;
    Ref<SceneObject> _badgeRoot;
    Ref<BaseLocalized> _badgeText;
    Ref<SimpleButton> _widgetButton;
    Ref<PurchaseDisplay> _purchaseDisplay;
    Ref<PromotionColorSchemaReceiver> _colorSchemaReceiver;

    Shared<ScheduledPromotionData> _scheduledPromotionData;
    Shared<PromotionData> _promotionData;
    Shared<ShopPromotionDisplayData> _promotionDisplayData;

private:
    DESCRIBED(BasePromotionShopWidget);

    void CleanupPrevious();
    static void SetText(const Ref<BaseLocalized>& text, const std::string& key);
    void SetLowerPurchaseDisplay();
    void SetBackgroundImage();
    void RefreshBadge();
    void ApplyColorSchema();
    void OnOwnPurchaseCompleted();
};

/// The promotion's first product, in a product widget.
class DefaultPromotionShopWidget : public BasePromotionShopWidget {
public:
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void CleanupElement() override;

protected:
    bool TryValidatePromotion() override;
    void BuildProducts() override;

    Ref<ProductWidget> _productWidget;

private:
    DESCRIBED(DefaultPromotionShopWidget);
};

/// The same, with the first item of its bundle shown large.
class BundleWithHighlightPromotionWidget final : public DefaultPromotionShopWidget {
public:
    void CleanupElement() override;

protected:
    void BuildProducts() override;

private:
    DESCRIBED(BundleWithHighlightPromotionWidget);

    Ref<RewardItemWidget> _highlightWidget;
    /// The item's picture as a tile, for couriers and boards, which the item widget draws only as a model.
    Ref<ThumbnailWidget> _highlightThumbnail;
};

/// One product widget for each product of the promotion, each of which buys its own.
class MultipleBundlesPromotionShopWidget final : public BasePromotionShopWidget {
public:
    void CleanupElement() override;

protected:
    bool TryValidatePromotion() override;
    void BuildProducts() override;
    bool ShouldShowAddedValueLabel() const override;

private:
    DESCRIBED(MultipleBundlesPromotionShopWidget);

    std::vector<Ref<ProductWidget>> _productWidgets;
    bool _mustMatchProductCount = true;
    int _moreValueBundleIndex = 0;
};

/// Every running promotion of a promotion group, each in the widget that its shop display names: wide ones in rows of
/// their own, the others together in a grid after them. It drops a widget whose promotion is bought up, and tells the
/// page when none is left.
class SmartPromotionGroupWidget final : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void RefreshWidget() override;
    bool InterestedInProduct(const ProductData& product) const override;
    void HandlePurchaseCompleted(Shared<ProductData> product) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void CleanupElement() override;
    /// The built widget whose data names that id, for the page to scroll to.
    Ref<ShopWidget> GetShopWidgetById(std::string_view selectionId) const;
    bool IsEmpty() const { return _widgets.empty(); }

private:
    DESCRIBED(SmartPromotionGroupWidget);

    struct PromotionWidgetInfo {
        Ref<ShopWidget> Template;
        Ref<ShopWidget> WidgetInstance;
        Shared<ShopWidgetData> WidgetData;
    };

    bool TrySetGroupPromotions(const ShopWidgetData& data);
    Ref<ShopWidget> TryGetShopWidget(const ScheduledPromotionData& entry) const;
    Shared<ShopWidgetData> GetShopWidgetDataFromPromotionData(const ScheduledPromotionData& entry) const;
    void BuildGroup();
    void Clear();
    /// The named pool when the group takes its widgets from one, made on first use; null otherwise.
    Ref<SpawnPool> Pool();
    Ref<SceneObject> Spawn(const Ref<SceneObject>& prefab, const Ref<Transform>& parent);
    void Despawn(const Ref<SceneObject>& instance);
    Ref<Transform> AddLayoutGroup(std::string_view name);
    void AddWidget(PromotionWidgetInfo info, Ref<Transform> parent);
    void TryUpdateGroupContent();
    Routine UpdateLayoutNextFrame();
    void FitSlotToContent();

    Ref<ShopLayoutGroupCollection> _layoutGroupCollection;
    Ref<ShopWidgetCollection> _widgetCollection;
    Ref<Transform> _contentRoot;
    bool _useWidgetSpawnPool = false;
    std::string _spawnPoolName = "OffersWidgetPool";
    Ref<SpawnPool> _spawnPool;
    std::string _groupId;
    std::vector<Shared<ScheduledPromotionData>> _groupPromotions;
    std::vector<PromotionWidgetInfo> _widgets;
    std::vector<Ref<SceneObject>> _usedLayoutGroups;
    Ref<Camera> _renderCamera;
    Ref<Transform> _modelRoot;
    Ref<Camera> _orthoCamera;
    RoutineHandle _layoutRoutine;
};

/// The header of a promotion group's section, counting down to the end of the group's first offer to end and then to
/// the next; once none runs, or everything is owned when the data asks for that, it shows the expired state.
class PromotionGroupSectionHeaderWidget final : public SectionHeaderWidget {
public:
    static constexpr auto CountDownTextKey = "ui.eventShop.endsIn";

    bool ShouldShowWidget(const ShopWidgetData& /*data*/) override { return true; }
    void RefreshWidget() override;

private:
    DESCRIBED(PromotionGroupSectionHeaderWidget);

    void UpdateExpirationTime();
    Routine RecountNextFrame();
    DateTime GetOffersExpiration() const;
    void RefreshExpirationVisuals(bool expired);

    Ref<UITimeUpdater> _timeIndicator;
    Ref<SceneObject> _timerContainer;
    Ref<SceneObject> _expiredOffersRoot;
    Ref<SceneObject> _titleGroup;
    bool _showExpiredWhenAllOwned = false;
    DateTime _currentExpirationTime;
};

/// A banner of a running promotion: its headline, description, colours and countdown.
class PromotionBannerWidget : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void RefreshWidget() override;

protected:
    virtual Shared<ScheduledPromotionData> FindValidPromotionData(const ShopWidgetData& data) const;
    virtual Shared<ShopPromotionDisplayData> GetPromotionDisplayData() const;
    void ApplyPromotionData();

    Ref<BaseLocalized> _headerText;
    Ref<BaseLocalized> _descriptionText;
    Ref<UITimeUpdater> _timeIndicator;
    Ref<CurrencySalesColorSchemaReceiver> _colorSchemaReceiver;
    Shared<PromotionData> _promotion;
    Shared<ScheduledPromotionData> _scheduledPromotionData;

private:
    DESCRIBED(PromotionBannerWidget);
};

/// A banner of a sale of one currency: the promotion that the data names or, when none runs, the first running one
/// with a currency banner that sells that currency.
class SalesBannerWidget final : public PromotionBannerWidget {
protected:
    Shared<ScheduledPromotionData> FindValidPromotionData(const ShopWidgetData& data) const override;

private:
    DESCRIBED(SalesBannerWidget);

    CurrencyType _currencyType = CurrencyType::Coins;
};

}  // namespace Brantel::Vovezur
