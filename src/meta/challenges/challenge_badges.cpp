// The challenges' badges: a new daily event, challenges about to go, challenges newly open to the player, and each
// challenge that waits on the player (an exclusive or elite reward to claim, an elite round to join).

#include <unordered_set>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "messaging/notifications/badge_rule.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/challenge_model.h"
#include "meta/events/live/live_event_data.h"
#include "meta/events/live/live_events_manager.h"
#include "meta/progress/score_multiplier_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/seen/ui_seen_model.h"

namespace Brantel::Vovezur {
namespace {

using Helper = InGameNotificationsHelper;

// Rebuilds the challenge badges from the current state: the old ones go first, then each condition
// that still holds adds its own again. It dereferences the current profile, so one must be loaded.
void RefreshChallengeBadges(InGameNotificationsManager& badges) {
    badges.RemoveAllNotifications(&InGameNotificationsManager::OnlyChallengeRelated);
    ProfileModel& profile = *AppManagers::Profiles().Current();
    const LiveEventInstance* daily = AppManagers::LiveEvents().GetActiveDailyEvent();
    // Without the seen-state no badge is added, as there is nothing to compare the event's id
    // with.
    if (daily != nullptr && profile.UISeen && daily->EventId != profile.UISeen->LastSeenDailyEvent) {
        badges.AddOrUpdateNotification(Helper::NewDailyEventNotification(), UINotificationType::Generic,
                                       badges.Tomorrow());
    }
    if (const Shared<ChallengeModel>& model = profile.Challenge; model && !model->ChallengeSunsets.empty()) {
        // The date is counted from the client's current UTC day, not from the moment: on 10 March
        // it is 12 March.
        badges.AddOrUpdateNotification(Helper::ChallengeInSunset(), UINotificationType::Generic,
                                       AppCore::Time().ClientUTCToday() + TimeSpan::FromDays(2));
    }
    ChallengeManager& challenges = AppManagers::Challenges();
    const std::vector<Shared<ChallengeInstanceData>> all = challenges.GetAllChallenges();
    std::unordered_set<std::string> related;
    // A pass of its own, because a related challenge may stand in the list before the one that
    // names it.
    for (const Shared<ChallengeInstanceData>& challenge : all) {
        if (challenge && !challenge->RelatedChallenge.empty()) related.insert(challenge->RelatedChallenge);
    }
    for (const Shared<ChallengeInstanceData>& challenge : all) {
        if (!challenge) continue;
        const std::string& id = challenge->ChallengeID;
        // A challenge that another one names as related gets no badge of its own for being new; it
        // must also be open to the player, running and not yet seen.
        if (challenge->AccessRequirementsMet() && challenges.IsRunning(*challenge) && !related.contains(id) &&
            !challenge->MarkAsSeen) {
            badges.AddOrUpdateNotification(Helper::NewChallengeAccessNotification(id), UINotificationType::Generic,
                                           challenge->EndDate);
        }
        const bool exclusive = challenge->HasUnclaimedExclusiveReward();
        Shared<ChallengeInstanceData> parent;
        // When a challenge and its parent both hold an unclaimed exclusive reward, the parent's
        // badge stands for both.
        if (exclusive && challenges.IsRelatedChallenge(id, parent) && parent && parent->HasUnclaimedExclusiveReward()) {
            continue;
        }
        // An exclusive reward counts at once, an elite reward only after the challenge has stopped
        // running, and an elite round as soon as the player is eligible to join.
        const bool actionNeeded = exclusive ||
                                  (challenge->HasUnclaimedEliteReward() && !challenges.IsRunning(*challenge)) ||
                                  challenges.GetEliteChallengeStatus(*challenge) == EliteChallengeStatus::Eligible;
        if (actionNeeded) {
            badges.AddOrUpdateNotification(Helper::ChallengeActionPath(id), UINotificationType::Generic,
                                           challenge->EndDate, false);
        } else {
            badges.RemoveNotification(Helper::ChallengeActionPath(id), UINotificationType::Generic);
        }
    }
}

// Several events lead to the same refresh, each registered with the badges manager as the
// listener.
void SubscribeChallengeBadges(InGameNotificationsManager& badges) {
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(
        &badges, &InGameNotificationsManager::AddChallengesNotifications);
    ChallengeManager& challenges = AppManagers::Challenges();
    challenges.OnEliteChallengeJoined.Add(
        &badges, [&badges](const Shared<ChallengeInstanceData>&) { badges.AddChallengesNotifications(); });
    challenges.OnUpdateChallengeNotifications.Add(&badges, &InGameNotificationsManager::AddChallengesNotifications);
}

// Constructed during static initialisation. The constructor merely receives the two functions
// here; the managers they use are reached when they are called.
const BadgeRule kChallengeBadges("Challenges", 80, &RefreshChallengeBadges, &SubscribeChallengeBadges);

}  // namespace
}  // namespace Brantel::Vovezur
