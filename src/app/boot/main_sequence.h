#pragma once

#include <functional>

#include "app/scenes/scene.h"
#include "platform/base/shared.h"

namespace Brantel {
class CancellationTokenSource;
class IBootstrapStage;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SceneData;

/// Everything between the launch and the main menu of `initialScene`, in its fixed order. `sceneData` gives what the
/// initial scene is activated with; `cancellation` is the boot's own, which a quit cancels.
Shared<const IBootstrapStage> BuildMainSequence(Scene initialScene, std::function<Shared<SceneData>()> sceneData,
                                                const CancellationTokenSource& cancellation);

}  // namespace Brantel::Vovezur
