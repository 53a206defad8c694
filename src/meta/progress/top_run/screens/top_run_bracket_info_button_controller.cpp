/*
 * Keeps a copy of one bracket's data and builds a fresh tooltip from it on each press. The id of
 * the last tooltip shown is kept so that the next press or the button's destruction can take it
 * down.
 */
#include "meta/progress/top_run/screens/top_run_bracket_info_button_controller.h"

#include "app/app_managers.h"
#include "meta/progress/top_run/screens/top_run_bracket_reward_tooltip.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/tooltips/tooltip_types.h"

namespace Brantel::Vovezur {

DESCRIBE(TopRunBracketInfoButtonController) {
    METHOD(ButtonClicked);
}

void TopRunBracketInfoButtonController::SetData(std::string nameKey, int64_t entryScore, int maxUsers,
                                                RewardList rewards, Ref<SceneObject> container) {
    // Has to come before the rewards are moved from below. A bracket without rewards hides its
    // button, and a later call with rewards brings it back.
    GetObject().SetActive(!rewards.empty());
    _nameKey = std::move(nameKey);
    _entryScore = entryScore;
    _maxUsers = maxUsers;
    _rewards = std::move(rewards);
    _container = container;
}

void TopRunBracketInfoButtonController::ButtonClicked() {
    if (_rewards.empty()) return;
    auto data = MakeShared<TopRunRewardsTooltipData>();
    data->Rewards = _rewards;
    data->BracketNameKey = _nameKey;
    data->ThreshHold = _entryScore;
    data->MaxUsers = _maxUsers;
    // Without this, a second press would ask for another tooltip while the first could still be
    // up.
    if (_tooltipId) AppManagers::Tooltips().HideTooltip(*_tooltipId);
    _tooltipId = AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::TopRunBracketReward, &GetObject(),
                                                          _container, data);
}

void TopRunBracketInfoButtonController::OnDestroyed() {
    if (_tooltipId && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(*_tooltipId);
}

}  // namespace Brantel::Vovezur
