#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/progress/score_multiplier_data.h"
#include "meta/shop/screens/shop_widget.h"

namespace Brantel {
class SpawnPool;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AddedMultiplierWidget;
class BaseLocalized;
class CrewMultiplierWidget;
class ModularRewardWidget;
class PriceDisplay;
class PromotionSingleItemColorReceiver;
class ShopLayoutGroupCollection;
class BreadcrumbNotificationNode;
class SimpleButton;
struct PromotionData;

/// When the single-item widget answers a tap on an owned product with the "already purchased" tooltip.
enum class OwnedTooltipMode { None = 0, ShowForConsumables = 1, ShowForNonConsumables = 2, AlwaysShow = 3 };

/// One reward item of a promotion's product: its picture, its price (or "view" for a courier or board that the season
/// hunt or a challenge gives), and what the player owns of it. A tap carries out the promotion's call to action, or,
/// on an owned product, may show the "already purchased" tooltip instead.
class SingleItemProductShopWidget : public ShopWidget {
public:
    static constexpr auto OwnedTooltipText = "ui.store.alreadyPurchased";

    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void RefreshWidget() override;
    void CleanupElement() override;
    /// The promotion's call to action, or the owned tooltip; also what opening the shop at this card does.
    void HandleOnClickPurchaseButton() override;

    /// Whether a tap on an owned product shows the tooltip, by the mode and what the product holds.
    static bool ShowsOwnedTooltip(OwnedTooltipMode mode, bool owned, bool nonConsumable);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    DESCRIBED(SingleItemProductShopWidget);

    void RefreshOwnedState();
    void RefreshPrice();
    /// The score bonus that the item would add to the player's crew, on a badge that only shows for one.
    void RefreshCrewStars();
    void ShowOwnedTooltip();

    Ref<ModularRewardWidget> _rewardWidget;
    Ref<PriceDisplay> _priceDisplay;
    Ref<SceneObject> _viewTextRoot;
    bool _showWhenOwned = true;
    Ref<BaseLocalized> _ownedText;
    std::string _ownedTextConsumablesKey;
    std::string _ownedTextNonConsumablesKey;
    std::vector<Ref<SceneObject>> _activateWhenOwned;
    std::vector<Ref<SceneObject>> _deactivateWhenOwned;
    OwnedTooltipMode _ownedTooltipMode = OwnedTooltipMode::None;
    Ref<SceneObject> _ownedTooltipAnchor;
    Ref<SimpleButton> _button;
    Ref<PromotionSingleItemColorReceiver> _colorReceiver;
    Ref<BreadcrumbNotificationNode> _notificationNode;
    Ref<CrewMultiplierWidget> _crewMultiplierWidget;
    Shared<PromotionData> _promotionData;
};

/// A lasting product of a promotion (an upgrade, a multiplier): its name as the data writes it, its price and what it
/// adds. A tap carries out the promotion's call to action.
class SingleNonConsumableShopWidget : public ShopWidget {
public:
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void RefreshWidget() override;
    /// The promotion's call to action; also what opening the shop at this card does.
    void HandleOnClickPurchaseButton() override;

    std::string ProductName() const;
    std::string GetNotificationPath() const;

protected:
    /// The score multipliers that the product adds, for its multiplier widget; none in this class.
    virtual ItemScoreMultiplierMap::List GetAddedMultipliers() const { return {}; }
    void OnDestroyed() override;

private:
    DESCRIBED(SingleNonConsumableShopWidget);

    Ref<PriceDisplay> _priceDisplay;
    Ref<BaseLocalized> _nonConsumableName;
    Ref<AddedMultiplierWidget> _multiplierWidget;
    bool _showWhenOwned = true;
    std::vector<Ref<SceneObject>> _activateWhenOwned;
    std::vector<Ref<SceneObject>> _deactivateWhenOwned;
    Ref<SimpleButton> _button;
    Ref<PromotionSingleItemColorReceiver> _colorReceiver;
    Ref<BreadcrumbNotificationNode> _notificationNode;
    Shared<PromotionData> _promotionData;
    bool _wired = false;
};

/// Every product of a promotion, in rows of single-item widgets, as many to a row as the widget's cell is wide.
class SingleItemSlotsShopWidget : public ShopWidget {
public:
    static constexpr auto LayoutGroupRowName = "widget_rowLayoutGroup";

    /// Rows for that many products: none without products, else rounded up.
    static int RowCount(int products, int itemsPerRow);

    /// Only while its promotion offers something that a card of its shows (a bought board's card hides): an empty box
    /// would stand on the page.
    bool ShouldShowWidget(const ShopWidgetData& data) override;
    void BuildElement(Shared<ShopWidgetData> data, Ref<UIRecycleScrollingSlot> parentSlot,
                      UpdateLayoutCallback onUpdateLayout) override;
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           ViewportCallback onViewportChange) override;
    void RefreshWidget() override;
    void CleanupElement() override;
    /// The inner widget whose entry has that id, for the promotion group that holds this one.
    Ref<ShopWidget> GetShopWidgetByID(std::string_view id) const;
    int SlotCount() const { return static_cast<int>(_slots.size()); }

private:
    DESCRIBED(SingleItemSlotsShopWidget);

    struct Slot {
        Ref<ShopWidget> Instance;
        Shared<ShopWidgetData> Data;
    };

    /// The entry of the card for one product of the promotion that `owner` names.
    static Shared<ShopWidgetData> SlotData(const ShopWidgetData& owner, const Shared<ProductData>& product);
    void CleanContent();
    void BuildRow(int row);
    void BuildSlot(const Shared<ProductData>& product, Ref<Transform> row);
    /// A card hid itself (its product was bought): rows left empty take no room, and with no card left the widget
    /// leaves the page. Built with no callback, a bought card would leave a hole in its row, and the last one the
    /// whole widget standing as a blank band between the page's cards.
    void OnSlotHidden();
    static bool HasShownChild(const SceneObject& object);
    /// The named pool of the registry, made on first use, when the widget is to use one; else none.
    Ref<SpawnPool> Pool();
    Ref<SceneObject> Spawn(const Ref<SceneObject>& prefab, const Ref<Transform>& parent);
    void Despawn(const Ref<SceneObject>& instance);

    std::string _spawnPoolName = "OffersWidgetPool";
    Ref<ShopWidget> _slotTemplate;
    Ref<ShopLayoutGroupCollection> _layoutGroupCollection;
    bool _useWidgetSpawnPool = false;
    Ref<Transform> _rootTransform;
    std::vector<Slot> _slots;
    Ref<SpawnPool> _spawnPool;
    std::vector<Shared<ProductData>> _products;
    std::string _promotionId;
    int _itemsPerRow = 1;
    Ref<Camera> _renderCamera;
    Ref<Camera> _orthoCamera;
    Ref<Transform> _modelRoot;
};

}  // namespace Brantel::Vovezur
