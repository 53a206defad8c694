#pragma once

#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/base/shared.h"

// A container of the modular reward widget, for one kind of reward. Every name is a text function, so that it follows a
// change of language.

namespace Brantel::Vovezur {

class ImageLoader;

/// A character's or a board's picture, with a silhouette while it has none.
class NonConsumableRewardContainer2D final : public ModularRewardContainer {
public:
    static constexpr auto CharacterFallbackImage = "silhouette_default";
    static constexpr auto BoardFallbackImage = "board_default_silhouette";

    void SetData(Shared<RewardItemData> reward) override;

private:
    DESCRIBED(NonConsumableRewardContainer2D);

    Ref<ImageLoader> _iconLoader;
    bool _loadLowRes = true;
};

}  // namespace Brantel::Vovezur
