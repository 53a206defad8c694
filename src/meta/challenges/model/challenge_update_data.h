#pragma once

#include <string>

#include "meta/challenges/data/challenge_data.h"
#include "meta/rewards/reward_state.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// The prize of one stage, for the stages indicator.
struct StagedRewardGroup {
    int StageNumber() const { return GroupId + 1; }

    Shared<RewardItemData> Reward;
    bool WasAvailable = false;
    int GroupId = 0;
};

/// What changed in a challenge: the payload of `ChallengeManager::OnChallengeUpdated`.
struct ChallengeUpdateData {
    std::string ChallengeID;
    Vovezur::RewardState RewardState = Vovezur::RewardState::Locked;
    int TierIndex = 0;
    bool IsEliteTier = false;
};

struct UpcomingChallengeInfo {
    Shared<ChallengeData> Data;
    DateTime NextStartTime;
};

}  // namespace Brantel::Vovezur
