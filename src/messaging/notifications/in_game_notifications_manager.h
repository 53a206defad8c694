#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "messaging/notifications/in_game_notification.h"
#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class AvailableBoard;
class AvailableCharacter;
class InGameNotificationsModel;
class ModelBase;
class ProfileModel;
struct BoardUpgradeIdentifier;
struct CharacterOutfitIdentifier;
struct CollectionItemInstance;
enum class RewardOrigin;

/// The one owner of the menus' badge notifications, reached as `AppManagers::InGameNotifications()`. Features add,
/// renew and remove notifications by path (`InGameNotificationsHelper` builds them); badges ask what lies at or below
/// their node and redraw on `OnChange`, which comes at most once a frame, on the `Update` after a change. The records
/// live in the current profile, read anew at each use, so a loaded or merged profile needs no re-binding. Besides,
/// the manager rebuilds most badges from the game state in one gather pass, and keeps some up to date from the
/// features' events. Each feature declares its rules beside itself (`BadgeRule`, `badge_rule.h`); the named rules below
/// run them by name. Main thread only.
///
/// A filter (node path) F matches a path P when P is F, or P starts with F and a dot, letter case ignored; an empty
/// filter matches nothing. Unless seen ones are asked for, a record whose seen mark contains F is left out.
class InGameNotificationsManager final : public Object {
public:
    using Predicate = std::function<bool(const Shared<InGameNotificationInstance>&)>;

    InGameNotificationsManager();
    ~InGameNotificationsManager() override;

    /// Subscribes to the features' events. Nothing is gathered until a profile is announced.
    void Initialize();
    /// Once a frame: raises `OnChange` when something changed since the last one.
    void Update();

    /// Creates the record, or renews an existing match (seen ones too): a live one only gets the new expiration, an
    /// expired one also shows as new again.
    void AddOrUpdateNotification(std::string_view id, UINotificationType type, DateTime expirationDate,
                                 bool canBeSeen = true);
    /// The record with exactly this path and type.
    void RemoveNotification(std::string_view id, UINotificationType type);
    void RemoveAllNotifications(const Predicate& predicate);
    /// Removes it when not visible, else adds or renews it until tomorrow (the next UTC midnight).
    void RefreshPermanentNotification(std::string_view id, UINotificationType type, bool isVisible,
                                      bool canBeSeen = true);

    /// Clears `result` and fills it in store order.
    void GetNotifications(std::string_view filter, std::vector<Shared<InGameNotificationInstance>>& result,
                          bool includeSeen = false) const;
    std::vector<Shared<InGameNotificationInstance>> GetNotifications(std::string_view filter,
                                                                     bool includeSeen = false) const;
    Shared<InGameNotificationInstance> GetFirstNotification(std::string_view filter, bool includeSeen = false) const;
    bool HasNotifications(std::string_view filter, bool includeSeen = false) const;
    /// The first record of the type under `id` by the filter rule, seen or not.
    Shared<InGameNotificationInstance> GetNotification(std::string_view id, UINotificationType type) const;

    /// False for an empty path or before the managers exist.
    static bool IsNotificationActive(std::string_view nodePath, bool includeSeen = false);
    static bool AreStoreNotifications();
    static bool AreOfferNotifications();
    static bool AreMissionsNotifications();
    static bool AreQuestNotifications();
    static bool AreAchievementsNotifications();

    /// A full seen mark at the record's own path; saves when it changed.
    bool ClearNotification(InGameNotificationInstance& notification);
    /// Marks seen every unseen record under the node, and broadcasts when any changed.
    void ClearNotifications(std::string_view nodePath);
    void ClearNotifications(const std::vector<Shared<InGameNotificationInstance>>& notifications);
    /// As `ClearNotifications`, but badges redraw only at the next change that broadcasts.
    void MarkPathAsSeen(std::string_view path);

