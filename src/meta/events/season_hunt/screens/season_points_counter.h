#pragma once

#include "meta/widgets/flying_sprite_listener.h"

namespace Brantel::Vovezur {

/// The quest season's progress points, which the points that a claimed objective sends fly to and count up on.
class SeasonPointsCounter final : public FlyingSpriteCounter {
public:
    /// 0 while no profile is loaded.
    int GetCurrentAmount() const override;

private:
    DESCRIBED(SeasonPointsCounter);
};

}  // namespace Brantel::Vovezur
