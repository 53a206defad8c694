#include "tools/debug/main_run_debug_system.h"

#include "platform/assets/asset.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scene_template.h"
#include "tools/testlab/testlab_profiler_metrics.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {
namespace {

const bool registered = [] {
    RunDebugSystem::SetFactory([]() -> Shared<IGenericSystem> { return MakeShared<MainRunDebugSystem>(); });
    return true;
}();

}  // namespace

DESCRIBE(MainRunDebugSystemData) {}

void MainRunDebugSystem::Setup() {
    if (!_overlay) _overlay = Assets::Load<SceneTemplate>(OverlayKey)->Instantiate();
}

void MainRunDebugSystem::Destroy() {
    if (_overlay) _overlay->Destroy();
    _overlay = nullptr;
}

}  // namespace Brantel::Vovezur
