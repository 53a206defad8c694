#pragma once

#include "core/systems/system_provider.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// The runner scene's slot for a debug system, which the playing state updates once a frame after the others. Only
/// builds with the debug tools fill it.
class RunDebugSystem {
public:
    virtual ~RunDebugSystem() = default;
    virtual void UpdateRun() = 0;

    /// For a static object of the debug system's own file.
    static void SetFactory(Shared<IGenericSystem> (*factory)());
    /// Null when the build has none.
    static Shared<IGenericSystem> Create();
};

}  // namespace Brantel::Vovezur
