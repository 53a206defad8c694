#pragma once

#include <string>
#include <vector>

#include "core/events/event_provider.h"
#include "runner/character/camera/camera_controller.h"
#include "runner/character/chaser/chaser_behaviour.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/speed_controller.h"
#include "runner/character/stumble/character_stumble.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Vovezur {

/// The game's own runner, chaser and camera on flat ground, stepped in the order of a run. It starts settled in the
/// middle lane with no stumble window open.
class RunnerFixture : public Testing::SceneFixture, public Object {
protected:
    void SetUp() override;
    void TearDown() override;

    void Step() { RunFrames(1, 1.0 / _framesPerSecond); }
    void Play(float seconds);
    /// Fails the test if the runner does not get there.
    void PlayTo(float z);
    /// Restarts the motor with the run's clock at that time.
    void StartAt(Vector3 position, float runSeconds = 0);
    void Swipe(GestureInputType gesture);
    Vector3 Position() const { return _motor->WorldPlacerPosition(); }

    /// A box in a lane, from `z` on.
    static Ref<SceneObject> AddObstacle(std::string_view type, int lane, float z, Vector3 size, float bottom = 0);
    static void AddTrain(int lane, float z, float length = 270) {
        AddObstacle("entity_train", lane, z, {18, 28, length});
    }
    /// Rises to a train's roof over 90 units.
    static void AddRamp(int lane, float z);

    /// Appends `name` to `_heard` each time.
    template <class BusEvent>
    void Hear(BusEvent& event, std::string name) {
        event.AddListener(static_cast<Object*>(this), [this, name](const auto&...) { _heard.push_back(name); });
    }
    using Names = std::vector<std::string>;

    int _framesPerSecond = 60;
    Names _heard;
    Ref<CharacterMotor> _motor;
    Ref<CharacterStumble> _stumble;
    Ref<ChaserBehaviour> _chaser;
    Ref<CameraController> _camera;

private:
    Shared<SpeedController> _speed;
    int _systemId = 0;
};

}  // namespace Brantel::Vovezur
