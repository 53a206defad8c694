#include "meta/events/hunts/screens/word_hunt_panel.h"

#include <algorithm>

#include "app/app_managers.h"
#include "meta/events/hunts/screens/word_hunt_day_reward_widget.h"
#include "meta/events/hunts/screens/word_hunt_state_widget.h"
#include "meta/events/hunts/word_hunt_manager.h"
#include "meta/events/hunts/word_hunt_model.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/describe.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"

namespace Brantel::Vovezur {

DESCRIBE(WordHuntPanel) {
    FIELD(_stateWidget);
    FIELD(_dayRewardWidgets);
}

namespace {

Shared<WordHuntModel> CurrentWordHuntModel() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile ? profile->WordHunt : nullptr;
}

}  // namespace

// The tab.

void WordHuntPanel::GetRewardStates(int streak, int rewardCount, bool done, int index, bool& isCurrent,
                                    bool& collected) {
    const int current = std::min(streak - (done ? 1 : 0), rewardCount - 1);
    if (index == rewardCount - 1) {
        // The last day stands for every day from it on: collected only once today's word is done. It is the current
        // day, and can be collected, only once the streak has reached it: marked current whatever the streak, it would
        // light up beside the real current day, and the player would see two days of the week as today; collected on
        // any day whose word is done, a streak of three would show the week's last reward as already won.
        isCurrent = current == rewardCount - 1;
        collected = done && isCurrent;
        return;
    }
    isCurrent = index == current;
    collected = index < streak;
}

void WordHuntPanel::OnEnabled() {
    TabbedPanel::OnEnabled();
    WordHuntManager& hunt = AppManagers::WordHunt();
    hunt.Refresh();
    const Shared<WordHuntModel> model = CurrentWordHuntModel();
    if (!model) return;
    _stateWidget->SetData(model, &hunt.WordHuntInstance);
    const std::vector<Shared<RewardItemData>>& rewards = hunt.GetWordHuntRewards();
    const int count = static_cast<int>(rewards.size());
    const bool done = hunt.HasCompletedHunt();
    for (int i = 0; i < count && i < std::ssize(_dayRewardWidgets); ++i) {
        const Ref<WordHuntDayRewardWidget>& widget = _dayRewardWidgets[static_cast<size_t>(i)];
        if (!widget) continue;
        widget->SetData(rewards[static_cast<size_t>(i)], i + 1, i == count - 1);
        bool isCurrent = false;
        bool collected = false;
        GetRewardStates(model->CurrentStreak, count, done, i, isCurrent, collected);
        widget->SetRewardStatus(isCurrent, collected);
    }
}

}  // namespace Brantel::Vovezur
