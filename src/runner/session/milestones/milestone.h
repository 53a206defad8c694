#pragma once

#include <cstdint>
#include <string>

#include "meta/challenges/milestone_display_data.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct MetaPlayer;

enum class MilestoneType { None = 0, TopRun = 1, Leaderboard = 2, ScoreMilestone = 3, CoinsMilestone = 4 };

/// One goal of a run: a rival's score, or a challenge tier. Built fresh for each run by its producer; never stored.
struct Milestone {
    /// Throws `ArgumentOutOfRangeException` for a parameter outside the enumeration.
    void SetTypeFromParameter();
    /// What one unit of the target is worth in points: for `Coins` the coins' conversion rate times the base
    /// multiplier, else 1.
    float ConvertionRate() const;
    /// The target on the points scale, for ordering only.
    int64_t ConvertedTarget() const;

    /// The rival; null for a challenge.
    Shared<MetaPlayer> Player;
    bool IsBeaten = false;
    /// Breaks ties between equal targets.
    int Priority = 0;
    int64_t Target = 0;
    /// Earned towards the goal before this run.
    int64_t Base = 0;
    bool ShowScore = true;
    Shared<MilestoneDisplayData> DisplayData;
    Vovezur::MilestoneType MilestoneType = Vovezur::MilestoneType::None;
    std::string ChallengeID;
    ChallengeSuccessParameter SuccessParameter = ChallengeSuccessParameter::Score;
    ChallengeSuccessBehaviour SuccessBehaviour = ChallengeSuccessBehaviour::SingleRun;
};

}  // namespace Brantel::Vovezur
