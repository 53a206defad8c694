/*
 * Answers whether a menu node has a badge, and adds, removes and marks the records behind it. The
 * records belong to the current profile's model, reached through `Store`, so a new profile brings
 * its own set. Changes raise a flag that `Update` turns into one `OnChange` for however many came
 * before it. Most queries share the scratch list `_helper`, so each of them overwrites what the
 * previous one left there.
 */
#include "messaging/notifications/in_game_notifications_manager.h"

#include <algorithm>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_model.h"
#include "meta/progress/top_run/top_run_model.h"
#include "platform/base/text.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

// Room reserved up front to spare early allocations; it is no limit, and the list grows past it.
constexpr size_t kHelperCapacity = 10;

// "me.characters" matches itself and "me.characters.orlo" but not "me.charactersMain", where the
// next character is 'M'. Letter case is ignored.
bool FilterMatchesPath(std::string_view filter, std::string_view path) {
    if (!Strings::StartsWithIgnoreCase(path, filter)) return false;
    // The prefix test above guarantees that the path is at least as long as the filter, and the
    // length check comes first, so the index is in range.
    return path.size() == filter.size() || path[filter.size()] == '.';
}

}  // namespace

InGameNotificationsManager::InGameNotificationsManager() {
    _helper.reserve(kHelperCapacity);
}

InGameNotificationsManager::~InGameNotificationsManager() = default;

void InGameNotificationsManager::Initialize() {
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.OnProfileLoaded.Add(this, &InGameNotificationsManager::HandleProfileLoaded);
    // A merge can replace what the badges are worked out from, so it goes through the same steps
    // as a load.
    profiles.OnProfileMerged.Add(this, &InGameNotificationsManager::HandleProfileLoaded);
    GameDataManager::Instance().OnPostGameDataProcessed.Add(this,
                                                            &InGameNotificationsManager::HandleOnGameDataProcessed);
    // The features' events, in the order of their rules' places: the challenges hear a new score multiplier before
    // the collections do.
    SubscribeRules();
}

void InGameNotificationsManager::Update() {
    if (!_pendingNotifications) return;
    // Lowered before the call, so that a change requested by a listener during `OnChange` stays
    // pending for the next update instead of being wiped out.
    _pendingNotifications = false;
    OnChange();
}

// Needs a current profile that has its notifications model, as neither is tested here. The profile
// is looked up on each call; a kept reference would go on pointing at the old profile's records
// after a switch.
InGameNotificationsModel& InGameNotificationsManager::Store() const {
    return *AppManagers::Profiles().Current()->InGameNotifications;
}

const std::vector<Shared<InGameNotificationInstance>>& InGameNotificationsManager::AllNotifications() const {
    return Store().CurrentNotifications;
}

DateTime InGameNotificationsManager::Now() const {
    return AppCore::Time().UTCTime();
}

// The coming UTC midnight. At 14:30 on one day it is 00:00 of the next.
DateTime InGameNotificationsManager::Tomorrow() const {
    return AppCore::Time().ClientUTCToday() + TimeSpan::FromDays(1);
}

void InGameNotificationsManager::RequestBroadcast() {
    // While broadcasting is stopped a request is dropped, not saved for later.
    if (!_stopBroadcasting) _pendingNotifications = true;
}

void InGameNotificationsManager::TryToBroadcastChange() {
    RequestBroadcast();
}

// For a record that is found, only the expiry is renewed; its creation time stays and `canBeSeen`
// is not applied. A record that had already expired becomes unseen again, so its badge lights
// anew. Otherwise a new unseen record is stored.
void InGameNotificationsManager::AddOrUpdateNotification(std::string_view id, UINotificationType type,
                                                         DateTime expirationDate, bool canBeSeen) {
    const DateTime now = Now();
    if (const Shared<InGameNotificationInstance> found = GetNotification(id, type)) {
        // Has to be read before the new expiry is written, or the old lapse could no longer be
        // noticed.
        const bool expired = found->IsExpired(now);
        found->Expiration = expirationDate;
        if (!expired) return;
        found->SeenPath.clear();
        RequestBroadcast();
        return;
    }
    const auto notification = MakeShared<InGameNotificationInstance>();
    notification->Path = id;
    notification->Type = type;
    notification->CanBeSeen = canBeSeen;
    notification->CreationTime = now;
    notification->Expiration = expirationDate;
    Store().AddNotification(notification);
    RequestBroadcast();
}

