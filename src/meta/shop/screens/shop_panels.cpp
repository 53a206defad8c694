/*
 * Builds the store and offers pages from the shop's game data. BuildShopPage flattens a layout
 * into _widgetInfos, and the recycling list then asks back by index for a parent, a prefab and the
 * content. The list's slots are matched to the same indices, so the vector must be filled before
 * the list is notified. New game data rebuilds the page, while restored or completed purchases
 * take entries away. The offers page adds the event-coins bar, steered by two flags: page on
 * screen, and header in view.
 */
#include "meta/shop/screens/shop_panels.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "messaging/notifications/in_game_notification.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "meta/shop/promotions/screens/smart_promotion_group_widget.h"
#include "meta/shop/screens/shop_widget.h"
#include "meta/widgets/top_menu_bar.h"
#include "platform/animation/animator_controller.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "presentation/menu/menu_character.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/slice.h"
#include "ui/ui_log.h"
#include "ui/widgets/layout/ui_extensions.h"
#include "ui/widgets/layout/viewport_catcher.h"
#include "ui/widgets/lists/scroll_list_snapping.h"

namespace Brantel::Vovezur {

DESCRIBE(ShopNavigationContext) {
    FIELD(_offersTabIndex);
    FIELD(_storeTabIndex);
}

DESCRIBE_ENUM(UnloadBehaviour, DontUnload, UnloadOnDisable, UnloadOnDestroy);

DESCRIBE(StorePanel) {
    FIELD(_renderImage, OptionalReference());
    FIELD(_menuCharacter, OptionalReference());
    FIELD(_decorationAnimator);
    FIELD(_characterBundle);
    FIELD(_outfitId);
    FIELD(_unloadBehaviour);
}

DESCRIBE(ShopScrollablePanel) {
    FIELD(_scrollSnapping);
    FIELD(_stickyTop, OptionalReference());
    FIELD(_panelRoot);
    FIELD(_recyclingList);
    FIELD(_renderCamera, OptionalReference());
    FIELD(_layoutGroupCollection);
    FIELD(_widgetCollection);
    FIELD(_modelRoot, OptionalReference());
}

DESCRIBE(ShopPanel) {}
DESCRIBE(OffersPanel) {
    FIELD(_eventCoinsRoot, OptionalReference());
    FIELD(_eventCoinsPlate, OptionalReference());
}

// The store tab is chosen when it has notifications and the offers have none. With both or neither
// the offers win: by the default indices, store alone gives 1 and the other three cases give 0.
int ShopNavigationContext::GetDefaultIndex() const {
    if (InGameNotificationsManager::AreStoreNotifications() && !InGameNotificationsManager::AreOfferNotifications()) {
        return _storeTabIndex;
    }
    return _offersTabIndex;
}

void StorePanel::OnEnabled() {
    TabbedPanel::OnEnabled();
    if (!_menuCharacter || !_renderImage) return;
    // Switched off before the load is asked for, so that a load that finishes at once is not
    // hidden again by this line.
    _renderImage->SetActive(false);
    _menuCharacter->LoadAndShowCharacter(_characterBundle, _outfitId, OutfitVisualMode::Menu,
                                         /*useOutfitAnimator=*/false,
                                         Listener<>(this, &StorePanel::OnDecorationLoaded));
}

// The stage doubles as the loaded flag: OnEnabled turns it off and OnDecorationLoaded turns it on,
// so an active stage means the courier has arrived.
std::string StorePanel::ShownDecoration() const {
    if (!_menuCharacter || !_renderImage || !IsActiveAndEnabled() || !_renderImage->IsActiveInHierarchy()) return {};
    return _characterBundle;
}

void StorePanel::OnDecorationLoaded() {
    if (_decorationAnimator) _menuCharacter->ShowCustomAnimator(_decorationAnimator);
    // Drawn in place by the page's canvas: switching the stage on makes it collect the courier's renderers anew.
    _renderImage->SetActive(true);
}

void StorePanel::OnDisabled() {
    TabbedPanel::OnDisabled();
    // DontUnload matches neither this test nor the one in OnDestroyed, so the panel then leaves
    // the load request in place.
    if (_unloadBehaviour == UnloadBehaviour::UnloadOnDisable && _menuCharacter) _menuCharacter->CleanLoadRequest();
}

void StorePanel::OnDestroyed() {
    TabbedPanel::OnDestroyed();
    if (_unloadBehaviour == UnloadBehaviour::UnloadOnDestroy && _menuCharacter) _menuCharacter->CleanLoadRequest();
}

void ShopScrollablePanel::OnStart() {
    StorePanel::OnStart();
    _parentSlice = GetObject().GetComponentInParent<Slice>();
    // The provider goes in before the build, because the list needs this page to answer for its
    // elements once it is notified.
    _recyclingList->SetProvider(this);
    BuildShopPage(true);
    GameDataManager::Instance().OnGameDataProcessed.Add(this, &ShopScrollablePanel::OnDataProcessed);
    AppManagers::IAP().OnProductsRestored.Add(this, &ShopScrollablePanel::OnIAPRestored);
}

void ShopScrollablePanel::OnDestroyed() {
    StorePanel::OnDestroyed();
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    if (AppManagers::HasInstance()) AppManagers::IAP().OnProductsRestored.RemoveAll(this);
}

// allowAutoScroll is true for the first build and false for a data refresh, so that new data
// neither moves the player's scroll position to a target nor presses the buy button again through
// FindSnapElement.
void ShopScrollablePanel::BuildShopPage(bool allowAutoScroll) {
    if (_parentSlice) {
        if (const Shared<ShopStateInfo> info = _parentSlice->FindStateInfo<ShopStateInfo>()) _stateInfo = info;
    }
    // Old content goes first, elements before the groups that hold them. If the layout then turns
    // out to be missing, the page stays empty.
    _widgetInfos.clear();
    _recyclingList->CleanupElements(true);
    for (const Ref<SceneObject>& group : _layoutGroupObjects) {
        if (group) group->Destroy();
    }
    _layoutGroupObjects.clear();

    const ShopData::Layout* layout = GetLayoutData();
    if (layout == nullptr) {
        UiLog().Warning(" Attempting to create a layout that's empty. Check game data shop.json > layout");
        return;
    }
    for (const Shared<ShopLayoutData>& section : *layout) {
        if (!section) continue;
        // A section without a layout name puts its widgets straight under the page root. For a
        // named one the parent stays null until a widget passes ShouldShowWidget, so a section
        // with nothing to show creates no group.
        Ref<Transform> parent = section->Layout.empty() ? _panelRoot : nullptr;
        for (const Shared<ShopWidgetData>& entry : section->Widgets) {
            if (!entry) continue;
            const Ref<ShopWidget> prefab = _widgetCollection->Find(entry->Widget);
            if (!prefab) {
                UiLog().Warning("No ShopWidget found for Widget Type '" + entry->Widget + "'");
                continue;
            }
            if (!prefab->ShouldShowWidget(*entry)) continue;
            if (!parent) parent = AddShopLayoutGroup(section->Layout);
            AddShopWidget(prefab, entry, parent);
        }
    }
    // The order matters: the list has to have its slots before the groups can be tested for
    // children and the siblings sorted.
    _recyclingList->NotifyNewData(true);
    _recyclingList->UpdateRecycleScrolling();
    HideEmptyLayoutGroups();
    SetCorrectSiblingOrder();
    _reveal.Stop();
    _reveal = StartRoutine(RevealCards());

    if (!allowAutoScroll) return;
    // A requested id takes precedence over the first unseen notification. If the id is not on the
    // page the result is -1 and no scroll follows; the unseen entry is not tried instead.
    const int target =
        _stateInfo && !_stateInfo->SelectedID.empty() ? FindSnapElement(_stateInfo->SelectedID) : FindSnapToPosition();
    const auto& slots = _recyclingList->RecycleScrollingSlots();
    if (target >= 0 && target < std::ssize(slots) && slots[target]) {
        StartRoutine(Snap(&slots[target]->GetRectTransform(), FindHeading(target)));
    }
}

// An unknown name falls back to the page root. As the caller keeps the returned parent for the
// rest of the section, the warning comes once per section and build.
Ref<Transform> ShopScrollablePanel::AddShopLayoutGroup(const std::string& name) {
    const Ref<RectTransform> prefab = _layoutGroupCollection->Find(name);
    if (!prefab) {
        Diagnostics::Warning("No Prefab found for Layout '" + name + "'");
        return _panelRoot;
    }
    const Ref<RectTransform> group = Instantiate(prefab, &_panelRoot->GetObject());
    group->GetObject().SetActive(true);
    _layoutGroupObjects.push_back(&group->GetObject());
    return group.Get();
}

// Asks the prefab, as the entry has no instance yet. The path must be computed before data is
// moved into the entry.
void ShopScrollablePanel::AddShopWidget(Ref<ShopWidget> prefab, Shared<ShopWidgetData> data, Ref<Transform> parent) {
    // Looked up once, so that the page can scroll to the first entry whose notification is not seen.
    const std::string path = prefab->GetBreadcrumbNotificationPath(*data);
    Shared<InGameNotificationInstance> notification =
        path.empty() ? nullptr : AppManagers::InGameNotifications().GetNotification(path, UINotificationType::Generic);
    _widgetInfos.push_back({parent, prefab, std::move(data), std::move(notification),
                            prefab->GetObject().GetComponent<ViewportCatcher>()});
}

void ShopScrollablePanel::HideEmptyLayoutGroups() {
    for (const Ref<SceneObject>& group : _layoutGroupObjects) {
        if (!group) continue;
        group->SetActive(!group->ChildSpan().empty());
    }
}

// Puts the page root's children in slot order. A slot inside a group moves the group instead, so
// the group's last slot decides: with a header in slot 0 and a group holding slots 1 to 3, the
// header asks for index 1 and the group for 2, 3 and then 4.
void ShopScrollablePanel::SetCorrectSiblingOrder() {
    const auto& slots = _recyclingList->RecycleScrollingSlots();
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (!slots[i]) continue;
        SceneObject* object = &slots[i]->GetObject();
        if (object->GetTransform().Parent() != _panelRoot) object = &object->GetTransform().Parent()->GetObject();
        object->SetSiblingIndex(i + 1);
    }
}

