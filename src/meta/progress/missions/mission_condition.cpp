/*
 * Events from pickups, power-ups and the runner's motor become bits of one mask, which
 * ConditionCheck answers from. Setup subscribes the handlers and loads the starting mask, and
 * Destroy has to undo those subscriptions before the object goes. Powers, lanes and being in the
 * air switch their bits as they come and go. The conditions without coins, jumps, rolls or
 * power-ups keep their bit and are broken only through RaiseReset.
 */
#include "meta/progress/missions/mission_condition.h"

#include "core/events/event_provider.h"
#include "core/systems/system_provider.h"
#include "platform/base/describe.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/motor/motor_types.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/power_type.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(MissionCondition, None, Exactly, SingleRun, OnLeftLane, OnMiddleLane, OnRightLane, WithJetpack,
              WithMagnet, WithPogoStick, WithSneakers, WithScoreBooster, WithoutCoins, WithoutJumps, WithoutRolls,
              WithoutPowerups, WithoutScoreBooster, WhileInAir);

namespace {

MissionConditionHelper* instance = nullptr;

// The lane bits together, 4 + 8 + 16 = 28, let SetLaneFrom clear whichever lane was set before.
constexpr int32_t LaneBits = static_cast<int32_t>(MissionCondition::OnLeftLane) |
                             static_cast<int32_t>(MissionCondition::OnMiddleLane) |
                             static_cast<int32_t>(MissionCondition::OnRightLane);

}  // namespace

MissionConditionHelper& MissionConditionHelper::Instance() {
    if (instance == nullptr) instance = new MissionConditionHelper;
    return *instance;
}

void MissionConditionHelper::Reset() {
    if (instance == nullptr) return;
    // The listeners capture this, so they have to be gone before the delete; an event raised later
    // would call into freed memory.
    instance->Destroy();
    delete std::exchange(instance, nullptr);
}

void MissionConditionHelper::HandlePogoDisabled() {
    ToggleOff(MissionCondition::WithPogoStick);
}

// The magnet and the sneakers follow Enabled in both directions, so their bits cover the time the
// power is active and not the moment of pickup.
void MissionConditionHelper::HandlePowerupChanged(const PowerupStateData& state) {
    switch (state.Type) {
        case PowerType::SuperSneakers:
            return state.Enabled ? ToggleOn(MissionCondition::WithSneakers) : ToggleOff(MissionCondition::WithSneakers);
        case PowerType::Magnet:
            return state.Enabled ? ToggleOn(MissionCondition::WithMagnet) : ToggleOff(MissionCondition::WithMagnet);
        case PowerType::Jetpack:
            // Only the end is taken from this event; HandleJetpackPickedUp sets the bit.
            if (!state.Enabled) ToggleOff(MissionCondition::WithJetpack);
            return;
        default:
            return;
    }
}

// Swaps the two booster bits, so the starting mask 0x7C00 becomes 0x3E00. A second booster changes
// nothing, and no handler swaps them back; ResetConditions does.
void MissionConditionHelper::HandleScoreBoosterAdded() {
    ToggleOff(MissionCondition::WithoutScoreBooster);
    ToggleOn(MissionCondition::WithScoreBooster);
}

void MissionConditionHelper::HandleCoinPickedUp() {
    RaiseReset(MissionCondition::WithoutCoins);
}

void MissionConditionHelper::HandleJetpackPickedUp() {
    RaiseReset(MissionCondition::WithoutPowerups);
    ToggleOn(MissionCondition::WithJetpack);
}

void MissionConditionHelper::HandleMagnetPickedUp() {
    RaiseReset(MissionCondition::WithoutPowerups);
}

void MissionConditionHelper::HandleSneakersPickedUp() {
    RaiseReset(MissionCondition::WithoutPowerups);
}

void MissionConditionHelper::HandlePogoPickedUp() {
    RaiseReset(MissionCondition::WithoutPowerups);
    ToggleOn(MissionCondition::WithPogoStick);
}

void MissionConditionHelper::HandleCharacterFly() {
    ToggleOn(MissionCondition::WhileInAir);
}

void MissionConditionHelper::HandleCharacterLand() {
    ToggleOff(MissionCondition::WhileInAir);
}

void MissionConditionHelper::HandleFallStarted() {
    ToggleOn(MissionCondition::WhileInAir);
}

void MissionConditionHelper::HandleCharacterJump(const JumpEventData& jump) {
    // A jump the player did not trigger leaves WithoutJumps unbroken but still puts the runner in
    // the air.
    if (jump.IsUserTriggeredJump) RaiseReset(MissionCondition::WithoutJumps);
    ToggleOn(MissionCondition::WhileInAir);
}

