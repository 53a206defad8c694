/*
 * Wires the runner's parts together through events, which are all subscribed to once on creation.
 * Three threads meet here: impacts become stumbles or kills, a kill puts the motor into its death
 * state and leads to the announced death, and a pogo stick lends invincibility until something
 * cancels it. Initialize places the runner and dresses it, while PreRunSetup readies it for a run
 * and sees that the run's start gets announced. The graphics are optional, so both check for them.
 */
#include "runner/character/character_info.h"

#include <utility>

#include "app/app_managers.h"
#include "core/events/event_provider.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/input/character_input_controller.h"
#include "runner/character/motor/basic_states.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/motor/scripted_jump_states.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/powers/pickups/magnetizer.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterInfo) {
    FIELD(OnReset);
    FIELD(_characterMotor);
    FIELD(_characterStumble);
    FIELD(_inputController);
    FIELD(_jumpMagnet);
    FIELD(_graphicsController, OptionalReference());
}

void CharacterInfo::OnCreated() {
    EventProvider::Motor_Killed.AddListener(this, &CharacterInfo::StumbleTracker_OnKilled);
    EventProvider::Motor_ImpactLower.AddListener(this, &CharacterInfo::Motor_OnImpact);
    // A frontal hit during a lane change is handled like a side impact, as a stumble, and not like
    // the frontal hits below, which can kill.
    EventProvider::Motor_ImpactFrontalLaneChange.AddListener(this, &CharacterInfo::Motor_OnImpact);
    EventProvider::Motor_ImpactSide.AddListener(this, &CharacterInfo::Motor_OnImpact);
    EventProvider::Motor_ImpactUpper.AddListener(this, &CharacterInfo::Motor_OnFrontalImpact);
    EventProvider::Motor_ImpactFrontal.AddListener(this, &CharacterInfo::Motor_OnFrontalImpact);
    EventProvider::Motor_TouchedDangerousSurface.AddListener(this, &CharacterInfo::Motor_OnDangerousSurface);
    EventProvider::Motor_Landed.AddListener(this, &CharacterInfo::Motor_OnLand);

    EventProvider::Pickups_PogoStick.AddListener(this, &CharacterInfo::HandlePogostickPickedUp);
    EventProvider::Motor_FallStarted.AddListener(this, &CharacterInfo::Motor_OnFall);
    EventProvider::Motor_DiveStarted.AddListener(this, &CharacterInfo::Motor_OnDive);
    EventProvider::Motor_RollStarted.AddListener(this, &CharacterInfo::Motor_OnDive);
    EventProvider::State_GameEndedRun.AddListener(this, &CharacterInfo::CancelPogostick);
}

void CharacterInfo::Initialize(Vector3 origin) {
    // The reset comes first, as it ends a roll and so restores the capsule: a runner placed while still rolling would
    // be placed for the low capsule, and would stand off the ground once the capsule grows back.
    _characterMotor->ResetMotor(false);
    _characterMotor->Teleport(origin);
    if (!_graphicsController) return;
    const std::string board = AppManagers::Boards().SelectedBoard();
    _graphicsController->ReloadCharacter(AppManagers::Characters().SelectedCharacter(), board,
                                         AppManagers::Boards().GetBoardActiveUpgrades(board));
}

void CharacterInfo::PreRunSetup() {
    // The stumble state is set up before the listeners of OnReset run, and both come before the
    // start is announced, so that whoever reacts to the start finds a reset runner.
    _characterStumble->InitializeStumble();
    OnReset();
    if (_graphicsController) {
        _graphicsController->OnStartRunTransition();
    } else {
        // A body without graphics, which its content may leave out, has no start transition to announce the run's
        // start, and the run would wait at its start for ever.
        EventProvider::State_GameStartedRun.DispatchEvent();
    }
}

void CharacterInfo::Motor_OnImpact(const CollisionEventData& collision) {
    _characterStumble->Stumble(StumbleGroup::Default, collision);
}

void CharacterInfo::Motor_OnFrontalImpact(const CollisionEventData& collision) {
    // Only an obstacle whose type is marked as minor turns a frontal hit into a stumble. A
    // collision without an entity type kills.
    if (collision.EntityType && collision.EntityType->StumbleType == StumbleType::Minor) {
        Motor_OnImpact(collision);
    } else {
        _characterStumble->Kill(collision);
    }
}

void CharacterInfo::Motor_OnDangerousSurface() {
    // A surface gives no collision data to judge by, so the kind of stumble is passed directly.
    _characterStumble->Stumble(StumbleGroup::DangerousSurface, StumbleType::Normal);
}

void CharacterInfo::StumbleTracker_OnKilled(const Shared<DeathCause>& cause) {
    (cause->IsDeathStumble ? EventProvider::Game_CharacterStumbledTwice : EventProvider::Game_CharacterHit)
        .DispatchEvent();
    _characterMotor->SwitchState<DeathState>();
    // A runner killed on the ground may have no landing to come, so its death is announced at
    // once. One killed in the air is announced by Motor_OnLand, when it touches down.
    if (_characterMotor->Grounded()) EventProvider::State_CharacterDied.DispatchEvent();
}

void CharacterInfo::Motor_OnLand() {
    // Landings also happen all through a normal run; only one made by a dead runner ends it.
    if (!_characterStumble->IsAlive()) EventProvider::State_CharacterDied.DispatchEvent();
}

void CharacterInfo::Motor_OnFall() {
    // The pogo stick's bounce is itself a custom jump, whose fall does not end it.
    if (!_characterMotor->CurrentState().As<CustomJumpingState>()) CancelPogostick();
}

void CharacterInfo::Motor_OnDive() {
    CancelPogostick();
}

void CharacterInfo::HandlePogostickPickedUp() {
    HandlePogostickEvent(true);
}

void CharacterInfo::HandlePogostickEvent(bool has) {
    _hasPogostick = has;
    if (has) {
        // The invincibility is held under this object as its owner, and the same owner must be
        // given to take it away again.
        _characterStumble->AddInvincibilityOwner(this);
    } else {
        _characterStumble->RemoveInvincibilityOwner(this);
        EventProvider::Powerup_PogoStickDisabled.DispatchEvent();
    }
}

void CharacterInfo::CancelPogostick() {
    // Dives, rolls, falls and the run's end arrive here with or without a pogo stick. The check
    // keeps them from announcing the end of one that was not held, and makes a second cancel do
    // nothing.
    if (_hasPogostick) HandlePogostickEvent(false);
}

}  // namespace Brantel::Vovezur
