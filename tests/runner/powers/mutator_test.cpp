#include <gtest/gtest.h>

#include "core/events/event_provider.h"
#include "runner/powers/mutators/mutator_controller.h"
#include "runner/powers/mutators/mutator_data.h"
#include "tests/support/game/test_game_data.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Vovezur {
namespace {

constexpr auto kModes = R"({ "gameModeEntries": {},
    "mutatorTemplates": {
        "heavy": { "id": "heavy", "mutatorKind": "Gravity", "mutatorSettings": { "gravityMultiplier": 2 } },
        "fast": { "id": "fast", "mutatorKind": "Speed", "mutatorSettings": { "minSpeed": 20, "rampUpTime": 1 } } } })";

MutatorData Using(std::string templateId) {
    MutatorData data;
    data.TemplateId = std::move(templateId);
    return data;
}

class MutatorTest : public Testing::SceneFixture {
protected:
    /// A run that starts with no runner: an ability mutator that still listens would fail on it.
    static void StartRunWithoutRunner() { EXPECT_NO_THROW(EventProvider::State_GameStartedRun.DispatchEvent()); }

    Testing::TestGameData _data{{{"gamemodes", kModes}}};
    MutatorController _controller;
};

TEST_F(MutatorTest, DataThatNamesNoTemplateKeepsItsOwnId) {
    const MutatorData heavy = Using("heavy");
    const MutatorData missing = Using("no_such_template");
    const Shared<Mutator> real = _controller.AddStaticMutator(heavy);
    const Shared<Mutator> dummy = _controller.AddStaticMutator(missing);

    EXPECT_EQ(dummy->Kind(), MutatorKind::None);
    EXPECT_EQ(dummy->InstanceId(), missing.InstanceId);
    EXPECT_EQ(missing.InstanceId, heavy.InstanceId + 1);
    // The dummy took nobody's place: the real mutator still listens once it is enabled, and stops when removed.
    _controller.EnableAllStatic();
    _controller.RemoveAllMutators();
    StartRunWithoutRunner();
    EXPECT_EQ(real->Kind(), MutatorKind::Gravity);
}

TEST_F(MutatorTest, LeavingTheSceneDisablesEveryMutator) {
    // Held elsewhere too, as the scene holds the mutators that wait for its theme.
    std::vector<Shared<Mutator>> held;
    for (const char* id : {"heavy", "fast"}) {
        const MutatorData data = Using(id);
        held.push_back(_controller.AddLiveEventMutator(data));
        held.back()->Enable();
    }
    const MutatorData staticData = Using("fast");
    _controller.AddStaticMutator(staticData);
    _controller.EnableAllStatic();

    _controller.RemoveAllMutators();
    StartRunWithoutRunner();
}

TEST_F(MutatorTest, AbilityMutatorDisabledBeforeAnyRunStopsListening) {
    const MutatorData data = Using("heavy");
    const Shared<Mutator> mutator = _controller.AddStaticMutator(data);
    mutator->Enable();
    mutator->Disable();
    StartRunWithoutRunner();
}

}  // namespace
}  // namespace Brantel::Vovezur