void MissionConditionHelper::HandleCharacterRoll() {
    RaiseReset(MissionCondition::WithoutRolls);
}

void MissionConditionHelper::Setup() {
    if (std::exchange(_isSetup, true)) return;
    EventProvider::Powerup_PogoStickDisabled.AddListener(this, [this] { HandlePogoDisabled(); });
    EventProvider::Powerup_StateChanged.AddListener(
        this, [this](const PowerupStateData& state) { HandlePowerupChanged(state); });
    EventProvider::Powerup_ScoreBoosterAdded.AddListener(this, [this] { HandleScoreBoosterAdded(); });
    EventProvider::Pickups_Coin.AddListener(this, [this] { HandleCoinPickedUp(); });
    EventProvider::Pickups_Jetpack.AddListener(this, [this] { HandleJetpackPickedUp(); });
    EventProvider::Pickups_Magnet.AddListener(this, [this] { HandleMagnetPickedUp(); });
    EventProvider::Pickups_SuperSneakers.AddListener(this, [this] { HandleSneakersPickedUp(); });
    EventProvider::Pickups_PogoStick.AddListener(this, [this] { HandlePogoPickedUp(); });
    // Destroy leaves the mask as it was, so a later Setup has to start it afresh.
    _conditionMask = StartMask;
    EventProvider::Motor_FlightStarted.AddListener(this, [this](const FlightMode&) { HandleCharacterFly(); });
    EventProvider::Motor_Landed.AddListener(this, [this] { HandleCharacterLand(); });
    EventProvider::Motor_FallStarted.AddListener(this, [this] { HandleFallStarted(); });
    EventProvider::Motor_JumpStarted.AddListener(this,
                                                 [this](const JumpEventData& jump) { HandleCharacterJump(jump); });
    EventProvider::Motor_RollStarted.AddListener(this, [this] { HandleCharacterRoll(); });
    EventProvider::Motor_LaneChangeFinished.AddListener(this, [this] { HandleCharacterChangedLane(); });
}

void MissionConditionHelper::Destroy() {
    if (!std::exchange(_isSetup, false)) return;
    // These events share one type without a payload, so a loop can release them; the three with a
    // payload follow separately. A listener added in Setup needs its removal here too.
    for (VovezurEvent* event :
         {&EventProvider::Powerup_PogoStickDisabled, &EventProvider::Powerup_ScoreBoosterAdded,
          &EventProvider::Pickups_Coin, &EventProvider::Pickups_Jetpack, &EventProvider::Pickups_Magnet,
          &EventProvider::Pickups_SuperSneakers, &EventProvider::Pickups_PogoStick, &EventProvider::Motor_Landed,
          &EventProvider::Motor_FallStarted, &EventProvider::Motor_RollStarted,
          &EventProvider::Motor_LaneChangeFinished}) {
        event->RemoveListeners(this);
    }
    EventProvider::Powerup_StateChanged.RemoveListeners(this);
    EventProvider::Motor_FlightStarted.RemoveListeners(this);
    EventProvider::Motor_JumpStarted.RemoveListeners(this);
}

bool MissionConditionHelper::ConditionCheck(MissionCondition condition) const {
    const auto bits = static_cast<int32_t>(condition);
    // Values below 3 (None, Exactly, SingleRun) have no bit in the mask and pass. For the rest one
    // shared bit is enough: with the mask at 0x7C40, WithMagnet (64) passes and WithJetpack (32)
    // fails. A value that combines bits passes if any of them is set.
    return bits < 3 || (bits & _conditionMask) != 0;
}

// Both comparisons are strict, so an x of exactly 10 or -10 is still the middle lane. At x = -12 a
// mask of 0x7C08 becomes 0x7C04.
void MissionConditionHelper::SetLaneFrom(float x) {
    MissionCondition lane = MissionCondition::OnMiddleLane;
    if (x < -MiddleLaneHalfWidth) lane = MissionCondition::OnLeftLane;
    if (x > MiddleLaneHalfWidth) lane = MissionCondition::OnRightLane;
    _conditionMask = (_conditionMask & ~LaneBits) | static_cast<int32_t>(lane);
}

// Runs once the change has finished, so the previous lane's bit holds during the move. Without a
// motor the last known lane stays.
void MissionConditionHelper::HandleCharacterChangedLane() {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    if (motor) SetLaneFrom(motor->WorldBodyCenterPosition().x);
}

void MissionConditionHelper::RaiseReset(MissionCondition condition) {
    if (condition != MissionCondition::None) ConditionReset(condition);
}

}  // namespace Brantel::Vovezur
