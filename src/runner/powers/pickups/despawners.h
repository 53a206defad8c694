#pragma once

#include <span>

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class CharacterMotor;
struct PowerupStateData;

/// Holds pooled items as its children, and returns them all to their pools once its condition holds.
class AutoDespawner : public Component {
public:
    /// The item keeps its place in the world.
    void Add(Ref<Transform> target);
    void Add(std::span<const Ref<Transform>> targets);
    int ElementsToDespawn() const { return GetObject().ChildCount(); }
    virtual void DespawnAll();

protected:
    virtual bool ShouldDespawn() const = 0;

private:
    DESCRIBED(AutoDespawner);
    void OnUpdate() override;

    bool _selfDestructWhenDone = true;
};

/// Waits until the runner has passed a point, or the run ends.
class CharacterDistanceDespawner : public AutoDespawner {
public:
    /// `despawnDistance` is a world z.
    void Init(Ref<CharacterMotor> character, float despawnDistance);
    /// Then stops listening to the runner and to the end of the run.
    void DespawnAll() override;

private:
    bool ShouldDespawn() const override;
    void OnDestroyed() override;
    void OnWorldRepositioned(float amount);
    void StopListening();

    float _despawnDistance = 0;
    Ref<CharacterMotor> _character;
    bool _listeningToEvents = false;
};

/// Waits for an event, and then for its delay.
class EventDespawner : public AutoDespawner {
public:
    /// Starts listening.
    virtual void Init() = 0;

protected:
    void HandleOnEventTriggered() { StartRoutine(TriggerAfterDelay()); }

private:
    DESCRIBED(EventDespawner);
    bool ShouldDespawn() const override { return _eventTriggered; }
    Routine TriggerAfterDelay();

    float _delay = 0;
    bool _eventTriggered = false;
};

class HeadstartEventDespawner : public EventDespawner {
public:
    void Init() override;
};

class JetpackEventDespawner : public EventDespawner {
public:
    void Init() override;
};

}  // namespace Brantel::Vovezur