int ShopScrollablePanel::FindSnapToPosition() const {
    const auto unseen = std::ranges::find_if(
        _widgetInfos, [](const ShopWidgetInfo& info) { return info.Notification && !info.Notification->Seen(); });
    return unseen == _widgetInfos.end() ? -1 : static_cast<int>(unseen - _widgetInfos.begin());
}

// More than a lookup: with AutoOpen set in the state, a match also has its purchase button
// pressed. It compares live elements, so slots without one are skipped, and the index returned is
// the slot's, even when the match sits inside a promotion group.
int ShopScrollablePanel::FindSnapElement(const std::string& selectedId) {
    const auto& slots = _recyclingList->RecycleScrollingSlots();
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (!slots[i] || !slots[i]->Element) continue;
        auto* widget = dynamic_cast<ShopWidget*>(slots[i]->Element.Get());
        // A promotion group answers for the widgets inside it, not for itself.
        if (auto* group = dynamic_cast<SmartPromotionGroupWidget*>(widget))
            widget = group->GetShopWidgetById(selectedId).Get();
        if (widget == nullptr || !widget->Data() || !widget->Data()->HasMatchedID(selectedId)) continue;
        if (_stateInfo && _stateInfo->AutoOpen) widget->HandleOnClickPurchaseButton();
        return i;
    }
    return -1;
}

