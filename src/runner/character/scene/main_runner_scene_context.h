#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runner/character/scene/game_scene_context.h"
#include "runner/session/milestones/milestone_dictionary.h"

namespace Brantel {
class WorkerQueue;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseRunnerStateMachine;
class CameraModifier;
class RunController;
struct ChallengeInstanceData;
struct CharacterOutfitIdentifier;
enum class OutfitVisualMode;
struct ThemeLoadedInfo;

/// The scene of the main menu and the run. Once it is booted, the runner's state machine drives everything.
class MainRunnerSceneContext final : public GameSceneContext {
public:
    Ref<Brantel::WorkerQueue> WorkerQueue() const { return _workerQueue; }
    /// Null until the route is first ready.
    Ref<BaseRunnerStateMachine> StateMachine() const { return _stateMachine; }
    /// The run's milestones; the run controller fills them at each start.
    MilestoneDictionary& Milestones() { return _milestones; }
    /// The next milestone of one display group, or of all; null when there is none.
    Shared<MilestoneProvider> GetMilestoneProvider(std::string_view groupId) {
        return _milestones.GetNextProvider(groupId);
    }
    Shared<MilestoneProvider> GetMilestoneProvider() { return _milestones.GetNextProvider(); }
    /// Loads the asset with the theme, and then has the mutator enabled for it. It counts only while mutators are
    /// added.
    void AddThemeDependedAsset(AssetType type, std::string_view id, Ref<IThemedAssetMutator> mutator);
    /// Preloads the outfit configuration of a character for one mode, with the scene's required or lazy assets.
    void RegisterCharacter(const CharacterOutfitIdentifier& character, OutfitVisualMode mode, bool required);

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
    void EnableThemeMutators();
    void OnThemeReady();
    void OnRouteReady();
    void CreateRunController();
    void AddMutators() override;
    void OnContextDestroyed() override;
    /// A challenge built or dropped while the scene lives; applied to its info once the scene is active.
    void OnCreatedChallenge(std::string challengeId, Shared<ChallengeInstanceData> challenge);
    void UpdateInfoChallenge();

    std::vector<Shared<CameraModifier>> _cameraModifiers;
    Ref<Brantel::WorkerQueue> _workerQueue;
    /// Holds the theme, the route and what mutators ask for with them.
    Shared<BootstrapPreloadAsset> _themeDependetAssets;
    std::vector<Ref<IThemedAssetMutator>> _themeMutators;
    /// Made once the route is ready, and kept for the scene's life, as is the controller that it drives.
    Ref<BaseRunnerStateMachine> _stateMachinePrefab;
    Ref<BaseRunnerStateMachine> _stateMachine;
    Shared<RunController> _runController;
    MilestoneDictionary _milestones;
    std::vector<std::pair<std::string, Shared<ChallengeInstanceData>>> _changedChallenges;
};

}  // namespace Brantel::Vovezur
