#pragma once

#include "platform/base/maths.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class CharacterGraphicsController;
class CharacterInputController;
class CharacterMotor;
class CharacterStumble;
class Magnetizer;
struct CollisionEventData;
struct DeathCause;

/// The root of the runner, which holds its parts. It turns the motor's impacts into stumbles and kills, and a death
/// into `State_CharacterDied` once the body is on the ground. Get it from `MainCharacterSystem`.
class CharacterInfo : public Component {
public:
    Ref<CharacterMotor> Motor() const { return _characterMotor; }
    Ref<CharacterStumble> Stumble() const { return _characterStumble; }
    Ref<CharacterInputController> InputController() const { return _inputController; }
    Ref<CharacterGraphicsController> Graphics() const { return _graphicsController; }
    Ref<Magnetizer> JumpMagnet() const { return _jumpMagnet; }

    /// Stands the runner at the origin, with the selected outfit and board.
    void Initialize(Vector3 origin);
    void PreRunSetup();

    /// Raised before each run.
    CallbackList<> OnReset;

private:
    DESCRIBED(CharacterInfo);

    void OnCreated() override;
    void Motor_OnImpact(const CollisionEventData& collision);
    void Motor_OnFrontalImpact(const CollisionEventData& collision);
    void Motor_OnDangerousSurface();
    void Motor_OnLand();
    void Motor_OnFall();
    void Motor_OnDive();
    void StumbleTracker_OnKilled(const Shared<DeathCause>& cause);
    void HandlePogostickPickedUp();
    /// Makes the runner invincible, or ends that and announces the pogo stick's end.
    void HandlePogostickEvent(bool has);
    void CancelPogostick();

    Ref<CharacterMotor> _characterMotor;
    Ref<CharacterStumble> _characterStumble;
    Ref<CharacterInputController> _inputController;
    Ref<Magnetizer> _jumpMagnet;
    Ref<CharacterGraphicsController> _graphicsController;
    /// The runner is invincible on its way up.
    bool _hasPogostick = false;
};

}  // namespace Brantel::Vovezur
