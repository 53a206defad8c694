#include "tools/debug/main_run_debug_system.h"

#include "platform/base/describe.h"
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

}  // namespace Brantel::Vovezur
