#pragma once

#include "platform/animation/ease.h"
#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class CharacterMotor;
class CharacterMotorAbilities;

/// Turns the runner's model into each lane change and out of it again.
class CharacterRotationController : public Component {
public:
    /// The lane change's base time when no abilities are given, in seconds.
    static constexpr float DefaultLaneChangeDuration = 0.23f;
    static constexpr float RotationAngle = 45.0f;

    /// Stops the turn where it is.
    void ResetTweener() { _tweener.Kill(); }

private:
    DESCRIBED(CharacterRotationController);

    void OnCreated() override;
    void OnLaneChangeStarted(int laneOffset);
    /// The runner's model, found on first use; null while there is none.
    Ref<Transform> CharacterRoot();
    void HandleRunEnded();
    /// How long the lane change that starts now lasts at the current forward speed.
    float LaneChangeSeconds() const;

    Ref<CharacterMotor> _motor;
    Ref<CharacterMotorAbilities> _abilities;
    Ref<Transform> _characterRoot;
    Ease _ease = Ease::OutQuad;
    Tween _tweener;
};

/// Squashes a capsule that stands in for the runner's model while it rolls; for the events of a clip.
class CharacterCapsuleAnimations : public Component {
public:
    void Event_StartRoll();
    void Event_FinishRoll();
};

}  // namespace Brantel::Vovezur
