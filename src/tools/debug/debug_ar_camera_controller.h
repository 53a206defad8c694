#pragma once

#include <memory>

#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace Brantel {
class Material;
class SceneObject;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

template <class T>
class AbstractAssetLoader;
class ARPhotomodeStrategy;

/// Steers the AR camera by keyboard where no device moves it: it sits on a parent of the camera, switches off the
/// camera's pose driver and flies it with W/S (forward, back), A/D (left, right), E/Q (up, down) and the arrows (one
/// degree a frame of pitch and yaw). The simulated session is told where the camera looks, so surfaces are still
/// found. A plain floor appears a moment after `Init`, for a sense of the room.
///
/// Developer builds put it into photo mode's AR strategy while the debug game settings' `EnableSimulatedArInEditor`
/// is on.
class DebugArCameraController final : public Component {
public:
    static constexpr float RotationScale = 1.0f;
    static constexpr float MovementScale = 1.0f;
    static constexpr float FakeFloorDelay = 2.5f;
    static constexpr Vector3 WakePosition{0.0f, 1.4f, 0.7f};
    static constexpr Vector3 WakeEulerAngles{28.0f, 0.0f, 0.0f};
    static constexpr Vector3 FakeFloorPosition{0.0f, 0.0f, 4.5f};

    DebugArCameraController();
    ~DebugArCameraController() override;

    /// Makes the floor under `root` the first time, and hides it until `FakeFloorDelay` has passed.
    void Init(Transform& root);
    Ref<SceneObject> FakeFloor() const { return _fakeFloorPlane; }

    /// Puts a controller above the strategy's AR camera, once.
    static void AttachTo(ARPhotomodeStrategy& strategy);

private:
    DESCRIBED(DebugArCameraController);

    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    Transform* _transform = nullptr;
    float _fakeFloorTimer = 0;
    Ref<SceneObject> _fakeFloorPlane;
    std::unique_ptr<AbstractAssetLoader<Material>> _loader;
};

}  // namespace Brantel::Vovezur
