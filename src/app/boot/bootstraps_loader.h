#pragma once

#include "app/scenes/scene.h"
#include "libs/boot/bootstrapper.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class NativeSplashScreen;
class SceneData;

/// Runs the boot, once, behind the splash screen, and then unloads its own scene. A boot that fails is reported and
/// leaves the splash screen up.
class BootstrapsLoader : public Component, public IBootstrapWatcher {
public:
    static bool BootstrapDone();
    static bool BootstrapFailed();
    /// Hears the main boot's report when it ends, as the test lab's metrics do; null for none.
    static void SetReporter(Ref<IBootstrapReporter> reporter);
    /// What the initial scene is activated with: the default game mode, the daily challenge and the main menu's
    /// default view.
    static Shared<SceneData> GetSceneData();

    void OnBootstrapProgress(const BootstrapProgress& progress) override;
    void OnBootstrapFailure(const BootstrapFailure& failure) override;

    Scene InitialScene = Scene::MainRunner;

private:
    DESCRIBED(BootstrapsLoader);

    void OnStart() override { BeginBootstrap(); }
    Task<> BeginBootstrap();
    void PrepareServices();
    void OnFirstBootStrapComplete();
    void OnLoadingScreenHidden();
    void OnAppQuit() { _cancellation.Cancel(); }

    Ref<NativeSplashScreen> _loadingScreen;
    CancellationTokenSource _cancellation;
};

}  // namespace Brantel::Vovezur
