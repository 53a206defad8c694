#pragma once

#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

// A container of the modular reward widget, for one kind of reward. Every name is a text function, so that it follows a
// change of language.

namespace Brantel::Vovezur {

class ButtonBase;

/// A loot box, with a button that lists what it may hold.
class LootBoxRewardContainer final : public ModularRewardContainer3D {
public:
    void SetData(Shared<RewardItemData> reward) override;

private:
    DESCRIBED(LootBoxRewardContainer);

    void OnDestroyed() override;

    bool _showText = true;
    Ref<ButtonBase> _infoButton;
};

}  // namespace Brantel::Vovezur
