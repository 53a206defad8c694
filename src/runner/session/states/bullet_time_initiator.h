#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Slows the game for the hoverboard tutorial, when a scene or animation event calls `StartBulletTime`.
class BulletTimeInitiator : public Component {
    DESCRIBED(BulletTimeInitiator);

public:
    /// Ramps the hoverboard tutorial's factor to the target over the duration, in real time.
    void StartBulletTime();

private:
    float _timeScaleTarget = 1;
    float _duration = 0;
};

}  // namespace Brantel::Vovezur
