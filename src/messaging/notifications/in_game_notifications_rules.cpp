// The gather pass and the named rules. The features declare the rules themselves, beside their state (`BadgeRule`);
// each named rule here runs the one of its name, so that the manager knows no feature's state.

#include <algorithm>
#include <array>
#include <string_view>

#include "app/app_managers.h"
#include "libs/core/logging/log.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "messaging/notifications/in_game_notifications_model.h"
#include "meta/inventory/inventory_badges.h"
#include "platform/base/hold.h"
#include "platform/base/shared.h"
#include "profile/profile_manager.h"

namespace Brantel::Vovezur {
namespace {

using Helper = InGameNotificationsHelper;
using Record = Shared<InGameNotificationInstance>;

/// The category tests also take absent records and those without a path, so that a sweep clears them too.
bool Only(const Record& record, bool (*test)(std::string_view)) {
    // The order of the tests matters: the path is read only once the record is known to exist.
    return !record || record->Path.empty() || test(record->Path);
}

// The names of the rules that the named operations run.
constexpr std::string_view kAchievements = "Achievements";
constexpr std::string_view kCharacters = "Characters";
constexpr std::string_view kBoards = "Boards";
constexpr std::string_view kMeSummaries = "MeSummaries";
constexpr std::string_view kFreeGifts = "FreeGifts";
constexpr std::string_view kSeasonHunt = "SeasonHunt";
constexpr std::string_view kTopRun = "TopRun";
constexpr std::string_view kChallenges = "Challenges";
constexpr std::string_view kPromotions = "Promotions";
constexpr std::string_view kMissions = "Missions";
constexpr std::string_view kAdMeters = "AdMeters";
constexpr std::string_view kQuests = "Quests";
constexpr std::string_view kUnclaimedQuests = "UnclaimedQuests";
constexpr std::string_view kCollections = "Collections";
constexpr std::string_view kCalendar = "Calendar";
constexpr std::string_view kMail = "Mail";

// Must list each name above, since SubscribeRules reads it for both of its checks. A name left out
// is not reported when no feature declares it, and a declared rule that only a named operation
// runs would be reported as having no caller.
constexpr std::array kNamedRules{kAchievements,    kCharacters,  kBoards,     kMeSummaries, kFreeGifts, kSeasonHunt,
                                 kTopRun,          kChallenges,  kPromotions, kMissions,    kAdMeters,  kQuests,
                                 kUnclaimedQuests, kCollections, kCalendar,   kMail};

}  // namespace

// Subscribes first, then compares the declared rules with the named ones in both directions. A
// mismatch is only logged, so the remaining badges keep working.
void InGameNotificationsManager::SubscribeRules() {
    for (const BadgeRule::Declared& rule : BadgeRule::All()) {
        // Subscribing is optional: a rule without events is run by the gather pass or by name.
        if (rule.Subscribe != nullptr) rule.Subscribe(*this);
    }
    static const Log log{LogChannels::Engine("Badges", LogLevel::Error)};
    for (const std::string_view name : kNamedRules) {
        if (BadgeRule::Find(name) == nullptr)
            log.ErrorFormat("No feature declares the badge rule {0}; its badges are never made.", name);
    }
    for (const BadgeRule::Declared& rule : BadgeRule::All()) {
        // One way of being run is enough. A rule named Mail that is not gathered and has no events
        // still passes, because the name is in kNamedRules.
        if (rule.Gathered || rule.Subscribe != nullptr ||
            std::ranges::find(kNamedRules, rule.Name) != kNamedRules.end())
            continue;
        log.ErrorFormat(
            "The badge rule {0} has no place in the gather pass, no events and no caller; its badges are "
            "never made.",
            rule.Name);
    }
}

// This and the category tests below have the signature of Predicate, so they can be handed to
// RemoveAllNotifications as they are.
bool InGameNotificationsManager::OnlyAchievementsRelated(const Record& record) {
    return Only(record, &Helper::IsAchievementNotificationPath);
}

bool InGameNotificationsManager::OnlySeasonHuntRelated(const Record& record) {
    return Only(record, &Helper::IsSeasonHuntNotificationPath);
}

bool InGameNotificationsManager::OnlyStoreRelated(const Record& record) {
    return Only(record, &Helper::IsStoreNotificationPath);
}

bool InGameNotificationsManager::OnlyMailRelated(const Record& record) {
    return Only(record, &Helper::IsMailNotificationPath);
}

bool InGameNotificationsManager::OnlyCollectionRelated(const Record& record) {
    return Only(record, &Helper::IsCollectionNotificationPath);
}

bool InGameNotificationsManager::OnlyChallengeRelated(const Record& record) {
    return Only(record, &Helper::IsChallengeNotificationPath);
}

// Runs the collections rule, not the characters one; the outfit and its origin are dropped, as the
// rule takes only the manager.
void InGameNotificationsManager::HandleCharacterOwned(const CharacterOutfitIdentifier&, RewardOrigin) {
    HandleCollectionsNotifications();
}

void InGameNotificationsManager::HandleBoardOwned(const BoardUpgradeIdentifier&, RewardOrigin) {
    HandleCollectionsNotifications();
}

void InGameNotificationsManager::HandleItemClaimed(const std::string&, const CollectionItemInstance&) {
    HandleCollectionsNotifications();
}

// Clears out stale records and the store badges, then runs the gathered rules over what is left.
// The cleaning must come first: a store sweep after the loop would delete the badges that the
// rules have just added.
void InGameNotificationsManager::GatherNotifications() {
    // A time slot that opens or closes makes the game data be processed again, also while the boot has no profile
    // yet: a pass then would throw on the missing store. The profile's own announcement gathers later.
    if (!AppManagers::Profiles().Current()) return;
    // Set only after the profile check, so that the early return cannot leave broadcasts switched
    // off.
    _stopBroadcasting = true;
    // A rule that throws must not leave the badges mute for good.
    const ScopeExit resume([this] {
        _stopBroadcasting = false;
        // Bulk removal and adding do not save by themselves, so the changes of the pass are
        // announced here, also when a rule threw halfway.
        Store().NotifyChanges();
        // Set directly, so the next Update raises OnChange even when the pass altered nothing.
        _pendingNotifications = true;
    });
    // Read once, so that all records are judged against the same instant.
    const DateTime now = Now();
    // Records created later than now go as well, as can happen after the clock was set back. With
    // now at 10:00, one created at 10:05 is dropped and one created at exactly 10:00 stays unless
    // it has expired.
    RemoveAllNotifications(
        [now](const Record& record) { return !record || record->IsExpired(now) || record->CreationTime > now; });
    // Store badges do not carry over from one pass to the next: those that still apply must be
    // added again by a rule below, and the seen marks of the old records go with them.
    RemoveAllNotifications(&OnlyStoreRelated);
    // The order counts for a rule that sums up others through AllNotifications: it sees the
    // records that survived the cleaning and those of the rules before it, not those of later
    // ones.
    for (const BadgeRule::Declared& rule : BadgeRule::All()) {
        if (rule.Gathered) rule.Run(*this);
    }
}

// The name is the only link to the feature's rule, here and in the operations below, so a constant
// and the feature's declaration must change together.
void InGameNotificationsManager::AddAchievementNotifications() {
    BadgeRule::Run(kAchievements, *this);
}

void InGameNotificationsManager::AddCharacterNotifications() {
    BadgeRule::Run(kCharacters, *this);
}

void InGameNotificationsManager::AddBoardNotifications() {
    BadgeRule::Run(kBoards, *this);
}

// Calls the inventory directly, because a declared rule receives only the manager and could not be
// told which character to refresh.
void InGameNotificationsManager::RefreshNotifications(const AvailableCharacter& character) {
    InventoryBadges::Refresh(*this, character);
}

void InGameNotificationsManager::RefreshNotifications(const AvailableBoard& board) {
    InventoryBadges::Refresh(*this, board);
}

void InGameNotificationsManager::AddMeMainNotifications() {
    BadgeRule::Run(kMeSummaries, *this);
}

void InGameNotificationsManager::AddFreeLootboxNotifications() {
    BadgeRule::Run(kFreeGifts, *this);
}

void InGameNotificationsManager::AddSeasonHuntNotifications() {
    BadgeRule::Run(kSeasonHunt, *this);
}

void InGameNotificationsManager::RefreshTopRunNotification() {
    BadgeRule::Run(kTopRun, *this);
}

// Adapts the model's change event to the rule, which needs no model passed in.
void InGameNotificationsManager::OnTopRunModelChanged(ModelBase*) {
    RefreshTopRunNotification();
}

void InGameNotificationsManager::AddChallengesNotifications() {
    BadgeRule::Run(kChallenges, *this);
}

void InGameNotificationsManager::AddPromotionNotifications() {
    BadgeRule::Run(kPromotions, *this);
}

void InGameNotificationsManager::AddOrUpdateMissionsNotification() {
    BadgeRule::Run(kMissions, *this);
}

void InGameNotificationsManager::AddAdMetersClaimNotifications() {
    BadgeRule::Run(kAdMeters, *this);
}

void InGameNotificationsManager::AddAdMetersClaimNotifications(const std::string&) {
    AddAdMetersClaimNotifications();
}

void InGameNotificationsManager::HandleQuestNotifications() {
    BadgeRule::Run(kQuests, *this);
}

void InGameNotificationsManager::HandleUnclaimedQuestNotifications() {
    BadgeRule::Run(kUnclaimedQuests, *this);
}

void InGameNotificationsManager::HandleCollectionsNotifications() {
    BadgeRule::Run(kCollections, *this);
}

void InGameNotificationsManager::AddOrUpdateCalendarNotifications() {
    BadgeRule::Run(kCalendar, *this);
}

void InGameNotificationsManager::HandleOnMailsUpdated() {
    BadgeRule::Run(kMail, *this);
}

// The index is part of the path, so indices 0 and 1 make two separate records. Calling again with
// the same index while its badge is live only moves the expiration, and a seen mark stays. A badge
// added at 18:00 UTC lapses six hours later unless renewed.
void InGameNotificationsManager::AddMailNotification(int index) {
    AddOrUpdateNotification(Helper::MailNotificationPath(index), UINotificationType::Generic, Tomorrow());
}

}  // namespace Brantel::Vovezur
