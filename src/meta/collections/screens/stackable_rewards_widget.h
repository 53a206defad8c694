#pragma once

#include <functional>
#include <vector>

#include "meta/collections/collection_model.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class SceneObject;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ButtonBase;
class ModularRewardWidget;
class NumberLocalized;
struct RewardTier;

/// One tier of the meter in little: its first reward, a "+n" for the others, and its claim while it can be had.
class StackableRewardsWidget final : public Component {
public:
    void SetData(const Shared<RewardTier>& tier, const MeterStateData* state, bool claimable,
                 std::function<void()> onClick);
    void Clear();

private:
    DESCRIBED(StackableRewardsWidget);

    void HandleClick();

    Ref<ButtonBase> _button;
    std::vector<Ref<Transform>> _containersRoot;
    std::vector<Ref<Transform>> _highlightsRoot;
    std::vector<Ref<ModularRewardWidget>> _visibleRewards;
    std::vector<Ref<NumberLocalized>> _stackedAmount;
    Ref<ButtonBase> _claimButton;
    Ref<SceneObject> _claimRoot;
    bool _showText = true;
    std::function<void()> _onClick;
};

}  // namespace Brantel::Vovezur
