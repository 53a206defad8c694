/*
 * Registers two state keys that read the main character's motor, the z part of its velocity as
 * `speed` and its current lane as `lane`; both are null while there is no motor.
 */
#include <nlohmann/json.hpp>

#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

const StateKey kSpeed("speed", []() -> nlohmann::json {
    const auto motor = Vovezur::MainCharacterMotor();
    return motor ? nlohmann::json(motor->Velocity.z) : nullptr;
});

const StateKey kLane("lane", []() -> nlohmann::json {
    const auto motor = Vovezur::MainCharacterMotor();
    return motor ? nlohmann::json(motor->CurrentLane()) : nullptr;
});

}  // namespace
}  // namespace Brantel::Testing
