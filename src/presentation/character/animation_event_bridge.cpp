/*
 * Describes the event handler and bridge types and lets a handler run its OnTriggered only when
 * the incoming event is the same as its own EventType.
 */
#include "presentation/character/animation_event_bridge.h"

#include <fmt/core.h>

#include "platform/animation/animator.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(CharacterAnimationEventHandler) {
    FIELD(EventType);
    FIELD(OnTriggered);
}

DESCRIBE(AnimationEventBridge) {
    FIELD(Event);
    METHOD(Raise);
}

void CharacterAnimationEventHandler::OnEventTriggered(const Shared<CharacterAnimationEventType>& type) const {
    if (SameEvent(type, EventType)) OnTriggered();
}

}  // namespace Brantel::Vovezur
