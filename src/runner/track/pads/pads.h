#pragma once

#include "platform/base/maths.h"
#include "platform/scene/component.h"
#include "runner/character/input/gesture_input_type.h"
#include "runner/track/pads/teleport_exit_pad.h"
#include "runner/track/world_constants.h"

namespace Brantel::Vovezur {

class CharacterMotor;
class CharacterTrigger;

/// Something that acts on the runner when it enters a trigger, on the same object or below it.
class TriggeredPad : public Component {
protected:
    virtual void OnCharacterEnter(Ref<CharacterMotor> motor) = 0;

private:
    DESCRIBED(TriggeredPad);

    void OnCreated() override;

    Ref<CharacterTrigger> _trigger;
};

/// Launches the runner from the middle of its cell.
class JumpPad : public TriggeredPad, public IJumpCurve {
public:
    float Speed() const override { return _targetSpeed; }
    float Height() const override { return _height; }
    float EndOffsetY() const override { return _endOffsetY; }

private:
    DESCRIBED(JumpPad);

    void OnCharacterEnter(Ref<CharacterMotor> motor) override;

    float _targetSpeed = 18;
    float _endOffsetY = 0;
    float _height = 10;
};

/// Catches the runner, holds it, and launches it on a tap.
class TapLaunchPad : public TriggeredPad, public IJumpCurve {
public:
    float Speed() const override { return _targetSpeed; }
    float Height() const override { return _height; }
    float EndOffsetY() const override { return _endOffsetY; }
    /// Whether the pad takes the gesture for itself: it never does, the tap that launches it is heard through the
    /// input's own single tap.
    bool ProcessInputOverride(const Ref<CharacterMotor>& /*motor*/, GestureInputType /*gesture*/) const {
        return false;
    }

private:
    DESCRIBED(TapLaunchPad);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateUpdate() override;
    void OnCharacterEnter(Ref<CharacterMotor> motor) override;
    void OnSingleTap();
    Ref<CharacterMotor> LetGo();

    /// How long it takes to draw the runner onto the launch point.
    float _minDuration = 0.5f;
    Vector3 _characterPlacement{0, 0, WorldConstants::HalfCellDepth};
    float _targetSpeed = 40;
    float _endOffsetY = 0;
    float _height = 10;
    float _timer = 0;
    Ref<CharacterMotor> _motor;
};

/// Starts a speed-boost power.
class SpeedPadDefault : public TriggeredPad {
public:
    int CurrentLevel = 0;

private:
    void OnCharacterEnter(Ref<CharacterMotor> motor) override;
};

/// Gives the runner a push, which lasts until its motor next takes up its target speed.
class SpeedTrigger : public TriggeredPad {
private:
    DESCRIBED(SpeedTrigger);

    void OnCharacterEnter(Ref<CharacterMotor> motor) override;

    float _additiveAmount = 0;
    float _multiplerAmount = 1;
};

/// Only logs the runner's arrival.
class TreadmillPad : public TriggeredPad {
private:
    DESCRIBED(TreadmillPad);

    void OnCharacterEnter(Ref<CharacterMotor> motor) override;

    float _exitSpeed = 40;
    Vector3 _treadmillCenter{0, 0, WorldConstants::HalfCellDepth};
};

}  // namespace Brantel::Vovezur