Routine ShopScrollablePanel::RevealCards() {
    // The cards come in two a frame. Shown all at once, the page's first frame uploads and draws every new picture
    // together and runs far past the frame's budget: the shop would stall as it opens and at each rebuild.
    constexpr int kCardsAFrame = 2;
    // From the top of the page down, as the eye reads it: a grid's cells stand in many slots.
    std::vector<Ref<UIRecycleScrollingSlot>> filled;
    for (const Ref<UIRecycleScrollingSlot>& slot : _recyclingList->RecycleScrollingSlots()) {
        if (slot && slot->IsFilled()) filled.push_back(slot);
    }
    std::ranges::stable_sort(filled, std::greater{},
                             [](const Ref<UIRecycleScrollingSlot>& slot) { return slot->GetTransform().Position().y; });
    std::vector<Ref<CanvasGroup>> hidden;
    // Starts past the first two cards, which stay visible. With 7 filled slots, 5 are hidden and
    // come in over three frames as 2, 2 and 1.
    for (size_t i = kCardsAFrame; i < filled.size(); ++i) {
        Ref<CanvasGroup> group = filled[i]->GetObject().GetComponent<CanvasGroup>();
        if (!group) group = filled[i]->GetObject().AddComponent<CanvasGroup>();
        group->SetAlpha(0);
        hidden.push_back(group);
    }
    for (size_t next = 0; next < hidden.size(); next += kCardsAFrame) {
        co_await Wait::Frame();
        for (size_t i = next; i < std::min(hidden.size(), next + kCardsAFrame); ++i) {
            if (hidden[i]) hidden[i]->SetAlpha(1);
        }
    }
}

