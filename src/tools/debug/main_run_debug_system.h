#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scenes/scene_context.h"
#include "core/systems/scene_systems.h"
#include "runner/session/run_debug_system.h"
#include "ui/navigation/slice.h"

namespace Brantel::Vovezur {

/// The data of the runner scene's debug system.
class MainRunDebugSystemData final : public Component {
    DESCRIBED(MainRunDebugSystemData);
};

/// The runner scene's debug system: a slot that the playing state calls once a frame. It also puts the run's debug
/// overlay over the scene for as long as the scene lives: the chunk under the courier, the record of the frame rates
/// and the debug console's bridge. The runner scene's content is the same in every build and can name no component
/// of the tools, so without this the developer build's chunk label, frame-rate record and console bridge would be
/// placed by nothing and never run.
class MainRunDebugSystem final : public DataThemeSystem<MainRunDebugSystemData, RunDebugSystem>, public RunDebugSystem {
public:
    static constexpr auto OverlayKey = "run_debug_overlay";
    /// The object that carries this system's data, put under the scene's systems when the scene has none of its own.
    static constexpr auto DataKey = "run_debug_system";

    void InitializeData(Ref<SystemDataContainer> data) override;
    void Setup() override;
    void Destroy() override;
    void UpdateRun() override {}
    const Ref<SceneObject>& Overlay() const { return _overlay; }
    const Ref<MainRunDebugSystemData>& Data() const { return _data; }

private:
    Ref<SceneObject> _overlay;
};

}  // namespace Brantel::Vovezur
