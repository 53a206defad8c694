#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class CharacterInfo;
class CharacterMotor;
class Power;
struct PowerupStateData;

/// One thing that a power does. It is made from a template of the power's config, and lives below the power.
class PowerEffect : public Component {
public:
    void Initialize(Ref<Power> owner);
    Ref<Power> Owner() const { return _owner; }

    virtual void OnInitialized() {}
    virtual void OnActivated() {}
    /// In each frame in which the power is active.
    virtual void OnUpdated() {}
    /// These three come only after an activation. A pause may be told more than once.
    virtual void OnPaused() {}
    virtual void OnResumed() {}
    virtual void OnDeactivated() {}
    /// The power is over for good, and the effect is about to be destroyed. Named apart from the component's own
    /// `OnDestroyed`: under that name the hook would run twice, once at the expiry and again when the scene
    /// destroys the object at the end of the frame, and an effect would undo its work on the runner twice.
    virtual void OnExpired() {}

protected:
    static CharacterInfo& Character();
    static CharacterMotor& Motor();

private:
    Ref<Power> _owner;
};

/// An effect that makes way while a jetpack or a pogo stick carries the runner.
class InterruptiblePowerEffect : public PowerEffect {
protected:
    void StartWatchingRides();
    void StopWatchingRides();

    virtual void OnRideStarted() = 0;
    virtual void OnRideEnded() = 0;

private:
    void OnPowerStateChanged(const PowerupStateData& state);
};

}  // namespace Brantel::Vovezur
