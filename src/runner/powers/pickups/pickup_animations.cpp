/*
 * Pickup events start short effects on the runner. The coin effect is driven by hand: an event
 * resets its clock, and each update scales the graphics along a curve until the clock reaches 1.
 * The power-up effect only rolls its graphics and leaves the rest to an animator.
 */
#include "runner/powers/pickups/pickup_animations.h"

#include "core/events/event_provider.h"
#include "core/time/vovezur_time.h"
#include "platform/animation/animator.h"
#include "platform/base/describe.h"
#include "platform/base/random.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

namespace {

/// The greatest roll of a coin's sparkle, and the full turn that a power-up's flash may take, in degrees.
constexpr float kSparkleMaxRoll = 359;
constexpr float kFullTurn = 360;

void RollAtRandom(Transform& graphics, float maxDegrees) {
    graphics.SetEulerAngles({0, 0, GlobalRandom().Range(0.0f, maxDegrees)});
}

}  // namespace

DESCRIBE(PickupAnimation) {
    FIELD(_curvEvaluationSpeed);
    FIELD(_curve);
    FIELD(_graphics);
}

DESCRIBE(PowerupPickupAnimation) {
    FIELD(_powerupPickupEventIds);
    FIELD(_animator);
    FIELD(_graphics);
}

void PickupAnimation::OnEnabled() {
    EventProvider::Pickups_Coin.AddListener(this, &PickupAnimation::StartAnimation);
}

void PickupAnimation::OnDisabled() {
    EventProvider::Pickups_Coin.RemoveListeners(this);
}

void PickupAnimation::StartAnimation() {
    // A coin taken while the sparkle is still playing restarts it from the beginning, with a new
    // roll.
    _evalTime = 0;
    _targetScale = Math::kZero;
    _graphics->SetLocalScale(_targetScale);
    _randomRotaton.z = GlobalRandom().Range(0.0f, kSparkleMaxRoll);
    _graphics->SetEulerAngles(_randomRotaton);
}

void PickupAnimation::OnUpdate() {
    if (_evalTime >= 1) {
        // The first update after the end hides the graphics, and later ones stop here without
        // touching the transform.
        if (_targetScale == Math::kZero) return;
        _targetScale = Math::kZero;
        return _graphics->SetLocalScale(_targetScale);
    }
    _targetScale = Math::kOne * _curve.Evaluate(_evalTime);
    _graphics->SetLocalScale(_targetScale);
    // The curve is sampled before the clock advances, so its value at 0 is shown first. A speed of
    // 4 ends the sparkle after about 0.25 seconds.
    _evalTime += _curvEvaluationSpeed * VovezurTime::deltaTime;
}

void PowerupPickupAnimation::OnEnabled() {
    for (const EventId id : _powerupPickupEventIds) {
        EventProvider::TryAddListener(id, VovezurDelegate(this, &PowerupPickupAnimation::StartAnimation));
    }
}

void PowerupPickupAnimation::OnDisabled() {
    for (const EventId id : _powerupPickupEventIds) {
        // The delegate must name the same object and method as in OnEnabled to match the listener
        // added there.
        EventProvider::TryRemoveListener(id, VovezurDelegate(this, &PowerupPickupAnimation::StartAnimation));
    }
}

void PowerupPickupAnimation::StartAnimation() {
    RollAtRandom(*_graphics, kFullTurn);
    _animator->SetTrigger("Play");
}

}  // namespace Brantel::Vovezur
