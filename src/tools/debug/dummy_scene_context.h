#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scenes/scene_context.h"
#include "core/systems/scene_systems.h"
#include "ui/navigation/slice.h"

namespace Brantel::Vovezur {

class SimpleButton;

/// An empty test scene: it opens "ui_dummy_scene", whose back button goes to the main runner scene.
class DummySceneContext final : public SceneContext {
public:
    static constexpr std::string_view kView = "ui_dummy_scene";

private:
    DESCRIBED(DummySceneContext);

    Shared<const IBootstrapStage> CreateBootstrapSequence() override;
};

class DummySceneSlice final : public Slice {
private:
    DESCRIBED(DummySceneSlice);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnBack();

    Ref<SimpleButton> _backButton;
    Ref<SimpleButton> _addressablesButton;
};

}  // namespace Brantel::Vovezur
