#pragma once

#include <optional>
#include <vector>

#include "core/data_assets/data_asset_with_name.h"
#include "platform/animation/animator_behaviour.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"
#include "presentation/character/animator_time_event_info.h"

namespace Brantel {

class AnimationClip;

}  // namespace Brantel

namespace Brantel::Vovezur {

/// A moment of a character animation that others hear of: a footstep, the end of a roll, a prop grabbed. Two are the
/// same when their names are.
class CharacterAnimationEventType : public KeyDataAsset {};

/// Same names, or both null.
bool SameEvent(const Shared<CharacterAnimationEventType>& a, const Shared<CharacterAnimationEventType>& b);

class ICharacterAnimationEventListener {
public:
    virtual ~ICharacterAnimationEventListener() = default;
    virtual void OnEventTriggered(const Shared<CharacterAnimationEventType>& type) = 0;
};

/// A behaviour on animator states that reports typed events to one listener, which the model sets.
class BaseAnimationEventTrigger : public AnimatorBehaviour {
public:
    void SetListener(ICharacterAnimationEventListener* listener);

protected:
    DESCRIBED(BaseAnimationEventTrigger);

    bool _debug = false;
    ICharacterAnimationEventListener* _listener = nullptr;
};

struct CharacterAnimationEventInfo : AnimatorTimeEventInfo {
    Shared<CharacterAnimationEventType> EventType;
};

/// The events of one clip, and where its playing has got to.
struct AnimationClipEventInfo {
    /// Matched by name, since every model on the rig has the same clips.
    Shared<AnimationClip> Clip;
    float MinimumTriggerWeight = 1.0f;
    std::vector<CharacterAnimationEventInfo> Events;
    /// Also fires at the state's exit what the exit time has reached.
    bool TriggerOnExit = false;

    void Begin(bool debug);
    void Update(float time, ICharacterAnimationEventListener* listener, float weight, bool exiting);
    void ResetTime(float time);
    void CopyFrom(const AnimationClipEventInfo& other);
    void Cleanup() { _runtimeEvents.reset(); }

private:
    std::optional<std::vector<CharacterAnimationEventInfo>> _runtimeEvents;
    int _nextEvent = -1;
    float _lastTriggeredEventTime = 0.0f;
    bool _debug = false;
};

/// Fires the events of the clips that a state plays, at their times, once a loop.
class CharacterAnimationEventTrigger : public BaseAnimationEventTrigger {
public:
    /// Keeps the configured events as the defaults, once.
    void Initialize();
    void ResetToDefaultEvents();
    std::vector<AnimationClipEventInfo>& Events() { return _eventsByClip; }
    /// Null when the clip has no entry.
    AnimationClipEventInfo* GetClipEvents(const AnimationClip& clip);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    DESCRIBED(CharacterAnimationEventTrigger);

    std::vector<AnimationClipEventInfo> _eventsByClip;
    std::optional<std::vector<AnimationClipEventInfo>> _defaultEventsByClip;
};

/// Fires one event at a share of a state's time, or when the state is left early.
class AnimatorStateTimeEvent : public BaseAnimationEventTrigger {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    DESCRIBED(AnimatorStateTimeEvent);

    void Trigger();

    Shared<CharacterAnimationEventType> _eventType;
    float _triggerTime = 0.0f;
    bool _triggerOnEarlyExit = true;
    bool _triggered = false;
};

}  // namespace Brantel::Vovezur
