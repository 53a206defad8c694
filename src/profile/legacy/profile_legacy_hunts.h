/*
 * Plain records of the season, word and character hunts as the earlier profile held them, with no
 * logic of their own. Numbers start at 0, flags at false and the reward status at None, so a
 * partly filled record still has defined values.
 */
#pragma once

#include <string>
#include <vector>

#include "messaging/notifications/in_game_notification.h"
#include "meta/events/season_hunt/season_hunt_model.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct ProfileLegacySeasonHuntRewardState {
    int TierIndex = 0;
    SeasonRewardStatus MainRewardStatus = SeasonRewardStatus::None;
};

struct ProfileLegacySeasonHunt {
    int TokensPickedUpThisSeason = 0;
    std::string ThisSeasonTimeSlotId;
    // Held by pointer, so an entry can be null.
    std::vector<Shared<ProfileLegacySeasonHuntRewardState>> RewardsThisSeason;
    bool ShownNewSeasonPopup = false;
};

struct ProfileLegacyWordHunt {
    int LastCheckedWordIndex = 0;
    int CurrentStreak = 0;
    int CurrentLetterIndex = 0;
};

struct ProfileLegacyCharacterHunt {
    int CurrentOccurrence = 0;
    int CurrentWordIndex = 0;
    int CurrentLetterIndex = 0;
    bool HasCompletedPreviousCharacter = false;
    std::vector<int> PendingCharacterRewards;
};

}  // namespace Brantel::Vovezur
