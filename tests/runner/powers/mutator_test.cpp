#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/events/event_provider.h"
#include "json/json_dom.h"
#include "platform/base/type.h"
#include "runner/powers/mutators/mutator_controller.h"
#include "runner/powers/mutators/mutator_data.h"
#include "runner/powers/mutators/mutator_factory.h"
#include "tests/support/expect_log.h"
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

    /// How many mutators listen for a run's start: each one that does fails on a run with no runner, after it stops
    /// listening, so the runs are started until one goes through. They listen no more afterwards.
    static int CountListening() {
        constexpr int kMost = 10;
        int failed = 0;
        for (; failed < kMost; ++failed) {
            try {
                EventProvider::State_GameStartedRun.DispatchEvent();
                break;
            } catch (const std::exception&) {
            }
        }
        return failed;
    }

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
    ASSERT_EQ(CountListening(), 1) << "the real mutator, and not the dummy, listens";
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
    }
    const MutatorData staticData = Using("fast");
    _controller.AddStaticMutator(staticData);
    const auto enableAll = [&] {
        for (const Shared<Mutator>& mutator : held)
            mutator->Enable();
        _controller.EnableAllStatic();
    };
    enableAll();
    ASSERT_EQ(CountListening(), 3) << "each enabled mutator listens for the run's start";
    enableAll();

    _controller.RemoveAllMutators();
    StartRunWithoutRunner();
}

TEST_F(MutatorTest, AbilityMutatorDisabledBeforeAnyRunStopsListening) {
    const MutatorData data = Using("heavy");
    const Shared<Mutator> mutator = _controller.AddStaticMutator(data);
    mutator->Enable();
    ASSERT_EQ(CountListening(), 1) << "an enabled mutator listens for the run's start";
    mutator->Enable();
    mutator->Disable();
    StartRunWithoutRunner();
}

// Each kind's class registers beside itself; one that is forgotten would make its game mode a run with no rule change.
TEST(MutatorSettingsTest, OverridesLieOverTheTemplatesOwnSettingsWhichAreSharedWhenNothingIsOverridden) {
    const Shared<JsonDict> defaults = JsonDict::Deserialize(R"({ "minSpeed": 20, "rampUpTime": 1 })");
    EXPECT_EQ(MutatorFactory::GetFinalData(defaults, nullptr), defaults);
    EXPECT_EQ(MutatorFactory::GetFinalData(defaults, JsonDict::EmptyDict()), defaults);
    EXPECT_EQ(MutatorFactory::GetFinalData(nullptr, nullptr), MutatorFactory::EmptyDictionary());

    // Keys compare without regard to case, as every setting does.
    const Shared<JsonDict> merged =
        MutatorFactory::GetFinalData(defaults, JsonDict::Deserialize(R"({ "MinSpeed": 5 })"));
    EXPECT_NE(merged, defaults);
    EXPECT_EQ(merged->GetFloat("minSpeed"), 5);
    EXPECT_EQ(merged->GetFloat("rampUpTime"), 1);
    EXPECT_EQ(defaults->GetFloat("minSpeed"), 20) << "the template's own settings stay as they were";
}

TEST(MutatorKindsTest, EveryKindButNoneHasOneClass) {
    EXPECT_TRUE(MutatorFactory::DuplicateKinds().empty());
    for (const EnumMember& member : TypeOf<MutatorKind>().Members()) {
        const auto kind = static_cast<MutatorKind>(member.value);
        EXPECT_EQ(MutatorFactory::IsRegistered(kind), kind != MutatorKind::None) << member.name;
    }
}

// A mode's kind of its own, past the enum, as its templates name it.
class LowTideMutator final : public Mutator {
public:
    LowTideMutator() : Mutator(MutatorFactory::Declare("ProbeLowTide")) {}
    float Depth = 0;

private:
    void OnInitialize(const JsonDict& settings) override { Depth = settings.GetFloat("depth"); }
};
const MutatorClass<LowTideMutator> kLowTideMutator("ProbeLowTide");

TEST_F(MutatorTest, AKindDeclaredByNameIsReadFromItsTemplatesAndMakesItsClass) {
    EXPECT_EQ(EnumName(kLowTideMutator.Kind()), "ProbeLowTide");
    EXPECT_GT(static_cast<int>(kLowTideMutator.Kind()), static_cast<int>(MutatorKind::FloorIsLava));
    EXPECT_EQ(MutatorFactory::Declare("ProbeLowTide"), kLowTideMutator.Kind());
    // The enum's own names keep their members and numbers.
    EXPECT_EQ(MutatorFactory::Declare("Gravity"), MutatorKind::Gravity);

    const Testing::TestGameData data{{{"gamemodes", R"({ "gameModeEntries": {}, "mutatorTemplates": {
        "tide": { "id": "tide", "mutatorKind": "ProbeLowTide", "mutatorSettings": { "depth": 3 } } } })"}}};
    const MutatorData tide = Using("tide");
    const Shared<Mutator> mutator = MutatorFactory::CreateMutator(tide);
    EXPECT_EQ(mutator->Kind(), kLowTideMutator.Kind());
    const auto* lowTide = dynamic_cast<const LowTideMutator*>(mutator.Get());
    ASSERT_NE(lowTide, nullptr) << "a number that no class registers would give the stand-in";
    EXPECT_EQ(lowTide->Depth, 3);
}

TEST_F(MutatorTest, ATemplateOfAKindThatNoClassRegistersIsReportedAtLoadAndChangesNothing) {
    std::optional<Testing::TestGameData> data;
    {
        const Testing::ExpectError report("mutator template plain has the kind None, which no mutator registers");
        data.emplace(std::map<std::string, std::string>{{"gamemodes", R"({ "gameModeEntries": {},
            "mutatorTemplates": { "plain": { "id": "plain" },
                "heavy": { "id": "heavy", "mutatorKind": "Gravity", "mutatorSettings": { "gravityMultiplier": 2 } } } })"}});
        EXPECT_EQ(report.Count(), 1);
    }
    const MutatorData plain = Using("plain");
    const MutatorData heavy = Using("heavy");
    EXPECT_EQ(MutatorFactory::CreateMutator(plain)->Kind(), MutatorKind::None);
    EXPECT_EQ(MutatorFactory::CreateMutator(heavy)->Kind(), MutatorKind::Gravity);
}

}  // namespace
}  // namespace Brantel::Vovezur
