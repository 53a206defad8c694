#include "runner/track/main_motor.h"

#include "core/systems/system_provider.h"
#include "runner/character/motor/character_motor.h"

namespace Brantel::Vovezur {

Ref<CharacterMotor> FindMainMotor() {
    const Ref<MainCharacterSystem> system = GetSystem<MainCharacterSystem>();
    const Ref<CharacterInfo> character = system ? system->MainCharacter() : nullptr;
    return character ? character->Motor() : nullptr;
}

}  // namespace Brantel::Vovezur
