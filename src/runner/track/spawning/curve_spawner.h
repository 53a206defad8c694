#pragma once

#include "platform/assets/asset.h"
#include "platform/base/curve.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "runner/character/motor/character_motor.h"
#include "runner/track/spawning/spawner.h"

namespace Brantel::Vovezur {

/// A height along a stretch of track. Positions are relative to its middle; t runs from 0 to 1.
class Curve : public ConfigAsset {
public:
    float Width() const { return _zScale + _fixedLengthOffset; }
    float GetHeighAt(float t) const { return _animationCurve.Evaluate(t) * _yScale; }
    static float GetZAt(float t, float width) { return (t - 0.5f) * width; }
    Vector3 GetRelativePositionAt(float t) const { return GetRelativePositionAt(t, Width()); }
    Vector3 GetRelativePositionAt(float t, float width) const { return {0, GetHeighAt(t), GetZAt(t, width)}; }
    float CurveScaleStartZ(float scaleT) const { return GetZAt(scaleT, Width()); }
    /// Stretched about the point at `scaleT`; the fixed length stays as it is.
    Vector3 SpeedScaledPosition(float t, float scaleT, float speedModifier) const;
    /// Warns of values that make no curve.
    void CheckValues() const;

private:
    DESCRIBED(Curve);

    void OnLoaded() override { CheckValues(); }

    KeyframeCurve _animationCurve;
    float _zScale = 1;
    float _yScale = 1;
    float _fixedLengthOffset = 0;
};

/// A row of coins along a curve, which may grow with the runner's speed as a jump does.
class CurveSpawner : public Spawner {
public:
    void Spawn(Vector3 position, ObjectArgument parent, Ref<Vovezur::CharacterMotor> motor) override;
    int NumberOfItems() const;
    Vector3 GetCurvePositionAt(float t) const;

    /// The one given to the last `Spawn`.
    Ref<Vovezur::CharacterMotor> CharacterMotor;

private:
    DESCRIBED(CurveSpawner);

    float SpeedModifier() const;

    Shared<Curve> _curve;
    int _baseNumItems = 0;
    bool _scaleWithSpeed = false;
    bool _repositionWithSpeed = false;
    float _scaleT = 0.5f;
    /// The first coin is on the ground all the same.
    bool _isInAir = false;
};

/// On a coin: keeps it on its curve as the speed changes, until it goes back to its pool.
class CurveItemRepositioner : public Component {
public:
    void Initialize(Ref<CurveSpawner> spawner, float t);

private:
    void OnDisabled() override;
    void Reposition();

    Ref<CurveSpawner> _curveSpawner;
    float _t = 0;
};

}  // namespace Brantel::Vovezur
