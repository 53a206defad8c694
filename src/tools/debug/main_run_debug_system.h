#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scenes/scene_context.h"
#include "app/scenes/scene_systems.h"
#include "runner/session/run_debug_system.h"
#include "ui/navigation/slice.h"

namespace Brantel::Vovezur {

/// The data of the runner scene's debug system.
class MainRunDebugSystemData final : public Component {
    DESCRIBED(MainRunDebugSystemData);
};

/// The runner scene's debug system: a place to look at the run once a frame, which does nothing by default.
class MainRunDebugSystem final : public DataThemeSystem<MainRunDebugSystemData, RunDebugSystem>, public RunDebugSystem {
public:
    void UpdateRun() override { ++_framesSeen; }
    int FramesSeen() const { return _framesSeen; }

private:
    int _framesSeen = 0;
};

}  // namespace Brantel::Vovezur
