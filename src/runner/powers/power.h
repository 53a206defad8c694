#pragma once

#include <string_view>
#include <vector>

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class PowerConfig;
enum class RuntimePowerPauseFlags;
class PowerEffect;
class PowerSystem;

/// One power of a run. It counts its time, tells its effects when to act, and stands still while another power or the
/// head start rules it out. The `PowerSystem` makes, updates and removes it.
class Power : public Component {
public:
    enum class StatusType { Inactive, Active, OnCooldown, Expired, Paused };
    /// A permanent power cools down when its time is over, and can then be used again.
    enum class DurationType { ExpireAfterDuration, Permanent };
    enum class ActivationType { Immediate, DoubleTap, Passive };

    void Initialize(Shared<PowerConfig> config);

    const Shared<PowerConfig>& Config() const { return _config; }
    std::string_view PowerId() const;
    StatusType Status() const { return _status; }
    /// What a paused power returns to.
    StatusType StatusPriorPause() const { return _statusPriorPause; }
    bool IsActive() const { return _status == StatusType::Active; }
    /// Also true during a cooldown.
    bool IsActiveOrPaused() const { return IsRunning() || _status == StatusType::OnCooldown; }
    const std::vector<Shared<PowerConfig>>& PausedBy() const;
    bool MustPauseEffectsWhenTimerIsPaused() const;
    bool CanBePaused() const;
    bool IsRandomBoardConfig() const;
    bool IsRegularBoardConfig() const;
    bool IsFlightPower() const;

    /// The share of its time that is left; 0 unless it is active or paused.
    float ActiveDurationRatio() const;
    /// The share of the cooldown that has passed.
    float CooldownRatio() const;
    float GetTimeLeft() const;
    /// Makes the time that is left pass in that many seconds.
    void AdjustDuration(float seconds);

    /// A power that is running starts its time anew. False, with an error, if it is cooling down or has expired.
    bool Activate();
    void Deactivate();
    void Expire();
    /// Deactivates it with no cooldown.
    void Reset();
    void SetOffCooldown();
    void UpdatePower();

    /// Holds this power for as long as the other runs, if their configs say so.
    void PauseIfNeeded(Power& other);
    void PauseByHeadstartIfNeeded();
    void RestartedOnHeadstartEnd();
    /// Whether a power with the first flags pauses one with the second: both are set and share a flag.
    static bool ShouldRuntimePause(RuntimePowerPauseFlags pausing, RuntimePowerPauseFlags pausedBy);
    /// Only for a config that pauses its effects with its time.
    void PauseEffects();
    void ResumeEffects();

private:
    bool IsRunning() const { return _status == StatusType::Active || _status == StatusType::Paused; }
    bool CoolsDown() const;
    void UpdateActive();
    void UpdatePaused();
    void EnterPause();
    void CallEffects(void (PowerEffect::*hook)());

    Shared<PowerConfig> _config;
    Ref<PowerSystem> _powerSystem;
    std::vector<Ref<PowerEffect>> _effects;
    std::vector<Ref<Power>> _currentlyPausedBy;
    StatusType _status = StatusType::Inactive;
    StatusType _statusPriorPause = StatusType::Inactive;
    float _elapsedTime = 0;
    float _cooldownTimer = 0;
    float _timeRatio = 1;
    /// A board is paused and reset even while it only waits for its double tap. Told of that, its effects would end a
    /// ride that never began: the HUD would show a full cooldown and the run would count a board that was not used.
    bool _effectsActivated = false;
};

}  // namespace Brantel::Vovezur
