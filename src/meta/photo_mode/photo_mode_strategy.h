#pragma once

#include "meta/photo_mode/photo_mode_system.h"
#include "platform/scene/component.h"

namespace Brantel {
class Camera;
class RenderTexture;
}  // namespace Brantel

namespace Brantel::Vovezur {

class PhotoModeCharacter;

/// One way of showing the posed courier, with its own camera and its own copy of the courier. The photo-mode system
/// keeps exactly one strategy's object active; switching one on announces its mode on the bus, which moves the
/// state machine.
class BasePhotomodeStrategy : public Component {
public:
    /// Back to where the courier stood when the strategy woke; only while the strategy is active.
    void ResetTransform();
    void PlayAnimationID(PhotoModeAnimationKey key);
    void ReloadCharacter(CharacterOutfitIdentifier identifier, Listener<> success, Listener<> error);
    void SetInputStrategy(const Shared<InputConfig>& config);
    void ShowObject() { OnShowObject(); }
    /// The background camera first, then the strategy's own, into one target. Each camera keeps its own target.
    void RenderTo(const Shared<RenderTexture>& target, Ref<Camera> backgroundCamera);
    void SetInputActive(bool active);
    void SetCharacterActive(bool active);

    virtual bool TryRaycast(Pose& pose);
    virtual void MoveCharacterToPose(const Pose& /*pose*/) {}
    virtual bool IsCameraTooClose() { return false; }
    virtual void SetSubsystemsActive(bool /*active*/) {}

    Ref<Brantel::Camera> Camera() const { return _camera; }
    Ref<PhotoModeCharacter> Character() const { return _photomodeCharacter; }

protected:
    virtual void OnShowObject() = 0;
    static void DoRender(const Shared<RenderTexture>& target, Ref<Brantel::Camera> camera);

    void OnCreated() override;

    Ref<Brantel::Camera> _camera;
    Ref<PhotoModeCharacter> _photomodeCharacter;
    /// Clears depth only, between the courier and the interface.
    Ref<Brantel::Camera> _depthReset;

private:
    DESCRIBED(BasePhotomodeStrategy);

    /// Draws the courier just after the system's background camera, and wipes the depth that it wrote before the next
    /// camera draws the interface over it. The interface's cameras take their depths only when the slice manager
    /// applies them, so no depth written in the scene could sit between the picture and the buttons; without this
    /// the courier would vanish under the picture or cover the buttons.
    void OnLateUpdate() override;
    void PlaceAfter(const Brantel::Camera& background);

    Vector3 _startPosition{0};
    Quaternion _startRotation = Math::kNoRotation;
    Vector3 _startScale{1};
};

/// The courier on the stage, in front of a background that the player picks.
class DefaultPhotoModeStrategy final : public BasePhotomodeStrategy {
private:
    DESCRIBED(DefaultPhotoModeStrategy);

    void OnEnabled() override;
    void OnShowObject() override;
};

/// The courier on a surface that the device's AR session has found, seen through the session's camera. AR numbers
/// are metres, so the AR courier is a small one.
class ARPhotomodeStrategy final : public BasePhotomodeStrategy {
public:
    bool TryRaycast(Pose& pose) override;
    /// Stands the courier at the pose, turned about the surface's up to face the camera.
    void MoveCharacterToPose(const Pose& pose) override;
    /// Nearer than the courier's scale times the too-close distance.
    bool IsCameraTooClose() override;
    void SetSubsystemsActive(bool active) override;

    Ref<Brantel::Camera> ARCamera() const { return _arCamera; }
    /// The session's depth occlusion; nothing in photo mode's flow reads it.
    Ref<ArOcclusionManager> Occlusion() const { return _occlusion; }
    /// Runs at each activation, after the mode is announced; developer builds steer the camera by keyboard with it.
    static void SetActivationHook(void (*hook)(ARPhotomodeStrategy&));

private:
    DESCRIBED(ARPhotomodeStrategy);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnShowObject() override;

    /// The session's working objects: the room, the surfaces found.
    Ref<SceneObject> _arSubsystems;
    Ref<Brantel::Camera> _arCamera;
    Ref<ArOcclusionManager> _occlusion;
    /// Looked up at each activation.
    Ref<IPhotomodeSystem> _photoModeSystem;
    float _tooCloseDistance = 12;
};

/// Lays a marker over the first surface that the AR session has found, and hides it while there is none.
class ArPlaneVisualizer final : public Component {
private:
    DESCRIBED(ArPlaneVisualizer);

    void OnUpdate() override;

    Ref<SceneObject> _marker;
};

}  // namespace Brantel::Vovezur
