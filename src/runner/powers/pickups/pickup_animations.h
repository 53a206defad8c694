#pragma once

#include <vector>

#include "core/events/event_id.h"
#include "platform/base/curve.h"
#include "platform/scene/component.h"

namespace Brantel {
class Animator;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// The sparkle on the runner for each coin.
class PickupAnimation : public Component {
private:
    DESCRIBED(PickupAnimation);
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    void StartAnimation();

    float _curvEvaluationSpeed = 1;
    /// The scale, over a time from 0 to 1.
    KeyframeCurve _curve;
    Ref<Transform> _graphics;
    /// 1 or more while idle.
    float _evalTime = 1;
    /// The scale last set.
    Vector3 _targetScale{0, 0, 0};
    /// Of the graphics; only the roll changes.
    Vector3 _randomRotaton{0, 0, 0};
};

/// The flash on the runner for a power-up.
class PowerupPickupAnimation : public Component {
public:
    void StartAnimation();

private:
    DESCRIBED(PowerupPickupAnimation);
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<EventId> _powerupPickupEventIds;
    Ref<Animator> _animator;
    Ref<Transform> _graphics;
};

}  // namespace Brantel::Vovezur
