/*
 * Fills one shop slot with the widgets of a promotion group and keeps the slot as tall as its
 * content. RefreshWidget rebuilds everything: it clears the old widgets, looks the group's
 * promotions up, asks each template whether it would show, then spawns and builds the ones that
 * would. A purchase takes the lighter path, which removes widgets and adds none. Both paths share
 * _widgets and _usedLayoutGroups, the record of what was spawned and must be given back.
 * SetRenderElements has to come before the build, as new widgets receive the cameras stored there.
 */
#include "meta/shop/promotions/screens/smart_promotion_group_widget.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/pooling/pool_manager.h"
#include "core/requirements/requirements_factory.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotion_data.h"
#include "meta/shop/promotions/promotion_display_data.h"
#include "meta/shop/screens/single_item_widgets.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/canvas/layout/layout.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/render/camera.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Vovezur {

namespace {

const Log& UI() {
    return AppLegacyLoggers::Instance().UI;
}

// Gives null when the promotion's shop display is of another type, since the dynamic cast then
// fails; callers must check for it.
Shared<ShopPromotionDisplayData> ShopDisplayOf(const PromotionData& promotion) {
    return std::dynamic_pointer_cast<ShopPromotionDisplayData>(
        const_cast<PromotionData&>(promotion).GetDisplayOfType(DisplayInfoType::ShopWidget).Pointer());
}

}  // namespace

DESCRIBE(SmartPromotionGroupWidget) {
    FIELD(_layoutGroupCollection);
    FIELD(_widgetCollection);
    FIELD(_contentRoot);
    FIELD(_useWidgetSpawnPool);
    FIELD(_spawnPoolName);
}

// A group of promotions.
bool SmartPromotionGroupWidget::TrySetGroupPromotions(const ShopWidgetData& data) {
    // The id and the list are overwritten on each call, even from ShouldShowWidget, so a failed
    // call leaves the list empty. True means that the data names a group, not that any promotion
    // was found in it.
    _groupId = data.PromotionGroupId;
    _groupPromotions.clear();
    if (_groupId.empty()) {
        UI().Error(
            "[SmartPromotionWidget] Attempt to use a smartGroupWidget without a 'promotionGroupId' set in "
            "ShopWidgetData!");
        return false;
    }
    _groupPromotions = AppManagers::Shop().FindPromotionsByGroupId(_groupId);
    return true;
}

// Returns the template from the collection, not a spawned widget. Promotions without products are
// turned away here, which GetShopWidgetDataFromPromotionData relies on when it takes the first
// product unchecked.
Ref<ShopWidget> SmartPromotionGroupWidget::TryGetShopWidget(const ScheduledPromotionData& entry) const {
    if (!entry.PromotionData || entry.PromotionData->ProductsData.empty()) return nullptr;
    const Shared<ShopPromotionDisplayData> display = ShopDisplayOf(*entry.PromotionData);
    if (!display) return nullptr;
    const Ref<ShopWidget> widget = _widgetCollection->Find(display->Widget);
    if (!widget) UI().Warning("No ShopWidget found for Widget Type '" + display->Widget + "'");
    return widget;
}

Shared<ShopWidgetData> SmartPromotionGroupWidget::GetShopWidgetDataFromPromotionData(
    const ScheduledPromotionData& entry) const {
    auto data = MakeShared<ShopWidgetData>();
    // The group can be asked whether it should show before it has data of its own; the widget name
    // is then left empty.
    data->Widget = _shopWidgetData ? _shopWidgetData->Widget : std::string();
    const Shared<ProductData>& first = entry.PromotionData->ProductsData.front();
    data->ProductId = first->Id;
    data->SetProduct(first);
    data->Promotion = entry.ID;
    data->PromotionGroupId = _groupId;
    return data;
}

bool SmartPromotionGroupWidget::ShouldShowWidget(const ShopWidgetData& data) {
    if (!TrySetGroupPromotions(data)) return false;
    // The templates answer for widgets that do not exist yet, so nothing is spawned to decide
    // this. One promotion that would show is enough.
    return std::ranges::any_of(_groupPromotions, [this](const Shared<ScheduledPromotionData>& entry) {
        const Ref<ShopWidget> widget = TryGetShopWidget(*entry);
        return widget && widget->ShouldShowWidget(*GetShopWidgetDataFromPromotionData(*entry));
    });
}

