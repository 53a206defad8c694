/*
 * Runs a runner scene in frames and checks how the camera and the touch input respond. The camera
 * tests move the motor, the screen or a zone detector and then read the viewport position, the
 * field of view, the active config or the height cap. The gesture tests feed finger events in,
 * step after each one, and compare the gestures collected by a listener. The fixture supplies the
 * motor and the camera that the tests share.
 */
#include "core/events/event_provider.h"
#include "platform/device/input.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "runner/character/camera/camera_zone.h"
#include "runner/character/input/brantel_input.h"
#include "tests/runner/character/runner_fixture.h"

namespace Brantel::Vovezur {
namespace {

using enum GestureInputType;
using Cameras = RunnerFixture;

TEST_F(Cameras, RunnerStaysInViewThroughEveryKindOfMove) {
    // Checks after every frame, 60 to the second, so even a brief loss of the runner fails. The
    // body must stay between 0.1 and 0.9 across and 0.05 and 0.85 up the view. A failed assertion
    // leaves only this lambda, and the test goes on to the next move.
    const auto playInView = [&](float seconds) {
        for (int frame = 0; frame < Math::ToInt(seconds * 60); ++frame) {
            Step();
            const Vector3 spot = _camera->Camera()->WorldToViewportPoint(_motor->WorldBodyCenterPosition());
            ASSERT_TRUE(Rect(0.1f, 0.05f, 0.8f, 0.8f).Contains(Vector2(spot)))
                << spot.x << ", " << spot.y << " at height " << Position().y;
        }
    };
    AddRamp(1, 200);
    AddTrain(1, 290, 135);
    Swipe(Right);
    playInView(0.3f);
    Swipe(Up);
    playInView(5);
    _motor->Fly(90, 3, 200, 1, FlightMode::Jetpack);
    playInView(5);

    // The event switches the camera to its pogo config first; the forced jump then supplies the
    // movement to follow.
    EventProvider::Pickups_PogoStick.DispatchEvent();
    const KeyframeCurve arc = KeyframeCurve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    _motor->ForceCustomJump(Position().z, 0, {arc, 150, 100, 450, 0.5f}, true);
    playInView(4);
}

// The run's field of view is set for 9:16 and wider; a taller screen widens it, by the configs' values plus the
// adjuster's 12 degrees from 9:16 to 6:13, so that as much of the track's width stays in sight.
TEST_F(Cameras, ATallScreenWidensTheRunsFieldOfView) {
    // The screen size is shared by the whole process, so it is kept here and put back at the end
    // for later tests.
    const glm::ivec2 screen = Graphics::ScreenSize();
    const auto fieldOfViewAt = [&](glm::ivec2 size) {
        Graphics::SetScreenSize(size);
        for (int frame = 0; frame < 5; ++frame)
            Step();
        return _camera->Camera()->FieldOfView();
    };
    const float regular = fieldOfViewAt({540, 960});
    EXPECT_FLOAT_EQ(fieldOfViewAt({768, 1024}), regular) << "a wider screen keeps it";
    const float tallAspect = 480.0f / 1080.0f;
    // The widening is a straight line that does not stop at 6:13. For 480 by 1080 it is 12 ×
    // (0.4444 - 0.5625) / (0.4615 - 0.5625), about 14 degrees.
    const float widening = 12 * (tallAspect - 9.0f / 16) / (6.0f / 13 - 9.0f / 16);
    EXPECT_NEAR(fieldOfViewAt({480, 1080}) - regular, widening, 0.01f);
    // Returning to 9:16 must give the first value again, which shows that the widening does not
    // add up over size changes.
    EXPECT_FLOAT_EQ(fieldOfViewAt({540, 960}), regular);
    Graphics::SetScreenSize(screen);
}

// An alternative config takes over in the air only when it may apply at once; one that is switched off in the air
// stays until the landing, and of two that are on, the lower priority wins.
TEST_F(Cameras, AlternativeConfigsTakeTurnsByPriorityAndWaitForTheGroundToLetGo) {
    const auto config = [&] { return _camera->CurrentConfig()->Name(); };
    // Waits at most 1200 frames, or 20 seconds, so a condition that never comes true fails instead
    // of hanging the test.
    const auto stepUntil = [&](auto done) {
        for (int frame = 0; frame < 60 * 20 && !done(); ++frame)
            Step();
        ASSERT_TRUE(done());
    };
    Play(0.5f);
    ASSERT_TRUE(_motor->Grounded());
    EXPECT_EQ(config(), "camera_run");

    _motor->Fly(90, 1, 200, 0.5f, FlightMode::Jetpack);
    EXPECT_EQ(config(), "camera_flight");
    EventProvider::Pickups_PogoStick.DispatchEvent();
    EXPECT_EQ(config(), "camera_flight") << "flight has the lower priority";

    stepUntil([&] { return !_motor->IsFlying(); });
    // The next check is about taking over in the air, so it would prove nothing if the runner had
    // already landed.
    ASSERT_FALSE(_motor->Grounded());
    EXPECT_EQ(config(), "camera_pogo") << "pogo applies at once, in the air";
    EventProvider::Powerup_PogoStickDisabled.DispatchEvent();
    EXPECT_EQ(config(), "camera_pogo") << "switched off in the air, it stays until the landing";

    stepUntil([&] { return _motor->Grounded(); });
    EXPECT_EQ(config(), "camera_run");
}

TEST_F(Cameras, WorldResetIsNotSeen) {
    StartAt({0, 0, 50'000});
    const auto gap = [&] { return Position().z - _camera->GetTransform().Position().z; };
    // Floats near 50,000 lie about 0.004 apart, hence the tolerance.
    EXPECT_NEAR(gap(), 34, 0.01f);
    _motor->WorldReposition(50'000);
    // Motor and camera must move back by the same distance with no frame in between, or the gap of
    // 34 would jump by 50,000.
    _camera->WorldReposition(50'000);
    EXPECT_NEAR(gap(), 34, 0.01f);
}

TEST_F(Cameras, LowestZoneCapsTheHeight) {
    const auto detector = SpawnJson(R"({ "layer": "Character", "position": [0, 5, 5], "components": {
        "SphereCollider": { "isTrigger": true, "isMover": true }, "CameraZoneDetector": {} } })")
                              ->GetComponent<CameraZoneDetector>();
    Spawn<CameraZone>();
    const auto low = SpawnJson(R"({ "components": { "CameraZone": { "size": [1, 1, 1] } } })");
    Play(0.1f);
    // Both zones hold the detector, and the lower cap, 13, wins over the default zone's 27. Once
    // the low zone is switched off the other cap applies at once, without another frame.
    EXPECT_EQ(detector->GetMaxCameraHeight(), 13);
    low->SetActive(false);
    EXPECT_EQ(detector->GetMaxCameraHeight(), 27);
}

// A tunnel's chunk holds a camera zone under its roof: a runner camera that goes in is held below it, and let go at
// the far end.
TEST_F(Cameras, ATunnelCapsARunnerCameraUnderItsRoofFromEndToEnd) {
    const Ref<SceneObject> chunk = Instantiate(Assets::Load<SceneTemplate>("chunk_tunnel_coins")->Root());
    const auto detector = SpawnJson(R"({ "layer": "Character", "position": [0, 40, 60], "components": {
        "SphereCollider": { "isTrigger": true, "isMover": true }, "CameraZoneDetector": {} } })")
                              ->GetComponent<CameraZoneDetector>();
    // One detector passes through the tunnel, with a point on either side of each end. The last
    // row shows that the cap is released, not merely absent.
    for (const auto& [z, inside] : {std::pair{60.0f, false}, {150.0f, true}, {560.0f, true}, {640.0f, false}}) {
        detector->GetTransform().SetPosition({20, 40, z});
        // A few frames let the trigger notice the new position before it is read.
        Play(0.05f);
        EXPECT_EQ(detector->InActiveZone(), inside) << z;
        EXPECT_FALSE(detector->StopsCamera());
        if (inside) EXPECT_FLOAT_EQ(detector->GetMaxCameraHeight(), 60) << z;
    }
    chunk->Destroy();
}

class Gestures : public RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        BrantelInput::Instance()->InitializeCamera(_camera->Camera());
        BrantelInput::Instance()->OnGestureInput.Add(
            static_cast<Object*>(this), [this](GestureInputType gesture) { _gestures.push_back(gesture); });
    }

