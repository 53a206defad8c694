#pragma once

#include "app/scenes/scene_context.h"

namespace Brantel::Vovezur {

class PhotoModeStateMachine;

/// The root of the photo-mode scene. It registers the photo-mode system, opens the base view, and only then makes
/// the state machine that leads the player through posing, with or without AR.
class PhotoModeSceneContext final : public SceneContext {
public:
    /// Null until the boot has opened the base view.
    Ref<PhotoModeStateMachine> StateMachine() const { return _stateMachine; }
    /// Back to the menu, with the default scene data.
    static void TravelBack();

private:
    DESCRIBED(PhotoModeSceneContext);

    void RegisterSystems() override;
    void OnAwake() override;
    void AddPreloadedAssets() override;
    Shared<const IBootstrapStage> CreateBootstrapSequence() override;
    void OnContextDestroyed() override;
    void OnReadyForStateMachine();
    void TryLoadTutorial();

    Ref<PhotoModeStateMachine> _stateMachinePrefab;
    Ref<PhotoModeStateMachine> _stateMachine;
};

}  // namespace Brantel::Vovezur
