#include "meta/rewards/reward_feedback_steps.h"

#include "app/app_managers.h"
#include "meta/rewards/rewards_manager.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

void ShowRewardViewUIFeedback::Execute() {
    // Nothing to show: done at once, so that the next step starts in this same call.
    if (!_rewards.HasEntries()) {
        _rewards.Dismiss();
        return Terminate();
    }
    _rewards.ShowAsRewardView({this, &UIEnqueueFeedback::Terminate});
}

void ShowRewardViewsUIFeedback::Execute() {
    const DerivedRewardResponse rewards = AppManagers::Rewards().OpenAllLootboxesAndGetRewards(/*reportAction=*/true);
    if (!rewards.HasEntries()) {
        rewards.Dismiss();
        return Terminate();
    }
    rewards.ShowAsRewardView({this, &ShowRewardViewsUIFeedback::OnLastViewClosed});
}

void ShowRewardViewsUIFeedback::OnLastViewClosed() {
    Terminate();
    NavigationManager::QueueGoBack();
}

}  // namespace Brantel::Vovezur
