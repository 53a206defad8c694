/*
 * Gives two boot steps their work: one throws unless it boots the main runner, the other finishes
 * once its delay in milliseconds has passed.
 */
#include "tools/debug/debug_bootstrap_crash_step.h"

#include "app/boot/generic_steps.h"
#include "libs/core/settings/settings.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"

namespace Brantel::Vovezur {

Task<> DEBUG_BootstrapCrashStep::DoExecute() {
    if (_scene != Scene::MainRunner) throw Exception(std::string(kMessage));
    co_return;
}

Task<> DEBUG_BootstrapDelayStep::DoExecute() {
    co_await DelayMilliseconds(_delay);
}

}  // namespace Brantel::Vovezur
