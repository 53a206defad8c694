#include "meta/rewards/reward_feedback_steps.h"

#include "app/app_managers.h"
#include "meta/rewards/rewards_manager.h"
#include "ui/navigation/navigation_manager.h"

namespace Brantel::Vovezur {

void ShowRewardViewUIFeedback::Execute() {
    _rewards.ShowAsRewardView({this, &UIEnqueueFeedback::Terminate});
}

void ShowRewardViewsUIFeedback::Execute() {
    const DerivedRewardResponse rewards = AppManagers::Rewards().OpenAllLootboxesAndGetRewards(/*reportAction=*/true);
    if (!rewards.HasEntries()) return Terminate();
    rewards.ShowAsRewardView({this, &ShowRewardViewsUIFeedback::OnLastViewClosed});
}

void ShowRewardViewsUIFeedback::OnLastViewClosed() {
    Terminate();
    NavigationManager::QueueGoBack();
}

}  // namespace Brantel::Vovezur