void SmartPromotionGroupWidget::Clear() {
    // A pending layout pass walks the same groups that are given back below, so it is stopped
    // first.
    _layoutRoutine.Stop();
    for (PromotionWidgetInfo& info : _widgets) {
        if (!info.WidgetInstance) continue;
        info.WidgetInstance->CleanupElement();
        Despawn(&info.WidgetInstance->GetObject());
    }
    // The groups go after the widgets, which are their children, so that a group is not parked or
    // destroyed with widgets still inside it.
    for (auto group = _usedLayoutGroups.rbegin(); group != _usedLayoutGroups.rend(); ++group) {
        if (*group) Despawn(*group);
    }
    _widgets.clear();
    _usedLayoutGroups.clear();
}

Ref<SpawnPool> SmartPromotionGroupWidget::Pool() {
    if (!_useWidgetSpawnPool) return nullptr;
    if (!_spawnPool) _spawnPool = PoolManager::Pools().GetOrCreate(_spawnPoolName);
    return _spawnPool;
}

Ref<SceneObject> SmartPromotionGroupWidget::Spawn(const Ref<SceneObject>& prefab, const Ref<Transform>& parent) {
    const Ref<SpawnPool> pool = Pool();
    const Ref<SceneObject> instance =
        pool ? pool->Spawn(prefab, &parent->GetObject()) : Instantiate(prefab, &parent->GetObject());
    // A pool numbers what it makes; the card keeps its template's name, by which it is found and tapped, however
    // often it comes back.
    if (instance) instance->SetName(prefab->Name());
    return instance;
}

void SmartPromotionGroupWidget::Despawn(const Ref<SceneObject>& instance) {
    // One of the pool's, in use or parked already, goes back to it only once.
    const Ref<SpawnPool> pool = Pool();
    // The pool is asked whether it made the instance. Anything it does not know is destroyed
    // instead.
    if (pool && pool->GetPrefab(instance.Get())) {
        if (pool->IsSpawned(instance.Get())) pool->Despawn(instance.Get());
        return;
    }
    instance->Destroy();
}

void SmartPromotionGroupWidget::RefreshWidget() {
    BuildGroup();
}

void SmartPromotionGroupWidget::BuildGroup() {
    // Clearing comes first, so when the data is missing or names no group the old widgets are gone
    // and the group stays empty.
    Clear();
    if (!_shopWidgetData || !TrySetGroupPromotions(*_shopWidgetData)) return;
    std::vector<PromotionWidgetInfo> wide;
    std::vector<PromotionWidgetInfo> small;
    for (const Shared<ScheduledPromotionData>& entry : _groupPromotions) {
        const Ref<ShopWidget> widget = TryGetShopWidget(*entry);
        if (!widget) continue;
        PromotionWidgetInfo info{widget, nullptr, GetShopWidgetDataFromPromotionData(*entry)};
        if (!widget->ShouldShowWidget(*info.WidgetData)) continue;
        (widget->WidgetLayoutCellSize == LayoutCellSize::Size3x1 ? wide : small).push_back(std::move(info));
    }
    // Wide widgets get a row each, ahead of the shared grid, and keep their order within their own
    // kind. With small A, wide B, small C and wide D, the result is row B, row D, then a grid with
    // A and C.
    for (PromotionWidgetInfo& info : wide) {
        AddWidget(std::move(info), AddLayoutGroup("widget_rowLayoutGroup"));
    }
    if (!small.empty()) {
        const Ref<Transform> grid = AddLayoutGroup("widget_gridLayoutGroup");
        for (PromotionWidgetInfo& info : small)
            AddWidget(std::move(info), grid);
    }
    FitSlotToContent();
}

void SmartPromotionGroupWidget::FitSlotToContent() {
    // The page sizes a slot by the template, but a group is as tall as the promotions that run.
    if (!_parentSlot) return;
    // The layout is rebuilt at once because the height read next would otherwise be the one from
    // before the widgets changed.
    Layout::RebuildNow(GetRectTransform());
    const float height = GetRectTransform().SizeDelta().y;
    if (const Ref<LayoutElement> slot = _parentSlot->GetComponent<LayoutElement>()) {
        slot->SetMin(kAxisY, height);
        slot->SetPreferred(kAxisY, height);
    }
}

Ref<Transform> SmartPromotionGroupWidget::AddLayoutGroup(std::string_view name) {
    const Ref<RectTransform> prefab = _layoutGroupCollection->Find(name);
    if (!prefab) {
        UI().Warning("No Prefab found for Layout '" + std::string(name) + "'");
        // Without a prefab the widgets go straight under the content root, and nothing is recorded
        // for Clear to give back.
        return _contentRoot;
    }
    const Ref<SceneObject> group = Spawn(&prefab->GetObject(), _contentRoot);
    group->SetActive(true);
    _usedLayoutGroups.push_back(group);
    return &group->GetTransform();
}