// Walks up from the entry before the target to the nearest one whose parent is the page root. If
// entry 2 is a header and 3 to 5 sit in a grid under it, target 5 gives slot 2. The start is
// clamped to the slot count so that slots[i] stays in range.
Ref<RectTransform> ShopScrollablePanel::FindHeading(int target) const {
    if (target < 0 || target >= std::ssize(_widgetInfos) || _widgetInfos[target].Parent == _panelRoot) return nullptr;
    const auto& slots = _recyclingList->RecycleScrollingSlots();
    for (int i = std::min(target, static_cast<int>(std::ssize(slots))) - 1; i >= 0; --i) {
        if (_widgetInfos[i].Parent != _panelRoot) continue;
        return slots[i] ? &slots[i]->GetRectTransform() : nullptr;
    }
    return nullptr;
}

Routine ShopScrollablePanel::Snap(Ref<RectTransform> element, Ref<RectTransform> heading) {
    // The rects are read after the frame ends, not while the page is still being built; either Ref
    // may have become empty by then.
    co_await Wait::EndOfFrame();
    if (!element) co_return;
    // Centred in the view, an entry low in a grid leaves the row above it cut under the tabs, and on the offers page
    // under the band of event coins, so that the player reads half names. The entry comes to rest whole below its
    // section's header instead, or at the top of the view when the two do not fit in it together.
    const float inset = _stickyTop ? _stickyTop->Height() : 0;
    const RectTransform& view = *_scrollSnapping->View();
    bool withHeading = false;
    if (heading) {
        const Rect top = UIExtensions::GetLocalRectRelativeTo(*heading, view);
        const Rect bottom = UIExtensions::GetLocalRectRelativeTo(*element, view);
        // Distance from the header's top to the entry's bottom, against the room left under the
        // band. In a view 1000 high with an inset of 100, a span of 850 fits and the header is
        // scrolled to; with 950 the entry itself is.
        withHeading = top.Max().y - bottom.Min().y <= view.Height() - inset;
    }
    _scrollSnapping->ScrollToElementStart(withHeading ? *heading : *element, inset);
}

Ref<Transform> ShopScrollablePanel::GetElementParent(UIRecycleScrolling&, int index) {
    return index >= 0 && index < std::ssize(_widgetInfos) ? _widgetInfos[index].Parent : nullptr;
}

Ref<UIRecycleScrollingElement> ShopScrollablePanel::GetElementPrefab(UIRecycleScrolling&, int index) {
    return index >= 0 && index < std::ssize(_widgetInfos) ? _widgetInfos[index].WidgetPrefab.Get() : nullptr;
}

void ShopScrollablePanel::BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot& slot) {
    auto* widget = dynamic_cast<ShopWidget*>(&element);
    if (widget == nullptr || index < 0 || index >= std::ssize(_widgetInfos)) return;
    const ShopWidgetInfo& info = _widgetInfos[index];
    // The widget already shows this entry, so a refresh will do; its callbacks and render elements
    // stay as they were set.
    if (widget->Data() == info.Data) return widget->RefreshWidget();
    Ref<Camera> orthoCamera;
    if (_parentSlice && _parentSlice->CanvasCount() > 0) orthoCamera = _parentSlice->Canvases().front()->GetCamera();
    widget->SetRenderElements(_renderCamera, _modelRoot, orthoCamera,
                              [this](bool inViewport) { OnHandleViewportChange(inViewport); });
    widget->BuildElement(info.Data, &slot, [this](ShopWidget& shown) { OnUpdateLayout(shown); });
}

