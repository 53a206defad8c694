/*
 * Steps that a scene change strings together in `SceneLoading::BuildSequence`: the screen is
 * covered and route generation is idle before the open scenes go, and only then is the next one
 * loaded.
 */
#pragma once

#include "app/boot/boot_step.h"
#include "app/scenes/scene.h"

namespace Brantel::Vovezur {

/// Waits until the loading screen covers everything.
class BootstrapWaitForNativeLoadingTransition final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "WaitForNativeLoadingTransition"; }

private:
    Task<> DoExecute() override;
};

/// Waits until no route is being generated.
class BootstrapWaitForWorkerQueue final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "WaitForWorkerQueue"; }

private:
    Task<> DoExecute() override;
};

// Comes before the loading step in a change, so the old scene and the new one are not asked to be
// open together.
class BootstrapUnloadGameplayScenes final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "UnloadActiveScene"; }

private:
    Task<> DoExecute() override;
};

class BootstrapSceneLoading final : public LoggedBootstrapExecuteable {
public:
    explicit BootstrapSceneLoading(Scene scene) : _scene(scene) {}
    std::string Name() const override { return fmt::format("SceneLoading ({0})", SceneName(_scene)); }

private:
    Task<> DoExecute() override;

    Scene _scene;
};

// A change puts this after the new scene's activation, so what the old scene held outlives the new
// scene's boot.
class BootstrapUnloadPendingAssets final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "UnloadPendingAssets"; }

private:
    Task<> DoExecute() override;
};

}  // namespace Brantel::Vovezur
