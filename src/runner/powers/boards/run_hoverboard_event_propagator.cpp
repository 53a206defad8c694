#include "runner/powers/boards/run_hoverboard_event_propagator.h"

#include "platform/animation/animator.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "presentation/character/character_graphics_controller.h"
#include "presentation/character/character_props_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/powers/boards/teleport_effects.h"

namespace Brantel::Vovezur {

DESCRIBE(RunHoverboardEventPropagator) {
    FIELD(_animator, OptionalReference());
    FIELD(_laneChangedStarted);
    FIELD(_laneChangedFinished);
    FIELD(_startGlide);
    FIELD(_endGlide);
    FIELD(_doubleJump);
    FIELD(_jump);
    FIELD(_land);
    FIELD(_teleportVFXPrefab, OptionalReference());
}

Ref<RunHoverboardEventPropagator> RunHoverboardEventPropagator::OnRunner() {
    const Ref<MainCharacterSystem> system = GetSystem<MainCharacterSystem>();
    const Ref<CharacterInfo> character = system ? system->MainCharacter() : nullptr;
    const Ref<CharacterGraphicsController> graphics = character ? character->Graphics() : nullptr;
    const Ref<CharacterPropsController> props = graphics ? graphics->PropsController() : nullptr;
    const Ref<SceneObject> board = props ? props->CurrentHoverboard() : nullptr;
    return board ? board->GetComponentInChildren<RunHoverboardEventPropagator>() : nullptr;
}

void RunHoverboardEventPropagator::ApplyTeleportEffects(Ref<CharacterInfo> character) {
    // The earlier instance is destroyed, not only cleaned up: it hangs under the runner, not under this board, and
    // once forgotten it would stay there for the rest of the scene.
    CleanupTeleportVFX();
    if (!_teleportVFXPrefab) return;
    // Beside the runner's looks, which it may take in while they warp.
    _teleportVFX = Instantiate(_teleportVFXPrefab, character);
    _teleportVFX->Initialize(character);
}

void RunHoverboardEventPropagator::StartEffects(Ref<CharacterInfo> character) {
    if (_teleportVFX) _teleportVFX->Initialize(character);
}

void RunHoverboardEventPropagator::PauseEffects() {
    if (_teleportVFX) _teleportVFX->Cleanup();
}

void RunHoverboardEventPropagator::CleanupTeleportVFX() {
    if (!_teleportVFX) return;
    _teleportVFX->Cleanup();
    _teleportVFX->GetObject().Destroy();
    _teleportVFX = nullptr;
}

}  // namespace Brantel::Vovezur