void ShopScrollablePanel::OnUpdateLayout(ShopWidget& widget) {
    if (widget.ParentSlot()) _recyclingList->RemoveSpecificSlot(widget.ParentSlot());
    HideEmptyLayoutGroups();
}

// Prunes and never adds: an entry left out of the build has no place in _widgetInfos, so one that
// becomes showable later waits for the next BuildShopPage.
void ShopScrollablePanel::HandleOnRefreshShop() {
    for (int i = 0; i < std::ssize(_widgetInfos); ++i) {
        const ShopWidgetInfo& info = _widgetInfos[i];
        if (info.WidgetPrefab && info.Data && !info.WidgetPrefab->ShouldShowWidget(*info.Data)) {
            _recyclingList->RemoveSpecificSlot(i);
        }
    }
    _recyclingList->RefreshElements();
    // As after a purchase: a group whose every slot went would stay on the page as an empty band.
    HideEmptyLayoutGroups();
}

const ShopData::Layout* ShopPanel::GetLayoutData() const {
    const Shared<ShopData>& shop = GameDataManager::Instance().Shop();
    return shop ? &shop->GetShopLayout() : nullptr;
}

const ShopData::Layout* OffersPanel::GetLayoutData() const {
    const Shared<ShopData>& shop = GameDataManager::Instance().Shop();
    return shop ? &shop->GetOffersLayout() : nullptr;
}

void OffersPanel::ShowEventCoinsBar(bool show, Ref<RectTransform> root, bool immediate) {
    // Also while the bar itself is hidden, as behind the world tour's event-coins store, which would otherwise never
    // show the coins held once its header has scrolled away.
    if (const Ref<TopMenuBar> bar = World::FindFirst<TopMenuBar>(Inactive::Include)) {
        bar->ShowEventCoinsTemporary(show, root, immediate);
    }
    // Pinned over a bare list, the bar's event-coin balance stands among the event-coin prices of the cards that pass
    // under it, in the same pills: the player could not tell what they hold from what a half-hidden card costs.
    if (_eventCoinsPlate) _eventCoinsPlate->SetActive(show && root);
}

void OffersPanel::OnStart() {
    ShopScrollablePanel::OnStart();
    // Starts with the header taken as in view, which keeps the bar hidden until a widget reports
    // otherwise. The call has no effect while the page is not on screen.
    OnHandleViewportChange(true);
    NavigationManager::Instance().OnNavigationStarted.Add(this, &OffersPanel::OnNavigationStarted);
}

void OffersPanel::OnDestroyed() {
    ShopScrollablePanel::OnDestroyed();
    if (const Ref<NavigationManager> navigation = NavigationManager::TryGetInstance()) {
        navigation->OnNavigationStarted.RemoveAll(this);
    }
}

void OffersPanel::OnEnabled() {
    ShopScrollablePanel::OnEnabled();
    _onScreen = true;
    // _inViewport still holds the last value seen on screen, so a page left with its header
    // scrolled away gets the bar back as it returns.
    ShowEventCoinsBar(!_inViewport, _eventCoinsRoot, false);
}

void OffersPanel::ViewFullyShown() {
    ShopScrollablePanel::ViewFullyShown();
    // Set again here because OnNavigationStarted clears the flag, and the page may come back
    // without having been disabled.
    _onScreen = true;
    ShowEventCoinsBar(!_inViewport, _eventCoinsRoot, false);
}

void OffersPanel::OnDisabled() {
    ShopScrollablePanel::OnDisabled();
    _onScreen = false;
    ShowEventCoinsBar(false, nullptr, false);
}

void OffersPanel::OnHandleViewportChange(bool inViewport) {
    // Reports from a page that is off screen are dropped and not remembered; otherwise a header
    // leaving the view during a transition would bring the bar up over another screen.
    if (!_onScreen) return;
    _inViewport = inViewport;
    ShowEventCoinsBar(!inViewport, _eventCoinsRoot, false);
}

void OffersPanel::OnNavigationStarted() {
    // The flag goes down before the bar, so viewport reports during the transition are ignored.
    _onScreen = false;
    ShowEventCoinsBar(false, nullptr, true);
}

void OffersPanel::PrepareHide() {
    ShowEventCoinsBar(false, nullptr, true);
}

}  // namespace Brantel::Vovezur
