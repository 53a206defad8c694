/*
 * Holds what a bracket's tooltip needs between the handover of the data and the press that shows
 * it.
 */
#pragma once

#include <optional>
#include <string>

#include "meta/rewards/reward_item_data.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Opens the bracket's tooltip.
class TopRunBracketInfoButtonController final : public Component {
public:
    void SetData(std::string nameKey, int64_t entryScore, int maxUsers, RewardList rewards, Ref<SceneObject> container);
    /// Content binds it.
    void ButtonClicked();

private:
    DESCRIBED(TopRunBracketInfoButtonController);

    void OnDestroyed() override;

    std::string _nameKey;
    int64_t _entryScore = 0;
    int _maxUsers = 0;
    RewardList _rewards;
    Ref<SceneObject> _container;
    // Empty until the first press. It is not cleared afterwards, so it may name a tooltip that has
    // closed.
    std::optional<int> _tooltipId;
};

}  // namespace Brantel::Vovezur
