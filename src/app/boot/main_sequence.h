#pragma once

#include <functional>

#include "app/scenes/scene.h"
#include "platform/base/shared.h"

namespace Brantel {
class IBootstrapStage;
}

namespace Brantel::Vovezur {

class SceneData;

/// Everything between the launch and the main menu of `initialScene`, in its fixed order. `sceneData` gives what the
/// initial scene is activated with.
Shared<const IBootstrapStage> BuildMainSequence(Scene initialScene, std::function<Shared<SceneData>()> sceneData);

}  // namespace Brantel::Vovezur
