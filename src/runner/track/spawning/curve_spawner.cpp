/*
 * Places a row of pickups along a height curve and, where asked, keeps them on it while the
 * runner's speed changes. Spawn stores the motor first, because the item count and the positions
 * read the speed modifier through it, and then steps t evenly from 0 to 1. Items that must follow
 * later changes are handed the spawner and their t, and work out their place again from the same
 * curve function on a speed event.
 */
#include "runner/track/spawning/curve_spawner.h"

#include <fmt/core.h>

#include "core/events/event_provider.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/powers/pickups/pickup.h"

namespace Brantel::Vovezur {

DESCRIBE(Curve) {
    FIELD(_animationCurve);
    FIELD(_zScale);
    FIELD(_yScale);
    FIELD(_fixedLengthOffset);
}

DESCRIBE(CurveSpawner) {
    FIELD(_curve, RequiredInContent());
    FIELD(_baseNumItems);
    FIELD(_scaleWithSpeed);
    FIELD(_repositionWithSpeed);
    FIELD(_scaleT);
    FIELD(_isInAir);
}

DESCRIBE(CurveItemRepositioner) {}

Vector3 Curve::SpeedScaledPosition(float t, float scaleT, float speedModifier) const {
    // At a modifier of 1, start cancels out and z is the plain position over the full width. With
    // a z-scale of 10, a fixed length of 2 and scaleT 0.5, start is 0, so the end at t = 1 lies at
    // 1 + 5 = 6, and at 1 + 10 = 11 for a modifier of 2.
    const float start = CurveScaleStartZ(scaleT);
    return {0, GetHeighAt(t), start + GetZAt(t, _fixedLengthOffset) + speedModifier * (GetZAt(t, _zScale) - start)};
}

void Curve::CheckValues() const {
    if (_animationCurve.IsEmpty()) Diagnostics::Warning(fmt::format("Curve {0} has no animation curve set", Name()));
    if (_yScale <= 0) {
        Diagnostics::Warning(
            fmt::format("Curve {0} has a y-scale of zero or less [{1}]. That's silly.", Name(), _yScale));
    }
    if (_zScale <= 0) {
        Diagnostics::Warning(
            fmt::format("Curve {0} has a z-scale of zero or less [{1}]. That's silly.", Name(), _zScale));
    }
}

float CurveSpawner::SpeedModifier() const {
    return _scaleWithSpeed && CharacterMotor ? CharacterMotor->SpeedModifier() : 1.0f;
}

int CurveSpawner::NumberOfItems() const {
    // Scales the gaps rather than the items. Five base items give floor(4.5) + 1 = 5 at a modifier
    // of 1 and floor(6.75) + 1 = 7 at 1.5. The half keeps the unscaled product off a whole number,
    // where a rounding error could lose an item.
    return Math::FloorToInt((static_cast<float>(_baseNumItems) - 0.5f) * SpeedModifier()) + 1;
}

Vector3 CurveSpawner::GetCurvePositionAt(float t) const {
    return _curve->SpeedScaledPosition(t, _scaleT, SpeedModifier());
}

void CurveSpawner::Spawn(Vector3 position, ObjectArgument parent, Ref<Vovezur::CharacterMotor> motor) {
    CharacterMotor = motor;
    const int count = NumberOfItems();
    for (int i = 0; i < count; ++i) {
        // A lone item sits in the middle of the curve; the general formula would divide 0 by 0.
        const float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
        const Ref<SceneObject> coin = SpawnPickup(position + GetCurvePositionAt(t), parent, i > 0 && _isInAir);
        if (!_scaleWithSpeed || !_repositionWithSpeed) continue;
        const Ref<CoinPickup> pickup = coin->GetComponentInChildren<CoinPickup>();
        if (const auto repositioner = pickup ? pickup->CurveItemRepositioner() : nullptr)
            repositioner->Initialize(this, t);
    }
}

void CurveItemRepositioner::Initialize(Ref<CurveSpawner> spawner, float t) {
    // Must be tested before the spawner is stored: a held spawner means the listener is already
    // added, so a second call only swaps the spawner and t.
    if (!_curveSpawner) EventProvider::Game_SpeedChanged.AddListener(this, &CurveItemRepositioner::Reposition);
    _curveSpawner = spawner;
    _t = t;
}

void CurveItemRepositioner::OnDisabled() {
    if (_curveSpawner) EventProvider::Game_SpeedChanged.RemoveListener(this, &CurveItemRepositioner::Reposition);
    // Clearing the spawner lets the next Initialize subscribe again when the coin is reused.
    _curveSpawner.Reset();
}

void CurveItemRepositioner::Reposition() {
    GetTransform().SetLocalPosition(_curveSpawner->GetCurvePositionAt(_t));
}

}  // namespace Brantel::Vovezur
