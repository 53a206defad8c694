#pragma once

#include <string>
#include <vector>

#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/data/challenge_set.h"
#include "meta/challenges/data/elite_challenge.h"
#include "meta/challenges/data/reward_tier.h"
#include "meta/challenges/milestone_display_data.h"
#include "platform/base/date_time.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct RequirementsCollection;
struct RewardTier;
struct TimeSlotData;

/// One scheduled run of a challenge, with its tiers.
struct ChallengeSetEntry {
    const std::string& JsonKey() const { return ID; }
    /// Null without one.
    Shared<Vovezur::EliteChallenge> EliteChallenge() const;
    TimeSpan Duration() const { return TimeSpan::FromHours(DurationHours); }

    std::string ID;
    std::string EliteChallengeId;
    std::string RuleSetId;
    ChallengeSuccessParameter SuccessParameter = ChallengeSuccessParameter::Score;
    ChallengeSuccessBehaviour SuccessBehaviour = ChallengeSuccessBehaviour::SingleRun;
    /// In ascending order of requirement: the last tier of a stage is its highest.
    std::vector<Shared<RewardTier>> RewardTiers;
    int DurationHours = 24;
    /// Hours after the start from which stage i may be left for stage i + 1.
    std::vector<int> GroupRewardUnlockOffset;
    Shared<Vovezur::ParticipationCost> ParticipationCost;
    Shared<RequirementsCollection> ParticipationRequirement;
};

/// The entries that run one after the other from each start of a time slot.
struct ChallengeSet {
    ChallengeSet();

    /// Null for an unknown slot.
    Shared<TimeSlotData> TimeSlot() const;
    const std::vector<Shared<ChallengeSetEntry>>& Challenges() const;
    /// The entry that covers `date`, with its start; null once all have passed (then `start` is the end of the last).
    Shared<ChallengeSetEntry> GetChallengeEntry(DateTime date, DateTime& start) const;
    /// The start of the slot's occurrence of the present plus the hours of all entries.
    DateTime GetEndDate() const;
    DateTime GetEndDate(DateTime now) const;

    std::string TimeSlotId;
    std::vector<std::string> ChallengesIds;
    /// Carried; the entry's own requirement counts.
    Shared<RequirementsCollection> Participation;

private:
    std::string _referenceKey;
};

}  // namespace Brantel::Vovezur