void SmartPromotionGroupWidget::AddWidget(PromotionWidgetInfo info, Ref<Transform> parent) {
    const Ref<SceneObject> instance = Spawn(&info.Template->GetObject(), parent);
    const Ref<ShopWidget> widget = instance ? instance->GetComponent<ShopWidget>() : nullptr;
    if (!widget) {
        UI().Warning("No Prefab found for Widget '" + info.Template->GetObject().Name() +
                     "'. Promotion skipped!! Shoudn't happen");
        return;
    }
    widget->GetObject().SetActive(true);
    // The render elements go in before BuildElement, so the widget has its cameras while it
    // builds. It gets no viewport callback; the group's own went to the base class.
    widget->SetRenderElements(_renderCamera, _modelRoot, _orthoCamera, nullptr);
    widget->BuildElement(info.WidgetData, _parentSlot, nullptr);
    info.WidgetInstance = widget;
    _widgets.push_back(std::move(info));
}

bool SmartPromotionGroupWidget::InterestedInProduct(const ProductData& product) const {
    // Looks through all promotions found for the group, including those that got no widget, and
    // matches products by id.
    return std::ranges::any_of(_groupPromotions, [&](const Shared<ScheduledPromotionData>& entry) {
        return entry->PromotionData &&
               std::ranges::any_of(entry->PromotionData->ProductsData,
                                   [&](const Shared<ProductData>& offered) { return offered->Id == product.Id; });
    });
}

void SmartPromotionGroupWidget::HandlePurchaseCompleted(Shared<ProductData> product) {
    if (product && InterestedInProduct(*product)) TryUpdateGroupContent();
}

void SmartPromotionGroupWidget::TryUpdateGroupContent() {
    // Once the group is empty, later purchases stop here and do not report it to the page again.
    if (_widgets.empty()) return;
    bool removed = false;
    for (auto info = _widgets.rbegin(); info != _widgets.rend();) {
        if (info->WidgetInstance && info->WidgetInstance->ShouldShowWidget(*info->WidgetData)) {
            ++info;
            continue;
        }
        if (info->WidgetInstance) Despawn(&info->WidgetInstance->GetObject());
        // Walks backwards while erasing. With A, B, C and B removed, next(info).base() points at
        // B, erase returns the position of C, and the reverse iterator made from that reads A, so
        // no widget is skipped or visited twice.
        info = decltype(info)(_widgets.erase(std::next(info).base()));
        removed = true;
    }
    if (!removed) return;
    // Restarting the routine lets several purchases within one frame share a single layout pass.
    _layoutRoutine.Stop();
    _layoutRoutine = StartRoutine(UpdateLayoutNextFrame());
}

Routine SmartPromotionGroupWidget::UpdateLayoutNextFrame() {
    // The child counts and the new height are read a frame after the widgets were removed, not in
    // the same call.
    co_await Wait::Frame();
    for (auto group = _usedLayoutGroups.rbegin(); group != _usedLayoutGroups.rend(); ++group) {
        if (*group && (*group)->ChildCount() == 0) Despawn(*group);
    }
    FitSlotToContent();
    // The page is told only when the last widget has gone; a group that merely shrank just resizes
    // its slot.
    if (_widgets.empty() && _onUpdateLayout) _onUpdateLayout(*this);
}

Ref<ShopWidget> SmartPromotionGroupWidget::GetShopWidgetById(std::string_view selectionId) const {
    for (const PromotionWidgetInfo& info : _widgets) {
        if (!info.WidgetInstance) continue;
        // A row of single items holds the cards that the id names; its own answer is the group's.
        if (const auto slots = info.WidgetInstance.As<SingleItemSlotsShopWidget>()) {
            return slots->GetShopWidgetByID(selectionId);
        }
        if (info.WidgetData && info.WidgetData->HasMatchedID(selectionId)) return info.WidgetInstance;
    }
    return nullptr;
}

void SmartPromotionGroupWidget::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot,
                                                  Ref<Camera> orthoCamera, ViewportCallback onViewportChange) {
    ShopWidget::SetRenderElements(renderCamera, modelRoot, orthoCamera, std::move(onViewportChange));
    // Kept for AddWidget, which hands them to widgets spawned later; widgets already built are not
    // updated from here.
    _renderCamera = renderCamera;
    _modelRoot = modelRoot;
    _orthoCamera = orthoCamera;
}

void SmartPromotionGroupWidget::CleanupElement() {
    ShopWidget::CleanupElement();
    // Clear leaves _groupPromotions filled, so InterestedInProduct can still say yes after
    // cleanup, but with no widgets left a purchase changes nothing.
    Clear();
}

}  // namespace Brantel::Vovezur
