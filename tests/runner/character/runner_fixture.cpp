/*
 * Builds a small running game for the character tests and steps it frame by frame. `SetUp` spawns
 * the time limit, input and ground, then the character, chaser and camera, and hangs their updates
 * on one component that runs each frame. The helpers place obstacles, send swipes and play frames
 * at the rate in `_framesPerSecond`, which a derived fixture must set before calling `SetUp`.
 */
#include "tests/runner/character/runner_fixture.h"

#include <cmath>

#include "core/physics/layers.h"
#include "platform/physics/collider.h"
#include "platform/scene/transform.h"
#include "runner/character/camera/camera_modifiers.h"
#include "runner/character/chaser/chaser_graphics.h"
#include "runner/character/input/brantel_input.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/track/entities/vovezur_entity.h"

namespace Brantel::Vovezur {
namespace {

// Runs a callback in the scene's own update. `Action` must be set before a frame is played, as
// calling an empty `std::function` throws.
class EveryFrame : public Component {
public:
    std::function<void()> Action;

private:
    void OnUpdate() override { Action(); }
};

// An entity that reports whatever type it was built with, so that a plain box can stand in for any
// kind of obstacle.
class TypedEntity : public VovezurEntity {
public:
    explicit TypedEntity(Shared<EntityType> type) : _type(std::move(type)) {}
    Shared<EntityType> GetEntityType() const override { return _type; }

private:
    Shared<EntityType> _type;
};

}  // namespace

void RunnerFixture::SetUp() {
    SpawnJson(R"({ "components": { "TimeBehavior": { "longestStepSeconds": 0.05 } } })");
    Spawn<BrantelInput>();
    // The top of the box is at y 0 (bottom -10, height 10), and it is as wide as three lanes of
    // 20. `AddObstacle` puts it on the environment layer, so the layer is replaced here.
    AddObstacle("entity_ground", 0, -100, {60, 10, 100'000}, -10)->SetLayer(Layers::Ground.Value());
    const auto world = SpawnJson(R"({
        "components": { "SystemDataContainer": {}, "DefaultMainCharacterSystemData": { "characterInfo": "Character" } },
        "children": {
            "Character": "runner_body",
            "Rig": { "extends": "main_camera_rig", "components": { "Animator": null, "CameraRigController": null },
                     "overrides": { "MainCamera": { "components": { "CameraOccluder": null } } } },
            "Chaser": { "components": { "ChaserBehaviour": { "movingTrainType": "entity_moving_train" } } },
            "Figures": "chaser_graphics" } })");

    const auto system = MakeShared<DefaultMainCharacterSystem>();
    _systemId = SystemProvider::Instance().Register(system);
    system->InitializeData(world->GetComponent<SystemDataContainer>());
    _motor = system->MainCharacter()->Motor();
    _stumble = system->MainCharacter()->Stumble();
    _speed = MakeShared<DefaultSpeedController>();
    _chaser = world->GetComponentInChildren<ChaserBehaviour>();
    _chaser->PrepareChasers(world->GetComponentInChildren<ChaserGraphics>());

    _camera = world->GetComponentInChildren<CameraController>();
    _camera->Initialize(system->MainCharacter());
    for (const char* config : {"camera_run", "camera_flight", "camera_pogo"}) {
        for (const Shared<CameraModifier>& modifier : Assets::Load<CameraConfig>(config)->Modifiers) {
            modifier->Initialize();
        }
    }
    VariableProvider::SetBool(BoolVariableId::CameraGameplay, true);

    // The order matters: speed comes before the motor that uses it, and the chaser and camera come
    // after, so that they follow the position of this frame and not the last.
    Spawn<EveryFrame>()->Action = [this] {
        _speed->Update();
        _motor->UpdateMovement();
        _stumble->UpdateStumbleState();
        _chaser->UpdateMovement();
        _camera->UpdateGameplay();
    };
    // Initializing opens a stumble window, in which a single trip would be fatal. The reset closes
    // it.
    _stumble->InitializeStumble();
    _stumble->ResetStumbleState();
    _chaser->ReviveReset();
    // Comes last because it plays frames, which need everything above in place.
    StartAt(Math::kZero);
}

void RunnerFixture::TearDown() {
    // The provider is shared between tests, so this test's system must be taken out of it.
    SystemProvider::Instance().Unregister(_systemId);
    SceneFixture::TearDown();
}

void RunnerFixture::StartAt(Vector3 position, float runSeconds) {
    _motor->Teleport(position);
    _motor->StartMotor(runSeconds);
    // Lets the runner settle, during which it also moves on: about 11 units at a speed of 110.
    // Tests that need exact distances read `Position()` afterwards.
    Play(0.1f);
}

void RunnerFixture::Play(float seconds) {
    // Rounds to whole frames: 0.3 s at 144 per second is 43.2, so 43 are played. Less than half a
    // frame plays none.
    RunFrames(Math::RoundToInt(seconds * static_cast<float>(_framesPerSecond)), 1.0 / _framesPerSecond);
}

void RunnerFixture::PlayTo(float z) {
    // Gives up after 20 s of frames. The runner can stop past `z` by up to a frame's travel, 11
    // units at 220 and 20 frames per second.
    for (int frames = 20 * _framesPerSecond; frames > 0 && Position().z < z; --frames) {
        Step();
    }
    // A failed assertion returns from this helper, not from the test that called it.
    ASSERT_GE(Position().z, z);
}

void RunnerFixture::Swipe(GestureInputType gesture) {
    BrantelInput::Instance()->OnGestureInput(gesture);
}

Ref<SceneObject> RunnerFixture::AddObstacle(std::string_view type, int lane, float z, Vector3 size, float bottom) {
    const Ref<SceneObject> object = SceneObject::Create(std::string(type));
    object->SetLayer(Layers::Environment.Value());
    object->GetTransform().SetPosition({20 * lane, bottom, z});
    const auto box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    // Moves the box up and forward by half its size, so the object's position is the middle of the
    // bottom front edge. A size of {18, 21, 2} at z 300 with bottom 7 fills y 7 to 28 and z 300 to
    // 302.
    box->SetCenter(size * Vector3(0, 0.5f, 0.5f));
    object->AddComponent<TypedEntity>(Assets::Load<EntityType>(type));
    return object;
}

void RunnerFixture::AddRamp(int lane, float z) {
    const Ref<SceneObject> ramp = AddObstacle("entity_ramp", lane, z, {18, 4, std::hypot(90.0f, 28.0f)});
    const auto box = ramp->GetComponent<BoxCollider>();
    // Flips the centre from 2 above to 2 below, which puts the slab's upper face on the pivot.
    // Tilted by about 17.3 degrees, that face then runs from the floor at `z` to a height of 28 at
    // `z` + 90.
    box->SetCenter(box->Center() * Vector3(1, -1, 1));
    ramp->SetTag("Ramp");
    ramp->GetTransform().SetEulerAngles({-std::atan2(28.0f, 90.0f) * Math::kRadiansToDegrees, 0, 0});
}

}  // namespace Brantel::Vovezur
