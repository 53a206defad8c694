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

/// The runner scene's debug system: a place to look at the run once a frame. It puts the run's debug overlay over the
/// scene for as long as the scene lives: the chunk under the courier and the record of the frame rates.
class MainRunDebugSystem final : public DataThemeSystem<MainRunDebugSystemData, RunDebugSystem>, public RunDebugSystem {
public:
    static constexpr auto OverlayKey = "run_debug_overlay";

    void Setup() override;
    void Destroy() override;
    void UpdateRun() override { ++_framesSeen; }
    int FramesSeen() const { return _framesSeen; }
    const Ref<SceneObject>& Overlay() const { return _overlay; }

private:
    int _framesSeen = 0;
    Ref<SceneObject> _overlay;
};

}  // namespace Brantel::Vovezur
