#pragma once

#include "core/systems/system_provider.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/main_character_system.h"

namespace Brantel::Vovezur {

/// The motor of the runner that effects follow; null outside the runner scene.
inline Ref<CharacterMotor> MainMotor() {
    const Ref<MainCharacterSystem> system = GetSystem<MainCharacterSystem>();
    return system ? system->Motor() : nullptr;
}

}  // namespace Brantel::Vovezur
