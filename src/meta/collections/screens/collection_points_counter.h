#pragma once

#include "meta/widgets/flying_sprite_listener.h"

namespace Brantel::Vovezur {

/// The amount of collection points that flying points land on.
class CollectionPointsCounter final : public FlyingSpriteCounter {
public:
    int GetCurrentAmount() const override;

private:
    DESCRIBED(CollectionPointsCounter);
};

}  // namespace Brantel::Vovezur
