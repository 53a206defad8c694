/*
 * Holds the missions, achievements, top run and tutorial as the old profile stored them, for the
 * migrator to convert. The initial values matter, as a field that the text does not fill is
 * converted with them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meta/progress/missions/missions_model.h"
#include "platform/base/date_time.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct ProfileLegacyMissions {
    int CurrentMissionSet = 0;
    std::vector<Shared<MissionEntry>> ActiveMissions;
    bool IsCurrentSetCompletedOnceWithAds = false;
    DateTime CurrentCompleteWithAdsMissionSetAt;
    // Starts at -1 and not at 0, and the migrator copies it unchanged.
    int CurrentSkipWithAdsMission = -1;
};

struct ProfileLegacyAchievementState {
    /// The achievement's number in that build's list.
    int Type = 0;
    // Progress and tier go over unchanged, and no range is checked at this point.
    int Progress = 0;
    int Tier = 0;
};

struct ProfileLegacyTrophyCase {
    std::vector<std::string> TrophiesEarned;
};

struct ProfileLegacyAchievements {
    std::vector<Shared<ProfileLegacyAchievementState>> Achievements;
    // Starts as an empty case, so without stored trophies the profile gets an empty trophies
    // model.
    Shared<ProfileLegacyTrophyCase> TrophyCase = MakeShared<ProfileLegacyTrophyCase>();
};

struct ProfileLegacyTopRun {
    bool HasUnclaimedTopRunReward = false;
    std::string CurrentCountry;
    std::string NextCountry;
    int64_t CurrentScore = 0;
};

struct ProfileLegacyTutorial {
    bool RunTutorialCompleted = false;
    DateTime TutorialCompletionTime;
    bool HoverboardAllowed = false;
    bool FinalHoverboardNudgeShown = false;
};

}  // namespace Brantel::Vovezur
