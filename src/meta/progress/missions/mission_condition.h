#pragma once

#include <cstdint>

#include "platform/base/event.h"
#include "platform/base/object.h"

namespace Brantel::Vovezur {

struct JumpEventData;
struct PowerupStateData;

/// A demand on how a target is reached. Apart from the first three, each value is one bit of the run's mask. The
/// numbers are stored.
enum class MissionCondition : int32_t {
    None = 0,
    /// Missions complete it only when the run ends exactly on the goal.
    Exactly = 1,
    /// Progress is cleared at every run start.
    SingleRun = 2,
    OnLeftLane = 4,
    OnMiddleLane = 8,
    OnRightLane = 16,
    WithJetpack = 32,
    WithMagnet = 64,
    WithPogoStick = 128,
    WithSneakers = 256,
    WithScoreBooster = 512,
    WithoutCoins = 1024,
    WithoutJumps = 2048,
    WithoutRolls = 4096,
    WithoutPowerups = 8192,
    WithoutScoreBooster = 16384,
    WhileInAir = 32768,
};

/// Keeps, during a run, the conditions that hold right now as one mask, and raises `ConditionReset` when a "without"
/// condition is broken, so that listeners drop what was gathered under it. The four lasting "without" bits stay set
/// for the whole run: a break raises the reset and leaves the bit. Reads only the run's bus events and the runner's
/// position. One instance for the process; main thread only.
class MissionConditionHelper final : public Object {
public:
    /// Every "without" condition, no lane, no power, on the ground.
    static constexpr int32_t StartMask = 0x7C00;
    /// Lane centres lie beyond this distance from the middle, in world units.
    static constexpr float MiddleLaneHalfWidth = 10;

    static MissionConditionHelper& Instance();
    static void Reset();

    Event<MissionCondition> ConditionReset;

    /// Once, from `AppManagers::Initialize`, after the target helper's.
    void Setup();
    void Destroy();
    /// At every run start.
    void ResetConditions() { _conditionMask = StartMask; }
    bool ConditionCheck(MissionCondition condition) const;
    void ToggleOn(MissionCondition bits) { _conditionMask |= static_cast<int32_t>(bits); }
    void ToggleOff(MissionCondition bits) { _conditionMask &= ~static_cast<int32_t>(bits); }
    int32_t Mask() const { return _conditionMask; }

    /// The lane bits for a runner whose body centre is at that x.
    void SetLaneFrom(float x);

private:
    void RaiseReset(MissionCondition condition);
    void HandleCharacterChangedLane();
    void HandlePogoDisabled();
    void HandlePowerupChanged(const PowerupStateData& state);
    void HandleScoreBoosterAdded();
    void HandleCoinPickedUp();
    void HandleJetpackPickedUp();
    void HandleMagnetPickedUp();
    void HandleSneakersPickedUp();
    void HandlePogoPickedUp();
    void HandleCharacterFly();
    void HandleCharacterLand();
    void HandleFallStarted();
    void HandleCharacterJump(const JumpEventData& jump);
    void HandleCharacterRoll();

    bool _isSetup = false;
    int32_t _conditionMask = StartMask;
};

}  // namespace Brantel::Vovezur
