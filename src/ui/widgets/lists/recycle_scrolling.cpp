/*
 * Keeps one slot in the layout for each item that has a parent and a template, and lends pooled
 * elements to the slots in view. The provider comes first: `NotifyNewData` asks it for the count,
 * parents and templates and makes the slots. A late pass then finds which slots lie in the safe
 * zone, frees the others and fills these, and the provider builds what they show. An item's index
 * is its place in the slot list, so an item without a slot is a null entry there. Slots and
 * elements share the list's own pool.
 */
#include "ui/widgets/lists/recycle_scrolling.h"

#include <utility>

#include "core/pooling/pool_manager.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/hold.h"
#include "platform/canvas/input/scroll_view.h"
#include "platform/canvas/layout/layout_element.h"
#include "ui/widgets/layout/ui_element_spawner.h"
#include "ui/widgets/layout/ui_extensions.h"

namespace Brantel::Vovezur {
namespace {

const Log& Logger() {
    return AppLegacyLoggers::Instance().UI;
}

}  // namespace

DESCRIBE_ENUM(UIRecycleScrollingUpdateMode, OnScroll, OnLateFrame, Manual);

DESCRIBE(UIRecycleScrollingElement) {
    FIELD(_layoutElement, OptionalReference());
}

DESCRIBE(UIRecycleScrollingSlot) {
    FIELD(_layoutElement);
}

DESCRIBE(UIRecycleScrolling) {
    FIELD(_scrollRect, OptionalReference());
    FIELD(_updateMode);
    FIELD(_safeZoneRectTransform, OptionalReference());
    FIELD(_doSimpleSafeZoneCheck);
    FIELD(_ignoreSafeZone);
    FIELD(_scrollingSlotPrefab);
}

// The field wins; a template that leaves it unset is searched for a layout element on its own
// object.
Ref<LayoutElement> UIRecycleScrollingSlot::TemplateLayout(const UIRecycleScrollingElement& prefab) {
    return prefab._layoutElement ? prefab._layoutElement : prefab.GetComponent<LayoutElement>();
}

// The prefab must not be null, which both callers check first.
void UIRecycleScrollingSlot::SetElementPrefab(Ref<UIRecycleScrollingElement> prefab) {
    _elementPrefab = prefab;
    const Ref<LayoutElement> layout = TemplateLayout(*prefab);
    // A reorder can bring a template without a layout element, which `MakeSlot` would have
    // refused. The slot then takes the values of a default one.
    UIExtensions::CopyLayout(*_layoutElement, layout ? *layout : static_cast<const LayoutElement&>(LayoutElement()));
}

void UIRecycleScrolling::OnCreated() {
    if (!_scrollRect) _scrollRect = GetComponent<ScrollView>();
    EnsurePool();
}

void UIRecycleScrolling::OnEnabled() {
    if (_scrollRect) _scrollRect->ValueChanged.Add(this, &UIRecycleScrolling::OnScrolled);
}

void UIRecycleScrolling::OnDisabled() {
    if (_scrollRect) _scrollRect->ValueChanged.RemoveAll(this);
}

// Only marks the list. The pass waits for the late update, so many scroll events in one frame cost
// one pass.
void UIRecycleScrolling::OnScrolled() {
    if (_updateMode == UIRecycleScrollingUpdateMode::OnScroll) _isDirty = true;
}

void UIRecycleScrolling::OnLateUpdate() {
    using enum UIRecycleScrollingUpdateMode;
    // With no scroll view, no event would ever mark the list, so it changes for good to a pass in
    // each late update.
    if (_updateMode == OnScroll && !_scrollRect) _updateMode = OnLateFrame;
    // A list in `Manual` mode still gets a pass here once `NotifyNewData(true)` has marked it.
    if (_isDirty || _updateMode == OnLateFrame) UpdateRecycleScrolling();
}

// Makes the pool at the first call, since data may arrive before `OnCreated`. The count goes up
// with each pool and so keeps the names apart.
SpawnPool& UIRecycleScrolling::Pool() {
    if (!_recycleSlotPool) {
        _recycleSlotPool =
            PoolManager::Pools().Create(fmt::format("UIRecycleScrolling {}", StaticPoolCount++), &GetObject());
    }
    return *_recycleSlotPool;
}

void UIRecycleScrolling::NotifyNewData(bool markAsDirty) {
    if (!_provider) return Logger().Warning("[UIRecycleScrolling] No Provider Set");
    EnsurePool();
    // Set before the counts are compared, so that the mark also holds when the slots are kept.
    _isDirty |= markAsDirty;
    const int count = _provider->GetNumberOfChildren(*this);
    // Removed slots still count, as null entries. With 20 entries, 20 items keep the slots and 21
    // make all 21 anew; an entry nulled by `RemoveSpecificSlot` stays null for as long as the
    // provider says 20.
    if (count == SlotCount()) return NotifyDataReordered();

    CleanupElements(true);
    for (int index = 0; index < count; ++index) {
        // Null results go in too, or the later slots would stand for the wrong items.
        _recycleScrollingSlots.push_back(MakeSlot(index));
    }
}

Ref<UIRecycleScrollingSlot> UIRecycleScrolling::MakeSlot(int index) {
    const Ref<Transform> parent = _provider->GetElementParent(*this, index);
    const Ref<UIRecycleScrollingElement> prefab = parent ? _provider->GetElementPrefab(*this, index) : nullptr;
    if (!prefab || !UIRecycleScrollingSlot::TemplateLayout(*prefab)) {
        Logger().WarningFormat("[UIRecycleScrolling] No valid {0} for element {1}", parent ? "prefab" : "parent",
                               index);
        return nullptr;
    }
    const Ref<SceneObject> object = SpawnUiElement(Pool(), _scrollingSlotPrefab->GetObject(), parent->GetObject());
    object->SetName(fmt::format("RecycleSlot - Item {}", index));
    const auto slot = object->GetComponent<UIRecycleScrollingSlot>();
    // A slot out of the pool may still have the template and size of another item.
    slot->SetElementPrefab(prefab);
    return slot;
}

void UIRecycleScrolling::NotifyDataReordered() {
    if (!_provider) return;
    for (int index = 0; index < SlotCount(); ++index) {
        const Ref<UIRecycleScrollingSlot> slot = _recycleScrollingSlots[index];
        const Ref<UIRecycleScrollingElement> prefab = slot ? _provider->GetElementPrefab(*this, index) : nullptr;
        // A slot whose item no longer has a template keeps the one it had: taken as the new template, nothing would
        // be there to copy the slot's layout from, and a refill would dereference no template.
        if (!prefab) continue;
        const bool isNewTemplate = prefab != slot->ElementPrefab();
        if (isNewTemplate) slot->SetElementPrefab(prefab);
        // An empty slot has its new size by now, and gets its element in a later pass.
        if (!slot->IsFilled()) continue;
        if (isNewTemplate) {
            // The old element was made from another template, so it goes back to the pool and one
            // of the new kind takes its place. With the same template, the element is only built
            // again where it is.
            Free(*slot, true);
            Fill(*slot, index);
        } else {
            _provider->BuildElement(*slot->Element, index, *slot);
        }
    }
}

// Unlike `NotifyDataReordered`, this does not ask for the templates again, so it suits changes in
// content alone.
void UIRecycleScrolling::RefreshElements() {
    for (int index = 0; index < SlotCount(); ++index) {
        const Ref<UIRecycleScrollingSlot> slot = _recycleScrollingSlots[index];
        if (slot && slot->IsFilled()) _provider->BuildElement(*slot->Element, index, *slot);
    }
}

void UIRecycleScrolling::UpdateRecycleScrolling() {
    if (!_provider) return;
    // Cleared before the provider is called, so that a mark it sets during the pass lasts until
    // the next late update.
    _isDirty = false;
    FindVisibleSlots();
    // Freeing comes first, so that the pool has elements to give; from the last up, so that the element freed last,
    // which the pool gives first, is the one nearest the top. The provider may change the list meanwhile.
    for (int index = std::min(SlotCount(), static_cast<int>(std::ssize(_isVisible))) - 1; index >= 0; --index) {
        // The bound is checked again because a call out of `Free` may have shortened the list.
        UIRecycleScrollingSlot* slot = index < SlotCount() ? _recycleScrollingSlots[index].Get() : nullptr;
        if (slot != nullptr && slot->IsFilled() && !_isVisible[index]) Free(*slot, false);
    }
    // Slots added during the pass have no entry in `_isVisible` and wait for the next one.
    for (int index = 0; index < SlotCount() && index < std::ssize(_isVisible); ++index) {
        UIRecycleScrollingSlot* slot = _recycleScrollingSlots[index].Get();
        if (slot != nullptr && !slot->IsFilled() && _isVisible[index]) Fill(*slot, index);
    }
}

void UIRecycleScrolling::FindVisibleSlots() {
    // Everything counts as in view until a test says otherwise, so without a zone each slot gets
    // an element.
    _isVisible.assign(_recycleScrollingSlots.size(), true);
    if (_ignoreSafeZone || !_safeZoneRectTransform) return;

    // Slots that have not been laid out all lie in one place, and would all be filled.
    if (GetObject().IsActiveInHierarchy()) {
        Layout::RebuildDirty();
    } else {
        Layout::RebuildNow(GetRectTransform());
    }

    const SceneObject* parent = nullptr;
    Rect zone;
    for (int index = 0; index < SlotCount(); ++index) {
        const UIRecycleScrollingSlot* slot = _recycleScrollingSlots[index].Get();
        if (slot == nullptr) continue;
        // Slots are compared in their parent's space, so the zone is converted once for each run
        // of slots with the same parent, not for each slot.
        if (AssignIfDifferent<const SceneObject*>(parent, slot->GetObject().ParentPointer())) {
            zone = UIExtensions::GetLocalRectRelativeTo(*_safeZoneRectTransform, parent->GetTransform());
        }
        const RectTransform& rect = slot->GetRectTransform();
        const Vector2 pivot = rect.LocalPosition();
        // Take a zone from y -500 to 100 and a slot 100 high with its pivot in the middle, at 120.
        // The simple check finds it out of view; the full one sees it reach from 70 to 170 and
        // finds it in view.
        if (_doSimpleSafeZoneCheck) {
            _isVisible[index] = zone.Contains(pivot);
        } else {
            const Rect area = rect.LocalRect();
            _isVisible[index] = zone.Overlaps(Rect::FromMinMax(pivot + area.Min(), pivot + area.Max()));
        }
    }
}

// The slot's own layout element is off while its element comes and goes, and on again afterwards, so that its layout
// group takes the slot's size anew once the element is in place or gone.
void UIRecycleScrolling::SetSlotLayoutEnabled(UIRecycleScrollingSlot& slot, bool enabled) {
    if (slot._layoutElement) slot._layoutElement->SetEnabled(enabled);
}

void UIRecycleScrolling::Fill(UIRecycleScrollingSlot& slot, int index) {
    const Ref<UIRecycleScrollingElement> prefab = _provider->GetElementPrefab(*this, index);
    // The slot stays empty, and a later pass asks again while it is in view.
    if (!prefab) return;
    SetSlotLayoutEnabled(slot, false);
    const auto element =
        SpawnUiElement(Pool(), prefab->GetObject(), slot.GetObject())->GetComponent<UIRecycleScrollingElement>();
    element->GetRectTransform().FillParent();
    // Set before the provider builds, so that it finds the slot filled.
    slot.Element = element;
    // The flag stays with the instance through the pool, so an element that is used again skips
    // this step.
    if (!std::exchange(element->IsInitialized, true)) element->InitializeElement();
    _provider->BuildElement(*element, index, slot);
    SetSlotLayoutEnabled(slot, true);
}

void UIRecycleScrolling::Free(UIRecycleScrollingSlot& slot, bool reparent) {
    // Emptied first, so that a second call for the same slot, even from within `CleanupElement`,
    // does nothing.
    const Ref<UIRecycleScrollingElement> element = std::exchange(slot.Element, nullptr);
    if (!element) return;
    SetSlotLayoutEnabled(slot, false);
    element->CleanupElement();
    SetSlotLayoutEnabled(slot, true);
    SpawnPool& pool = Pool();
    // The switch belongs to the whole pool, so it is turned for this one despawn and put back on
    // leaving.
    const bool keptParent = std::exchange(pool.dontReparent, !reparent);
    const ScopeExit restore([&pool, keptParent] { pool.dontReparent = keptParent; });
    pool.Despawn(element);
}

void UIRecycleScrolling::CleanupElements(bool cleanupSlots) {
    for (int index = 0; index < SlotCount(); ++index) {
        if (cleanupSlots) {
            RemoveSpecificSlot(index);
        } else if (const Ref<UIRecycleScrollingSlot> slot = _recycleScrollingSlots[index]) {
            Free(*slot, false);
        }
    }
    // Removal only nulls the entries, which keeps the indexes steady during the loop; the list
    // itself is emptied here.
    if (cleanupSlots) _recycleScrollingSlots.clear();
}

void UIRecycleScrolling::RemoveSpecificSlot(int index) {
    if (index < 0 || index >= SlotCount()) return;
    const Ref<UIRecycleScrollingSlot> slot = std::exchange(_recycleScrollingSlots[index], nullptr);
    if (!slot) return;
    // The element moves out first. Left in place, it would go into the pool as a child of the
    // slot.
    Free(*slot, true);
    Pool().Despawn(slot);
}

void UIRecycleScrolling::RemoveSpecificSlot(Ref<UIRecycleScrollingSlot> slot) {
    for (int index = 0; index < SlotCount(); ++index) {
        if (_recycleScrollingSlots[index] == slot) RemoveSpecificSlot(index);
    }
}

}  // namespace Brantel::Vovezur
