#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "messaging/notifications/in_game_notification.h"
#include "meta/inventory/owned_item.h"
#include "platform/base/event.h"
#include "platform/base/object.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

class SkinnableItem;

/// The rules that the orders are made of.
enum class SortPriority {
    Gift = 0,
    Selected = 1,
    Owned = 2,
    Seasonal = 3,
    TimeLimited = 4,
    Booster = 5,
    Favorite = 6,
    ItemPriority = 7,
    SearchResult = 8,
    Alphabetical = 9,
};

/// Rules are equal by their values, which are also their hashes.
struct SortPriorityComparer {
    template <class Enum>
    static bool Equals(Enum x, Enum y) {
        return x == y;
    }
    template <class Enum>
    static int GetHashCode(Enum value) {
        return static_cast<int>(value);
    }

    template <class Enum>
    bool operator()(Enum x, Enum y) const {
        return Equals(x, y);
    }
    template <class Enum>
    std::size_t operator()(Enum value) const {
        return static_cast<std::size_t>(GetHashCode(value));
    }
};

/// Orders the items of one inventory panel. A negative comparison puts the first item first.
class IPrioritySorter : public Object {
public:
    using Comparison = std::function<int(const SkinnableItem&, const SkinnableItem&)>;

    /// Raised at most once a frame, from `Update`, after the notifications of the items have changed.
    Event<> PriorityCacheUpdated;

    /// Makes that order the active one; an unknown type keeps the one that was.
    virtual Comparison GetSorter(SortingType type) = 0;
    virtual void SetSearchInput(std::string text) = 0;
    /// Stops listening; the sorter is done with.
    virtual void Clear() = 0;
    /// Called by the panel each frame.
    virtual void Update() = 0;
};

/// The rules of the three orders over the items of one manager. A subclass says which items, which one is selected
/// and where their notifications live.
class PrioritySorter : public IPrioritySorter {
public:
    /// The types of the notifications under one path, seen ones included, in the order that they were added.
    using NotificationSource = std::function<std::vector<UINotificationType>(std::string_view path)>;

    PrioritySorter();

    Comparison GetSorter(SortingType type) override;
    void SetSearchInput(std::string text) override { _searchInput = std::move(text); }
    void Clear() override;
    void Update() override;

    /// Compares by the active rules, in order; 0 when none tells them apart.
    int SortByPriority(const SkinnableItem& item1, const SkinnableItem& item2) const;
    /// Fills the cache of each item's strongest notification.
    void UpdateNotificationsCache(bool notify);
    /// Replaces where the notifications come from, then fills the cache again without notifying.
    void SetNotificationSource(NotificationSource source);

    virtual bool IsGift(const SkinnableItem& item) const { return TypeOf(item) == UINotificationType::Gift; }
    virtual bool IsTimeLimited(const SkinnableItem& item) const {
        return TypeOf(item) == UINotificationType::LimitedTimeOffer;
    }
    virtual bool IsLiveEventBoosted(const SkinnableItem& item) const {
        return TypeOf(item) == UINotificationType::LiveEvent;
    }
    virtual bool IsSeasonal(const SkinnableItem& item) const;
    virtual bool IsCrewBonusBoosted(const SkinnableItem& item) const;
    bool IsBoosted(const SkinnableItem& item) const { return IsLiveEventBoosted(item) || IsCrewBonusBoosted(item); }

    /// The strongest notification of the item's id, `None` without one.
    UINotificationType TypeOf(const SkinnableItem& item) const;

protected:
    /// Subclasses call it once they can answer `AllItems`.
    void Start();

    virtual std::vector<const SkinnableItem*> AllItems() const = 0;
    virtual bool IsSelected(const SkinnableItem& item) const = 0;
    virtual std::string GetNotificationPath(std::string_view id) const = 0;

private:
    using Comparer = int (PrioritySorter::*)(const SkinnableItem&, const SkinnableItem&) const;

    int SortBySearchResult(const SkinnableItem& item1, const SkinnableItem& item2) const;
    int IsGiftComparer(const SkinnableItem& item1, const SkinnableItem& item2) const;
    int IsSelectedComparer(const SkinnableItem& item1, const SkinnableItem& item2) const;
    int IsOwnedComparer(const SkinnableItem& item1, const SkinnableItem& item2) const;
    int IsFavoriteComparer(const SkinnableItem& item1, const SkinnableItem& item2) const;
    int IsSeasonalComparer(const SkinnableItem& item1, const SkinnableItem& item2) const;
    int TimeLimitedComparer(const SkinnableItem& item1, const SkinnableItem& item2) const;
    int BoosterComparer(const SkinnableItem& item1, const SkinnableItem& item2) const;
    int ItemPriorityComparer(const SkinnableItem& item1, const SkinnableItem& item2) const;
    int SortByAlphabet(const SkinnableItem& item1, const SkinnableItem& item2) const;
    /// -1 for a type outside the order, which therefore beats any type that was stored before it.
    int NotificationIndex(UINotificationType type) const;

    std::vector<SortPriority> _defaultRules;
    std::vector<SortPriority> _ownedRules;
    std::vector<SortPriority> _alphabeticalRules;
    const std::vector<SortPriority>* _activeRules = nullptr;
    std::vector<UINotificationType> _notificationOrder;
    std::unordered_map<UINotificationType, int, UINotificationTypeComparer, UINotificationTypeComparer>
        _notificationIndex;
    std::unordered_map<SortPriority, Comparer, SortPriorityComparer, SortPriorityComparer> _comparers;
    CaseBlindMap<UINotificationType> _cache;
    std::string _searchInput;
    bool _pendingNotice = false;
    NotificationSource _notifications;
};

/// Over the characters manager's available characters.
class CharacterPrioritySorter final : public PrioritySorter {
public:
    CharacterPrioritySorter();
    ~CharacterPrioritySorter() override;
    void Clear() override;

private:
    std::vector<const SkinnableItem*> AllItems() const override;
    bool IsSelected(const SkinnableItem& item) const override;
    std::string GetNotificationPath(std::string_view id) const override;
};

/// Over the boards manager's available boards.
class BoardPrioritySorter final : public PrioritySorter {
public:
    BoardPrioritySorter();
    ~BoardPrioritySorter() override;
    void Clear() override;

private:
    std::vector<const SkinnableItem*> AllItems() const override;
    bool IsSelected(const SkinnableItem& item) const override;
    std::string GetNotificationPath(std::string_view id) const override;
};

/// One label of the sorting button: the order that it names.
struct SortingLabel {
    SortingType Type = SortingType::Default;
    std::string LocalizationKey;
};

/// The button that cycles through the orders, and always names the one in force.
class SortingButton final : public SimpleButton {
public:
    void SetSortingType(SortingType type);
    void SetSortingType(int index, bool notify);
    SortingType CurrentType() const;

    Event<SortingType> OnSortingTypeUpdated;

protected:
    void OnCreated() override;

private:
    DESCRIBED(SortingButton);

    /// After the button's own click handling: the next order, named on the button.
    void Cycle();
    void ShowLabel(int index);

    std::vector<SortingLabel> _labels{{SortingType::Default, "ui.me.sorting_default"},
                                      {SortingType::Owned, "ui.me.sorting_owned"},
                                      {SortingType::Alphabetical, "ui.me.sorting_alphabetical"}};
    int _index = 0;
};

}  // namespace Brantel::Vovezur
