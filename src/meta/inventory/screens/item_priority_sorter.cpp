/*
 * Orders inventory items by lists of comparison rules, and drives the button that steps through
 * the sorting orders. A sorter keeps, per item ID, the highest-ranking notification type; some
 * rules read that cache, while others ask the item or a manager directly. Events from the managers
 * rebuild the cache at once, but `PriorityCacheUpdated` waits for the next `Update`. The character
 * and board sorters supply the items, the selection and the notification paths, and call `Start`
 * from their own constructors. The button reports the chosen type through an event.
 */
#include "meta/inventory/screens/item_priority_sorter.h"

#include <algorithm>

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/culture.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(SortingType, Default, Owned, Alphabetical);

DESCRIBE(SortingLabel) {
    FIELD(Type);
    FIELD(LocalizationKey);
}

DESCRIBE(SortingButton) {
    FIELD(_labels);
    FIELD(_index);
}

namespace {

/// True before false.
int TrueFirst(bool first, bool second) {
    if (first == second) return 0;
    return first ? -1 : 1;
}

}  // namespace

// The order inside each rule list is the sort order: an earlier rule outranks all later ones. By
// default a gift thus precedes an owned item, while the owned order asks for favourites and the
// selection before ownership. A rule added to a list also needs an entry in `_comparers`, because
// the lookup with `at` throws without one.
PrioritySorter::PrioritySorter()
    : _defaultRules{SortPriority::SearchResult, SortPriority::Gift,    SortPriority::Seasonal,
                    SortPriority::TimeLimited,  SortPriority::Owned,   SortPriority::Selected,
                    SortPriority::Favorite,     SortPriority::Booster, SortPriority::ItemPriority},
      _ownedRules{SortPriority::SearchResult, SortPriority::Favorite, SortPriority::Selected, SortPriority::Owned,
                  SortPriority::ItemPriority},
      _alphabeticalRules{SortPriority::SearchResult, SortPriority::Alphabetical},
      _notificationOrder{
          UINotificationType::Gift,       UINotificationType::LiveEvent,        UINotificationType::Challenge,
          UINotificationType::SeasonHunt, UINotificationType::LimitedTimeOffer, UINotificationType::Calendar,
          UINotificationType::Event},
      _comparers{{SortPriority::SearchResult, &PrioritySorter::SortBySearchResult},
                 {SortPriority::Gift, &PrioritySorter::IsGiftComparer},
                 {SortPriority::Selected, &PrioritySorter::IsSelectedComparer},
                 {SortPriority::Owned, &PrioritySorter::IsOwnedComparer},
                 {SortPriority::Favorite, &PrioritySorter::IsFavoriteComparer},
                 {SortPriority::Seasonal, &PrioritySorter::IsSeasonalComparer},
                 {SortPriority::TimeLimited, &PrioritySorter::TimeLimitedComparer},
                 {SortPriority::Booster, &PrioritySorter::BoosterComparer},
                 {SortPriority::ItemPriority, &PrioritySorter::ItemPriorityComparer},
                 {SortPriority::Alphabetical, &PrioritySorter::SortByAlphabet}} {
    // Turns the list into ranks, where a lower number wins: `Gift` gets 0, `LiveEvent` 1 and
    // `Event` 6.
    for (int index = 0; index < std::ssize(_notificationOrder); ++index) {
        _notificationIndex[_notificationOrder[index]] = index;
    }
    // The pointer refers to a list inside this object, and the handler below captures `this`, so
    // the sorter has to stay at its address while it is in use.
    _activeRules = &_defaultRules;
    _notifications = [](std::string_view path) {
        std::vector<UINotificationType> types;
        for (const auto& notification : AppManagers::InGameNotifications().GetNotifications(path, true)) {
            types.push_back(notification->Type);
        }
        return types;
    };
    AppManagers::InGameNotifications().OnChange.Add(this, [this] { UpdateNotificationsCache(true); });
}

// Not called by the base constructor, since the rebuild needs `AllItems` and `GetNotificationPath`
// of the derived class, which virtual calls cannot reach until that class's constructor runs. The
// first fill raises no notice.
void PrioritySorter::Start() {
    UpdateNotificationsCache(false);
}

