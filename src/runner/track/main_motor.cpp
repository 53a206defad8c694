#include "runner/track/main_motor.h"

#include "core/systems/system_provider.h"
#include "runner/character/motor/character_motor.h"

namespace Brantel::Vovezur {

Ref<CharacterMotor> FindMainMotor() {
    // TODO(MainCharacterSystem): replace this function by MainCharacterMotor.
    return nullptr;
}

}  // namespace Brantel::Vovezur
