// How check-views and open-view open the challenge popups that need a state info.

#include "meta/challenges/challenge_info.h"
#include "meta/challenges/screens/popups/challenge_ad_reward_slice.h"
#include "meta/challenges/screens/popups/challenge_popup_state_info.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "tests/play/view_sample.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

const ViewSample kChallengeStarted("ui_challenge_started_popup_view", []() -> Shared<StateInfo> {
    auto info = MakeShared<ChallengePopupStateInfo>();
    info->ChallengeId = "city_tour";
    return info;
});

// The city tour, as the travel widget opens it once its every stage is claimed.
const ViewSample kChallengeCompleted("ui_challenge_completed_popup_view", []() -> Shared<StateInfo> {
    auto info = MakeShared<ChallengePopupStateInfo>();
    info->ChallengeId = "city_tour";
    return info;
});

// A tier of two rewards, tripled for a video.
const ViewSample kChallengeAdReward("ui_challenge_ad_reward_popup_view", []() -> Shared<StateInfo> {
    auto info = MakeShared<ChallengeAdrewardStateInfo>();
    for (const auto& [currency, amount] : {std::pair{CurrencyType::Coins, 750}, std::pair{CurrencyType::Keys, 2}}) {
        auto reward = MakeShared<RewardWithFallback>();
        reward->Reward = RewardItemData::FromCurrency(currency, amount);
        info->Rewards.push_back(reward);
    }
    info->Multiplier = 3;
    return info;
});

// The city tour's page, with its paid entry and its coin part.
const ViewSample kChallengeInfo("ui_challenge_info_popup_view", []() -> Shared<StateInfo> {
    auto info = MakeShared<ChallengeStateInfo>();
    info->ChallengeID = "dailyChallenge";
    info->RelatedChallengeKind = ChallengeKind::Meter;
    return info;
});

}  // namespace
}  // namespace Brantel::Testing
