/*
 * Ties the members of the old progress records to the keys under which they were stored. The keys
 * are fixed by profiles already written: a member may be renamed freely, but a changed key would
 * no longer find its value.
 */
#include "profile/legacy/profile_legacy_progress.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(ProfileLegacyMissions) {
    FIELD(CurrentMissionSet, "currentMissionSet");
    FIELD(ActiveMissions, "activeMissions");
    FIELD(IsCurrentSetCompletedOnceWithAds, "isCurrentSetCompletedOnceWithAds");
    FIELD(CurrentCompleteWithAdsMissionSetAt, "currentCompleteWithAdsMissionSetAt");
    FIELD(CurrentSkipWithAdsMission, "currentSkipWithAdsMission");
}

// The type is read as the plain number it was stored as; the migrator turns it into an id and
// checks its range.
DESCRIBE(ProfileLegacyAchievementState) {
    FIELD(Type, "type");
    FIELD(Progress, "progress");
    FIELD(Tier, "tier");
}

DESCRIBE(ProfileLegacyTrophyCase) {
    FIELD(TrophiesEarned, "trophiesEarned");
}

// The trophy case is stored inside this record, not beside it in the state.
DESCRIBE(ProfileLegacyAchievements) {
    FIELD(Achievements, "achievements");
    FIELD(TrophyCase, "trophyCase");
}

DESCRIBE(ProfileLegacyTopRun) {
    FIELD(HasUnclaimedTopRunReward, "hasUnclaimedTopRunReward");
    FIELD(CurrentCountry, "currentCountry");
    FIELD(NextCountry, "nextCountry");
    FIELD(CurrentScore, "currentScore");
}

DESCRIBE(ProfileLegacyTutorial) {
    FIELD(RunTutorialCompleted, "runTutorialCompleted");
    FIELD(TutorialCompletionTime, "tutorialCompletionTime");
    FIELD(HoverboardAllowed, "hoverboardAllowed");
    FIELD(FinalHoverboardNudgeShown, "finalHoverboardNudgeShown");
}

}  // namespace Brantel::Vovezur
