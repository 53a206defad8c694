#include <gtest/gtest.h>

#include <string>

#include "core/events/event_provider.h"
#include "core/variables/variable_provider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/character_info.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Vovezur {
namespace {

/// The game's runner, with its detector's ray starting at the runner and as long as the frame's travel, and keys laid
/// out where a frame's step reaches them.
class PickupSweep : public Testing::SceneFixture, public Object {
protected:
    void SetUp() override {
        VariableProvider::SetBool(BoolVariableId::IsAlive, true);
        _runner = SpawnJson(R"({ "extends": "runner_character", "components": { "PickupDetector": {
            "offset": 0, "raycastOutsetOffset": [0, 0, 0], "lookaheadModifier": 1 } } })")
                      ->GetComponent<CharacterInfo>();
        EventProvider::Pickups_Key.AddListener(this, [this] { ++_keys; });
    }
    void TearDown() override {
        EventProvider::Pickups_Key.RemoveListeners(this);
        VariableProvider::SetBool(BoolVariableId::IsAlive, false);
        SceneFixture::TearDown();
    }

    Ref<SceneObject> KeyAt(Vector3 position) {
        const Ref<SceneObject> key = SpawnJson(R"({ "extends": "pickup_key" })");
        key->GetTransform().SetPosition(position);
        return key;
    }
    /// One frame at `from`, then one at `to`: the detector sweeps the step between them.
    void Step(Vector3 from, Vector3 to) {
        _runner->GetTransform().SetPosition(from);
        RunFrames(1);
        _runner->GetTransform().SetPosition(to);
        RunFrames(1);
    }

    Ref<CharacterInfo> _runner;
    int _keys = 0;
};

// A level ray looks straight down the track from the runner's feet; a pogo stick climbs steeply, and what lies along
// its climb is only reached by a second ray cast along the step itself.
TEST_F(PickupSweep, APogoStickAlsoSweepsAlongItsClimbAndALevelRunDoesNot) {
    struct Case {
        bool pogo;
        int keys;
    };
    const Vector3 from{0, 0, 0};
    const Vector3 to{0, 30, 30};  // A climb of 45 degrees, about 42 units long.
    for (const Case& c : {Case{false, 1}, Case{true, 2}}) {
        SCOPED_TRACE(c.pogo ? "on a pogo stick" : "running");
        _keys = 0;
        _runner->Graphics()->PogostickActive = c.pogo;
        const Ref<SceneObject> ahead = KeyAt(to + Vector3(0, 0, 20));
        const Ref<SceneObject> onTheClimb = KeyAt(to + Vector3(0, 20, 20));
        Step(from, to);
        EXPECT_EQ(_keys, c.keys);
        ahead->Destroy();
        onTheClimb->Destroy();
        RunFrames(1);
    }
}

}  // namespace
}  // namespace Brantel::Vovezur
