#pragma once

#include "app/boot/boot_step.h"
#include "platform/base/ref.h"

namespace Brantel::Vovezur {

class SceneContext;

class BootstrapWaitForCharacterSystem final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "WaitForCharacterSystem"; }

private:
    Task<> DoExecute() override;
};

/// Waits while the runner's outfit is loading.
class BootstrapWaitForCharacterLoaded final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "WaitForCharacterLoaded"; }

private:
    Task<> DoExecute() override;
};

/// Points the main camera at the runner, and dresses the runner as the scene or the player has chosen. A look that
/// cannot be loaded is shown as a silhouette from then on.
class BootstrapCharacterLoading final : public LoggedBootstrapExecuteable {
public:
    explicit BootstrapCharacterLoading(Ref<SceneContext> scene = nullptr) : _scene(scene) {}

    std::string Name() const override { return "CharacterLoading"; }

private:
    Task<> DoExecute() override;
    Task<bool> Reload();

    Ref<SceneContext> _scene;
};

}  // namespace Brantel::Vovezur
