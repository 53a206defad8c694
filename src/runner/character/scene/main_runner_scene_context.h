#pragma once

#include "app/scenes/scene_context.h"

namespace Brantel::Vovezur {

/// The scene of the main menu and the run.
class MainRunnerSceneContext final : public SceneContext {
private:
    Shared<const IBootstrapStage> CreateBootstrapSequence() override;
};

}  // namespace Brantel::Vovezur
