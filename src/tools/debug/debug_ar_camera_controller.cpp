/*
 * Lets the keyboard fly the AR photo-mode camera and stands in a floor for the simulated session.
 * A hook registered at static initialisation runs on each activation of the strategy and, if the
 * setting is on, calls `AttachTo`. That puts the camera under a new rig whose component takes
 * over: `OnCreated` silences the pose drivers, `Init` builds the hidden floor, and `OnUpdate`
 * moves the rig and passes its pose to the AR session.
 */
#include "tools/debug/debug_ar_camera_controller.h"

#include "core/assets/asset_loaders.h"
#include "core/physics/layers.h"
#include "core/time/vovezur_time.h"
#include "libs/core/settings/settings.h"
#include "meta/photo_mode/photo_mode_strategy.h"
#include "platform/base/describe.h"
#include "platform/device/input.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/sdk/ar_session.h"
#include "tools/debug/debug_settings.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::string_view kFakeFloorMaterial = "photomode_editor_ar_material";
constexpr Vector3 kFakeFloorEulerAngles{90.0f, 0.0f, 0.0f};
constexpr Vector3 kFakeFloorScale{3.0f, 3.0f, 3.0f};

/// With the simulated-AR switch on, every activation of the AR strategy hands its camera to the keyboard.
void SteerByKeyboard(ARPhotomodeStrategy& strategy) {
    if (Settings::Fetch<Meta::DebugInGameSettings>()->EnableSimulatedArInEditor) {
        DebugArCameraController::AttachTo(strategy);
    }
}

// The value is unused; initialising it is what registers the hook, with no call from elsewhere.
const bool registered = [] {
    ARPhotomodeStrategy::SetActivationHook(&SteerByKeyboard);
    return true;
}();

}  // namespace

DESCRIBE(DebugArCameraController) {}

// Defined here, where the loader's type is complete, as destroying it through its `unique_ptr`
// requires.
DebugArCameraController::DebugArCameraController() = default;
DebugArCameraController::~DebugArCameraController() = default;

void DebugArCameraController::AttachTo(ARPhotomodeStrategy& strategy) {
    const Ref<Camera> camera = strategy.ARCamera();
    if (!camera) return;
    Transform& cameraTransform = camera->GetTransform();
    const Ref<Transform> parent = cameraTransform.Parent();
    // The camera already hangs under a rig from an earlier activation; without this check each
    // activation would nest another one.
    if (parent && parent->GetObject().GetComponent<DebugArCameraController>()) return;
    const Ref<SceneObject> rig = SceneObject::Create("debugArCameraRig", strategy.GetObject());
    // The camera goes under the rig before the component is added, because `OnCreated` searches
    // the rig's children for it. With its local pose reset it sits exactly on the rig, so the
    // rig's pose is also the camera's.
    cameraTransform.SetParent(*rig, Keep::LocalPose);
    cameraTransform.ResetLocalPose();
    rig->AddComponent<DebugArCameraController>()->Init(strategy.GetTransform());
}

void DebugArCameraController::OnCreated() {
    _transform = &GetTransform();
    // The keys move the camera now; the device's pose would undo each move.
    for (const Ref<ArCameraPoseDriver>& driver : GetComponentsInChildren<ArCameraPoseDriver>(Inactive::Include))
        driver->SetEnabled(false);
    if (const Ref<Camera> camera = GetComponentInChildren<Camera>(Inactive::Include)) {
        // Adds the layer that `Init` puts the floor on, and keeps the layers the camera already
        // draws.
        camera->SetCullingMask(camera->CullingMask() | Layers::Environment.Mask());
    }
    _transform->SetPosition(WakePosition);
    _transform->SetEulerAngles(WakeEulerAngles);
}