// The returned comparison captures `this` and reads `_activeRules` on each call. It must not
// outlive the sorter, and a later call with another type also changes the order given by
// comparisons handed out before.
IPrioritySorter::Comparison PrioritySorter::GetSorter(SortingType type) {
    switch (type) {
        case SortingType::Default:
            _activeRules = &_defaultRules;
            break;
        case SortingType::Owned:
            _activeRules = &_ownedRules;
            break;
        case SortingType::Alphabetical:
            _activeRules = &_alphabeticalRules;
            break;
    }
    return [this](const SkinnableItem& item1, const SkinnableItem& item2) { return SortByPriority(item1, item2); };
}

// Drops the handlers that hold `this`. The managers may already be gone at shutdown, hence the
// check before reaching for them.
void PrioritySorter::Clear() {
    if (AppManagers::HasInstance()) AppManagers::InGameNotifications().OnChange.RemoveAll(this);
}

// Folds all the rebuilds since the last call into one event. The flag is reset before the event,
// so a change made by a listener is kept for the next call instead of being lost.
void PrioritySorter::Update() {
    if (!_pendingNotice) return;
    _pendingNotice = false;
    PriorityCacheUpdated.Invoke();
}

int PrioritySorter::SortByPriority(const SkinnableItem& item1, const SkinnableItem& item2) const {
    // The first rule with a non-zero result decides; zero means a tie and passes the pair on. With
    // no search text, a gift against a plain item gets 0 from `SearchResult`, then -1 from `Gift`,
    // and goes first without the later rules being asked.
    for (const SortPriority rule : *_activeRules) {
        if (const int result = (this->*_comparers.at(rule))(item1, item2); result != 0) return result;
    }
    return 0;
}

void PrioritySorter::SetNotificationSource(NotificationSource source) {
    _notifications = std::move(source);
    UpdateNotificationsCache(false);
}

void PrioritySorter::UpdateNotificationsCache(bool notify) {
    _cache.Clear();
    for (const SkinnableItem* item : AllItems()) {
        for (const UINotificationType type : _notifications(GetNotificationPath(item->ID()))) {
            const UINotificationType* stored = _cache.Find(item->ID());
            // Keeps the best rank whatever the order of arrival. `Calendar` (5) followed by
            // `LiveEvent` (1) is replaced; `LiveEvent` followed by `Calendar` stays. A duplicate
            // has an equal rank and is skipped.
            if (stored != nullptr && NotificationIndex(type) >= NotificationIndex(*stored)) continue;
            _cache.Set(item->ID(), type);
            if (notify) _pendingNotice = true;
        }
    }
}

int PrioritySorter::NotificationIndex(UINotificationType type) const {
    const auto found = _notificationIndex.find(type);
    return found == _notificationIndex.end() ? -1 : found->second;
}

// Answers from the cache, so it is as fresh as the last rebuild; an item without a stored
// notification gives `None`.
UINotificationType PrioritySorter::TypeOf(const SkinnableItem& item) const {
    return _cache.GetOrDefault(item.ID(), UINotificationType::None);
}

bool PrioritySorter::IsSeasonal(const SkinnableItem& item) const {
    const UINotificationType type = TypeOf(item);
    return type == UINotificationType::Event || type == UINotificationType::SeasonHunt ||
           type == UINotificationType::Challenge || type == UINotificationType::Calendar;
}

bool PrioritySorter::IsCrewBonusBoosted(const SkinnableItem& item) const {
    // The multiplier is looked up once and then kept, so the cast only reaches a cache.
    return const_cast<SkinnableItem&>(item).GetCrewMultiplier() > 0;
}

// Moves the matches to the front and leaves the other items in the list. An empty search ties
// every pair, which hands the choice to the next rule.
int PrioritySorter::SortBySearchResult(const SkinnableItem& item1, const SkinnableItem& item2) const {
    if (_searchInput.empty()) return 0;
    return TrueFirst(item1.IsNamePartialMatched(_searchInput), item2.IsNamePartialMatched(_searchInput));
}

int PrioritySorter::IsGiftComparer(const SkinnableItem& item1, const SkinnableItem& item2) const {
    return TrueFirst(IsGift(item1), IsGift(item2));
}

