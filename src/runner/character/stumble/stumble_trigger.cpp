/*
 * Subscribes to a character trigger on creation and turns each entry into a stumble of the
 * `Default` group, reported with this object's entity type. The stumble component is reached from
 * the entering motor through its `CharacterInfo`.
 */
#include "runner/character/stumble/stumble_trigger.h"

#include "platform/base/describe.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/stumble/character_stumble.h"
#include "runner/track/pads/character_trigger.h"

namespace Brantel::Vovezur {

DESCRIBE(StumbleTrigger) {
    FIELD(_trigger);
    FIELD(_entityType);
}

void StumbleTrigger::OnCreated() {
    _trigger->OnCharacterEnter.Add(this, &StumbleTrigger::OnCharacterEnter);
}

void StumbleTrigger::OnCharacterEnter(Ref<CharacterMotor> motor) {
    motor->GetComponent<CharacterInfo>()->Stumble()->Stumble(StumbleGroup::Default, _entityType);
}

}  // namespace Brantel::Vovezur
