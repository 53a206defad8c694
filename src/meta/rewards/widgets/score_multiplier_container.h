#pragma once

#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

// A container of the modular reward widget, for one kind of reward. Every name is a text function, so that it follows a
// change of language.

namespace Brantel::Vovezur {

class ImageLoader;

/// A score multiplier: "+3".
class ScoreMultiplierContainer final : public ModularRewardContainer {
public:
    static constexpr auto IconId = "Icon_ScoreMultiplier";

    void SetData(Shared<RewardItemData> reward) override;

private:
    DESCRIBED(ScoreMultiplierContainer);

    Ref<ImageLoader> _iconLoader;
};

}  // namespace Brantel::Vovezur
