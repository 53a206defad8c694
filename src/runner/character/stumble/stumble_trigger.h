#pragma once

#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class CharacterMotor;
class CharacterTrigger;
class EntityType;

/// Trips the runner who enters its trigger, without being in the way.
class StumbleTrigger : public Component {
private:
    DESCRIBED(StumbleTrigger);

    void OnCreated() override;
    void OnCharacterEnter(Ref<CharacterMotor> motor);

    Ref<CharacterTrigger> _trigger;
    Shared<EntityType> _entityType;
};

}  // namespace Brantel::Vovezur