    /// Sorts in place: the listed types first in list order, then the rest; paths break ties. Null for an empty list.
    static std::vector<Shared<InGameNotificationInstance>>* ApplyPriority(
        std::vector<Shared<InGameNotificationInstance>>& notifications,
        const std::vector<UINotificationType>* priorities);
    static int PriorityComparer(const InGameNotificationInstance& x, const InGameNotificationInstance& y,
                                const std::vector<UINotificationType>& priorities);

    /// Requests a broadcast unless a gather pass runs.
    void TryToBroadcastChange();

    /// Every record in store order, seen ones too, for a rule that sums up others.
    const std::vector<Shared<InGameNotificationInstance>>& AllNotifications() const;
    DateTime Now() const;
    /// The next UTC midnight, when most badges lapse unless a rule renews them.
    DateTime Tomorrow() const;

    /// Rebuilds most badges from the game state, with one save and one `OnChange` for the whole pass: the features'
    /// gathered rules, in the order of their places. The runner scene calls it when its theme is ready.
    void GatherNotifications();

    // The rules, each of which brings one feature's badges up to date from its state: each runs the rule that the
    // feature declares.
    void AddAchievementNotifications();
    void AddCharacterNotifications();
    void AddBoardNotifications();
    void RefreshNotifications(const AvailableCharacter& character);
    void RefreshNotifications(const AvailableBoard& board);
    void AddMeMainNotifications();
    void AddFreeLootboxNotifications();
    void AddSeasonHuntNotifications();
    void RefreshTopRunNotification();
    void AddChallengesNotifications();
    void AddPromotionNotifications();
    /// One badge for each unclaimed completed mission, numbered from 0.
    void AddOrUpdateMissionsNotification();
    void AddAdMetersClaimNotifications();
    /// The meter that moved does not matter: every meter is looked at.
    void AddAdMetersClaimNotifications(const std::string& meterId);
    void HandleQuestNotifications();
    void HandleUnclaimedQuestNotifications();
    void HandleCollectionsNotifications();
    void AddOrUpdateCalendarNotifications();
    /// One badge for each unread mail, numbered from 0.
    void HandleOnMailsUpdated();
    void AddMailNotification(int index);

    // The handlers of the features' events. What each event carries does not matter: the rule looks at all.

    void HandleOnGameDataProcessed() { GatherNotifications(); }
    void HandleCharacterOwned(const CharacterOutfitIdentifier& identifier, RewardOrigin origin);
    void HandleBoardOwned(const BoardUpgradeIdentifier& identifier, RewardOrigin origin);
    void HandleItemClaimed(const std::string& collectionId, const CollectionItemInstance& item);

    // The category sweeps, which also take records that are absent or have no path.

    static bool OnlyAchievementsRelated(const Shared<InGameNotificationInstance>& record);
    static bool OnlySeasonHuntRelated(const Shared<InGameNotificationInstance>& record);
    static bool OnlyStoreRelated(const Shared<InGameNotificationInstance>& record);
    static bool OnlyMailRelated(const Shared<InGameNotificationInstance>& record);
    static bool OnlyCollectionRelated(const Shared<InGameNotificationInstance>& record);
    static bool OnlyChallengeRelated(const Shared<InGameNotificationInstance>& record);

    Event<> OnChange;

private:
    InGameNotificationsModel& Store() const;
    void RequestBroadcast();
    /// Lets each declared rule subscribe to its feature's events, and reports the named rules that no feature declares.
    void SubscribeRules();
    void HandleProfileLoaded(Shared<ProfileModel> profile);
    void OnTopRunModelChanged(ModelBase* model);

    /// Reused by the queries that hand no list back; valid until the next one.
    mutable std::vector<Shared<InGameNotificationInstance>> _helper;
    bool _stopBroadcasting = true;
    bool _pendingNotifications = true;
    /// The top-run model that the rule listens to, so that a new profile's replaces it.
    Shared<ModelBase> _watchedTopRun;
};

}  // namespace Brantel::Vovezur
