#pragma once

#include <string_view>

#include "core/systems/system_provider.h"
#include "core/variables/variable_ids.h"

namespace Brantel::Vovezur {

class CameraController;
class CharacterInfo;
class CharacterMotor;
class ChaserBehaviour;
class CoreRunnerManager;
class RouteGenerationSystem;

/// What the runner's states reach in the scene around them.
namespace RunStateScene {

CharacterInfo& Character();
CharacterMotor& Motor();
ChaserBehaviour& Chaser();
RouteGenerationSystem& Route();
CameraController& Camera();
CoreRunnerManager& Runner();

/// Several of the scene's systems come with features that a scene may lack; those are updated only when present.
template <class System, class Action>
void IfPresent(Action action) {
    if (const Ref<System> system = GetSystem<System>()) action(*system);
}

void UpdatePickups();

void SetBool(BoolVariableId id, bool value);

/// Clears the queue and the history, then opens the view.
void NavigateTo(std::string_view view);

void NavigateToRunViews();

void ResetCharacterAtStart();

}  // namespace RunStateScene

}  // namespace Brantel::Vovezur
