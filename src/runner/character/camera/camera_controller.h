#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "runner/character/camera/camera_config.h"

namespace Brantel::Vovezur {

class CameraFovScreenAspectAdjuster;

class CameraEffectsController;
class CameraEnvironmentModifier;
class CharacterInfo;
struct CollisionEventData;

/// Places and aims the main camera, when the run's states tell it to. Get it from `SharedSceneContext`.
class CameraController : public Component {
public:
    /// May be called again for another runner.
    void Initialize(Ref<CharacterInfo> character);
    /// Stops the shake and returns to the config's field of view.
    void ResetController();
    /// Follows the runner, while the variable `CameraGameplay` is set.
    void UpdateGameplay();
    void UpdateMenu();
    void WorldReposition(float amount);
    /// Never shortens a running shake.
    void Shake(float seconds);

    const Shared<CameraConfig>& CurrentConfig() const { return _config; }
    /// Null means the default one.
    void SetCameraConfig(Shared<CameraConfig> config);
    void ResetCameraConfig() { SetCameraConfig(nullptr); }

    Ref<Brantel::Camera> Camera() const { return _camera; }
    bool CameraEnabled() const;
    void SetCameraEnabled(bool enabled);
    Ref<CameraEffectsController> Effects() const { return _effects; }
    const Shared<CameraEnvironmentModifier>& EnvironmentModifier() const { return _environmentModifier; }
    /// The parent of the tutorial's arrow.
    Ref<Transform> ArrowRoot() const { return _arrowRoot; }

    /// Their product is the pace of the menu's sway on each axis.
    Vector3 MenuHandheldDistance;
    Vector3 MenuHandheldSpeed;

private:
    DESCRIBED(CameraController);

    void OnCreated() override;
    void OnDestroyed() override { ReleaseConfigStates(); }
    /// The order in which the alternative configs are tried: lower priority first.
    static bool SortByPriority(const Shared<CameraConfigWrapper>& first, const Shared<CameraConfigWrapper>& second);
    void ReleaseConfigStates();
    void UpdateConfig();
    void OnScoreBoosterMaxed();
    void OnCharacterImpact(const CollisionEventData& impact);
    void OnCharacterLand() { UpdateConfig(); }
    void HandleConfigStateChanged(const Shared<CameraConfig>& /*config*/) { UpdateConfig(); }
    void ApplyShake(Transform& transform);
    float FieldOfViewWidening() const;

    Ref<Brantel::Camera> _camera;
    /// Widens every field of view of the configs on a screen taller than the one that they were set for.
    Ref<CameraFovScreenAspectAdjuster> _fovAdjuster;
    /// The point looked at, relative to the camera.
    Vector3 _focus;
    float _shakePower = 3.0f;
    Ref<CameraEffectsController> _effects;
    Ref<Transform> _arrowRoot;
    Shared<CameraConfig> _defaultConfig;
    Shared<CameraConfig> _menuConfig;
    Shared<CameraConfig> _pogoConfig;
    Shared<CameraConfigWrapper> _flightConfigWrapper;
    Shared<CameraEnvironmentModifier> _environmentModifier;

    Ref<CharacterInfo> _character;
    CameraContext _context;
    Shared<CameraConfig> _config;
    /// By priority.
    std::vector<Shared<CameraConfigWrapper>> _configStates;
    Vector3 _menuHandheldOffset;
    Vector3 _menuHandledRatio;
    float _tiltOffset = 0.0f;
    float _shakeLength = 0.0f;
};

}  // namespace Brantel::Vovezur