    /// One touch that moves by `drag` twice.
    std::vector<GestureInputType> Touch(Vector2 drag = {}) {
        const Vector2 start(300, 400);
        InputFeed::PressFinger(1, start);
        Step();
        for (const float times : {1.0f, 2.0f}) {
            InputFeed::MoveFinger(1, start + drag * times);
            Step();
        }
        InputFeed::LiftFinger(1, start + drag * 2.0f);
        Step();
        // Hands over the gestures and empties the list, so each touch reports only its own.
        return std::exchange(_gestures, {});
    }

private:
    void Step() {
        InputFeed::BeginFrame();
        RunnerFixture::Step();
    }

    std::vector<GestureInputType> _gestures;
};

TEST_F(Gestures, OneTouchIsOneSwipe) {
    // The larger part of the drag decides: 100 across beats 99 down. When both are equal the
    // vertical one wins, so (100, 100) is Up. Although the finger moves twice, one gesture comes
    // out.
    for (const auto& [drag, gesture] :
         {std::pair{Vector2(-100, 20), Left}, {{100, -99}, Right}, {{100, 100}, Up}, {{0, -100}, Down}}) {
        EXPECT_EQ(Touch(drag), std::vector{gesture});
    }
    BrantelInput::Instance()->SetExclusiveInput(Up);
    // While only Up is let through, neither another swipe nor a plain tap is reported.
    EXPECT_TRUE(Touch({100, 0}).empty());
    EXPECT_TRUE(Touch().empty());
}

TEST_F(Gestures, EverySecondQuickTapIsADoubleTap) {
    Hear(EventProvider::Powerup_InputDoubleTab, "board");
    // A move of a few pixels still counts as a tap. The second tap completes the pair, and the
    // third starts a new one, so three taps raise the event once.
    EXPECT_EQ(Touch({2, 2}), (std::vector{SingleTap, DelayedSingleTap}));
    EXPECT_EQ(Touch(), (std::vector{SingleTap, DoubleTap}));
    EXPECT_EQ(Touch(), std::vector{SingleTap});
    EXPECT_EQ(_heard, Names{"board"});
}

TEST_F(Gestures, RefusedSwipeWaitsHalfASecond) {
    Hear(EventProvider::Motor_JumpStarted, "jump");
    // Both swipes come during the first jump. The one at 0.2 seconds has lapsed by the landing;
    // the one at 0.6 is still waiting and starts a second jump. The two seconds after it leave
    // time to land.
    for (const auto& [swipeAt, jumps] : {std::pair{0.2f, 1u}, {0.6f, 2u}}) {
        _heard.clear();
        _motor->Jump();
        Play(swipeAt);
        Swipe(Up);
        Play(2);
        EXPECT_EQ(_heard.size(), jumps);
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
