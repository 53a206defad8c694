#pragma once

#include <functional>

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

/// Waits until the runner's outfit has loaded.
class BootstrapWaitForCharacterLoaded final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "WaitForCharacterLoaded"; }

private:
    Task<> DoExecute() override;
};

/// Points the main camera at the runner, and dresses the runner as the scene or the player has chosen. A courier that
/// the scene names and that cannot be loaded fails the step. When the player's courier cannot be loaded, the default
/// courier is selected and runs instead; a look that cannot be loaded after that is shown as a silhouette, and from
/// then on every look that cannot be loaded is.
class BootstrapCharacterLoading final : public LoggedBootstrapExecuteable {
public:
    explicit BootstrapCharacterLoading(Ref<SceneContext> scene = nullptr) : _scene(scene) {}

    std::string Name() const override { return "CharacterLoading"; }

    /// Developer builds may keep the player's courier whose look is missing, and run it as a silhouette, so that
    /// content without its art can be played. Without the hook, or when it answers false, the default one runs.
    static void SetPlaysFallbackCharacters(bool (*plays)());

private:
    Task<> DoExecute() override;
    /// Starts a load by `request` and gives whether it succeeded.
    Task<bool> Load(std::function<void()> request);
    void Reload();

    Ref<SceneContext> _scene;
};

}  // namespace Brantel::Vovezur
