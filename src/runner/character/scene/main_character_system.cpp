#include "runner/character/scene/main_character_system.h"

#include "platform/base/describe.h"
#include "runner/character/motor/character_motor.h"

namespace Brantel::Vovezur {

DESCRIBE(DefaultMainCharacterSystemData) {
    FIELD(CharacterInfo);
}

Ref<CharacterMotor> MainCharacterMotor() {
    const auto system = GetSystem<MainCharacterSystem>();
    const Ref<CharacterInfo> character = system ? system->MainCharacter() : nullptr;
    return character ? character->Motor() : nullptr;
}

}  // namespace Brantel::Vovezur
