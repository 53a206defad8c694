// The quests' badges: new entries since the player last looked, each claimable section of a running set, and the
// progress meter's reward. None expires. The quest manager runs the unclaimed part itself after claims and progress.

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "core/time/vovezur_time.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/progress/quests/quest_data_collection.h"
#include "meta/progress/quests/quest_model.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {
namespace {

using Helper = InGameNotificationsHelper;

// With quest data missing or switched off, the whole quest category is cleared and the function
// returns early, so neither the new-entries badge nor the unclaimed ones are set from here. The
// checks run from the outermost pointer inwards because each one guards the next dereference.
void RefreshQuestBadges(InGameNotificationsManager& badges) {
    const Shared<VovezurGameData> data = GameDataManager::Instance().DataObject();
    if (!data || !data->Quests || !data->Quests->GlobalData || !data->Quests->GlobalData->Enabled) {
        badges.ClearNotifications(Helper::CategoryQuests);
        return;
    }
    const Shared<QuestModel>& quests = AppManagers::Profiles().Current()->Quests;
    if (!quests) return;
    // The comparison is strict: a refresh at 10:00 with the last access at 09:00 shows the badge,
    // and an access at 10:00 or later removes it.
    if (quests->IsActive(badges.Now()) && quests->LastRefreshDate > quests->LastAccessDate) {
        badges.AddOrUpdateNotification(Helper::QuestNewEntriesNotification(), UINotificationType::Generic,
                                       VovezurTime::MaxValueUTC);
    } else {
        badges.RemoveNotification(Helper::QuestNewEntriesNotification(), UINotificationType::Generic);
    }
    badges.HandleUnclaimedQuestNotifications();
}

// Every section in the model gets its badge either set or removed on each run, so a section that
// has just been claimed loses its badge without separate clean-up. One reading of the time serves
// the whole loop, so all sections are judged at the same moment.
void RefreshUnclaimedQuestBadges(InGameNotificationsManager& badges) {
    const Shared<QuestModel>& quests = AppManagers::Profiles().Current()->Quests;
    if (!quests) return;
    const DateTime now = badges.Now();
    for (const auto& [id, section] : quests->QuestInstances) {
        const std::string path = Helper::QuestUnclaimedNotification(id);
        // A null section falls through to the removal. The order matters, as the null test
        // protects the two calls after it.
        if (section && section->IsClaimable() && section->IsActiveSetRunning(now)) {
            badges.AddOrUpdateNotification(path, UINotificationType::Generic, VovezurTime::MaxValueUTC);
        } else {
            badges.RemoveNotification(path, UINotificationType::Generic);
        }
    }
    // The meter's badge depends on the progress rewards alone, so it can show while no section has
    // anything to claim.
    if (quests->AreProgressRewardsClaimable()) {
        badges.AddOrUpdateNotification(Helper::QuestUnclaimedMeterNotification(), UINotificationType::Generic,
                                       VovezurTime::MaxValueUTC);
    } else {
        badges.RemoveNotification(Helper::QuestUnclaimedMeterNotification(), UINotificationType::Generic);
    }
}

const BadgeRule kQuestBadges("Quests", 120, &RefreshQuestBadges);
const BadgeRule kUnclaimedQuestBadges("UnclaimedQuests", &RefreshUnclaimedQuestBadges);

}  // namespace
}  // namespace Brantel::Vovezur
