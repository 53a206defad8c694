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

void MainRunDebugSystem::InitializeData(Ref<SystemDataContainer> data) {
    // The runner scene is the same in a release build, which has no such class, so the data comes from the tools'
    // content and goes under the scene's systems as the other systems' data sits on them.
    if (data && !data->GetData<MainRunDebugSystemData>()) {
        const Ref<SceneObject> placed = Assets::Load<SceneTemplate>(DataKey)->Instantiate(data->GetObject());
        data->AddData(placed->GetComponent<MainRunDebugSystemData>());
    }
    DataThemeSystem::InitializeData(data);
}

void MainRunDebugSystem::Setup() {
    if (!_overlay) _overlay = Assets::Load<SceneTemplate>(OverlayKey)->Instantiate();
}

void MainRunDebugSystem::Destroy() {
    if (_overlay) _overlay->Destroy();
    _overlay = nullptr;
}

}  // namespace Brantel::Vovezur
