#pragma once

#include "platform/scene/routine.h"

#include <vector>

#include "meta/shop/screens/shop_state_info.h"
#include "meta/shop/shop_data.h"
#include "ui/tabs/tabbed_slice.h"
#include "ui/tabs/tabbed_slice_state_info.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class AnimatorController;
class Camera;
}  // namespace Brantel

namespace Brantel::Vovezur {

class InGameNotificationInstance;
class MenuCharacter;

class ScrollListSnapping;
class ShopLayoutGroupCollection;
class ShopWidget;
class ShopWidgetCollection;
class Slice;
class ViewportCatcher;
struct RestoreProductsEventData;

/// Chooses the offers tab or the store tab for a shop opened without one.
class ShopNavigationContext : public DefaultNavigationContextBase {
public:
    static constexpr auto ShopNavigationMenuItem = "ShopNavigationContext";

    Shared<StateInfo> GetStateInfo() const override { return MakeShared<TabbedSliceStateInfo>(GetDefaultIndex()); }
    int GetDefaultIndex() const;

private:
    DESCRIBED(ShopNavigationContext);

    int _offersTabIndex = 0;
    int _storeTabIndex = 1;
};

/// When a shop page lets go of its decoration character's load request.
enum class UnloadBehaviour { DontUnload = 0, UnloadOnDisable = 1, UnloadOnDestroy = 2 };

/// A tab page of the shop. It may show a courier beside the page, loaded for the menus when the page shows and played
/// with its own animator. The stage that draws the courier stays off until the courier has loaded, so that the page
/// never shows a half-dressed model.
class StorePanel : public TabbedPanel {
public:
    Ref<MenuCharacter> DecorationCharacter() const { return _menuCharacter; }
    /// The courier that stands beside the page now, once loaded; empty while none does.
    std::string ShownDecoration() const;
    UnloadBehaviour GetUnloadBehaviour() const { return _unloadBehaviour; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    DESCRIBED(StorePanel);

    void OnDecorationLoaded();

    /// The stage that draws the courier into the page.
    Ref<SceneObject> _renderImage;
    Ref<MenuCharacter> _menuCharacter;
    Shared<AnimatorController> _decorationAnimator;
    std::string _characterBundle;
    std::string _outfitId = "default";
    UnloadBehaviour _unloadBehaviour = UnloadBehaviour::DontUnload;
};

/// A shop page: its layout of the game data as one recycling list of shop widgets, grouped under the layout's groups.
/// It scrolls to the requested widget, rebuilds when the game data is processed and prunes after a restore.
class ShopScrollablePanel : public StorePanel, public IRecycleScrollingProvider {
public:
    struct ShopWidgetInfo {
        Ref<Transform> Parent;
        Ref<ShopWidget> WidgetPrefab;
        Shared<ShopWidgetData> Data;
        /// The entry's own notification at its template's badge path, or none.
        Shared<InGameNotificationInstance> Notification;
        /// The template's own, or none; the page keeps it for the widget, which watches its visibility itself.
        Ref<Vovezur::ViewportCatcher> ViewportCatcher;
    };

    void BuildShopPage(bool allowAutoScroll);
    const std::vector<ShopWidgetInfo>& WidgetInfos() const { return _widgetInfos; }
    /// The index of the built widget that shows that id, or -1.
    int FindSnapElement(const std::string& selectedId);

    int GetNumberOfChildren(UIRecycleScrolling& /*list*/) override { return static_cast<int>(_widgetInfos.size()); }
    Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) override;
    Ref<UIRecycleScrollingElement> GetElementPrefab(UIRecycleScrolling& list, int index) override;
    void BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot& slot) override;

protected:
    virtual const ShopData::Layout* GetLayoutData() const = 0;
    virtual void OnHandleViewportChange(bool /*inViewport*/) {}

    void OnStart() override;
    void OnDestroyed() override;

private:
    DESCRIBED(ShopScrollablePanel);

    Ref<Transform> AddShopLayoutGroup(const std::string& name);
    void AddShopWidget(Ref<ShopWidget> prefab, Shared<ShopWidgetData> data, Ref<Transform> parent);
    void HideEmptyLayoutGroups();
    void SetCorrectSiblingOrder();
    int FindSnapToPosition() const;
    /// The slot of the full-width entry, such as a section's header, that stands last above the target's grid; null
    /// when the target stands in the page by itself.
    Ref<RectTransform> FindHeading(int target) const;
    Routine Snap(Ref<RectTransform> element, Ref<RectTransform> heading);
    /// The cards of a page that was just built come in a few a frame: the first frame that draws a picture also
    /// makes its texture, and the software rasteriser takes longer than a frame for all of a page's at once.
    Routine RevealCards();
    void OnUpdateLayout(ShopWidget& widget);
    void OnDataProcessed() { BuildShopPage(false); }
    void OnIAPRestored(const RestoreProductsEventData& /*data*/) { HandleOnRefreshShop(); }
    void HandleOnRefreshShop();

    Ref<ScrollListSnapping> _scrollSnapping;
    /// A band that stands over the top of the list while it is scrolled, which an entry scrolled to keeps below.
    Ref<RectTransform> _stickyTop;
    Ref<Transform> _panelRoot;
    Ref<UIRecycleScrolling> _recyclingList;
    Ref<Camera> _renderCamera;
    Ref<ShopLayoutGroupCollection> _layoutGroupCollection;
    Ref<ShopWidgetCollection> _widgetCollection;
    Ref<Transform> _modelRoot;

    std::vector<Ref<SceneObject>> _layoutGroupObjects;
    std::vector<ShopWidgetInfo> _widgetInfos;
    Ref<Slice> _parentSlice;
    Shared<ShopStateInfo> _stateInfo;
    RoutineHandle _reveal;
};

/// The store page: the shop layout.
class ShopPanel final : public ShopScrollablePanel {
protected:
    const ShopData::Layout* GetLayoutData() const override;

private:
    DESCRIBED(ShopPanel);
};

/// The offers page: the offers layout. While the page is on screen and its event-coins header is scrolled out of view,
/// the top bar lends it its event-coins bar, under the page's event-coins root. The event-coins store embeds this page
/// too, and tells it when it shows and hides.
class OffersPanel final : public ShopScrollablePanel {
public:
    void PrepareShow() {}
    void PrepareHide();
    void ViewFullyShown() override;

protected:
    const ShopData::Layout* GetLayoutData() const override;
    void OnHandleViewportChange(bool inViewport) override;
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    DESCRIBED(OffersPanel);

    void OnNavigationStarted();
    /// Also shows the page's own plate under the bar with it, so that the pinned bar never floats over the cards.
    void ShowEventCoinsBar(bool show, Ref<RectTransform> root, bool immediate);

    Ref<RectTransform> _eventCoinsRoot;
    Ref<SceneObject> _eventCoinsPlate;
    bool _inViewport = true;
    bool _onScreen = false;
};

}  // namespace Brantel::Vovezur
