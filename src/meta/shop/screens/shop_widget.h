#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "meta/rewards/reward_origin.h"
#include "meta/shop/purchase_flow_controller.h"
#include "ui/tooltips/tooltip_types.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class Camera;
}

namespace Brantel::Vovezur {

class BreadcrumbNotificationNode;
class InGameNotificationsManager;
struct ScheduledPromotionData;
struct ProductData;
struct RewardItemData;
struct ShopWidgetData;

/// How many cells of a grid a widget takes.
struct LayoutCellSize {
    static const LayoutCellSize Size3x1;
    static const LayoutCellSize Size1x1;

    bool operator==(const LayoutCellSize&) const = default;

    uint32_t SizeX = 1;
    uint32_t SizeY = 1;
};

/// The base of every entry of the shop's pages. It is a recycled element, so each build shows its data anew; the page
/// asks the *template* whether an entry shows, so `ShouldShowWidget` decides from the data and the game alone.
class ShopWidget : public UIRecycleScrollingElement {
public:
    using UpdateLayoutCallback = std::function<void(ShopWidget&)>;
    using ViewportCallback = std::function<void(bool)>;

    virtual bool ShouldShowWidget(const ShopWidgetData& /*data*/) { return true; }
    virtual void SetRenderElements(Ref<Camera> /*renderCamera*/, Ref<Transform> /*modelRoot*/,
                                   Ref<Camera> /*orthoCamera*/, ViewportCallback /*onViewportChange*/) {}
    /// Where its badge lives; empty for none.
    virtual std::string GetBreadcrumbNotificationPath(const ShopWidgetData& data) const;
    /// Shows the badge, bound to the path, while an unseen notification lies at or below it, and hides it otherwise;
    /// true when it shows. Nothing without a badge.
    static bool ShowBadge(const Ref<BreadcrumbNotificationNode>& badge, const std::string& path);
    /// Takes the entry, forgets the product, and shows it.
    virtual void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                              UpdateLayoutCallback onUpdateLayout);
    virtual void HandlePurchaseCompleted(Shared<ProductData> product);
    virtual void RefreshWidget() = 0;
    /// The promotion that the entry names, when it runs now and shows on a shop widget; null otherwise.
    virtual Shared<ScheduledPromotionData> FindValidPromotionData(const ShopWidgetData& data) const;
    /// What the main purchase control does: buy, or open the multiplier popup. Content binds it by name.
    virtual void HandleOnClickPurchaseButton();
    virtual bool InterestedInProduct(const ProductData& product) const;
    void Refresh() { RefreshWidget(); }

    /// One purchase at a time for this widget; it learns of success through `PurchaseComplete`.
    Task<> TryToPurchase(Shared<ProductData> product, RewardOrigin origin, bool showRewardViewAfterPurchase);
    /// Whether the item (a courier or a board) concerns the product although it is another skin of it.
    static bool CompareBaseSkinnables(const RewardItemData& item, const ProductData& product);

    const Shared<ShopWidgetData>& Data() const { return _shopWidgetData; }
    const Ref<UIRecycleScrollingSlot>& ParentSlot() const { return _parentSlot; }
    const Shared<ProductData>& Product() const { return _productData; }
    void SetShowRewardViewAfterPurchase(bool show) { _showRewardViewAfterPurchase = show; }
    bool IsPurchaseInProgress() const { return _purchaseInProgress; }
    static InGameNotificationsManager& InGameNotifications();

    LayoutCellSize WidgetLayoutCellSize;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    /// Hides the widget and tells the page, which drops its slot.
    void HideAndUpdateLayout();
    Task<> ClickPurchase();
    /// Shows the dismissable tooltip of the text key at the anchor, in place of the one this card showed before.
    void ShowCardTooltip(Ref<SceneObject> anchor, std::string_view key, TooltipArrowAnchor arrow);
    /// Hides the tooltip that this card shows, if any.
    void HideCardTooltip();

    Shared<ShopWidgetData> _shopWidgetData;
    Ref<UIRecycleScrollingSlot> _parentSlot;
    Shared<ProductData> _productData;
    UpdateLayoutCallback _onUpdateLayout;
    bool _purchaseInProgress = false;
    bool _showRewardViewAfterPurchase = true;
    PurchaseFlowController _purchaseFlow;
    std::optional<int> _cardTooltipId;

private:
    DESCRIBED(ShopWidget);
};

/// The templates of shop widgets, found by name in any case.
class ShopWidgetCollection : public Component {
public:
    /// Null for an unknown name.
    Ref<ShopWidget> Find(std::string_view name) const;

private:
    DESCRIBED(ShopWidgetCollection);

    std::vector<Ref<ShopWidget>> _widgets;
};

/// The templates of the groups that hold a section's widgets, found by name in any case.
class ShopLayoutGroupCollection : public Component {
public:
    Ref<RectTransform> Find(std::string_view name) const;

private:
    DESCRIBED(ShopLayoutGroupCollection);

    std::vector<Ref<RectTransform>> _layoutGroups;
};

}  // namespace Brantel::Vovezur
