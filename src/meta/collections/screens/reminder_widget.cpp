/*
 * Shows and hides a pointer to one reward: callers fill it with a reward and a click callback, and
 * both ways of closing it empty the reward widget before the root goes inactive.
 */
#include "meta/collections/screens/reminder_widget.h"

#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

DESCRIBE(ReminderWidget) {
    FIELD(_button);
    FIELD(_rewardWidget);
    FIELD(_root);
    METHOD(HandleClick);
}

// The reminder.

void ReminderWidget::Show() {
    _root->SetActive(true);
}

void ReminderWidget::Hide() {
    _rewardWidget->Cleanup();
    _root->SetActive(false);
}

void ReminderWidget::SetRewardItemData(Shared<RewardItemData> reward) {
    _rewardWidget->SetData(std::move(reward));
}

void ReminderWidget::SetOnClick(std::function<void()> onClick) {
    _button->OnClick.Add(this, [callback = std::move(onClick)] { callback(); });
}

// Removes by owner, so it takes off what SetOnClick added for this widget and needs no handle to
// the callback.
void ReminderWidget::RemoveOnClick() {
    _button->OnClick.RemoveAll(this);
}

void ReminderWidget::HandleClick() {
    _rewardWidget->Cleanup();
    _root->SetActive(false);
}

}  // namespace Brantel::Vovezur
