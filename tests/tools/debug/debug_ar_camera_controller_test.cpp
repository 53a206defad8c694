#include "tools/debug/debug_ar_camera_controller.h"

#include <gtest/gtest.h>

#include "core/physics/layers.h"
#include "libs/core/settings/settings.h"
#include "meta/photo_mode/photo_mode_strategy.h"
#include "platform/device/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"
#include "platform/sdk/ar_session.h"
#include "tests/support/game/app_fixture.h"
#include "tools/debug/debug_settings.h"

namespace Brantel::Vovezur {
namespace {

class DebugArCameraControllerTest : public Testing::AppFixture {
protected:
    void TearDown() override {
        Settings::Fetch<Meta::DebugInGameSettings>()->EnableSimulatedArInEditor = false;
        InputFeed::Reset();
        ArSession::Reset();
        AppFixture::TearDown();
    }

    /// The AR strategy as the photo-mode scene has it: a camera that the device's pose drives.
    Ref<ARPhotomodeStrategy> Strategy() {
        return SpawnJson(R"({ "name": "ARStrategy",
            "components": { "ARPhotomodeStrategy": { "camera": "arCamera:Camera", "arCamera": "arCamera:Camera",
                "photomodeCharacter": "courier:PhotoModeCharacter", "arSubsystems": "subsystems" } },
            "children": {
                "arCamera": { "position": [0, 1.35, 0], "rotation": [30, 0, 0],
                    "components": { "Camera": { "cullingMask": ["Default"] }, "ArCameraPoseDriver": {} } },
                "subsystems": { "active": false },
                "courier": { "extends": "photo_mode_character", "scale": 0.018 } } })")
            ->GetComponent<ARPhotomodeStrategy>();
    }

    /// Holds the key for that many frames and lets go; this fixture has no window to take the input in.
    void Hold(Key key, int frames) {
        InputFeed::PressKey(key);
        for (int frame = 0; frame < frames; ++frame) {
            InputFeed::BeginFrame();
            RunFrames();
        }
        InputFeed::ReleaseKey(key);
        InputFeed::BeginFrame();
        RunFrames();
    }
};

TEST_F(DebugArCameraControllerTest, WakesAtItsPoseAboveTheCameraAndSwitchesOffTheDevicesPose) {
    const Ref<ARPhotomodeStrategy> strategy = Strategy();
    const Ref<Camera> camera = strategy->ARCamera();
    DebugArCameraController::AttachTo(*strategy);
    DebugArCameraController::AttachTo(*strategy);

    const Ref<DebugArCameraController> controller = camera->GetComponentInParent<DebugArCameraController>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->GetTransform().Parent()->GetObject().GetComponent<ARPhotomodeStrategy>(), strategy);
    EXPECT_FALSE(camera->GetComponent<ArCameraPoseDriver>()->IsEnabled());
    EXPECT_EQ(camera->CullingMask(), Layers::Default.Mask() | Layers::Environment.Mask());
    const Vector3 wake = DebugArCameraController::WakePosition;
    RunFrames(5);
    EXPECT_LT(glm::distance(camera->GetTransform().Position(), wake), 1e-4f);
    EXPECT_LT(glm::distance(camera->GetTransform().EulerAngles(), Vector3(28, 0, 0)), 1e-3f);

    const Ref<SceneObject> floor = controller->FakeFloor();
    ASSERT_TRUE(floor);
    EXPECT_FALSE(floor->IsActiveSelf());
    EXPECT_EQ(floor->Layer(), Layers::Environment.Value());
    EXPECT_LT(glm::distance(floor->GetTransform().Position(), DebugArCameraController::FakeFloorPosition), 1e-4f);
    RunSeconds(2.6);
    EXPECT_TRUE(floor->IsActiveSelf());
    EXPECT_TRUE(floor->GetComponent<MeshRenderer>()->SharedMaterial());
}

// Each held key moves or turns the camera for as long as it is held: a unit a second, a degree a frame.
TEST_F(DebugArCameraControllerTest, KeysFlyTheCamera) {
    struct Case {
        Key key;
        Vector3 movement;  // In the wake pose's frame, a unit a second.
        Vector2 turn;      // Pitch and yaw, a degree a frame.
    };
    const Quaternion wake = Math::FromEuler(DebugArCameraController::WakeEulerAngles);
    const Case cases[] = {
        {Key::W, wake * Math::kForward, {0, 0}},
        {Key::S, -(wake * Math::kForward), {0, 0}},
        {Key::D, wake * Math::kRight, {0, 0}},
        {Key::A, -(wake * Math::kRight), {0, 0}},
        {Key::E, Math::kUp, {0, 0}},
        {Key::Q, -Math::kUp, {0, 0}},
        {Key::Down, {0, 0, 0}, {1, 0}},
        {Key::Up, {0, 0, 0}, {-1, 0}},
        {Key::Right, {0, 0, 0}, {0, 1}},
        {Key::Left, {0, 0, 0}, {0, -1}},
    };
    constexpr int kFrames = 30;
    for (const Case& test : cases) {
        const Ref<ARPhotomodeStrategy> strategy = Strategy();
        DebugArCameraController::AttachTo(*strategy);
        const Transform& camera = strategy->ARCamera()->GetTransform();
        RunFrames(1);
        const Vector3 before = camera.Position();
        Hold(test.key, kFrames);
        const float seconds = kFrames * static_cast<float>(kFrameSeconds);
        const float slack = 0.5f * static_cast<float>(kFrameSeconds);
        EXPECT_LT(glm::distance(camera.Position() - before, test.movement * seconds), slack + 1e-4f)
            << static_cast<int>(test.key);
        const Vector3 euler = camera.EulerAngles();
        const Vector2 turned(std::remainder(euler.x - 28.0f, 360.0f), std::remainder(euler.y, 360.0f));
        EXPECT_LT(glm::distance(turned, test.turn * float(kFrames)), 0.01f) << static_cast<int>(test.key);
        strategy->GetObject().Destroy();
        RunFrames(1);
    }
}

// With the switch of the debug game settings on, photo mode's AR strategy hands its camera to the keyboard when it
// becomes active, and the simulated session still finds the table that the camera looks at.
TEST_F(DebugArCameraControllerTest, TheSimulatedArSwitchGivesTheStrategyTheKeyboard) {
    EXPECT_FALSE(Strategy()->ARCamera()->GetComponentInParent<DebugArCameraController>());

    Settings::Fetch<Meta::DebugInGameSettings>()->EnableSimulatedArInEditor = true;
    const Ref<ARPhotomodeStrategy> strategy = Strategy();
    ASSERT_TRUE(strategy->ARCamera()->GetComponentInParent<DebugArCameraController>());
    ArSession& session = ArSession::Instance();
    ASSERT_TRUE(session.InitializeLoader());
    session.StartSubsystems();
    EXPECT_TRUE(RunUntil([&] { return !session.Planes().empty(); }, 300));
    EXPECT_LT(glm::distance(session.CameraPosition(), DebugArCameraController::WakePosition), 0.1f);
}

}  // namespace
}  // namespace Brantel::Vovezur