int PrioritySorter::IsSelectedComparer(const SkinnableItem& item1, const SkinnableItem& item2) const {
    return TrueFirst(IsSelected(item1), IsSelected(item2));
}

int PrioritySorter::IsOwnedComparer(const SkinnableItem& item1, const SkinnableItem& item2) const {
    return TrueFirst(item1.IsOwned(), item2.IsOwned());
}

int PrioritySorter::IsFavoriteComparer(const SkinnableItem& item1, const SkinnableItem& item2) const {
    return TrueFirst(item1.IsFavorite(), item2.IsFavorite());
}

int PrioritySorter::IsSeasonalComparer(const SkinnableItem& item1, const SkinnableItem& item2) const {
    const bool seasonal1 = IsSeasonal(item1);
    const bool seasonal2 = IsSeasonal(item2);
    // Among seasonal items, the ones still to be obtained lead, hence the negation. Two items that
    // are both not seasonal tie below.
    if (seasonal1 && seasonal2) return TrueFirst(!item1.IsOwned(), !item2.IsOwned());
    return TrueFirst(seasonal1, seasonal2);
}

int PrioritySorter::TimeLimitedComparer(const SkinnableItem& item1, const SkinnableItem& item2) const {
    const bool limited1 = IsTimeLimited(item1) || IsLiveEventBoosted(item1);
    const bool limited2 = IsTimeLimited(item2) || IsLiveEventBoosted(item2);
    // Unless both are limited, the limited one leads, or the pair ties when neither is.
    if (!limited1 || !limited2) return TrueFirst(limited1, limited2);
    const bool owned1 = item1.IsOwned();
    const bool owned2 = item2.IsOwned();
    if (owned1 != owned2) return TrueFirst(!owned1, !owned2);
    // Boosting counts in opposite directions on the two sides of ownership. Of two unowned items
    // the boosted one goes last: boosted against not boosted gives `TrueFirst(false, true)`, which
    // is 1. Of two owned items the boosted one goes first.
    if (!owned1) return TrueFirst(!IsBoosted(item1), !IsBoosted(item2));
    return TrueFirst(IsBoosted(item1), IsBoosted(item2));
}

int PrioritySorter::BoosterComparer(const SkinnableItem& item1, const SkinnableItem& item2) const {
    if (!IsBoosted(item1) || !IsBoosted(item2)) return 0;
    const bool owned1 = item1.IsOwned();
    const bool owned2 = item2.IsOwned();
    // In the default order the `Owned` rule has already separated such a pair before this rule is
    // reached.
    if (owned1 != owned2) return 0;
    if (!owned1) return TrueFirst(!IsLiveEventBoosted(item1), !IsLiveEventBoosted(item2));
    return TrueFirst(IsLiveEventBoosted(item1), IsLiveEventBoosted(item2));
}

int PrioritySorter::ItemPriorityComparer(const SkinnableItem& item1, const SkinnableItem& item2) const {
    // The higher priority goes first: 10 against 5 gives 0 - 1 = -1. Subtracting two comparisons
    // rather than the priorities themselves cannot overflow.
    return (item2.Priority() > item1.Priority()) - (item2.Priority() < item1.Priority());
}

// Compares the localized names, so the order depends on the current language. The result is
// reduced to -1, 0 or 1, like that of the other rules.
int PrioritySorter::SortByAlphabet(const SkinnableItem& item1, const SkinnableItem& item2) const {
    const int result = CompareInvariant(item1.LocalizedName(), item2.LocalizedName());
    return (result > 0) - (result < 0);
}

CharacterPrioritySorter::CharacterPrioritySorter() {
    Start();
    AppManagers::Characters().OnAvailableCharactersRefreshed.Add(this, [this] { UpdateNotificationsCache(true); });
}

// The qualified call states which `Clear` runs: during destruction a virtual call would not reach
// an override further down either.
CharacterPrioritySorter::~CharacterPrioritySorter() {
    CharacterPrioritySorter::Clear();
}

