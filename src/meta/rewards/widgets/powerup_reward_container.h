#pragma once

#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

// A container of the modular reward widget, for one kind of reward. Every name is a text function, so that it follows a
// change of language.

namespace Brantel::Vovezur {

class ImageLoader;

/// A power-up, by the icon of its id.
class PowerupRewardContainer final : public ModularRewardContainer {
public:
    void SetData(Shared<RewardItemData> reward) override;
    void Cleanup() override;

private:
    DESCRIBED(PowerupRewardContainer);

    Ref<ImageLoader> _iconLoader;
};

}  // namespace Brantel::Vovezur
