#pragma once

#include <string>
#include <vector>

#include "meta/challenges/milestone_display_data.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct EliteRewardTier;

enum class EliteChallengeUnlockType { Tier = 0, Score = 1, MultipliedScore = 2 };

/// A harder part of a set entry that a player joins once the main score reaches it.
struct EliteChallenge {
    const std::string& JsonKey() const { return Id; }

    std::string Id;
    std::string ReviveHint;
    Shared<MilestoneDisplayData> MilestoneDisplayData;
    EliteChallengeUnlockType UnlockingType = EliteChallengeUnlockType::Tier;
    /// A tier index, a score, or a score that the player's multiplier scales, by `UnlockingType`.
    int UnlockingValue = 0;
    /// Below 1: none.
    int RequiredScoreRounding = 0;
    /// The range of the day's factor on the tiers' requirements.
    float RequiredScoreMultiplierMin = 0;
    float RequiredScoreMultiplierMax = 0;
    std::vector<Shared<EliteRewardTier>> Tiers;
};

}  // namespace Brantel::Vovezur