void CharacterPrioritySorter::Clear() {
    PrioritySorter::Clear();
    if (AppManagers::HasInstance()) AppManagers::Characters().OnAvailableCharactersRefreshed.RemoveAll(this);
}

std::vector<const SkinnableItem*> CharacterPrioritySorter::AllItems() const {
    std::vector<const SkinnableItem*> items;
    // The raw pointers borrow from the manager's shared items and own nothing, so they are for
    // immediate use, not for keeping across a refresh.
    for (const Shared<AvailableCharacter>& character : AppManagers::Characters().GetAvailableCharacters()) {
        items.push_back(character.Get());
    }
    return items;
}

// Looks at the character alone; the selected outfit plays no part.
bool CharacterPrioritySorter::IsSelected(const SkinnableItem& item) const {
    return item.ID() == AppManagers::Characters().SelectedCharacter().Character;
}

// The ID "ana" gives "me.characters.ana", the path under which the cache rebuild asks for that
// character's notifications.
std::string CharacterPrioritySorter::GetNotificationPath(std::string_view id) const {
    return Format("me.characters.{0}", id);
}

BoardPrioritySorter::BoardPrioritySorter() {
    Start();
    AppManagers::Boards().OnAvailableBoardsRefreshed.Add(this, [this] { UpdateNotificationsCache(true); });
}

BoardPrioritySorter::~BoardPrioritySorter() {
    BoardPrioritySorter::Clear();
}

void BoardPrioritySorter::Clear() {
    PrioritySorter::Clear();
    if (AppManagers::HasInstance()) AppManagers::Boards().OnAvailableBoardsRefreshed.RemoveAll(this);
}

std::vector<const SkinnableItem*> BoardPrioritySorter::AllItems() const {
    std::vector<const SkinnableItem*> items;
    for (const Shared<AvailableBoard>& board : AppManagers::Boards().GetAvailableBoards()) {
        items.push_back(board.Get());
    }
    return items;
}

bool BoardPrioritySorter::IsSelected(const SkinnableItem& item) const {
    return item.ID() == AppManagers::Boards().SelectedBoard();
}

std::string BoardPrioritySorter::GetNotificationPath(std::string_view id) const {
    return Format("me.boards.{0}", id);
}

void SortingButton::OnCreated() {
    SimpleButton::OnCreated();
    OnClick.Add(this, [this] { Cycle(); });
}

void SortingButton::Cycle() {
    if (_labels.empty()) return;
    // Wraps past the end: with three labels, index 2 leads to (2 + 1) % 3 = 0. The index and label
    // change before the event, so a listener that calls `CurrentType` already gets the new order.
    _index = (_index + 1) % std::ssize(_labels);
    ShowLabel(_index);
    OnSortingTypeUpdated.Invoke(_labels[_index].Type);
}

// Raises no event, so the caller applies the order itself. A type that no label carries leaves the
// button as it was, and if several labels share a type the first one is taken.
void SortingButton::SetSortingType(SortingType type) {
    const auto found = std::ranges::find(_labels, type, &SortingLabel::Type);
    if (found == _labels.end()) return;
    _index = static_cast<int>(found - _labels.begin());
    ShowLabel(_index);
}

void SortingButton::SetSortingType(int index, bool notify) {
    if (index < 0 || index >= std::ssize(_labels)) return;
    // The index follows the label: left behind, the next tap would step on from the order shown before and skip or
    // repeat one, so the button would no longer cycle through the orders in turn.
    _index = index;
    ShowLabel(index);
    if (notify) OnSortingTypeUpdated.Invoke(_labels[index].Type);
}

SortingType SortingButton::CurrentType() const {
    // Falls back to `Default` when there are no labels to index.
    return _index < std::ssize(_labels) ? _labels[_index].Type : SortingType::Default;
}

// Does not check the index; the callers make sure that it lies within `_labels`. Without a text
// component below the button, the order still changes and just no text does.
void SortingButton::ShowLabel(int index) {
    // The label keeps its key, so that it follows a change of language.
    if (const Ref<RichTextLocalized> label = GetObject().GetComponentInChildren<RichTextLocalized>()) {
        label->SetKey(_labels[index].LocalizationKey);
    }
}

}  // namespace Brantel::Vovezur
