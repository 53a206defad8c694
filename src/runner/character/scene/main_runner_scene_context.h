#pragma once

#include <vector>

#include "runner/character/scene/game_scene_context.h"

namespace Brantel {
class WorkerQueue;
}  // namespace Brantel

namespace Brantel::Vovezur {

class CameraModifier;
struct ThemeLoadedInfo;

/// The scene of the main menu and the run. Once it is booted, the runner's state machine drives everything.
class MainRunnerSceneContext final : public GameSceneContext {
public:
    Ref<Brantel::WorkerQueue> WorkerQueue() const { return _workerQueue; }
    // TODO(MilestoneDictionary): _milestones and GetMilestoneProvider.
    // TODO(IThemedAssetMutator): AddThemeDependedAsset, which adds to _themeDependetAssets and _themeMutators.

    void Deactivate() override;
    void KeepAssetLoaderReference(std::vector<Shared<BootstrapPreloadAsset>>& steps) override;

private:
    DESCRIBED(MainRunnerSceneContext);

    void RegisterSystems() override;
    void OnAwake() override;
    void AddPreloadedAssets() override;
    Shared<const IBootstrapStage> CreateBootstrapSequence() override;

    ThemeLoadedInfo GetThemeInfoToLoad();
    void PreloadRunRelatedAssets(const ThemeLoadedInfo& info);
    void AddWorldSteps(BootstrapListBuilder& sequence);
    void AddMenuSteps(BootstrapListBuilder& sequence);
    void AddReadySteps(BootstrapListBuilder& sequence);
    void OnThemeReady();
    void OnRouteReady();

    std::vector<Shared<CameraModifier>> _cameraModifiers;
    Ref<Brantel::WorkerQueue> _workerQueue;
    /// Holds the theme, the route and what mutators ask for with them.
    Shared<BootstrapPreloadAsset> _themeDependetAssets;
};

}  // namespace Brantel::Vovezur
