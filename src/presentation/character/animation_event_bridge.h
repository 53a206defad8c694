#pragma once

#include "platform/scene/callback_list.h"
#include "platform/scene/component.h"
#include "presentation/character/character_animation_events.h"

namespace Brantel::Vovezur {

/// Turns one event type into calls that content binds.
struct CharacterAnimationEventHandler {
    Shared<CharacterAnimationEventType> EventType;
    CallbackList<> OnTriggered;

    void OnEventTriggered(const Shared<CharacterAnimationEventType>& type) const;
};

/// Lets clip events call what content binds.
class AnimationEventBridge : public Component {
public:
    void Raise() { Event(); }

    CallbackList<> Event;

private:
    DESCRIBED(AnimationEventBridge);
};

}  // namespace Brantel::Vovezur