// The floor is built once; a later call only hides it and restarts the delay. It hangs under
// `root` rather than the rig, so it stays put while the camera flies.
void DebugArCameraController::Init(Transform& root) {
    if (!_fakeFloorPlane) {
        _fakeFloorPlane = SceneObject::Create("fakeFloor", root.GetObject());
        Transform& floor = _fakeFloorPlane->GetTransform();
        floor.SetPosition(FakeFloorPosition);
        floor.SetEulerAngles(kFakeFloorEulerAngles);
        floor.SetLocalScale(kFakeFloorScale);
        _fakeFloorPlane->AddComponent<MeshRenderer>()->SetSharedMesh(Mesh::Quad());
        _fakeFloorPlane->SetLayerRecursively(Layers::Environment.Value());
        _loader = std::make_unique<AbstractAssetLoader<Material>>(this);
        // The handler is added before the request, so even an immediate answer finds it. The floor
        // may be gone by the time the material arrives, hence the checks.
        _loader->OnRequestSuccess.Add(this, [this](const Shared<Material>& material) {
            if (!_fakeFloorPlane) return;
            if (const Ref<MeshRenderer> renderer = _fakeFloorPlane->GetComponent<MeshRenderer>())
                renderer->SetSharedMaterial(material);
        });
        _loader->Request(std::string(kFakeFloorMaterial));
    }
    _fakeFloorTimer = FakeFloorDelay;
    _fakeFloorPlane->SetActive(false);
}

void DebugArCameraController::OnUpdate() {
    const float delta = VovezurTime::deltaTime;
    if (_fakeFloorPlane) {
        // With 0.1 seconds left, a frame of 0.25 takes the timer to -0.15 and shows the floor in
        // that same frame; from then on the timer rests.
        if (_fakeFloorTimer > 0) _fakeFloorTimer -= delta;
        if (_fakeFloorTimer <= 0) _fakeFloorPlane->SetActive(true);
    }

    Vector3 movement{0.0f};
    // W wins over S when both are held, while D and A, like E and Q, cancel out. E and Q move
    // along the y axis however the camera is tilted. The sum is not normalised: W with D gives a
    // length of about 1.41.
    if (Input::IsKeyHeld(Key::W)) {
        movement += _transform->Forward();
    } else if (Input::IsKeyHeld(Key::S)) {
        movement -= _transform->Forward();
    }
    if (Input::IsKeyHeld(Key::D)) movement += _transform->Right();
    if (Input::IsKeyHeld(Key::A)) movement -= _transform->Right();
    if (Input::IsKeyHeld(Key::E)) movement.y += 1.0f;
    if (Input::IsKeyHeld(Key::Q)) movement.y -= 1.0f;

    Vector2 rotation{0.0f};  // Pitch, yaw.
    if (Input::IsKeyHeld(Key::Down)) {
        rotation.x += 1.0f;
    } else if (Input::IsKeyHeld(Key::Up)) {
        rotation.x -= 1.0f;
    }
    if (Input::IsKeyHeld(Key::Right)) {
        rotation.y += 1.0f;
    } else if (Input::IsKeyHeld(Key::Left)) {
        rotation.y -= 1.0f;
    }

    if (movement != Vector3(0.0f)) _transform->Translate(movement * MovementScale * delta);
    if (rotation != Vector2(0.0f)) {
        // Multiplying the yaw in from the left turns about the world's up axis rather than the
        // camera's own, so looking around while pitched does not roll the view.
        _transform->SetRotation(Math::AngleAxis(rotation.y * RotationScale, Math::kUp) * _transform->Rotation());
        _transform->Rotate(Vector3(rotation.x * RotationScale, 0.0f, 0.0f));
    }

    // The pose driver kept the simulated device going; it now follows this camera, so that it finds the surfaces
    // that this camera looks at.
    ArSession& session = ArSession::Instance();
    // Comes after this frame's movement and before `Advance`, so that the session steps with the
    // current view and not the previous frame's.
    session.AimCamera(_transform->Position(), _transform->EulerAngles());
    session.Advance(delta);
}

void DebugArCameraController::OnDestroyed() {
    // The loader exists only once `Init` has built the floor.
    if (_loader) _loader->ClearRequest();
}

}  // namespace Brantel::Vovezur