void InGameNotificationsManager::RemoveNotification(std::string_view id, UINotificationType type) {
    // A broadcast is asked for only if the store reports that something was removed, so repeated
    // removals cause no redraw.
    if (Store().Remove(id, type)) RequestBroadcast();
}

void InGameNotificationsManager::RemoveAllNotifications(const Predicate& predicate) {
    if (Store().RemoveAll(predicate)) RequestBroadcast();
}

void InGameNotificationsManager::RefreshPermanentNotification(std::string_view id, UINotificationType type,
                                                              bool isVisible, bool canBeSeen) {
    if (isVisible) {
        // Each refresh moves the expiry to the next midnight. A badge seen today stays seen
        // through further refreshes today; a refresh at 00:05 tomorrow finds it expired at 00:00
        // and shows it as new again.
        AddOrUpdateNotification(id, type, Tomorrow(), canBeSeen);
    } else {
        RemoveNotification(id, type);
    }
}

// Fills the caller's list, in the store's order, with the records at the filter's node and below
// it. The list is emptied first, even when the filter is empty and nothing can match. Expiry is
// not looked at here.
void InGameNotificationsManager::GetNotifications(std::string_view filter,
                                                  std::vector<Shared<InGameNotificationInstance>>& result,
                                                  bool includeSeen) const {
    result.clear();
    if (filter.empty()) return;
    for (const Shared<InGameNotificationInstance>& notification : Store().CurrentNotifications) {
        if (!notification || !FilterMatchesPath(filter, notification->Path)) continue;
        // Seen is judged for the node asked about. A record "me.characters.orlo" marked at
        // "me.characters" is left out for "me" and "me.characters" but still counts for
        // "me.characters.orlo".
        if (!includeSeen && notification->IsPartiallySeen(filter)) continue;
        result.push_back(notification);
    }
}

std::vector<Shared<InGameNotificationInstance>> InGameNotificationsManager::GetNotifications(std::string_view filter,
                                                                                             bool includeSeen) const {
    // A list of its own, so the result stays valid while later queries reuse the scratch list.
    std::vector<Shared<InGameNotificationInstance>> result;
    GetNotifications(filter, result, includeSeen);
    return result;
}

Shared<InGameNotificationInstance> InGameNotificationsManager::GetFirstNotification(std::string_view filter,
                                                                                    bool includeSeen) const {
    GetNotifications(filter, _helper, includeSeen);
    return _helper.empty() ? nullptr : _helper.front();
}

bool InGameNotificationsManager::HasNotifications(std::string_view filter, bool includeSeen) const {
    GetNotifications(filter, _helper, includeSeen);
    return !_helper.empty();
}

Shared<InGameNotificationInstance> InGameNotificationsManager::GetNotification(std::string_view id,
                                                                               UINotificationType type) const {
    // Seen records are included, since `AddOrUpdateNotification` would otherwise add a second
    // record for a badge that the player has already looked at.
    GetNotifications(id, _helper, true);
    const auto found = std::ranges::find_if(_helper, [type](const auto& record) { return record->Type == type; });
    return found == _helper.end() ? nullptr : *found;
}

bool InGameNotificationsManager::IsNotificationActive(std::string_view nodePath, bool includeSeen) {
    // A badge of a scene that shows before the managers exist (the boot's, a tool's) would otherwise throw, and its
    // widget would be lost.
    if (nodePath.empty() || !AppManagers::HasInstance()) return false;
    return AppManagers::InGameNotifications().HasNotifications(nodePath, includeSeen);
}

// Looks at "shop.store" alone; offers have their own node and their own method.
bool InGameNotificationsManager::AreStoreNotifications() {
    return IsNotificationActive(InGameNotificationsHelper::CategoryShop);
}

bool InGameNotificationsManager::AreOfferNotifications() {
    return IsNotificationActive(InGameNotificationsHelper::CategoryOffers);
}

bool InGameNotificationsManager::AreMissionsNotifications() {
    return IsNotificationActive(InGameNotificationsHelper::CategoryMissions);
}

