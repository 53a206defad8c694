#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class CharacterMotor;

/// Something that launches the runner on a fixed arc.
class IJumpCurve {
public:
    virtual ~IJumpCurve() = default;

    virtual float Speed() const = 0;
    virtual float Height() const = 0;
    /// The height of the intended landing above the take-off.
    virtual float EndOffsetY() const = 0;
};

/// One way out of a teleporter, for a runner who went in at least as fast as its condition.
class TeleporterJumpCurve : public Component, public IJumpCurve {
public:
    float CharacterSpeedCondition() const { return _characterSpeedCondition; }
    float Speed() const override { return _targetSpeed; }
    float Height() const override { return _height; }
    float EndOffsetY() const override { return _endOffsetY; }

    void ForceJump(CharacterMotor& motor) const;

private:
    DESCRIBED(TeleporterJumpCurve);

    float _characterSpeedCondition = 30.0f;
    float _targetSpeed = 18.0f;
    float _endOffsetY = 0.0f;
    float _height = 10.0f;
};

/// Where a teleport ends. Each child holds one exit curve.
class TeleportExitPad : public Component {
public:
    /// The curve of the highest speed band that the runner has reached; a forced first curve is the least it gets.
    Ref<TeleporterJumpCurve> GetExitCurveOrNull(float speed, bool forceFirstEntry) const;

private:
    DESCRIBED(TeleportExitPad);

    void OnCreated() override;

    std::vector<Ref<TeleporterJumpCurve>> _exitCurves;
};

}  // namespace Brantel::Vovezur
