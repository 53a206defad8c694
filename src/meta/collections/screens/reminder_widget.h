#pragma once

#include <functional>

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class SceneObject;
}

namespace Brantel::Vovezur {

class ButtonBase;
class ModularRewardWidget;
struct RewardItemData;

/// Points at a special tier of the meter that lies above what the list shows.
class ReminderWidget final : public Component {
public:
    void Show();
    void Hide();
    void SetRewardItemData(Shared<RewardItemData> reward);
    void SetOnClick(std::function<void()> onClick);
    void RemoveOnClick();
    void HandleClick();
    const Ref<ModularRewardWidget>& RewardWidget() const { return _rewardWidget; }

private:
    DESCRIBED(ReminderWidget);

    Ref<ButtonBase> _button;
    Ref<ModularRewardWidget> _rewardWidget;
    Ref<SceneObject> _root;
};

}  // namespace Brantel::Vovezur