bool InGameNotificationsManager::AreQuestNotifications() {
    return IsNotificationActive(InGameNotificationsHelper::CategoryQuests);
}

bool InGameNotificationsManager::AreAchievementsNotifications() {
    return IsNotificationActive(InGameNotificationsHelper::CategoryAchievements);
}

// Marks without asking for a broadcast. The caller gets the store's answer and decides, which lets
// the list version ask once for a whole batch.
bool InGameNotificationsManager::ClearNotification(InGameNotificationInstance& notification) {
    return Store().MarkAsSeen(notification);
}

void InGameNotificationsManager::ClearNotifications(std::string_view nodePath) {
    GetNotifications(nodePath, _helper, false);
    if (_helper.empty()) return;
    // A copy, since a caller's list may be the scratch list itself.
    const std::vector<Shared<InGameNotificationInstance>> matches = _helper;
    ClearNotifications(matches);
}

void InGameNotificationsManager::ClearNotifications(
    const std::vector<Shared<InGameNotificationInstance>>& notifications) {
    bool changed = false;
    for (const Shared<InGameNotificationInstance>& notification : notifications) {
        // `|=` evaluates its right side each time, so every record is marked. A short-circuiting
        // `||` would stop marking after the first change.
        if (notification) changed |= ClearNotification(*notification);
    }
    if (changed) RequestBroadcast();
}

void InGameNotificationsManager::MarkPathAsSeen(std::string_view path) {
    GetNotifications(path, _helper, false);
    for (const Shared<InGameNotificationInstance>& notification : _helper) {
        // Marks each record at its own path, not at the node that was passed. With "shop.store", a
        // record "shop.store.reward" is then hidden at its own cell as well as at every node above
        // it.
        notification->MarkPathSeen(notification->Path);
    }
    if (!_helper.empty()) Store().NotifyChanges();
}

// Sorts the caller's list in place and returns its address, so the pointer lives as long as that
// list. Null means that there was nothing to sort or no priorities, and the list is as it was.
std::vector<Shared<InGameNotificationInstance>>* InGameNotificationsManager::ApplyPriority(
    std::vector<Shared<InGameNotificationInstance>>& notifications, const std::vector<UINotificationType>* priorities) {
    if (notifications.empty() || priorities == nullptr) return nullptr;
    std::ranges::stable_sort(notifications, [priorities](const auto& x, const auto& y) {
        return PriorityComparer(*x, *y, *priorities) < 0;
    });
    return &notifications;
}

// The type that comes first in `priorities` wins, and a listed type beats an unlisted one. With
// Gift and Sale listed, Gift goes before Sale and Sale before Event. Equal types, or two unlisted
// ones, fall back to the path, compared with letter case, which keeps the order the same from one
// call to the next.
int InGameNotificationsManager::PriorityComparer(const InGameNotificationInstance& x,
                                                 const InGameNotificationInstance& y,
                                                 const std::vector<UINotificationType>& priorities) {
    if (x.Type != y.Type) {
        for (const UINotificationType type : priorities) {
            if (type == x.Type) return -1;
            if (type == y.Type) return 1;
        }
    }
    return x.Path.compare(y.Path) < 0 ? -1 : (x.Path == y.Path ? 0 : 1);
}

void InGameNotificationsManager::HandleProfileLoaded(Shared<ProfileModel> profile) {
    GatherNotifications();
    // The profile that this one replaces lets go of the rule as well: its model stays alive with whoever still holds
    // it, and a change there would redraw the badges from a profile no longer shown.
    if (_watchedTopRun) _watchedTopRun->OnChanged.Remove(this, &InGameNotificationsManager::OnTopRunModelChanged);
    // The shared pointer keeps the watched model alive until the next load, so its handler can
    // still be removed then. A null profile, or one without a top run, leaves nothing watched.
    _watchedTopRun = profile ? Shared<ModelBase>(profile->TopRun) : nullptr;
    if (!_watchedTopRun) return;
    // Removing before adding keeps one subscription when a load and a merge bring the same model
    // here twice.
    _watchedTopRun->OnChanged.Remove(this, &InGameNotificationsManager::OnTopRunModelChanged);
    _watchedTopRun->OnChanged.Add(this, &InGameNotificationsManager::OnTopRunModelChanged);
}

}  // namespace Brantel::Vovezur
