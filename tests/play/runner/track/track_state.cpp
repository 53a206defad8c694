/*
 * Reports the run's progress to the driver as two state keys, each worked out from the live game
 * objects when it is read and null while there is nothing to report.
 */
#include <nlohmann/json.hpp>

#include "core/systems/system_provider.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/chunks/chunk_builder.h"
#include "runner/track/route/route_generation_system.h"
#include "runner/track/route/route_system.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_system.h"
#include "tests/play/registry.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

/// From the start of the run, across world resets.
const StateKey kDistance("distance", []() -> nlohmann::json {
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    if (!motor) return nullptr;
    return Math::ToInt(motor->WorldPlacerPosition().z - GetSystem<RouteGenerationSystem>()->StartPos().z);
});

const StateKey kRoute("route", []() -> nlohmann::json {
    // Tested before the route's context, the theme and the motor are dereferenced below, so a read
    // before the route is ready gives null.
    if (!RouteSystem::Instance().RouteReady()) return nullptr;
    const RouteGenerationSystem& route = *GetSystem<RouteGenerationSystem>();
    const Ref<Chunk> chunk =
        route.Context().ChunkBuilder->FindCurrentChunk(MainCharacterMotor()->WorldPlacerPosition());
    // With no chunk found at the character's position, `chunk` is an empty string, so it stays a
    // string whenever `route` is not null.
    return {{"seed", route.CurrentSeed()},
            {"theme", ThemeSystem::Instance().Theme()->Name()},
            {"chunk", chunk ? chunk->ObjectName() : std::string()}};
});

}  // namespace
}  // namespace Brantel::Testing
