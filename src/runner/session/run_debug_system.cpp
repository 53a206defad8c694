/*
 * Keeps one factory function and calls it on request.
 */
#include "runner/session/run_debug_system.h"

namespace Brantel::Vovezur {
namespace {

// Null before any dynamic initializer runs, so a static object can register at any point of
// start-up.
Shared<IGenericSystem> (*debugFactory)() = nullptr;

}  // namespace

void RunDebugSystem::SetFactory(Shared<IGenericSystem> (*factory)()) {
    debugFactory = factory;
}

Shared<IGenericSystem> RunDebugSystem::Create() {
    return debugFactory ? debugFactory() : nullptr;
}

}  // namespace Brantel::Vovezur
