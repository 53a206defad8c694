#pragma once

#include <limits>
#include <vector>

#include "platform/canvas/ui_component.h"

namespace Brantel {
class LayoutElement;
class ScrollView;
class SpawnPool;
}  // namespace Brantel

namespace Brantel::Vovezur {

class UIRecycleScrolling;

/// The base of a row or cell of a recycling list. An instance is used again and again, for any item.
class UIRecycleScrollingElement : public UiComponent {
public:
    /// Once for each instance, before it is first built.
    virtual void InitializeElement() {}
    /// Each time it leaves a slot.
    virtual void CleanupElement() {}

    bool IsInitialized = false;

private:
    DESCRIBED(UIRecycleScrollingElement);
    friend class UIRecycleScrollingSlot;

    /// Says what room the element needs. Without one, its template's width and height do.
    Ref<LayoutElement> _layoutElement;
};

/// Holds an item's place in the layout, and its element while that is in view.
class UIRecycleScrollingSlot final : public UiComponent {
public:
    bool IsFilled() const { return static_cast<bool>(Element); }
    /// Takes the size that the template asks for.
    void SetElementPrefab(Ref<UIRecycleScrollingElement> prefab);
    Ref<UIRecycleScrollingElement> ElementPrefab() const { return _elementPrefab; }
    /// The layout element that sizes the template's slots; a template without one has no slot.
    static Ref<LayoutElement> TemplateLayout(const UIRecycleScrollingElement& prefab);

    Ref<UIRecycleScrollingElement> Element;

private:
    DESCRIBED(UIRecycleScrollingSlot);
    friend class UIRecycleScrolling;

    Ref<LayoutElement> _layoutElement;
    Ref<UIRecycleScrollingElement> _elementPrefab;
};

/// Tells a recycling list about its items. An item without a parent or a template gets no slot.
class IRecycleScrollingProvider {
public:
    virtual ~IRecycleScrollingProvider() = default;

    virtual int GetNumberOfChildren(UIRecycleScrolling& list) = 0;
    virtual Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) = 0;
    virtual Ref<UIRecycleScrollingElement> GetElementPrefab(UIRecycleScrolling& list, int index) = 0;
    /// The element may have shown another item before, so set all that differs between items.
    virtual void BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot& slot) = 0;
};

enum class UIRecycleScrollingUpdateMode { OnScroll, OnLateFrame, Manual };

/// A long list, as in `kit/recycling_list`: every item has a light slot, and only the slots in view have elements.
///
///     _list->SetProvider(this);
///     _list->NotifyNewData(true);
class UIRecycleScrolling final : public UiComponent {
public:
    /// Numbers the pools of all lists, each of which gets its own, named "UIRecycleScrolling {number}".
    static inline int StaticPoolCount = std::numeric_limits<int>::min();

    void SetProvider(Ref<IRecycleScrollingProvider> provider) { _provider = provider; }
    /// Makes new slots if the number of items has changed, and otherwise acts as `NotifyDataReordered`. With
    /// `markAsDirty`, the slots in view are filled late in this frame.
    void NotifyNewData(bool markAsDirty);
    /// Checks each slot's template, and builds the elements in view again.
    void NotifyDataReordered();
    void RefreshElements();
    /// Frees the slots out of view, from the last up, and then fills those in view, from the first down, now.
    void UpdateRecycleScrolling();
    void CleanupElements(bool cleanupSlots);
    /// Leaves a null entry, so that the other items keep their indexes. A bad index is ignored.
    void RemoveSpecificSlot(int index);
    void RemoveSpecificSlot(Ref<UIRecycleScrollingSlot> slot);

    /// By item; null for an item that has no slot.
    const std::vector<Ref<UIRecycleScrollingSlot>>& RecycleScrollingSlots() const { return _recycleScrollingSlots; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(UIRecycleScrolling);

    void OnLateUpdate() override;
    void OnScrolled();
    int SlotCount() const { return static_cast<int>(_recycleScrollingSlots.size()); }
    SpawnPool& Pool();
    void EnsurePool() { Pool(); }
    Ref<UIRecycleScrollingSlot> MakeSlot(int index);
    void FindVisibleSlots();
    void Fill(UIRecycleScrollingSlot& slot, int index);
    /// Back into the pool; `reparent` also moves the element under the pool's object, and a pass leaves it in its slot.
    void Free(UIRecycleScrollingSlot& slot, bool reparent);
    void SetSlotLayoutEnabled(UIRecycleScrollingSlot& slot, bool enabled);

    Ref<ScrollView> _scrollRect;
    UIRecycleScrollingUpdateMode _updateMode = UIRecycleScrollingUpdateMode::OnScroll;
    /// What counts as in view; without it, everything does.
    Ref<RectTransform> _safeZoneRectTransform;
    /// Tests a slot's pivot in place of its rectangle, for a zone that is larger than the viewport.
    bool _doSimpleSafeZoneCheck = true;
    bool _ignoreSafeZone = false;
    Ref<UIRecycleScrollingSlot> _scrollingSlotPrefab;

    std::vector<Ref<UIRecycleScrollingSlot>> _recycleScrollingSlots;
    std::vector<bool> _isVisible;
    Ref<IRecycleScrollingProvider> _provider;
    Ref<SpawnPool> _recycleSlotPool;
    bool _isDirty = false;
};

}  // namespace Brantel::Vovezur
