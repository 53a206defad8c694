#pragma once

#include "app/scenes/scene_context.h"

namespace Brantel::Vovezur {

class CameraController;
class CameraRigController;
class GameAudio;

/// The scene that stays from the boot to the end: the interface, the camera and the sound.
class SharedSceneContext final : public SceneContext {
public:
    /// Null until the scene is loaded.
    static Ref<SharedSceneContext> Current();

    Ref<CameraController> MainCamera() const { return _cameraController; }
    Ref<Vovezur::CameraRigController> CameraRigController() const { return _cameraRigController; }
    Ref<Vovezur::GameAudio> GameAudio() const { return _gameAudio; }

private:
    DESCRIBED(SharedSceneContext);

    void RegisterSystems() override;
    void AddPreloadedAssets() override;
    Shared<const IBootstrapStage> CreateBootstrapSequence() override;
    void OnCreateLoadingScreen();

    Ref<CameraController> _cameraController;
    Ref<Vovezur::CameraRigController> _cameraRigController;
    Ref<Vovezur::GameAudio> _gameAudio;
};

}  // namespace Brantel::Vovezur
